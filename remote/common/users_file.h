#pragma once
// The users of a remote program: one line per user in a file of its own, "name:hash", the hash
// an Argon2id string (libsodium's crypto_pwhash_str, with its salt and costs inside). No
// password is ever stored, logged or shown.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor::remote {

// Letters, digits, '.', '_' and '-', 1 to 32 of them.
bool ValidUserName(std::string_view name);

struct UsersFile {
  std::map<std::string, std::string> hashes;  // by user name
};

// nullopt and why when the file cannot be read or holds a line that is not "name:$argon2id$...".
std::optional<UsersFile> LoadUsersFile(const std::string& path, std::string* error);

// Adds the user or replaces their password, writing the file anew (owner-only permissions, a
// temporary file renamed over the old one so that a crash leaves one or the other).
bool SetUserPassword(const std::string& path, std::string_view user, std::string_view password,
                     std::string* error);

// The Argon2id hash of a password with a fresh salt.
std::string HashPassword(std::string_view password);
// Whether the password matches the hash; a hash that is not Argon2id never matches.
bool CheckPassword(const std::string& hash, std::string_view password);

}  // namespace kelvor::remote
