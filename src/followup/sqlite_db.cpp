/*
 * Wraps one SQLite connection and its statements so that callers see a DbResult instead of library
 * codes. Prepare ties a statement to its Database; the caller then binds, steps and reads columns,
 * and Reset allows another run. Codes from opening, preparing and stepping pass through ResultOf,
 * which must run before the next library call on the connection, since it reads the connection's
 * last error.
 */
#include "followup/sqlite_db.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

namespace lisdor {

namespace {

DbStatus StatusOf(int code) {
  // The low byte is the primary code, so extended codes sort with their family: 778, a write
  // error, & 0xFF is 10 and falls to kError.
  switch (code & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return DbStatus::kOk;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DbStatus::kBusy;
    case SQLITE_FULL:
      return DbStatus::kFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return DbStatus::kCorrupt;
    case SQLITE_CANTOPEN:
      return DbStatus::kCantOpen;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return DbStatus::kReadOnly;
    case SQLITE_CONSTRAINT:
      return DbStatus::kConstraint;
    default:
      return DbStatus::kError;
  }
}

// The library does not always keep the errno of a failed write. A write refused near the
// file-size limit is EFBIG, one on a disk without room ENOSPC; else 0 (unknown).
int WriteFailureCause(const char* path) {
  struct stat st {};
  if (path == nullptr || *path == 0 || stat(path, &st) != 0) return 0;
  constexpr off_t kMargin = 256 * 1024;  // more than a transaction's pages and journal
  rlimit limit{};
  // With a limit of 1,048,576 bytes, a file of 786,432 or more is within the margin and gives
  // EFBIG.
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      st.st_size + kMargin >= static_cast<off_t>(limit.rlim_cur)) {
    return EFBIG;
  }
  struct statvfs fs {};
  std::string folder(path);
  // "data/f.db" gives "data/" and a bare "f.db" gives "."; keeping the slash makes "/f.db" give
  // "/" and not an empty path.
  folder = folder.find('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/') + 1);
  if (statvfs(folder.c_str(), &fs) == 0 &&
      static_cast<off_t>(fs.f_bavail) * static_cast<off_t>(fs.f_frsize) < kMargin) {
    return ENOSPC;
  }
  return 0;
}

}  // namespace

Database::~Database() {
  Close();
}

DbResult Database::ResultOf(int code) const {
  DbResult r;
  r.status = StatusOf(code);
  if (r.ok()) return r;
  r.code = code;
  if (db_ != nullptr) {
    r.systemErrno = sqlite3_system_errno(db_);
    r.code = sqlite3_extended_errcode(db_);
    r.message = sqlite3_errmsg(db_);
  } else {
    r.message = sqlite3_errstr(code);
  }
  // A write refused by the file-size limit or a full disk comes back as a write error.
  if (r.status == DbStatus::kError && db_ != nullptr &&
      (r.systemErrno == 0 || r.systemErrno == EFBIG || r.systemErrno == ENOSPC)) {
    // A known errno is kept; the cause is worked out from sizes only when there is none. Another
    // errno, such as EIO, does not get here and stays kError.
    const int cause =
        r.systemErrno != 0 ? r.systemErrno : WriteFailureCause(sqlite3_db_filename(db_, "main"));
    if (cause != 0) {
      r.systemErrno = cause;
      r.status = DbStatus::kFull;
    }
  }
  if (r.status == DbStatus::kFull && r.systemErrno == 0 && db_ != nullptr) {
    r.systemErrno = WriteFailureCause(sqlite3_db_filename(db_, "main"));
  }
  return r;
}

DbResult Database::Open(const std::string& path, bool readOnly) {
  Close();
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  // sqlite3_open_v2 normally leaves a handle even on failure; its message is read here, before
  // Close releases it.
  DbResult r = ResultOf(code);
  if (!r.ok()) {
    Close();
    return r;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another connection writing (the tool beside the program) is waited for a moment.
  sqlite3_busy_timeout(db_, 2000);
  return r;
}

void Database::Close() {
  // sqlite3_close_v2 puts off the real closing while statements are unfinalized, so a DbStatement
  // may be destroyed after its Database is closed.
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

DbResult Database::Exec(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  return ResultOf(sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr));
}

DbResult Database::QueryInt(std::string_view sql, int64_t& value) {
  value = 0;
  DbStatement s;
  DbResult r = Prepare(sql, s);
  if (!r.ok()) return r;
  // Step also replaces r, so a failure while reading is returned, with value left 0.
  if (s.Step(r)) value = s.Int(0);
  return r;
}

DbResult Database::QueryText(std::string_view sql, std::string& value) {
  value.clear();
  DbStatement s;
  DbResult r = Prepare(sql, s);
  if (!r.ok()) return r;
  if (s.Step(r)) value = s.Text(0);
  return r;
}

DbResult Database::Prepare(std::string_view sql, DbStatement& statement) {
  if (statement.stmt_ != nullptr) sqlite3_finalize(statement.stmt_);
  statement.stmt_ = nullptr;
  statement.db_ = this;
  return ResultOf(
      sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement.stmt_, nullptr));
}

int64_t Database::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

int Database::Changes() const {
  return sqlite3_changes(db_);
}

DbStatement::~DbStatement() {
  if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

void DbStatement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void DbStatement::Bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

void DbStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes the library copy the text, so the caller's buffer may go before Step.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void DbStatement::BindNull(int index) {
  sqlite3_bind_null(stmt_, index);
}

bool DbStatement::Step(DbResult& result) {
  const int code = sqlite3_step(stmt_);
  // SQLITE_ROW and SQLITE_DONE both give kOk: false with an ok result is the end of the rows,
  // false with another status a failure.
  result = db_->ResultOf(code);
  return code == SQLITE_ROW;
}

DbResult DbStatement::Run() {
  DbResult r;
  while (Step(r)) {
  }
  // r already holds any failure. Reset drops the bindings too, so values not bound again are NULL
  // in the next run.
  Reset();
  return r;
}

void DbStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool DbStatement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t DbStatement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double DbStatement::Real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string DbStatement::Text(int column) const {
  // Must come before sqlite3_column_bytes, because the conversion to text may change the length;
  // NULL gives an empty string.
  const auto* p = sqlite3_column_text(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

std::string DatabaseLibraryVersion() {
  return sqlite3_libversion();
}

}  // namespace lisdor
