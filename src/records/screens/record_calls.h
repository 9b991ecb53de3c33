#pragma once
// What the other screens call of the records subsystem: the two lists, storing the case,
// writing pending changes, and the hooks that show the records' messages on the screen.

#include <cstdint>

#include "questionnaire/case_state.h"

namespace lisdor {

// Makes the records show their messages in message boxes and the rewrite of the records
// file on the status line (help context 4003), and saves the working case when a signal ends
// the program. Safe to call more than once; the other calls here make it themselves.
void InstallRecordScreens();

// The picture in words of remedy n of the materia medica, shown by F4 on the known remedies:
// installed from above; it returns 0 after Esc, else cmQuit or cmBegin.
using RemedyPictureHook = int (*)(int n);
RemedyPictureHook& TheRemedyPictureHook();

// The records list (F3): 0 for Esc, else cmOK with the chosen record's name and answers,
// cmBegin or cmQuit. Deletions are written before it returns.
uint16_t ChooseDossier(PatientName& name, CaseProfile& answers);
// The remedies list (F2): as ChooseDossier, without deleting or writing.
uint16_t ChooseMmhRecord(PatientName& name, CaseProfile& answers);

// Stores the open record, if there is one: captures the current case, asks the name to store
// it under ("Ranger ce dossier"), then writes the records file. Called when the questionnaire
// closes, after TextToProfile; ending tells that it closes because the user ends the
// program, and the write is then WriteRecordsBeforeEnd's. While a signal ends the program it
// only keeps the case in the working record and writes the file, asking nothing. Nothing
// while the records are unavailable. False when the program must not end yet.
bool SaveCase(bool ending);
// Writes the records file when it has changes not yet on disk.
void WritePendingRecords();
// The write before the program ends on the user's command: true when it may end. A failed
// write is told in words and keeps the program running where the user was; at the second
// failure in a row the user is asked whether to end without the records written.
bool WriteRecordsBeforeEnd();
// The idle save of the working case (the application's two-minute rule), once at a time.
void PeriodicSave();
// Captures the working case and writes the records file, showing nothing: the save when a
// signal ends the program.
void SaveRecordsOnShutdown();

}  // namespace lisdor
