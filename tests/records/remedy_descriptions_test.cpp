/*
 * Descriptions are read from a text file in the test's own folder and matched to the remedies of
 * an image built in memory. One test leaves the file out; the other mixes good and faulty lines
 * and checks which are kept and how the rest are reported.
 */
#include "records/remedy_descriptions.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

MmhFile ThreeRemedies() {
  MmhFile f;
  f.image =
      std::make_unique<DossierImage>(test::MakeImage({{"ACONITUM"}, {"BELLADONNA"}, {"CALCAREA"}}));
  // The image comes from no opened file, so the flag is set by hand.
  f.recordsAvailable = true;
  return f;
}

TEST(RemedyDescriptions, WithoutTheFileNoRemedyHasOne) {
  test::TempFolder folder;
  const RemedyDescriptions d = ReadRemedyDescriptions(ThreeRemedies());
  EXPECT_FALSE(d.present);
  EXPECT_EQ(d.Of(1), "");
  EXPECT_EQ(d.Of(4), "");  // beyond the remedies too
  EXPECT_TRUE(d.faults.empty());
}

TEST(RemedyDescriptions, EachLineNamesItsRemedyAndFaultyLinesAreLeftOut) {
  test::TempFolder folder;
  const MmhFile mmh = ThreeRemedies();
  // Taking the name from the image gives it the stored 20-character form.
  const auto line = [&](int n, const std::string& words) {
    return DescriptionLine(mmh.image->Name(n), words);
  };
  test::WriteFile(std::string(kDescriptionsName),
                  line(3, "Lent, frileux, transpire de la tête.") + "\r\n" +  // out of order
                      "NUX VOMICA........... Irritable.\r\n" +                // no such remedy
                      line(1, "Peur et agitation soudaines.") + "\r\n" +
                      line(1, "Une seconde fois.") + "\r\n" +  // named twice
                      line(2, "Chaleur\x01rouge.") + "\r\n" +  // a control character
                      line(2, std::string(kMaxDescriptionBytes + 1, 'x')) + "\r\n" +
                      line(2, "   ") + "\r\n");
  const RemedyDescriptions d = ReadRemedyDescriptions(mmh);
  EXPECT_TRUE(d.present);
  EXPECT_EQ(d.Of(1), "Peur et agitation soudaines.");
  EXPECT_EQ(d.Of(2), "");
  EXPECT_EQ(d.Of(3), "Lent, frileux, transpire de la tête.");
  // Of the seven lines, the first and third are kept, and the other five give one fault each.
  EXPECT_EQ(d.described, 2);
  ASSERT_EQ(d.faults.size(), 5u);
  EXPECT_EQ(Cp850ToUtf8(d.faults[0]),
            "MATMED-fr.Txt, ligne 2 : pas le nom d'un remède de MMH.Lsr sur 20 caractères");
  EXPECT_EQ(Cp850ToUtf8(d.faults[1]), "MATMED-fr.Txt, ligne 4 : remède déjà décrit");
}

}  // namespace
}  // namespace lisdor
