#include "tool/parallel_batch.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/data_folder.h"
#include "analysis/random_cases.h"
#include "e2e/shipped_data.h"
#include "support/stream_text.h"
#include "tool/batch_json.h"
#include "tool/compare_command.h"
#include "tool/data_files.h"

namespace lisdor::tool {
namespace {

struct Output {
  std::string out;
  std::string err;
  int status = -1;
  bool operator==(const Output&) const = default;
};

Output Plain(const std::string& input) {
  std::istringstream in(input);
  std::FILE* out = std::tmpfile();
  Output o;
  testing::internal::CaptureStderr();
  o.status = CompareBatch(in, out);
  o.err = testing::internal::GetCapturedStderr();
  o.out = test::ReadBack(out);
  std::fclose(out);
  return o;
}

Output Parallel(const std::string& input, int jobs) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  std::FILE* out = std::tmpfile();
  Output o;
  testing::internal::CaptureStderr();
  o.status = CompareBatchParallel(in, out, jobs);
  o.err = testing::internal::GetCapturedStderr();
  o.out = test::ReadBack(out);
  std::fclose(out);
  std::fclose(in);
  return o;
}

// Random answer strings, some thin (nothing or one symptom above 0, answers beyond the
// questionnaire's 72 symptoms), mixed with lines that are refused.
std::string RandomInput(int cases, uint32_t seed) {
  std::mt19937 rnd(seed);
  std::string input;
  for (int i = 0; i < cases; ++i) {
    std::string line(kMaxSymptoms, '-');
    const int density = static_cast<int>(rnd() % 4);  // 0: almost nothing answered
    for (char& c : line) {
      if (density == 0 ? rnd() % 100 == 0 : rnd() % 4 < static_cast<unsigned>(density)) {
        c = static_cast<char>('0' + rnd() % 10);
      }
    }
    switch (rnd() % 40) {
      case 0:  // too short
        line.pop_back();
        break;
      case 1:  // not a digit
        line[rnd() % kMaxSymptoms] = 'x';
        break;
      case 2:  // a DOS line end is taken off
        line += "\r";
        break;
      case 3:  // an empty line
        line.clear();
        break;
      case 4:  // longer than a chunk
        line += std::string(300000, '7');
        break;
      case 5:  // at the longest line kept, with or without a DOS line end past it
        line = std::string(1024 + rnd() % 3, '7') + (rnd() % 2 ? "\r" : "");
        break;
      default:
        break;
    }
    input += line + "\n";
  }
  return input;
}

struct ParallelBatch : testing::Test {
  test::TempFolder folder;
  void SetUp() override {
    test::WriteDataFolder();
    ASSERT_TRUE(LoadDataFiles(false).CanCompare());
  }
};

// The same bytes on standard output and standard error, and the same status, as the plain
// batch, whatever the number of threads and wherever the input ends.
TEST_F(ParallelBatch, GivesTheBytesOfThePlainBatchForAnyNumberOfThreads) {
  const std::string full = RandomInput(1500, 13);
  const std::string noLastLineEnd = full.substr(0, full.size() - 1);
  const std::string bare = std::string(kMaxSymptoms, '5');  // one line, no line end
  for (const std::string* input : {&full, &noLastLineEnd, &bare}) {
    const Output plain = Plain(*input);
    ASSERT_FALSE(plain.out.empty());
    for (int jobs : {1, 2, 3, 8}) {
      const Output parallel = Parallel(*input, jobs);
      EXPECT_EQ(parallel.status, plain.status) << jobs;
      EXPECT_TRUE(parallel.out == plain.out) << jobs;
      EXPECT_EQ(parallel.err, plain.err) << jobs;
    }
  }
  EXPECT_EQ(Plain(full).status, 2);
  EXPECT_EQ(Plain(bare).status, 0);
}

// A line longer than any case is refused with an error line in its place, the lines around
// it compared as usual, in both ways of reading (a line end is looked for, never the line
// kept).
TEST_F(ParallelBatch, ALineLongerThanAnyCaseIsRefusedInItsPlace) {
  const std::string good = std::string(kMaxSymptoms, '-').replace(0, 3, "579");
  const std::string input = good + "\n" + std::string(200000, '5') + "\n" + good + "\n";
  const std::string message =
      "lisdor-tool compare : ligne 2 : la ligne dépasse 1024 octets : elle est refusée sans être "
      "lue plus loin\n";
  for (const Output& o : {Plain(input), Parallel(input, 1), Parallel(input, 3)}) {
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, message);
    const size_t first = o.out.find('\n');
    ASSERT_NE(first, std::string::npos);
    const std::string firstLine = o.out.substr(0, first + 1);
    EXPECT_NE(firstLine.find("\"matches\""), std::string::npos) << firstLine;
    EXPECT_EQ(o.out, firstLine + kRefusedLineJson + firstLine);
  }
}

