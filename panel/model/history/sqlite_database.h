#pragma once
// A thin hold on SQLite: one open database file and its prepared statements, each closed when it
// goes out of scope. Results are SQLite's extended result codes (SQLITE_OK = 0).

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvor::history {

class SqliteStatement;

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase() { Close(); }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens the file for reading and writing (read-only when the storage refuses writes); create:
  // makes the file when missing. vfs names SQLite's file layer; empty for the system's own.
  int Open(const std::filesystem::path& file, bool create, const std::string& vfs);
  void Close();
  bool open() const { return db_ != nullptr; }
  sqlite3* get() const { return db_; }

  int Execute(const char* sql);
  // The first column of the first row of a query that yields one value.
  int QueryInt(const char* sql, int64_t& value);
  int QueryText(const char* sql, std::string& value);

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& db, const char* sql);
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Result of the preparation.
  int prepared() const { return prepared_; }

  // Parameters count from 1, columns from 0.
  int Bind(int index, std::u16string_view text);
  int Bind(int index, std::string_view text);
  int Bind(int index, int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step();
  int Reset();
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::u16string_view Text16(int column) const;
  std::string_view Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int prepared_;
};

}  // namespace kelvor::history
