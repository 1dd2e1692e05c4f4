/*
 * Keeps user names with their Argon2id hashes in a text file and checks passwords against them
 * through libsodium. SetUserPassword reads the whole file with LoadUsersFile, changes one entry in
 * memory and renames a freshly written copy over the old file. Hashing and checking both go
 * through SodiumReady, so libsodium is set up before its first use.
 */
#include "remote/common/users_file.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvor::remote {
namespace {

constexpr std::string_view kArgon2idPrefix = "$argon2id$";

bool SodiumReady() {
  // A static local is initialised once even with several threads; sodium_init gives a negative
  // number only on failure, and 1 when it was already set up.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

bool ValidUserName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<UsersFile> LoadUsersFile(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the users file " + path;
    return std::nullopt;
  }
  UsersFile users;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t colon = line.find(':');
    const std::string name = line.substr(0, colon);
    // The missing colon is tested first, because colon + 1 would otherwise wrap to 0. The length
    // limit leaves room for the terminator within crypto_pwhash_STRBYTES.
    if (colon == std::string::npos || !ValidUserName(name) ||
        line.compare(colon + 1, kArgon2idPrefix.size(), kArgon2idPrefix) != 0 ||
        line.size() - colon - 1 >= crypto_pwhash_STRBYTES) {
      *error = path + ":" + std::to_string(number) + ": not a user line (name:$argon2id$...)";
      return std::nullopt;
    }
    // If a name appears twice, the later line wins.
    users.hashes[name] = line.substr(colon + 1);
  }
  return users;
}

std::string HashPassword(std::string_view password) {
  if (!SodiumReady()) return {};
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return {};
  }
  return hash;
}

bool CheckPassword(const std::string& hash, std::string_view password) {
  // An empty hash, as HashPassword returns on failure, fails the prefix test and so matches no
  // password.
  if (!SodiumReady() || hash.compare(0, kArgon2idPrefix.size(), kArgon2idPrefix) != 0) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool SetUserPassword(const std::string& path, std::string_view user, std::string_view password,
                     std::string* error) {
  if (!ValidUserName(user)) {
    *error = "a user name is 1 to 32 letters, digits, '.', '_' or '-'";
    return false;
  }
  UsersFile users;
  if (std::filesystem::exists(path)) {
    auto loaded = LoadUsersFile(path, error);
    // A file that exists but does not load stops the change here; going on with an empty map would
    // wipe out the other users.
    if (!loaded) return false;
    users = std::move(*loaded);
  }
  const std::string hash = HashPassword(password);
  if (hash.empty()) {
    *error = "the password could not be hashed (out of memory?)";
    return false;
  }
  users.hashes[std::string(user)] = hash;

  const std::string temporary = path + ".new";
  // The file keeps its owner, group and mode (the service reads it through its group); a new one
  // is readable by owner and group only.
  struct stat before {};
  const bool existed = ::stat(path.c_str(), &before) == 0;
  // With this mask a new file gets at most mode 0640. The mask belongs to the whole process, so
  // every way out below has to restore it.
  const mode_t old = ::umask(027);
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [name, h] : users.hashes) out << name << ':' << h << '\n';
    // Flushing brings a full disk to light while the old file is still in place; the stream then
    // closes at the end of the block, before the rename.
    out.flush();
    if (!out) {
      ::umask(old);
      *error = "cannot write " + temporary;
      return false;
    }
  }
  ::umask(old);
  // The rename brings the new file's own mode and owner along, so they are copied beforehand.
  // Access for others is dropped: 0644 becomes 0640.
  if (existed) {
    ::chmod(temporary.c_str(), before.st_mode & 0770);
    [[maybe_unused]] const int ignored = ::chown(temporary.c_str(), before.st_uid, before.st_gid);
  }
  std::error_code ec;
  // The temporary file lies in the same directory, so the rename replaces the old file in one step
  // and a reader sees either the old list or the new one.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    *error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace kelvor::remote