TEST_F(ParallelBatch, EmptyInputGivesNothing) {
  for (int jobs : {1, 4}) EXPECT_EQ(Parallel("", jobs), (Output{"", "", 0}));
}

// On the data shipped in data/, whatever it holds now: every kernel gives the ten of the
// definition on random cases, and the batch gives the bytes of the plain kernel on one thread
// with the best kernel on any number of threads.
TEST(ShippedDataBatch, EveryKernelAndEveryNumberOfThreadsGiveTheResultsOfTheDefinition) {
  if (!test::ShippedDataBuilt()) GTEST_SKIP() << "data/ is not built";
  test::TempFolder folder;
  test::CopyShippedData(std::filesystem::current_path());
  ASSERT_TRUE(LoadDataFiles(false).CanCompare());
  const RemedyData& data = TheRemedyData();
  std::mt19937 random(29);
  std::vector<CaseProfile> cases;
  std::string input;
  for (int i = 0; i < 1500; ++i) {
    cases.push_back(test::RandomProfile(random));
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      const int a = SignedAnswer(cases.back()[s]);
      input += a < 0 ? '-' : static_cast<char>('0' + a);
    }
    input += '\n';
  }
  const DotKernel before = ActiveDotKernel();
  for (DotKernel kernel : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    if (!Supports(kernel)) continue;
    SelectDotKernel(kernel);
    for (size_t i = 0; i < cases.size(); ++i) {
      const RemedyMatches fast = CompareProfile(cases[i], data);
      const RemedyMatches definition = test::ByDefinition(cases[i], data);
      for (int m = 0; m < 10; ++m) {
        ASSERT_EQ(fast[m].remedy, definition[m].remedy) << DotKernelName(kernel) << " " << i;
        ASSERT_EQ(fast[m].z, definition[m].z) << DotKernelName(kernel) << " " << i;
      }
    }
  }
  SelectDotKernel(DotKernel::Plain);
  const Output plain = Parallel(input, 1);
  SelectDotKernel(before);
  for (int jobs : {1, 2, 7, 15}) EXPECT_TRUE(Parallel(input, jobs) == plain) << jobs;
}

// The processors counted are those the process may run on: a thread held to one, then to
// two of them, counts one, then two.
TEST(AvailableProcessors, CountsTheProcessorsThisThreadMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  const int count = CPU_COUNT(&all);
  EXPECT_EQ(AvailableProcessors(), count);
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE && allowed.size() < 2; ++cpu) {
    if (CPU_ISSET(cpu, &all)) allowed.push_back(cpu);
  }
  cpu_set_t some;
  CPU_ZERO(&some);
  for (size_t i = 0; i < allowed.size(); ++i) {
    CPU_SET(allowed[i], &some);
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    EXPECT_EQ(AvailableProcessors(), static_cast<int>(i) + 1);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

}  // namespace
}  // namespace lisdor::tool
