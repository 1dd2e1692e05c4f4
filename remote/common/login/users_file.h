#pragma once
// The users who may sign in: one "name:hash" line each, the hash an Argon2id string from
// libsodium (it carries its own salt and cost), never a password.

#include <map>
#include <optional>
#include <string>

namespace kelvor::remote {

class UsersFile {
 public:
  // nullopt with `error` when the file cannot be read or a line is not "name:$argon2id$...".
  static std::optional<UsersFile> Read(const std::string& path, std::string& error);
  // The hash of a new password (interactive cost), for a new line of the file.
  static std::string Hash(const std::string& password);

  bool Verify(const std::string& name, const std::string& password) const;

 private:
  std::map<std::string, std::string> hashes_;
};

}  // namespace kelvor::remote
