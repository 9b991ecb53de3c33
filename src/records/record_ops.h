#pragma once
// The record operations on the records image: the working case captured and restored, a case
// stored under a name among the sorted records, records deleted, the periodic save. Does no
// input and no drawing: the questions to the user come in as callbacks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "questionnaire/case_state.h"
#include "records/dossier_file.h"

namespace lisdor {

// True when the records are available and their working record holds a case to resume. The
// start-up query and RestoreWorkingCase answer with this one test.
bool WorkingCaseExists(const RecordsState& f);
bool WorkingCaseExists();  // of the records file

// The case kept in the working record: its name, unpacked answers and the position to resume
// at; true when there is one. Otherwise name starts with "@" and nothing else is set. In both
// cases answers equal to 15 are made 255.
bool RestoreWorkingCase(const RecordsState& f, PatientName& name, CaseProfile& answers,
                        int16_t& position);
bool RestoreWorkingCase(PatientName& name, CaseProfile& answers, int16_t& position);

// Copies the current case into the working record when its answers changed.
void CaptureWorkingCase(DossierFile& f, CaseState& c, const Questionnaire& q);

// Where a stored case goes: its sorted place and the slot it takes.
struct RecordSlot {
  int insertPos = 1;
  int targetSlot = 1;
};

// Asks whether record slot may be replaced by the working record; the heading is code page 850.
using ConfirmReplaceFn = std::function<bool(const std::string& heading, int slot)>;
// Asks the name to store the case under; nothing when the user cancels.
using AskRecordNameFn = std::function<std::optional<PatientName>()>;

struct StoreDialogs {
  AskRecordNameFn askName;
  ConfirmReplaceFn confirm;
  // True when a cancelled question means the program is ending: the working case is kept.
  std::function<bool()> aborted;
};

// The headings of the replacement question, code page 850.
std::string ExistingNameHeading();  // "Un dossier existe déjà sous ce nom."
std::string FullFileHeading();      // "Il y a déjà 400 dossiers dans "Dossiers.LSR""

// The four lines of the replacement question: heading, "Remplacer: ..." with record slot,
// "par      : ..." with the working record, "?".
std::string ConfirmReplaceText(const DossierImage& image, std::string_view heading, int slot);

// What the working record would take at its place.
enum class SlotKind {
  kNew,       // a free slot
  kSameName,  // the record of the same name
  kOldest,    // with 400 records, the one with the smallest stamp
};
// Finds the sorted place of the working record by its name and the slot it would take.
SlotKind FindSlotFor(const DossierImage& image, RecordSlot& slot);

// Stamps the working record with the time now and finds its place: the record of the same
// name, a new slot, or with 400 records the oldest one; a replacement is asked through
// confirm. True when the case may go there.
bool FindRecordSlot(DossierFile& f, const ConfirmReplaceFn& confirm, RecordSlot& slot);

// Puts the working record at slot.insertPos, taking slot.targetSlot, and keeps the order.
void PlaceWorkingRecord(DossierFile& f, const RecordSlot& slot);

// True when the records are available and the working record holds a case to store.
bool HasCaseToStore(const DossierFile& f);

// Asks a name and stores the working case under it until it is stored or the user cancels;
// both empty the working record. Nothing when it is empty already.
void StoreWorkingCase(DossierFile& f, const StoreDialogs& dialogs);

// Removes stored record n; the records after it move down one place.
void DeleteRecord(RecordsState& f, int n);

// "dd/mm/yy hh:mm", 14 characters: day and hour blank-padded, month and minutes zero-padded.
std::string FormatRecordDate(int32_t stamp);

// The write before the program ends. True when it may end: nothing waits to be written, the
// write succeeded, or after the second failure in a row the user, asked through
// leaveUnwritten, chose to end anyway (later calls then write nothing and answer true).
// False keeps the program running, so that the write can be retried after making room.
bool WriteBeforeEnd(DossierFile& f, const RecordHooks& hooks,
                    const std::function<bool()>& leaveUnwritten);

// Captures the working case, then writes the records file when it changed.
void PeriodicSave(DossierFile& f, CaseState& c, const Questionnaire& q, const RecordHooks& hooks);
// Captures the working case, stores it under a name, then writes the records file.
void SaveCase(DossierFile& f, CaseState& c, const Questionnaire& q, const StoreDialogs& dialogs,
              const RecordHooks& hooks);

}  // namespace lisdor
