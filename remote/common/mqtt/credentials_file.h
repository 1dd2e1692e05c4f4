#pragma once
// The files that hold secrets (a broker password, a client key): "key = value" lines, '#'
// comments. A file that others than its owner may read or write, or that belongs to another
// user, is refused, so that a secret never sits where another account can reach it.

#include <map>
#include <optional>
#include <string>

namespace kelvor::remote {

using KeyValues = std::map<std::string, std::string>;

// The value at `key`, `fallback` when there is none.
std::string ValueOr(const KeyValues& values, const std::string& key,
                    const std::string& fallback = {});

// Reads "key = value" lines; nullopt when the file cannot be read. `error` says why.
std::optional<KeyValues> ReadKeyValueFile(const std::string& path, std::string& error);

// As ReadKeyValueFile, and refuses a file open to the group or to others, or owned by another
// user than the one running.
std::optional<KeyValues> ReadPrivateFile(const std::string& path, std::string& error);

// Why `path` may not hold a secret (open to the group or others, someone else's); empty when
// it may.
std::string PrivateFileProblem(const std::string& path);

}  // namespace kelvor::remote
