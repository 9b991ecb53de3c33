#pragma once
// The remedy data the comparison reads: the projection table of Passage6.Dta, the chance
// table and the cache of the remedies' vectors (RemedVp6.Dta), with their loaders.
// Does no input and no drawing; the loaders report through results and callbacks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/fixed_projection.h"
#include "analysis/profile_vector.h"
#include "analysis/remedy_lanes.h"
#include "questionnaire/case_state.h"
#include "questionnaire/load_report.h"

namespace lisdor {

inline constexpr int kFeatureCount = 556;
inline constexpr int kDimensions = 38;
inline constexpr int kNormalSteps = 47;  // z = 0.0, 0.1 ... 4.6
inline constexpr int kRemedySlots = 400;
inline constexpr size_t kPassageRecordSize = 44;
inline constexpr size_t kPassageFileSize = kFeatureCount * kPassageRecordSize;  // 24464
inline constexpr size_t kRemedySlotSize = 82;
inline constexpr size_t kRemedyFileSize = kRemedySlots * kRemedySlotSize;  // 32800

inline constexpr std::string_view kPassageFileName = "Passage6.Dta";
inline constexpr std::string_view kRemedyCacheName = "RemedVp6.Dta";

// Passage6.Dta as read: record j (1..556) holds the divisor and the 38 coefficients of
// answer feature j.
struct PassageTable {
  std::array<uint8_t, kPassageFileSize> bytes{};
  // The projection in fixed point, made by Prepare from the bytes; a change by the setters
  // puts it aside until the next Prepare (the sums are then made in double).
  FixedProjection fixed;

  void Prepare() { fixed.Build(*this); }

  int16_t Divisor(int j) const;
  // Coefficient of feature j (1..556) on dimension k (1..38).
  int8_t Coefficient(int j, int k) const {
    return static_cast<int8_t>(bytes[(j - 1) * kPassageRecordSize + 5 + k]);
  }
  void SetDivisor(int j, int16_t d);
  void SetCoefficient(int j, int k, int8_t c) {
    bytes[(j - 1) * kPassageRecordSize + 5 + k] = static_cast<uint8_t>(c);
    fixed.Clear();
  }
};

// RemedVp6.Dta as read or rebuilt: slot i (1..400) holds "R", three digits and the
// ProfileVector of remedy i. The vectors are also kept decoded, and laid out in lanes, for
// the comparison.
struct RemedyTable {
  std::array<uint8_t, kRemedyFileSize> bytes{};
  std::array<ProfileVector, kRemedySlots + 1> vectors{};  // element 0 unused
  RemedyLanes lanes;

  const ProfileVector& Vector(int slot) const { return vectors[slot]; }
  void SetVector(int slot, const ProfileVector& v);
  // Decodes every slot's vector from the bytes (after they were read whole).
  void Decode();
  // Writes "R" and the zero-padded number of the slot.
  void SetTag(int slot);
};

// ChanceTable[i]: the chance in percent of a standardised score of at least i / 10.
using ChanceTable = std::array<double, kNormalSteps>;
const std::array<double, kNormalSteps>& NormalTable();
ChanceTable MakeChanceTable();

// The remedy data of the program: filled at start-up, read by every comparison.
struct RemedyData {
  PassageTable passage;
  ChanceTable chance{};
  RemedyTable remedies;
  int16_t remedyCount = 0;
  bool passageLoaded = false;
  bool remediesLoaded = false;
};

RemedyData& TheRemedyData();

enum class PassageLoad { Loaded, Missing, Faulty };

// Reads Passage6.Dta whole and fills the chance table (always). A file that cannot be
// opened is handed to reportMissing; one of the wrong size or with a divisor 0 is faulty.
// A read error after the file opened ends the program with the input/output error report.
PassageLoad LoadPassageTable(RemedyData& data, const MissingFileReport& reportMissing);

// The first feature (1..556) whose divisor is 0, or 0 when there is none.
int FirstZeroDivisor(const PassageTable& passage);

// The error box text naming a faulty Passage6.Dta (code page 850, centred lines).
std::string FaultyPassageMessage();

// What became of the cache file RemedVp6.Dta when the remedy table was loaded.
enum class RemedyLoad {
  Written,     // the file did not hold the vectors just built: it was written anew
  Current,     // the file already held exactly these bytes: left alone
  Unwritable,  // the file could not be written: the vectors are kept in memory only
  NotBuilt,    // no materia medica to build from: empty vectors, the file left alone
};

// Answers of remedy n (1..count) of the materia medica, 255 where it shows nothing.
using RemedyAnswers = std::function<void(int n, CaseProfile& answers)>;

// Builds the vectors of slots 1..remedyCount from answersOf and the projection at every
// start (about a millisecond), so that they always belong to both files they come from; the
// cache file is only an image of them, never read back as their source. RemedVp6.Dta is
// rewritten when its size or any byte differs; a file that cannot be read counts as
// different, one that cannot be written is no fault.
RemedyLoad LoadRemedyTable(RemedyData& data, int remedyCount, const RemedyAnswers& answersOf);

// The same from the materia-medica file in memory. When it did not load or holds no
// remedy, nothing is built or written: every vector stays empty, so no remedy matches.
RemedyLoad LoadRemedyTable(RemedyData& data);

// The answers of remedy n from the materia-medica file in memory.
void MmhRemedyAnswers(int n, CaseProfile& answers);

// Empties the table: remedyCount slots of empty vectors, none tagged.
void ClearRemedyTable(RemedyData& data, int remedyCount);

// True when fileBytes are exactly the table's bytes (size, slot tags and vectors).
bool RemedyCacheMatches(std::string_view fileBytes, const RemedyTable& table);

// Rebuilds the vectors of slots 1..remedyCount in memory only.
void RebuildRemedyTable(RemedyData& data, int remedyCount, const RemedyAnswers& answersOf);

// Releases the tables (shutdown): they are marked as not loaded.
void FreeRemedyData(RemedyData& data);

}  // namespace lisdor
