// package-builder: makes signed program packages and the keys that sign them.
//
//   package-builder keygen --public FILE --secret FILE [--force]
//   package-builder build --name CAN_DRYER_Pnnn --out DIR --key SECRET_FILE --programs BIN_DIR
//                         [--languages ROOT] [--manuals DIR] [--system-files DIR]
//                         [--firmware DIR | --sample-firmware]
//
// --languages names a folder that holds "Languages" (the build's "panel-root/Hard Disk").

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/version.h"
#include "tools/package-builder/package_builder.h"

namespace {

using namespace kelvor;

// Written by hand, not built from CommandOptions, so a new option has to be added in both places.
constexpr const char* kUsage =
    "usage: package-builder keygen --public FILE --secret FILE [--force]\n"
    "       package-builder build --name CAN_DRYER_Pnnn --out DIR --key SECRET_FILE\n"
    "                             --programs BIN_DIR [--languages ROOT] [--manuals DIR]\n"
    "                             [--system-files DIR] [--firmware DIR | --sample-firmware]\n"
    "       package-builder --help | --version\n";

// Follows kUsage on --help, so it explains the commands without repeating their syntax.
constexpr const char* kHelp =
    "\n"
    "keygen makes a key pair; it never replaces an existing key file unless --force is given.\n"
    "build makes the signed package folder --out/--name. --firmware DIR puts DIR's *.hex files in\n"
    "it; --sample-firmware puts made-up images for the simulator's boards in it instead (never "
    "for\n"
    "real boards: the package then holds SAMPLE_FIRMWARE_NOT_FOR_REAL_BOARDS.txt). With neither "
    "the\n"
    "package holds no firmware.\n";

// Returns the exit code, so callers can end with `return Usage()`. Wrong usage ends with 2, work
// that failed with 1.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Options that take a value, and those that stand alone, per command.
const std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>>&
CommandOptions() {
  static const std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>>
      table = {
          {"keygen", {{"public", "secret"}, {"force"}}},
          {"build",
           {{"name", "out", "key", "programs", "languages", "manuals", "system-files", "firmware"},
            {"sample-firmware"}}},
      };
  return table;
}

// Reads from argv[2], behind the program and command names. Names are stored without their dashes
// and a flag gets the value "yes", so an option that is absent reads as empty through operator[].
// The command must be in the table, since at() throws otherwise.
bool Options(const std::string& command, int argc, char** argv,
             std::map<std::string, std::string>& options) {
  const auto& [valued, flags] = CommandOptions().at(command);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // With position 0, rfind looks only at the start of the argument, so this tests for the
    // prefix.
    if (arg.rfind("--", 0) != 0) {
      std::fprintf(stderr, "package-builder: unexpected argument \"%s\"\n", arg.c_str());
      return false;
    }
    const std::string name = arg.substr(2);
    if (flags.count(name)) {
      options[name] = "yes";
    } else if (valued.count(name) && i + 1 < argc) {
      // The next argument is consumed as the value and not examined as an option. A repeated
      // option keeps its last value.
      options[name] = argv[++i];
    } else {
      // An option that takes a value gets here only as the last argument, which is why the message
      // can say that the value is lacking.
      std::fprintf(stderr, "package-builder: %s: %s\n", arg.c_str(),
                   valued.count(name) ? "needs a value" : "unknown option");
      return false;
    }
  }
  return true;
}

// The mode is given at creation, so the secret key is never readable by others, not even for a
// moment.
bool WriteKeyFile(const std::string& path, const std::string& text, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return false;
  // The umask can narrow the mode given to open, and a file that already exists keeps its old one,
  // so fchmod sets the exact mode. It stands before the write, so no key byte enters a file with
  // the wrong mode. A short write counts as failure.
  bool ok = ::fchmod(fd, mode) == 0 &&
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok &= ::fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even when an earlier
  // step failed.
  return ::close(fd) == 0 && ok;
}

