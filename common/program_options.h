#pragma once
// The options every program of the panel answers before it opens a device or a window:
// --help (and -h) shows the usage on stdout, --version the version, and an option it does not
// know ends it with the usage on stderr and exit code 2.

#include <functional>
#include <optional>
#include <string_view>

namespace kelvor {

// `accepts` says which other arguments the program takes itself (none when empty). The exit
// code when the program ends here, else nullopt.
std::optional<int> HandleStandardOptions(int argc, char** argv, std::string_view program,
                                         std::string_view usage,
                                         const std::function<bool(std::string_view)>& accepts = {});

}  // namespace kelvor
