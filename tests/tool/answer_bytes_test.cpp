#include "tool/answer_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tool/compare_command.h"

namespace lisdor::tool {
namespace {

// What ReadAnswerBytes must give, from ParseAnswers and a count one symptom at a time.
void ExpectAsParsed(const std::string& line, int counted) {
  CaseProfile profile;
  int described = -1;
  const bool read = ReadAnswerBytes(line, counted, profile, described);
  const std::optional<ProfileText> parsed = ParseAnswers(line);
  ASSERT_EQ(read, parsed.has_value()) << line;
  if (!parsed) return;
  int graded = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const char c = (*parsed)[s];
    ASSERT_EQ(profile[s], c == '-' ? kNotAnswered : c - '0') << s;
    if (s <= counted && c >= '1') ++graded;
  }
  EXPECT_EQ(described, graded) << counted;
}

// Random answer strings of every density, counted over the whole questionnaire or a part.
TEST(ReadAnswerBytes, ReadsAndCountsAsTheAnswersAreParsed) {
  std::mt19937 random(5);
  for (int i = 0; i < 400; ++i) {
    std::string line(kMaxSymptoms, '-');
    const auto density = static_cast<unsigned>(random() % 101);
    for (char& c : line) {
      if (random() % 100 < density) c = static_cast<char>('0' + random() % 10);
    }
    for (int counted : {kMaxSymptoms, kMaxSymptoms - 1, 72, 0}) ExpectAsParsed(line, counted);
  }
  ExpectAsParsed(std::string(kMaxSymptoms, '9'), kMaxSymptoms);
}

// Every byte in every place of an answer string, and lines of other lengths, are refused as
// ParseAnswers refuses them.
TEST(ReadAnswerBytes, RefusesWhatParseAnswersRefuses) {
  const std::string sound = std::string(kMaxSymptoms / 2, '7') + std::string(kMaxSymptoms / 2, '-');
  for (int place = 0; place < kMaxSymptoms; ++place) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string line = sound;
      line[place] = static_cast<char>(byte);
      ExpectAsParsed(line, kMaxSymptoms);
    }
  }
  for (size_t size : {0, 1, 16, 277, 279, 1024})
    ExpectAsParsed(std::string(size, '5'), kMaxSymptoms);
}

}  // namespace
}  // namespace lisdor::tool