// The map is not const because operator[] adds an empty entry for an option that was not given.
int KeyGen(std::map<std::string, std::string>& o) {
  if (o["public"].empty() || o["secret"].empty()) return Usage();
  // Every panel trusts the public half of the pair already made: a silent new pair would leave
  // them unable to take the next package.
  if (o["force"].empty()) {
    bool exists = false;
    // Both paths are looked at before returning, so one run names both files that are in the way.
    for (const char* which : {"secret", "public"}) {
      std::error_code ec;
      // symlink_status does not follow links, so a link to nowhere counts as existing. A path
      // whose state cannot be found out counts too, since only not_found lets the key be written.
      if (std::filesystem::symlink_status(o[which], ec).type() !=
          std::filesystem::file_type::not_found) {
        std::fprintf(
            stderr, "package-builder: %s exists; not replacing a key (use --force to replace it)\n",
            o[which].c_str());
        exists = true;
      }
    }
    if (exists) return 1;
  }
  // The secret half is written first and a failure there skips the second write, so no new public
  // key is left without its secret one.
  const startmenu::KeyPair pair = startmenu::GenerateKeyPair();
  // The secret key signs what panels will run: readable by its owner only.
  if (!WriteKeyFile(o["secret"], startmenu::FormatKey(pair.secretKey), 0600) ||
      !WriteKeyFile(o["public"], startmenu::FormatKey(pair.publicKey), 0644)) {
    std::fprintf(stderr, "package-builder: cannot write the key files\n");
    return 1;
  }
  return 0;
}

int Build(std::map<std::string, std::string>& o) {
  if (o["name"].empty() || o["out"].empty() || o["key"].empty() || o["programs"].empty())
    return Usage();
  // count tells an option given as empty from one not given. These checks must stay ahead of the
  // o["firmware"] and o["sample-firmware"] reads below, which add the entry themselves.
  if (o.count("firmware") && o["firmware"].empty()) {
    std::fprintf(stderr, "package-builder: --firmware needs a folder\n");
    return 2;
  }
  if (o.count("firmware") && o.count("sample-firmware")) {
    std::fprintf(stderr, "package-builder: --firmware and --sample-firmware exclude each other\n");
    return 2;
  }
  // A file that cannot be opened leaves the text empty, so the parser's answer is the only test of
  // the key.
  std::ifstream keyFile(o["key"]);
  std::stringstream keyText;
  keyText << keyFile.rdbuf();
  const auto key = startmenu::ParseSecretKey(keyText.str());
  if (!key) {
    std::fprintf(stderr, "package-builder: %s holds no secret key (128 hex digits)\n",
                 o["key"].c_str());
    return 1;
  }
  packaging::PackageOptions options;
  options.name = o["name"];
  options.outFolder = o["out"];
  options.programsFolder = o["programs"];
  // From here on an option not given becomes an empty path, which BuildPackage takes as a part to
  // leave out.
  options.languagesRoot = o["languages"];
  options.manualsFolder = o["manuals"];
  options.systemFilesFolder = o["system-files"];
  options.firmwareFolder = o["firmware"];
  options.sampleFirmware = !o["sample-firmware"].empty();
  options.secretKey = *key;
  std::vector<std::string> problems;
  if (!packaging::BuildPackage(options, problems)) {
    for (const auto& p : problems) std::fprintf(stderr, "package-builder: %s\n", p.c_str());
    return 1;
  }
  std::printf("package-builder: %s\n", (options.outFolder / options.name).c_str());
  if (options.sampleFirmware) {
    std::printf(
        "package-builder: the package holds SAMPLE firmware for the simulator, not for real "
        "boards\n");
  } else if (options.firmwareFolder.empty()) {
    std::printf("package-builder: the package holds no firmware\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // Help and version are not in the command table, so they have to be matched before it is
  // consulted.
  if (command == "--help" || command == "-h") {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  if (command == "--version") {
    std::printf("package-builder %s\n", ProgramVersion());
    return 0;
  }
  // Options relies on this check, because it looks the command up with at().
  if (!CommandOptions().count(command)) {
    std::fprintf(stderr, "package-builder: unknown command \"%s\"\n", command.c_str());
    return Usage();
  }
  std::map<std::string, std::string> options;
  if (!Options(command, argc, argv, options)) return Usage();
  if (command == "keygen") return KeyGen(options);
  if (command == "build") return Build(options);
  // Reached only if the table gains a command that has no branch above.
  return Usage();
}
