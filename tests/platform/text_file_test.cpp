#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

std::vector<std::string> ReadAll(std::string_view bytes, size_t maxBytes = 255) {
  test::WriteFile("t.txt", bytes);
  TextReader r;
  EXPECT_EQ(r.Open("T.TXT"), 0);
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line, maxBytes)) lines.push_back(line);
  EXPECT_EQ(r.Close(), 0);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TextReader, LineEnds) {
  test::TempFolder folder;
  struct Case {
    std::string bytes;
    size_t maxBytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", 255, {}},
      {"a\r\nb\r\n", 255, {"a", "b"}},
      {"a\nb\n", 255, {"a", "b"}},
      {"a\r\n\r\nb", 255, {"a", "", "b"}},  // last line without a line end
      {"a\r\nb\r", 255, {"a", "b"}},        // lone CR at the end of the file
      {"a\rb\n", 255, {"a\rb"}},            // a CR inside a line stays
      {"ab\r\r\n", 255, {"ab\r"}},          // only the CR before the line end goes
      {std::string(5000, 'x') + "\ny\n", 255, {std::string(255, 'x'), "y"}},
      {"abcdef\r\ngh\n", 3, {"abc", "gh"}},  // cut at the byte count, rest skipped
      {"abc\r\n", 3, {"abc"}},
      {"\x82t\x82\n", 255, {"\x82t\x82"}},  // bytes as they stand
      {"\n", 255, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes, c.maxBytes), c.lines) << c.bytes;
}

TEST(TextReader, OpenResults) {
  test::TempFolder folder;
  TextReader r;
  EXPECT_EQ(r.Open("missing.txt"), kDosFileNotFound);
  EXPECT_EQ(r.Open("../x"), kDosAccessDenied);
  std::string line;
  EXPECT_FALSE(r.ReadLine(line, 10));
  EXPECT_EQ(r.Close(), kDosFileNotOpen);
  test::WriteFile("x.txt", "x");
  InjectFault(FileOp::Open, 5);
  EXPECT_EQ(r.Open("x.txt"), 5);
  EXPECT_EQ(r.Open("x.txt"), 0);
}

TEST(TextReaderDeathTest, ReadFaultIsFatal) {
  test::TempFolder folder;
  test::WriteFile("x.txt", "x\n");
  EXPECT_EXIT(
      {
        TextReader r;
        if (r.Open("X.txt") != 0) std::exit(3);
        InjectFault(FileOp::Read, 154);
        std::string line;
        r.ReadLine(line, 10);
      },
      ::testing::ExitedWithCode(1), "Erreur d'entrée/sortie 154 sur le fichier x.txt\\.");
}

}  // namespace
}  // namespace lisdor
