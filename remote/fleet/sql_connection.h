#pragma once
// The one SQL interface the fleet's store is written against, so that the same statements run
// on SQLite (the default) and on PostgreSQL (a large fleet). Statements use `?` placeholders and
// the SQL both understand; values are always bound, never spliced into the text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelvor::fleet {

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // false with `error()` set when the statement fails.
  bool Execute(const std::string& sql, const std::vector<SqlValue>& values = {}) {
    return Run(sql, values, nullptr);
  }
  std::optional<std::vector<SqlRow>> Query(const std::string& sql,
                                           const std::vector<SqlValue>& values = {}) {
    std::vector<SqlRow> rows;
    if (!Run(sql, values, &rows)) return std::nullopt;
    return rows;
  }
  const std::string& error() const { return error_; }

  bool Begin() { return Execute("BEGIN"); }
  bool Commit() { return Execute("COMMIT"); }

 protected:
  // Runs one statement with its values bound; the rows it gives go to `rows` when not null.
  virtual bool Run(const std::string& sql, const std::vector<SqlValue>& values,
                   std::vector<SqlRow>* rows) = 0;
  std::string error_;
};

// "sqlite:/path/to/file.db" or "postgresql://..." (a libpq connection URI); nullptr with
// `error` when it cannot be opened.
std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& where, std::string& error);

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::string& error);
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& uri, std::string& error);

int64_t AsInt(const SqlValue& value);
double AsDouble(const SqlValue& value);
std::string AsText(const SqlValue& value);

}  // namespace kelvor::fleet
