#include "tool/parallel_batch.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "tool/answer_bytes.h"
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

struct Context {
  const RemedyData& data;
  int counted;  // the symptoms of the questionnaire, whose grades are counted
  BatchJson json;
};

// Whole lines of the input, the last one perhaps without its line end.
using Chunk = std::string;

// What a chunk gives: its JSON lines, its number of lines, and for each refused line its
// place in the chunk (from 0) with the fault, turned into a message once the chunk's first
// line number is known.
struct Answer {
  TextBuffer out;
  long lines = 0;
  std::vector<std::pair<long, std::string>> refused;
};

// profile: room for the answers, every byte of which is written before it is compared.
void CompareLine(const Context& c, std::string_view line, long place, CaseProfile& profile,
                 Answer& a) {
  int described = 0;
  const bool sound = ReadAnswerBytes(line, c.counted, profile, described);
  if (!sound) {
    a.refused.emplace_back(place, AnswersFault(line));
    a.out.Append(kRefusedLineJson);
    return;
  }
  if (described == 0) return c.json.AppendLine(0, nullptr, a.out);
  const RemedyMatches matches = CompareProfile(profile, c.data);
  c.json.AppendLine(described, &matches, a.out);
}

void CompareChunk(const Context& c, const Chunk& chunk, Answer& a) {
  const char* p = chunk.data();
  const char* const end = p + chunk.size();
  a.out.Room(chunk.size() * 4);
  CaseProfile profile;  // filled once, not for each line
  for (; p < end; ++a.lines) {
    const auto* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* lineEnd = nl != nullptr ? nl : end;
    // A line is kept to its first kLongestBatchLine + 1 bytes, enough to refuse it.
    size_t size = std::min<size_t>(lineEnd - p, kLongestBatchLine + 1);
    if (size > 0 && p[size - 1] == '\r') --size;
    CompareLine(c, std::string_view(p, size), a.lines, profile, a);
    p = nl != nullptr ? nl + 1 : end;
  }
}

// Cuts the input into chunks of whole lines, read straight into each chunk; what follows
// the chunk's last line end goes to the next one. A line longer than a chunk is kept to its
// first kLongestBatchLine + 1 bytes, enough to refuse it, and the rest of it is skipped, so
// that no line holds memory however long.
class ChunkReader {
 public:
  explicit ChunkReader(std::FILE* in) : in_(in) {}

  // chunk's room is kept: a chunk given back after use is read into again.
  bool Next(Chunk& chunk) {
    chunk.assign(rest_);
    rest_.clear();
    while (!ended_) {
      const size_t held = chunk.size();
      chunk.resize(held + kChunkBytes);
      const size_t got = std::fread(chunk.data() + held, 1, kChunkBytes, in_);
      chunk.resize(held + got);
      if (got == 0) {
        ended_ = true;
        break;
      }
      if (skipping_) {
        const auto* nl = static_cast<const char*>(std::memchr(chunk.data() + held, '\n', got));
        if (nl == nullptr) {
          chunk.resize(held);
          continue;
        }
        chunk.erase(held, static_cast<size_t>(nl - (chunk.data() + held)));
        skipping_ = false;
      }
      // Only what was just read can hold a line end: what was held before holds none.
      const size_t cut = chunk.rfind('\n');
      if (cut != std::string::npos) {
        rest_.assign(chunk, cut + 1);
        chunk.resize(cut + 1);
        break;
      }
      if (chunk.size() > kLongestBatchLine + 1) {
        chunk.resize(kLongestBatchLine + 1);
        skipping_ = true;
      }
    }
    return !chunk.empty();
  }

 private:
  std::FILE* in_;
  std::string rest_;
  bool skipping_ = false;  // in the rest of a line too long to keep
  bool ended_ = false;
};

// Writes a chunk's answers, the messages of its refused lines numbered from line; true when
// some line was refused.
bool Write(const Answer& a, long& line, std::FILE* out) {
  std::fwrite(a.out.data(), 1, a.out.size(), out);
  for (const auto& [place, fault] : a.refused) {
    const std::string message = RefusedLineMessage(line + place, fault);
    std::fputs(message.c_str(), stderr);
  }
  line += a.lines;
  return !a.refused.empty();
}

int CompareInline(const Context& c, ChunkReader& reader, std::FILE* out) {
  int status = 0;
  long line = 1;
  Chunk chunk;
  while (reader.Next(chunk)) {
    Answer a;
    CompareChunk(c, chunk, a);
    if (Write(a, line, out)) status = 2;
  }
  return status;
}

// Each worker reads a chunk in its turn, compares it, then writes what is due: the worker
// that finds the next chunk to write compared writes it, and those after it that are done
// meanwhile, while the others go on reading and comparing. No thread waits on another but
// for its turn to read, or when a few chunks a worker are read ahead of the writing, so that
// the memory held does not grow with the length of the input.
int CompareOnThreads(const Context& c, ChunkReader& reader, std::FILE* out, int jobs) {
  std::mutex reading;  // held by the worker reading; guards queued
  long queued = 0;     // the chunks read
  std::mutex m;        // guards what follows
  std::condition_variable roomFree;
  std::map<long, Answer> done;  // compared, after a chunk not yet written
  long written = 0;             // the chunks written
  bool writing = false;         // some worker is writing
  long line = 1;                // the number of the next line written
  int status = 0;
  const long window = 4L * jobs;
  // Answers already written go back to be used again, so that their room is not taken from
  // the system and given back for every chunk.
  std::vector<TextBuffer> spareOut;

  const auto work = [&] {
    Chunk chunk;  // the room of each worker's chunks
    for (;;) {
      long seq = 0;
      Answer a;
      {
        std::lock_guard turn(reading);
        {
          std::unique_lock lock(m);
          roomFree.wait(lock, [&] { return queued - written < window; });
          if (!spareOut.empty()) {
            a.out = std::move(spareOut.back());
            spareOut.pop_back();
          }
        }
        if (!reader.Next(chunk)) return;
        seq = queued++;
      }
      CompareChunk(c, chunk, a);
      std::unique_lock lock(m);
      done.emplace(seq, std::move(a));
      if (writing) continue;
      writing = true;
      for (auto it = done.find(written); it != done.end(); it = done.find(written)) {
        Answer next = std::move(it->second);
        done.erase(it);
        lock.unlock();
        const bool refused = Write(next, line, out);
        next.out.clear();
        lock.lock();
        if (refused) status = 2;
        spareOut.push_back(std::move(next.out));
        ++written;
        roomFree.notify_all();
      }
      writing = false;
    }
  };
  std::vector<std::thread> workers;
  for (int i = 1; i < jobs; ++i) workers.emplace_back(work);
  work();  // the calling thread is one of the workers
  for (std::thread& t : workers) t.join();
  return status;
}

}  // namespace

int CompareBatchParallel(std::FILE* in, std::FILE* out, int jobs) {
  const RemedyData& data = TheRemedyData();
  const Context c{data, std::min<int>(TheQuestionnaire().symptomCount, kMaxSymptoms),
                  BatchJson(data.remedyCount, MmhRemedyName, data.chance)};
  ChunkReader reader(in);
  return jobs <= 1 ? CompareInline(c, reader, out) : CompareOnThreads(c, reader, out, jobs);
}

}  // namespace lisdor::tool
