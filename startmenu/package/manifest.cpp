/*
 * Reads the text of a package's file list into a Manifest and writes one back. ParseManifest cuts
 * the text at each LF, takes the header and the package name from the first two lines and hands
 * each later line to ParseFileLine, which ends in CheckPath for the path. The first rule broken
 * ends the parse with a reason and no partial result. Clashes between entries are judged against
 * one set of upper-case paths, partly while reading and partly once the list is complete.
 */
#include "startmenu/package/manifest.h"

#include <charconv>
#include <set>

#include "platform/ce_path.h"
#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {
namespace {

constexpr std::string_view kHeader = "KELVOR PACKAGE 1";

// Always returns false, so a check can store its reason and fail in one statement. A null problem
// drops the reason but not the refusal.
bool Refuse(std::string* problem, const std::string& why) {
  if (problem) *problem = why;
  return false;
}

bool IsNameCharacter(char c) {
  // The cast puts bytes from 0x80 up above 0x7E whether char is signed or not, so only printable
  // ASCII passes.
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20 || u > 0x7E) return false;
  return std::string_view(":*?\"<>|/\\").find(c) == std::string_view::npos;
}

bool CheckPath(std::string_view path, std::string* problem) {
  if (path.empty() || path.size() > 255) return Refuse(problem, "a path is empty or too long");
  const std::vector<std::string> names = PathComponents(path);
  // PathComponents drops empty names, so they are found by length: each name counts one extra for
  // a separator, the last one included. "Languages\EN" gives 10 + 3 = 13, its 12 characters plus
  // 1; a doubled, leading or trailing "\" makes the sum fall short.
  size_t joined = 0;
  for (const std::string& name : names) joined += name.size() + 1;
  if (joined != path.size() + 1)
    return Refuse(problem, "the path " + std::string(path) + " has an empty name");
  if (names.size() > kMaxPathComponents) {
    return Refuse(problem, "the path " + std::string(path) + " lies too deep");
  }
  for (const std::string& name : names) {
    // back() needs a name that is not empty, which PathComponents guarantees.
    if (!platform::IsSafeEntryName(name) || name.back() == ' ' || name.back() == '.') {
      return Refuse(problem, "the path " + std::string(path) + " is not allowed");
    }
    for (char c : name) {
      if (!IsNameCharacter(c))
        return Refuse(problem, "the path " + std::string(path) + " is not allowed");
    }
  }
  // Only the top level is compared, in any case; the same file name inside a subfolder is
  // accepted.
  if (names.size() == 1) {
    const std::string upper = UpperCase(names[0]);
    if (upper == UpperCase(kManifestFile) || upper == UpperCase(kSignatureFile)) {
      return Refuse(problem, "the list names its own file " + names[0]);
    }
  }
  return true;
}

// Fills the entry step by step, so after a false return it may be half filled and must be dropped,
// as ParseManifest does.
bool ParseFileLine(std::string_view rest, ManifestEntry* entry, std::string* problem) {
  // <64 hex> <size> <path>
  if (rest.size() < 64 + 1 + 1 + 1 || rest[64] != ' ')
    return Refuse(problem, "a file line is malformed");
  const auto digest = FromHex(rest.substr(0, 64), 32);
  // Lower-case digits only: one list has one spelling, the one its signature covers.
  if (!digest || ToHex(digest->data(), 32) != rest.substr(0, 64)) {
    return Refuse(problem, "a file line holds no SHA-256");
  }
  std::copy(digest->begin(), digest->end(), entry->sha256.begin());
  rest.remove_prefix(65);
  const size_t blank = rest.find(' ');
  // The largest size allowed, 2^30 = 1073741824, has ten digits, so a longer number can be refused
  // before it is converted.
  if (blank == std::string_view::npos || blank == 0 || blank > 10) {
    return Refuse(problem, "a file line holds no size");
  }
  const std::string_view size = rest.substr(0, blank);
  // "0" alone is a size but "012" is not, which leaves each size a single spelling.
  if (size.size() > 1 && size[0] == '0') return Refuse(problem, "a file size is malformed");
  const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), entry->size);
  // from_chars stops at the first character that is no digit, so "12x" converts to 12 and only the
  // end pointer shows the leftover.
  if (ec != std::errc() || end != size.data() + size.size()) {
    return Refuse(problem, "a file size is malformed");
  }
  if (entry->size > kMaxPackageFileBytes)
    return Refuse(problem, "a file is larger than a package holds");
  // Everything after the second blank is the path, so names may contain blanks.
  entry->path = std::string(rest.substr(blank + 1));
  return CheckPath(entry->path, problem);
}

}  // namespace

