/*
 * Runs the store's SQL on a SQLite file. OpenSqlite opens the file, sets it up and hands the
 * handle to a connection object, which closes it at the end. Every Execute and Query then ends in
 * Run, which prepares a statement, binds the values, steps through the rows and finalizes it,
 * leaving SQLite's message in error_ on failure.
 */
#include <sqlite3.h>

#include "remote/fleet/sql_connection.h"

namespace kelvor::fleet {
namespace {

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  // sqlite3_close refuses while a statement is still open; Run keeps none between calls.
  ~SqliteConnection() override { sqlite3_close(db_); }

 private:
  bool Run(const std::string& sql, const std::vector<SqlValue>& values,
           std::vector<SqlRow>* rows) override {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
      // SQLite numbers parameters from 1, so values[0] binds to the first `?`.
      const int at = static_cast<int>(i + 1);
      if (const auto* whole = std::get_if<int64_t>(&values[i]))
        sqlite3_bind_int64(stmt, at, *whole);
      else if (const auto* real = std::get_if<double>(&values[i]))
        sqlite3_bind_double(stmt, at, *real);
      else if (const auto* text = std::get_if<std::string>(&values[i]))
        sqlite3_bind_text(stmt, at, text->c_str(), static_cast<int>(text->size()),
                          SQLITE_TRANSIENT);
      else
        sqlite3_bind_null(stmt, at);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (!rows) continue;
      SqlRow row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER:
            row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(stmt, c)));
            break;
          case SQLITE_FLOAT:
            row.emplace_back(sqlite3_column_double(stmt, c));
            break;
          case SQLITE_NULL:
            row.emplace_back(std::monostate{});
            break;
          // Text and blobs both arrive as a string of the stored length.
          default:
            row.emplace_back(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                            static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
      rows->push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    // Finalizing returns the failed step's error again, so sqlite3_errmsg still describes it here.
    if (rc != SQLITE_DONE) {
      error_ = sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }

  sqlite3* db_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = "cannot open " + path;
    // SQLite usually gives a handle even when opening fails, and it must be closed; closing null
    // does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // A statement that meets another connection's lock retries for up to 5 seconds before it fails
  // as busy.
  sqlite3_busy_timeout(db, 5000);
  std::unique_ptr<SqlConnection> connection = std::make_unique<SqliteConnection>(db);
  connection->Execute("PRAGMA journal_mode=WAL");
  connection->Execute("PRAGMA synchronous=NORMAL");
  return connection;
}

}  // namespace kelvor::fleet
