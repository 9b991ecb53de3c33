#include "tool/parallel_batch.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "tool/batch_json.h"
#include "tool/compare_command.h"

namespace lisdor::tool {

int AvailableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

constexpr size_t kChunkBytes = 64 * 1024;  // some 230 cases
constexpr size_t kReadBytes = 256 * 1024;

struct Context {
  const RemedyData& data;
  const Questionnaire& questionnaire;
  BatchJson json;
};

struct Chunk {
  std::string text;  // whole lines, the last one perhaps without its line end
  long firstLine = 1;
};

struct Answer {
  std::string out;
  std::string err;
  bool refused = false;
};

void CompareLine(const Context& c, std::string_view line, long number, Answer& a) {
  // The answers checked, converted and counted in one pass without branches.
  bool sound = line.size() == kMaxSymptoms;
  CaseProfile profile;
  int described = 0;
  if (sound) {
    const int counted = std::min<int>(c.questionnaire.symptomCount, kMaxSymptoms);
    const auto* text = reinterpret_cast<const uint8_t*>(line.data());
    uint8_t faults = 0;
#pragma omp simd reduction(| : faults)
    for (int s = 0; s < kMaxSymptoms; ++s) {
      const uint8_t ch = text[s];
      const auto digit = static_cast<uint8_t>(ch - '0');
      faults |= static_cast<uint8_t>((digit > 9) & (ch != '-'));
      profile.bytes[s] = digit <= 9 ? digit : kNotAnswered;
    }
    uint16_t above = 0;
#pragma omp simd reduction(+ : above)
    for (int s = 0; s < counted; ++s) {
      above =
          static_cast<uint16_t>(above + (static_cast<uint8_t>(profile.bytes[s] - 1) < 9 ? 1 : 0));
    }
    described = above;
    sound = faults == 0;
  }
  if (!sound) {
    a.err += RefusedLineMessage(number, line);
    a.out += kRefusedLineJson;
    a.refused = true;
    return;
  }
  if (described == 0) return c.json.AppendLine(0, nullptr, a.out);
  const RemedyMatches matches = CompareProfile(profile, c.data);
  c.json.AppendLine(described, &matches, a.out);
}

void CompareChunk(const Context& c, const Chunk& chunk, Answer& a) {
  const char* p = chunk.text.data();
  const char* const end = p + chunk.text.size();
  a.out.reserve(chunk.text.size() * 3);
  for (long number = chunk.firstLine; p < end; ++number) {
    const auto* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* lineEnd = nl != nullptr ? nl : end;
    size_t size = lineEnd - p;
    if (size > 0 && p[size - 1] == '\r') --size;
    CompareLine(c, std::string_view(p, size), number, a);
    p = nl != nullptr ? nl + 1 : end;
  }
}

long LineEnds(const std::string& text) {
  long ends = 0;
  const char* const end = text.data() + text.size();
  for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', end - p)));
       ++p) {
    ++ends;
  }
  return ends;
}

// Cuts the input into chunks of whole lines, reading as it goes. A line is kept to its first
// kLongestBatchLine + 1 bytes, enough to refuse it, so no line holds memory however long.
class ChunkReader {
 public:
  explicit ChunkReader(std::FILE* in) : in_(in) {}

  bool Next(Chunk& chunk) {
    for (;;) {
      size_t cut = std::string::npos;
      const size_t held = buffer_.size() - start_;
      if (held >= kChunkBytes) {
        // The last line end in the chunk's size, or the first one after it.
        cut = buffer_.rfind('\n', start_ + kChunkBytes - 1);
        if (cut == std::string::npos || cut < start_)
          cut = buffer_.find('\n', start_ + kChunkBytes);
        if (cut != std::string::npos) ++cut;
      }
      if (cut == std::string::npos && ended_ && held > 0) cut = buffer_.size();
      if (cut != std::string::npos) {
        chunk.text.assign(buffer_, start_, cut - start_);
        chunk.firstLine = nextLine_;
        nextLine_ += LineEnds(chunk.text);
        start_ = cut;
        return true;
      }
      if (ended_) return false;
      Read();
    }
  }