std::vector<std::string> PathComponents(std::string_view path) {
  std::vector<std::string> names;
  size_t start = 0;
  // A last name without a separator after it ends at size(), which moves start to size() + 1 and
  // ends the loop.
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Writes lower-case digits; ParseFileLine relies on that when it compares a digest with its own
// spelling.
std::string ToHex(const uint8_t* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view digits, size_t size) {
  if (digits.size() != size * 2) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) {
    const int high = value(digits[2 * i]), low = value(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167.
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

std::optional<Manifest> ParseManifest(std::string_view text, std::string* problem) {
  if (text.size() > kMaxManifestBytes) {
    Refuse(problem, "the file list is too large");
    return std::nullopt;
  }
  Manifest manifest;
  std::set<std::string> seen;
  size_t at = 0;
  int lineNumber = 0;
  bool havePackage = false;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    // Each line, the last included, needs its LF, so a list cut off within a line is refused
    // instead of being read with a shortened path.
    if (end == std::string_view::npos) {
      Refuse(problem, "the file list's last line is cut short");
      return std::nullopt;
    }
    // Only the LF is taken off. A CR before it stays in the line, so a list with CRLF ends already
    // fails at the header.
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kHeader) {
        Refuse(problem, "the file list has an unknown form");
        return std::nullopt;
      }
      continue;
    }
    if (lineNumber == 2) {
      constexpr std::string_view kPackage = "package ";
      if (line.substr(0, kPackage.size()) != kPackage ||
          !IsPackageName(line.substr(kPackage.size()))) {
        Refuse(problem, "the file list names no package");
        return std::nullopt;
      }
      manifest.package = std::string(line.substr(kPackage.size()));
      havePackage = true;
      continue;
    }
    constexpr std::string_view kFile = "file ";
    if (line.substr(0, kFile.size()) != kFile) {
      Refuse(problem, "line " + std::to_string(lineNumber) + " of the file list is unknown");
      return std::nullopt;
    }
    // Tested before the entry is added: a list of exactly kMaxManifestFiles passes and the next
    // file line is refused.
    if (manifest.files.size() == kMaxManifestFiles) {
      Refuse(problem, "the file list names too many files");
      return std::nullopt;
    }
    ManifestEntry entry;
    if (!ParseFileLine(line.substr(kFile.size()), &entry, problem)) return std::nullopt;
    // Upper case makes "EN\a.txt" and "en\A.TXT" the same entry. The set is used again below for
    // the folder check.
    if (!seen.insert(UpperCase(entry.path)).second) {
      Refuse(problem, "the file list names " + entry.path + " twice");
      return std::nullopt;
    }
    manifest.files.push_back(std::move(entry));
  }
  // Reached with no package when the text is empty or holds just the header. A package line with
  // no file lines after it is accepted.
  if (!havePackage) {
    Refuse(problem, "the file list is empty");
    return std::nullopt;
  }
  // A name cannot be a file and a folder at once.
  for (const std::string& path : seen) {
    // Tries each folder above the path: for "A\B\C" it looks up "A" and then "A\B". This waits
    // until all lines are read because the clashing file may be listed after the folder's
    // contents.
    for (size_t cut = path.find('\\'); cut != std::string::npos; cut = path.find('\\', cut + 1)) {
      if (seen.count(path.substr(0, cut))) {
        Refuse(problem, "the file list names " + path.substr(0, cut) + " as a file and a folder");
        return std::nullopt;
      }
    }
  }
  return manifest;
}

// Checks nothing itself: a manifest that breaks the rules is written as it stands, and
// ParseManifest then refuses the text.
std::string FormatManifest(const Manifest& manifest) {
  std::string text(kHeader);
  text += "\npackage " + manifest.package + "\n";
  for (const ManifestEntry& f : manifest.files) {
    text += "file " + ToHex(f.sha256.data(), f.sha256.size()) + " " + std::to_string(f.size) + " " +
            f.path + "\n";
  }
  return text;
}

}  // namespace kelvor::startmenu
