/*
 * Runs the store's "?" statements on PostgreSQL through libpq. Run renumbers the placeholders,
 * sends each value as text beside the statement, and turns the text results back into typed values
 * by column type. OpenPostgres hands out a connection only once it is established, and the object
 * then owns it until destruction.
 */
#include <libpq-fe.h>

#include "remote/fleet/sql_connection.h"

namespace kelvor::fleet {
namespace {

// "?" placeholders become PostgreSQL's numbered ones; the statements hold no "?" in literals.
std::string Numbered(const std::string& sql) {
  // "a = ? AND b = ?" becomes "a = $1 AND b = $2", so values bind in the order they are listed.
  std::string out;
  int n = 0;
  for (char c : sql) {
    if (c == '?')
      out += "$" + std::to_string(++n);
    else
      out += c;
  }
  return out;
}

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(PGconn* db) : db_(db) {}
  ~PostgresConnection() override { PQfinish(db_); }

 private:
  bool Run(const std::string& sql, const std::vector<SqlValue>& values,
           std::vector<SqlRow>* rows) override {
    // Sized up front: growing the vector later could move the strings and leave pointers dangling.
    std::vector<std::string> texts(values.size());
    std::vector<const char*> pointers(values.size(), nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
      // The pointer stays null, which libpq sends as SQL NULL; an empty string would be a value.
      if (std::holds_alternative<std::monostate>(values[i])) continue;
      if (const auto* real = std::get_if<double>(&values[i])) {
        char buffer[40];
        // 17 significant digits bring a double back exactly.
        std::snprintf(buffer, sizeof buffer, "%.17g", *real);
        texts[i] = buffer;
      } else {
        texts[i] = AsText(values[i]);
      }
      pointers[i] = texts[i].c_str();
    }
    // Without parameter types the server infers them from the statement; the final 0 asks for
    // results as text.
    PGresult* result = PQexecParams(db_, Numbered(sql).c_str(), static_cast<int>(values.size()),
                                    nullptr, pointers.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(result);
    // A null result also lands here, since libpq reports it as a fatal error. Rows are then left
    // untouched.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      error_ = PQerrorMessage(db_);
      PQclear(result);
      return false;
    }
    if (rows && status == PGRES_TUPLES_OK) {
      for (int r = 0; r < PQntuples(result); ++r) {
        SqlRow row;
        for (int c = 0; c < PQnfields(result); ++c) {
          if (PQgetisnull(result, r, c)) {
            row.emplace_back(std::monostate{});
            continue;
          }
          const std::string text = PQgetvalue(result, r, c);
          // Types not listed, numeric among them, stay text.
          switch (PQftype(result, c)) {
            case 20:  // int8
            case 21:  // int2
            case 23:  // int4
              row.emplace_back(AsInt(SqlValue{text}));
              break;
            case 700:  // float4
            case 701:  // float8
              row.emplace_back(AsDouble(SqlValue{text}));
              break;
            default:
              row.emplace_back(text);
          }
        }
        // Rows are appended; what the caller's vector already held remains.
        rows->push_back(std::move(row));
      }
    }
    PQclear(result);
    return true;
  }

  PGconn* db_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& uri, std::string& error) {
  PGconn* db = PQconnectdb(uri.c_str());
  if (PQstatus(db) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish, which is needed even
    // after a failed connect.
    error = std::string("cannot reach PostgreSQL: ") + PQerrorMessage(db);
    PQfinish(db);
    return nullptr;
  }
  return std::make_unique<PostgresConnection>(db);
}

}  // namespace kelvor::fleet
