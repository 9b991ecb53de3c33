#include "followup/followup_schema.h"

#include <string>

namespace lisdor {

namespace {

// Step n brings version n - 1 to version n.
constexpr const char* kSteps[] = {
    // 1: patients and their consultations.
    "CREATE TABLE patient ("
    " id INTEGER PRIMARY KEY,"
    " record_name TEXT NOT NULL UNIQUE,"
    " whole_name TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE consultation ("
    " id INTEGER PRIMARY KEY,"
    " patient_id INTEGER NOT NULL REFERENCES patient(id),"
    " taken_at TEXT NOT NULL,"
    " answers TEXT NOT NULL CHECK (length(answers) = 278),"
    " shown TEXT NOT NULL DEFAULT '',"
    " given_number INTEGER,"
    " given_name TEXT,"
    " posology TEXT NOT NULL DEFAULT '',"
    " notes TEXT NOT NULL DEFAULT '',"
    " UNIQUE (patient_id, taken_at));",
    // 2: the date of birth that tells namesakes apart.
    "ALTER TABLE patient ADD COLUMN birth_date TEXT;",
    // 3: the questionnaire edition of the answers (the rows before it are of the second).
    "ALTER TABLE consultation ADD COLUMN edition INTEGER NOT NULL DEFAULT 2;",
};

static_assert(std::size(kSteps) == kFollowUpSchemaVersion);

}  // namespace

DbResult MigrateFollowUpSchema(Database& db, int fromVersion, int toVersion) {
  if (fromVersion >= toVersion) return {};
  DbResult r = db.Exec("BEGIN IMMEDIATE");
  if (!r.ok()) return r;
  for (int v = fromVersion + 1; v <= toVersion && r.ok(); ++v) r = db.Exec(kSteps[v - 1]);
  if (r.ok()) r = db.Exec("PRAGMA user_version = " + std::to_string(toVersion));
  if (r.ok()) r = db.Exec("COMMIT");
  if (!r.ok()) db.Exec("ROLLBACK");
  return r;
}

}  // namespace lisdor
