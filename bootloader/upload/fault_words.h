#pragma once
// Fault words: a program that found a fault of the dryer network starts BootLoader with one of
// them as its whole command line, and the scan window then opens at once with what to look for.

#include <optional>
#include <string_view>

namespace kelvor::boot {

// The line shown first in the scan window; nullopt unless the command line is exactly one of
// the six words (case matters, nothing may surround it).
std::optional<std::string_view> FaultWordLine(std::string_view commandLine);

}  // namespace kelvor::boot
