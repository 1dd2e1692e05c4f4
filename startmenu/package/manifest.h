#pragma once
// The signed file list of a program package, "PackageManifest.txt" in the package folder: the
// package's name and, for every file it holds, the path inside the package, the size and the
// SHA-256 of the content. "PackageManifest.sig" beside it holds the Ed25519 signature of the
// list's exact bytes. The panel installs only what the list names, and only when the signature
// and every file's size and hash match.
//
//   KELVOR PACKAGE 1
//   package CAN_DRYER_P123
//   file <64 hex digits of SHA-256> <size in bytes> Languages\EN\EnglishStrings.txt
//
// Lines end with LF; paths use "\" between folder and file names.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::startmenu {

inline constexpr std::string_view kManifestFile = "PackageManifest.txt";
inline constexpr std::string_view kSignatureFile = "PackageManifest.sig";
inline constexpr size_t kMaxManifestBytes = 4 * 1024 * 1024;
inline constexpr size_t kMaxManifestFiles = 20000;
inline constexpr uint64_t kMaxPackageFileBytes = 1ull << 30;
inline constexpr size_t kMaxPathComponents = 4;

using Sha256Digest = std::array<uint8_t, 32>;

struct ManifestEntry {
  std::string path;  // "Languages\EN\Bitmaps\GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP"
  uint64_t size = 0;
  Sha256Digest sha256{};
};

struct Manifest {
  std::string package;
  std::vector<ManifestEntry> files;
};

// Refuses (nullopt and the reason) anything but the exact form above: an unknown line, a path
// that could leave the package (".", "..", empty names, "/" or characters the panel's file
// system does not allow), more than four names deep, listed twice (in any case), a file as
// large as no package holds, or the list's own files.
std::optional<Manifest> ParseManifest(std::string_view text, std::string* problem);

std::string FormatManifest(const Manifest& manifest);

// A path's names ("Languages", "EN", "EnglishStrings.txt").
std::vector<std::string> PathComponents(std::string_view path);

std::string ToHex(const uint8_t* bytes, size_t size);
// Exactly size * 2 hex digits (either case); nullopt otherwise.
std::optional<std::vector<uint8_t>> FromHex(std::string_view digits, size_t size);

}  // namespace kelvor::startmenu
