#pragma once
// What the panel reads from a language folder: file names, the boards behind the warnings
// files, the sizes its screens draw the button pictures at, and the byte limits of its readers.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvor::langgen {

inline constexpr std::size_t kStoredChars = 150;          // per text in the panel's tables
inline constexpr std::size_t kReturnedChars = 100;        // GetLanguageText copies at most this
inline constexpr std::size_t kWarningViewChars = 99;      // the warning window cuts longer texts
inline constexpr std::size_t kStringsFileBytes = 32768;   // read from a strings file
inline constexpr std::size_t kWarningsFileBytes = 26000;  // read from a warnings file
inline constexpr std::size_t kDetailTextBytes = 16384;    // read from a warning detail text
inline constexpr int kSmallestCaptionPixels = 9;          // legible bold caption on a button
inline constexpr int kWarningPictureWidth = 500;          // the warning help draws 500 x 400
inline constexpr int kWarningPictureHeight = 400;

enum class ButtonLook { kMain, kMenu, kSetpoint, kExit, kGrain, kGraph, kHelp, kAnimation };

struct ButtonBitmap {
  int number;
  std::string_view fileName;
  int width;
  int height;
  ButtonLook look;
};

const std::array<ButtonBitmap, 77>& ButtonBitmaps();
const ButtonBitmap* FindButtonBitmap(int number);

struct WarningsFile {
  std::string_view fileName;  // "WarningsFH3.txt"
  int nodeId;                 // 4
  int fanHeater;              // 3 for the fan/heater files, else 0
};

const std::array<WarningsFile, 9>& WarningsFiles();

struct HelpFile {
  std::string_view fileName;
  std::size_t maxBytes;  // ReadHelpText reads at most this many bytes
};

const std::array<HelpFile, 13>& HelpFiles();

// The warning help shows the pictures of Fan/Heater #1 for all six fan/heaters.
int PictureNodeId(int nodeId);

// "NID_02_WARNING_ID_05"
std::string WarningFileStem(int nodeId, int warningId);

}  // namespace kelvor::langgen
