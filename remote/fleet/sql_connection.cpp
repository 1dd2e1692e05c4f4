/*
 * Chooses the database backend from the prefix of the store string, and converts a column's value
 * to the type the caller wants, whichever type the database gave back.
 */
#include "remote/fleet/sql_connection.h"

#include <charconv>

namespace kelvor::fleet {

std::unique_ptr<SqlConnection> OpenSqlConnection(const std::string& where, std::string& error) {
  // substr(7) drops "sqlite:", so "sqlite:/data/f.db" opens /data/f.db; a PostgreSQL URI is passed
  // on whole.
  if (where.starts_with("sqlite:")) return OpenSqlite(where.substr(7), error);
  if (where.starts_with("postgresql://") || where.starts_with("postgres://"))
    return OpenPostgres(where, error);
  error = "the store must be sqlite:PATH or postgresql://...";
  return nullptr;
}

int64_t AsInt(const SqlValue& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return *whole;
  // The cast cuts toward zero: 2.9 gives 2.
  if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    int64_t number = 0;
    // Only a leading number counts: "12 bu" gives 12. Text that starts otherwise, or a number too
    // large for int64_t, leaves 0.
    std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
  }
  return 0;
}

double AsDouble(const SqlValue& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* text = std::get_if<std::string>(&value))
    return std::strtod(text->c_str(), nullptr);
  return 0;
}

std::string AsText(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
  // to_string writes six decimals: 0.5 becomes "0.500000".
  if (const auto* real = std::get_if<double>(&value)) return std::to_string(*real);
  return {};
}

}  // namespace kelvor::fleet
