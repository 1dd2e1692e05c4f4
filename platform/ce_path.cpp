/*
 * Maps Windows CE paths onto a host directory and answers file questions about them. Resolve is
 * the gate: the queries, CreateFolder and List pass their path through it first and treat a
 * refused path as absent or failed. It walks the path one component at a time, then compares the
 * resolved result with the canonical root worked out in the constructor. The storage root itself
 * is chosen separately from the environment, before a file system object can be built on it.
 */
#include "platform/ce_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "common/storage_root.h"

namespace kelvor::platform {
namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only and ignores the locale, so the bytes of other characters have to match
// exactly.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Both slashes separate and empty parts are dropped, so "\Hard Disk\\DataLog\" gives "Hard Disk"
// and "DataLog". A leading separator therefore makes no difference: the path starts at the root
// either way.
std::vector<std::string> SplitCePath(std::string_view cePath) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : cePath) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(std::move(current));
      // A moved-from string has an unspecified value, so it is cleared before it collects the next
      // part.
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

// Compares whole components, not characters: /data/kelvor2 is not inside /data/kelvor, though the
// text begins alike. The root counts as inside itself.
bool IsInside(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

// Runs in one pass with a single point of return. Each "*" first stands for nothing; on a later
// mismatch the latest one takes one more character and matching resumes behind it. For "*.dat" and
// "a.b.dat" the star grows to "a.b" before the rest fits.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsSafeEntryName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A NUL is refused as well, because C calls such as mkdir would end the name there.
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

CeFileSystem::CeFileSystem(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  // The weak form accepts a root that does not exist yet. It reads root_, since the parameter has
  // been moved from.
  canonicalRoot_ = fs::weakly_canonical(root_, ec);
  if (ec) canonicalRoot_ = root_.lexically_normal();
}

std::optional<fs::path> CeFileSystem::Resolve(std::string_view cePath) const {
  fs::path host = root_;
  bool stillExists = true;
  for (const std::string& part : SplitCePath(cePath)) {
    if (part == "..") return std::nullopt;
    if (part == ".") continue;
    std::error_code ec;
    if (stillExists && fs::is_directory(host, ec)) {
      fs::path exact = host / part;
      // The exact spelling is tried first, so it wins where two names differ only in case. The
      // status is taken without following a link, so a link counts as an entry under its own name.
      if (fs::exists(fs::symlink_status(exact, ec))) {
        host = exact;
        continue;
      }
      bool found = false;
      for (const auto& entry : fs::directory_iterator(host, ec)) {
        if (SameNameIgnoringCase(entry.path().filename().string(), part)) {
          host = entry.path();
          found = true;
          break;
        }
      }
      if (found) continue;
    }
    // Once a component is missing, nothing below it can exist, so the remaining parts are appended
    // as spelt with no more folder searches.
    stillExists = false;
    host /= part;
  }
  std::error_code ec;
  // The walk does not resolve links, so the check is made on the canonical path, while the caller
  // gets the path as walked.
  const fs::path real = fs::weakly_canonical(host, ec);
  if (ec || !IsInside(real, canonicalRoot_)) return std::nullopt;
  return host;
}

bool CeFileSystem::Exists(std::string_view cePath) const {
  auto p = Resolve(cePath);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

bool CeFileSystem::IsFolder(std::string_view cePath) const {
  auto p = Resolve(cePath);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool CeFileSystem::IsFile(std::string_view cePath) const {
  auto p = Resolve(cePath);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool CeFileSystem::CreateFolder(std::string_view cePath) const {
  auto p = Resolve(cePath);
  if (!p) return false;
  std::error_code ec;
  // A folder that is already there counts as success; a file of that name makes mkdir fail.
  if (fs::is_directory(*p, ec)) return true;
  return ::mkdir(p->c_str(), 0777) == 0;
}

std::vector<std::string> CeFileSystem::List(std::string_view ceFolder, std::string_view pattern,
                                            bool folders) const {
  std::vector<std::string> names;
  auto p = Resolve(ceFolder);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return names;
  for (const auto& entry : fs::directory_iterator(*p, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(ec) != folders) continue;
    if (WildcardMatch(pattern, name)) names.push_back(name);
  }
  return names;
}

bool CeFileSystem::HardDiskExists() const {
  return IsFolder(kHardDiskFolder);
}

std::string CeFileSystem::RootedPath(std::string_view name) const {
  return RootedName(name, HardDiskExists());
}

// The first variable that is set and not empty decides, and later ones are not consulted if its
// folder turns out unusable. The error pointer may be null.
std::optional<fs::path> StorageRootFromEnvironment(std::string* error) {
  fs::path root;
  if (const char* env = std::getenv("KELVOR_ROOT"); env && *env) {
    root = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    root = fs::path(xdg) / "kelvor";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    root = fs::path(home) / ".local" / "share" / "kelvor";
  } else {
    if (error) *error = "neither KELVOR_ROOT nor XDG_DATA_HOME nor HOME is set";
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::exists(root, ec)) {
    // A root named by KELVOR_ROOT must already exist; only the default locations are created,
    // parents included.
    if (std::getenv("KELVOR_ROOT") && *std::getenv("KELVOR_ROOT")) {
      if (error) *error = "storage root " + root.string() + " (KELVOR_ROOT) does not exist";
      return std::nullopt;
    }
    fs::create_directories(root, ec);
    if (ec) {
      if (error) *error = "cannot create storage root " + root.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  if (!fs::is_directory(root, ec)) {
    if (error) *error = "storage root " + root.string() + " is not a directory";
    return std::nullopt;
  }
  if (::access(root.c_str(), R_OK | W_OK | X_OK) != 0) {
    if (error) *error = "storage root " + root.string() + " is not writable";
    return std::nullopt;
  }
  return root;
}

}  // namespace kelvor::platform
