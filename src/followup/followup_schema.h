#pragma once
// The tables of the follow-up file Suivi.db and their versions: the one place that says what
// the file holds. The schema carries its version in PRAGMA user_version; each step below
// brings a file of the version before it to its own.
//
// Version 3 (current):
//
//   patient                    one per patient followed
//     id           INTEGER PRIMARY KEY
//     record_name  TEXT NOT NULL UNIQUE   the name the records use as key, as typed in the
//                                          20-character name field, without its '.' filler
//     whole_name   TEXT NOT NULL           the patient's whole name as typed (UTF-8, accents,
//                                          at most 60 characters); may be empty
//     birth_date   TEXT                    'YYYY-MM-DD', or NULL when not given (version 2)
//
//   consultation               one per consultation stored
//     id           INTEGER PRIMARY KEY
//     patient_id   INTEGER NOT NULL        -> patient.id
//     taken_at     TEXT NOT NULL           local date and time 'YYYY-MM-DDThh:mm:ss'; one
//                                          consultation a patient at a given second
//     answers      TEXT NOT NULL           the 278 answers of that day: '-' or a digit each
//     edition      INTEGER NOT NULL        the questionnaire edition they were given in: an
//                                          answer to a line changed since means nothing now
//                                          (version 3; older rows are of edition 2)
//     shown        TEXT NOT NULL           the first ten remedies of that day's comparison as
//                                          they were shown, best first, one a line ('\n'):
//                                          number TAB name TAB grade TAB uncertainty TAB
//                                          chance ("300\tPulsatilla\tForte\t(< 0.1 %)\t0.05")
//     given_number INTEGER                 the remedy given: its number in the materia
//     given_name   TEXT                    medica and its name then, or both NULL
//     posology     TEXT NOT NULL           potency and posology as typed, one line
//     notes        TEXT NOT NULL           the notes, lines separated by '\n'
//
// The shown remedies stay in their consultation's row: one row a consultation keeps the
// check at opening quick (it costs by the row), and they are only ever read with it.
// Version 1 had no birth date, version 2 no edition. Texts are UTF-8. Nothing refers to the records file: deleting
// or replacing a record there leaves the consultations as they are.

#include "followup/sqlite_db.h"

namespace lisdor {

inline constexpr int kFollowUpSchemaVersion = 3;

// Brings an empty file (version 0) or an older one up to toVersion, in one transaction; the
// version is written last. A file of a newer version is the caller's to refuse.
DbResult MigrateFollowUpSchema(Database& db, int fromVersion,
                               int toVersion = kFollowUpSchemaVersion);

}  // namespace lisdor
