#pragma once
// The three levels of the questionnaire: main chapters, the sub-chapters of one chapter and
// the symptom page of one sub-chapter, each a modal window opened from the one above. Jumps
// asked for by a level (PgDn, PgUp, the index) travel up as pending values of the current
// case's navigation state, and each level takes its own on the way back down.

namespace lisdor {

// The first level. Returns 0 when left by Esc, else cmQuit or cmBegin. Afterwards the
// answers are in the current case profile and the store hook has run.
int RunChapters();
// The sub-chapters of the current chapter; called by the main-chapter window on Enter.
int RunSubChapters();
// The symptom page of the current sub-chapter; called by the sub-chapter window on Enter.
int RunSymptomPage();

}  // namespace lisdor
