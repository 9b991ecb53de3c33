#pragma once
// The embedded database behind one small type: a connection to one SQLite file, statements
// with bound values, and every failure as a result code with the system's errno. Only this
// file's source includes the library's header.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lisdor {

// The outcome of a database call, sorted into what the callers tell apart.
enum class DbStatus {
  kOk,
  kBusy,      // another connection holds the file
  kFull,      // the disk is full or the file reached the size it may have
  kCorrupt,   // the file is not a database or is damaged
  kCantOpen,  // the file cannot be opened (a link in its place, no right to it)
  kReadOnly,  // the file or its folder cannot be written
  kConstraint,
  kError,  // anything else
};

struct DbResult {
  DbStatus status = DbStatus::kOk;
  int systemErrno = 0;  // the errno of the failed system call, when there was one
  int code = 0;         // the library's extended result code
  std::string message;  // the library's words (English), for a log, never for the user
  bool ok() const { return status == DbStatus::kOk; }
};

class DbStatement;

class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens an existing file, for reading and writing or for reading only, never through a
  // symbolic link; the file is never created here.
  DbResult Open(const std::string& path, bool readOnly);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs statements that return no rows.
  DbResult Exec(std::string_view sql);
  // The first column of the first row of a query as a whole number (0 when no row).
  DbResult QueryInt(std::string_view sql, int64_t& value);
  // The first column of the first row of a query as text ("" when no row).
  DbResult QueryText(std::string_view sql, std::string& value);
  DbResult Prepare(std::string_view sql, DbStatement& statement);
  int64_t LastInsertId() const;
  int Changes() const;

 private:
  friend class DbStatement;
  DbResult ResultOf(int code) const;
  ::sqlite3* db_ = nullptr;
};

// A prepared statement: bind values by position (from 1), step through the rows, read columns
// by position (from 0). Reset makes it ready to run again with new values.
class DbStatement {
 public:
  DbStatement() = default;
  ~DbStatement();
  DbStatement(const DbStatement&) = delete;
  DbStatement& operator=(const DbStatement&) = delete;

  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view text);
  void BindNull(int index);
  // True while a row is there; result receives a failure (kOk at the end of the rows).
  bool Step(DbResult& result);
  // Runs a statement that returns no row.
  DbResult Run();
  void Reset();

  bool IsNull(int column) const;
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  ::sqlite3_stmt* stmt_ = nullptr;
  Database* db_ = nullptr;
};

// The version of the library in use ("3.40.1").
std::string DatabaseLibraryVersion();

}  // namespace lisdor
