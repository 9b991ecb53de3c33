#pragma once
// The records files held in memory: the image of Dossiers.Lsr (or of MMH.Lsr) with its flags,
// letter index and list position; opening with validation, the 1.7 upgrade and the start-up
// rewrite, and the safe rewrite that keeps one complete file on disk at every moment.
// Does no input and no drawing: messages and the "file update" notice go through hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "records/dossier_image.h"
#include "records/record_messages.h"

namespace lisdor {

inline constexpr std::string_view kDossiersName = "Dossiers.Lsr";
inline constexpr std::string_view kDossiersBackup = "Dossiers.Bak";
inline constexpr std::string_view kDossiersNew = "Dossiers.New";
inline constexpr std::string_view kDiscardName = "Effacez.moi";
// The first name a damaged records file is kept under (then Dossiers.Ab1, Dossiers.Ab2...).
inline constexpr std::string_view kDamagedName = "Dossiers.Abm";
// Results of opening beside the DOS codes: the file's content is not one this program wrote.
inline constexpr int kRecordsInternalError = -1;  // count or last name out of range
inline constexpr int kRecordsUnknownOrigin = -2;  // unknown version text
// Patient records are health data: only their owner reads them.
inline constexpr unsigned kRecordsFileMode = 0600;

// One records file in memory.
struct RecordsState {
  std::unique_ptr<DossierImage> image;  // null when not allocated
  LetterIndex letters{};
  bool recordsAvailable = false;  // opened, checked (and for the records, rewritten)
  bool recordsModified = false;   // the image differs from the file
  int16_t listTop = 1;            // first record shown by the list
  int16_t listCurrent = 1;        // highlighted record
  int failedEndWrites = 0;        // ends refused in a row because the write failed
  bool leftUnwritten = false;     // the user chose to end without the records written

  int16_t Count() const { return image ? image->Count() : 0; }
};
using DossierFile = RecordsState;
using MmhFile = RecordsState;

// The program's two record files.
DossierFile& TheDossiers();
MmhFile& TheMmh();

// What the record operations hand to the program around them.
struct RecordHooks {
  MessageSink report;                    // shows one message
  std::function<void(bool)> fileUpdate;  // true while the records file is rewritten
};
// The hooks the program uses (empty until the screens install theirs).
RecordHooks& TheRecordHooks();

// How a records file is read: its name, whether the 1.7 layout is upgraded, whether an
// unexpected result of the first open is reported, and the message for an unknown version.
struct ImageSource {
  std::string_view fileName;
  bool upgrades17 = false;
  bool reportsOpenFailure = false;
  RecordMessage unknownOrigin;
};

// Reads the header, then the whole image in the layout its version names, and checks the
// count and the last stored name; a missing or empty file gives an empty image. Returns 0,
// or the failing result (already reported). Writes nothing.
// With damaged given, a file cut short of its layout or with a count outside 0..400 is
// damaged rather than refused: its whole records are kept (a cut one is dropped, a cut
// working record emptied) and *damaged is set; nothing is reported for it here.
int LoadRecordsImage(const ImageSource& source, DossierImage& image, const RecordHooks& hooks,
                     bool* damaged = nullptr);

// What reading the records files found, before anything is written.
struct RecordsReading {
  std::string_view source;   // the file the records were read from
  bool fromBackup = false;   // Dossiers.Lsr was missing, empty or shorter than its header
  std::string_view damaged;  // the damaged file, to keep aside; empty when none
  int joinedFromBackup = 0;  // records of a whole backup joined to those of a damaged file
};

// Reads the records as opening does, and writes nothing: from Dossiers.Lsr; without one,
// from the complete Dossiers.New of a rewrite cut off between its renames, else from
// Dossiers.Bak. A damaged Dossiers.Lsr beside a whole backup gets the backup's records that
// it lacks (JoinRecords). A non-empty Dossiers.Lsr shorter than its header, with no backup to
// read, is damaged too (no record). For the usual rotation, checks that the backup can give
// way. Returns 0, or the failing result (already reported).
int ReadDossierFiles(DossierImage& image, const RecordHooks& hooks, RecordsReading& reading);

// Loads or creates Dossiers.Lsr, checks it, upgrades the 1.7 layout and rewrites it through
// the backup rotation. Returns 0 when the records are available, else the failing result
// (already reported). With Dossiers.Lsr absent or empty beside a Dossiers.Bak, the records
// are taken back from the backup, which stays. A damaged file (see ReadDossierFiles) gives
// its whole records to the new Dossiers.Lsr and is kept as it was under a name of its own
// that no rotation removes (FreeDamagedName); the backup stays. Both are said in a message,
// as are stored answers packed as no grade (DamagedAnswers), read as not answered.
int OpenDossierFile(DossierFile& f, const RecordHooks& hooks);
// The program's records: takes the records lock of the folder first; while another program
// holds it (kRecordsLockHeld) or when it cannot be taken at all (its DOS result), says so and
// leaves the records unavailable, touching no file.
int OpenDossierFile();

// Writes the image when it changed: Dossiers.New is written whole, flushed and closed, then
// Dossiers.Lsr becomes Dossiers.Bak and Dossiers.New becomes Dossiers.Lsr. On any failure
// nothing more is renamed, the failure is reported once (in words, WriteFailedMessage) and
// the image stays modified.
// Returns 0 on success or when there was nothing to write.
int FlushDossierFile(DossierFile& f, const RecordHooks& hooks);
int FlushDossierFile();

// Releases the image (and for the program's records, the records lock).
void FreeDossierFile(DossierFile& f);
void FreeDossierFile();

// Rebuilds the letter index of the file's image.
void RebuildLetterIndex(RecordsState& f);

}  // namespace lisdor
