/*
 * Loads a map from user names to Argon2id hashes and checks passwords against it. Read starts
 * libsodium, refuses the whole file at the first malformed line and returns the filled object;
 * Verify then works from the map without reading the file again.
 */
#include "remote/common/login/users_file.h"

#include <sodium.h>

#include <fstream>

namespace kelvor::remote {

std::optional<UsersFile> UsersFile::Read(const std::string& path, std::string& error) {
  if (sodium_init() < 0) {
    error = "libsodium cannot start";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the users file " + path;
    return std::nullopt;
  }
  UsersFile users;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A carriage return left from a CRLF file would become part of the hash and spoil its
    // verification.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == 0 || colon == std::string::npos || line.compare(colon + 1, 10, "$argon2id$") != 0) {
      error = path + ":" + std::to_string(number) + ": expected name:$argon2id$...";
      return std::nullopt;
    }
    // The first colon splits the line; a name listed twice keeps the hash of its later line.
    users.hashes_[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return users;
}

std::string UsersFile::Hash(const std::string& password) {
  if (sodium_init() < 0) return {};
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    return {};
  return hash;
}

bool UsersFile::Verify(const std::string& name, const std::string& password) const {
  const auto it = hashes_.find(name);
  if (it == hashes_.end()) {
    // The same work for an unknown name, so that the answer's time does not tell names apart.
    static const std::string dummy = Hash("unknown user");
    // The result is dropped: even a password that matches the dummy hash must not sign an unknown
    // name in.
    if (crypto_pwhash_str_verify(dummy.c_str(), password.data(), password.size()) == 0) return false;
    return false;
  }
  return crypto_pwhash_str_verify(it->second.c_str(), password.data(), password.size()) == 0;
}

}  // namespace kelvor::remote
