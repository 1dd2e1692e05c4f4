/*
 * Runs SQL through SQLite's C interface and hands its result codes back to the caller. A statement
 * borrows the raw connection of an open database, is prepared in its constructor, then bound,
 * stepped and read; the one-value queries take that same path. The preparation result has to be
 * checked before anything is bound or stepped.
 */
#include "panel/model/history/sqlite_database.h"

namespace kelvor::history {

int SqliteDatabase::Open(const std::filesystem::path& file, bool create, const std::string& vfs) {
  Close();
  // NOMUTEX drops SQLite's own locking of the connection, so two threads must not use one
  // connection at the same time.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) |
                    SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, vfs.empty() ? nullptr : vfs.c_str());
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and that handle has to be closed
    // too.
    Close();
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  return SQLITE_OK;
}

void SqliteDatabase::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqliteDatabase::Execute(const char* sql) {
  if (!db_) return SQLITE_MISUSE;
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteDatabase::QueryInt(const char* sql, int64_t& value) {
  SqliteStatement statement(*this, sql);
  if (statement.prepared() != SQLITE_OK) return statement.prepared();
  const int rc = statement.Step();
  if (rc == SQLITE_ROW) {
    value = statement.Int(0);
    return SQLITE_OK;
  }
  // A query without rows becomes SQLITE_NOTFOUND and leaves value untouched.
  return rc == SQLITE_DONE ? SQLITE_NOTFOUND : rc;
}

int SqliteDatabase::QueryText(const char* sql, std::string& value) {
  SqliteStatement statement(*this, sql);
  if (statement.prepared() != SQLITE_OK) return statement.prepared();
  const int rc = statement.Step();
  if (rc == SQLITE_ROW) {
    value = statement.Text(0);
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_NOTFOUND : rc;
}

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql) : db_(db.get()) {
  prepared_ = db_ ? sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) : SQLITE_MISUSE;
  if (prepared_ == SQLITE_OK && !stmt_) prepared_ = SQLITE_MISUSE;  // an empty statement
}

int SqliteStatement::Bind(int index, std::u16string_view text) {
  // The length is in bytes, two per code unit. SQLITE_TRANSIENT makes SQLite copy the text, so the
  // caller's view may end before the step.
  return sqlite3_bind_text16(stmt_, index, text.data(), static_cast<int>(text.size() * 2),
                             SQLITE_TRANSIENT);
}

int SqliteStatement::Bind(int index, int64_t value) {
  return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::Bind(int index, std::string_view text) {
  return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

int SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? rc : sqlite3_extended_errcode(db_);
}

int SqliteStatement::Reset() {
  return sqlite3_reset(stmt_);
}

std::u16string_view SqliteStatement::Text16(int column) const {
  const void* text = sqlite3_column_text16(stmt_, column);
  if (!text) return {};
  // Asked after the text call, which may convert the value and so change its length. The view
  // holds only until the next step, reset or finalize.
  const int bytes = sqlite3_column_bytes16(stmt_, column);
  return {static_cast<const char16_t*>(text), static_cast<size_t>(bytes) / 2};
}

std::string_view SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace kelvor::history
