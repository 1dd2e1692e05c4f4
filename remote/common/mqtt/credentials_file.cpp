/*
 * Parses "key = value" lines into a map and checks that a file is private to the running user.
 * ReadPrivateFile runs the ownership and mode check first and parses only when that finds no
 * problem. ValueOr returns the fallback for an absent key but not for one with an empty value.
 */
#include "remote/common/mqtt/credentials_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace kelvor::remote {
namespace {

// Cutting '\r' too lets files with CRLF line ends parse.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string ValueOr(const KeyValues& values, const std::string& key, const std::string& fallback) {
  const auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

std::optional<KeyValues> ReadKeyValueFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  KeyValues values;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Only the first '=' splits, so a value may hold more: "password = a=b" gives "a=b". A
    // repeated key keeps its last value.
    const auto equals = trimmed.find('=');
    if (equals == std::string::npos) {
      error = path + ":" + std::to_string(number) + ": expected key = value";
      return std::nullopt;
    }
    values[Trim(trimmed.substr(0, equals))] = Trim(trimmed.substr(equals + 1));
  }
  return values;
}

std::string PrivateFileProblem(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "cannot read " + path;
  if (info.st_uid != geteuid()) return path + " belongs to another user";
  // One group or other bit is enough: 0640 is refused, 0600 passes.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    return path + " may be read or written by others (chmod 600 it)";
  return {};
}

std::optional<KeyValues> ReadPrivateFile(const std::string& path, std::string& error) {
  error = PrivateFileProblem(path);
  if (!error.empty()) return std::nullopt;
  return ReadKeyValueFile(path, error);
}

}  // namespace kelvor::remote
