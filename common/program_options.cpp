/*
 * Two passes over the arguments answer help and version first, then refuse the first argument that
 * the caller's `accepts` does not claim; nullopt tells the caller to carry on.
 */
#include "common/program_options.h"

#include <cstdio>
#include <string>

#include "common/version.h"

namespace kelvor {

std::optional<int> HandleStandardOptions(int argc, char** argv, std::string_view program,
                                         std::string_view usage,
                                         const std::function<bool(std::string_view)>& accepts) {
  // Help and version are looked for before anything is refused, so "--bogus --help" prints the
  // usage on stdout and returns 0, not 2.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), ProgramVersion());
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (accepts && accepts(arg)) continue;
    std::fprintf(stderr, "%.*s: unknown %s %s\n", static_cast<int>(program.size()), program.data(),
                 arg.starts_with("-") ? "option" : "argument", argv[i]);
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return 2;
  }
  return std::nullopt;
}

}  // namespace kelvor
