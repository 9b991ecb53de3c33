#include "questionnaire/load_messages.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(LoadMessages, AnomalyTextHasThreeCentredLinesInCodePage850) {
  EXPECT_EQ(QuestAnomalyText({5, 10, 2, 4}),
            "\x03"
            "Anomalie 5 dans QUEST-fr.Txt\r"
            "\x03vers la 10 i\x8Ame ligne du questionnaire\r"
            "\x03ou page 2, ligne 4");
}

TEST(LoadMessages, IndexTextQuotesTheLine) {
  EXPECT_EQ(IndexAnomalyText("Appetit S5"),
            "\x03"
            "Anomalie dans INDEX-fr.Txt\r\x03\"Appetit S5\"");
  // The box formats its text, so a percent sign of the line is doubled there only.
  EXPECT_EQ(IndexAnomalyText("50%d"), "\x03" "Anomalie dans INDEX-fr.Txt\r\x03\"50%%d\"");
  EXPECT_EQ(IndexAnomalyLines("50%d")[1], "\"50%d\"");
}

}  // namespace
}  // namespace lisdor