 private:
  void Read() {
    buffer_.erase(0, start_);
    start_ = 0;
    read_.resize(kReadBytes);
    const size_t got = std::fread(read_.data(), 1, kReadBytes, in_);
    if (got == 0) ended_ = true;
    const char* p = read_.data();
    const char* const end = p + got;
    while (p < end) {
      const auto* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
      const auto length = static_cast<size_t>((nl != nullptr ? nl : end) - p);
      const size_t room = lineLength_ <= kLongestBatchLine ? kLongestBatchLine + 1 - lineLength_ : 0;
      buffer_.append(p, std::min(length, room));
      lineLength_ += length;
      if (nl == nullptr) break;
      buffer_ += '\n';
      lineLength_ = 0;
      p = nl + 1;
    }
  }

  std::FILE* in_;
  std::string read_;    // what one read gave
  std::string buffer_;  // the lines not yet cut into chunks, each kept to its limit
  size_t lineLength_ = 0;  // of the line that the input is in, as read so far
  size_t start_ = 0;
  bool ended_ = false;
  long nextLine_ = 1;
};

bool Write(const Answer& a, std::FILE* out) {
  std::fwrite(a.out.data(), 1, a.out.size(), out);
  if (!a.err.empty()) std::fputs(a.err.c_str(), stderr);
  return a.refused;
}

int CompareInline(const Context& c, ChunkReader& reader, std::FILE* out) {
  int status = 0;
  Chunk chunk;
  while (reader.Next(chunk)) {
    Answer a;
    CompareChunk(c, chunk, a);
    if (Write(a, out)) status = 2;
  }
  return status;
}

// Workers take chunks in turn; the writer writes their answers in the order of the chunks.
// At most a few chunks a worker are held at once, whatever the length of the input.
int CompareOnThreads(const Context& c, ChunkReader& reader, std::FILE* out, int jobs) {
  std::mutex m;
  std::condition_variable workReady, answerReady, roomFree;
  std::deque<std::pair<long, Chunk>> work;
  std::map<long, Answer> answers;
  long queued = 0, written = 0;
  bool allQueued = false;
  int status = 0;
  const long window = 4L * jobs;

  std::vector<std::thread> workers;
  for (int i = 0; i < jobs; ++i) {
    workers.emplace_back([&] {
      for (;;) {
        std::unique_lock lock(m);
        workReady.wait(lock, [&] { return !work.empty() || allQueued; });
        if (work.empty()) return;
        auto [seq, chunk] = std::move(work.front());
        work.pop_front();
        lock.unlock();
        Answer a;
        CompareChunk(c, chunk, a);
        lock.lock();
        answers.emplace(seq, std::move(a));
        answerReady.notify_all();
      }
    });
  }
  std::thread writer([&] {
    for (;;) {
      std::unique_lock lock(m);
      answerReady.wait(
          lock, [&] { return answers.count(written) > 0 || (allQueued && written == queued); });
      auto it = answers.find(written);
      if (it == answers.end()) return;
      Answer a = std::move(it->second);
      answers.erase(it);
      lock.unlock();
      const bool refused = Write(a, out);
      lock.lock();
      if (refused) status = 2;
      ++written;
      roomFree.notify_all();
    }
  });

  Chunk chunk;
  while (reader.Next(chunk)) {
    std::unique_lock lock(m);
    roomFree.wait(lock, [&] { return queued - written < window; });
    work.emplace_back(queued++, std::move(chunk));
    workReady.notify_one();
  }
  {
    std::lock_guard lock(m);
    allQueued = true;
  }
  workReady.notify_all();
  answerReady.notify_all();
  for (std::thread& t : workers) t.join();
  writer.join();
  return status;
}

}  // namespace

int CompareBatchParallel(std::FILE* in, std::FILE* out, int jobs) {
  const RemedyData& data = TheRemedyData();
  const Context c{data, TheQuestionnaire(),
                  BatchJson(data.remedyCount, MmhRemedyName, data.chance)};
  ChunkReader reader(in);
  return jobs <= 1 ? CompareInline(c, reader, out) : CompareOnThreads(c, reader, out, jobs);
}

}  // namespace lisdor::tool
