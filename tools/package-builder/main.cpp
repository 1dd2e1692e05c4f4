// package-builder: makes signed program packages and the keys that sign them.
//
//   package-builder keygen --public FILE --secret FILE
//   package-builder build --name CAN_DRYER_Pnnn --out DIR --key SECRET_FILE --programs BIN_DIR
//                         [--languages ROOT] [--manuals DIR] [--system-files DIR] [--firmware DIR]
//
// --languages names a folder that holds "Languages" (the build's "panel-root/Hard Disk");
// without --firmware the package gets sample firmware images for the simulator's boards.

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/package-builder/package_builder.h"

namespace {

using namespace kelvor;

int Usage() {
  std::fprintf(stderr,
               "usage: package-builder keygen --public FILE --secret FILE\n"
               "       package-builder build --name CAN_DRYER_Pnnn --out DIR --key SECRET_FILE\n"
               "                             --programs BIN_DIR [--languages ROOT] [--manuals DIR]\n"
               "                             [--system-files DIR] [--firmware DIR]\n");
  return 2;
}

bool Options(int argc, char** argv, std::map<std::string, std::string>& options) {
  for (int i = 2; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag.rfind("--", 0) != 0 || i + 1 >= argc) return false;
    options[flag.substr(2)] = argv[i + 1];
  }
  return true;
}

bool WriteKeyFile(const std::string& path, const std::string& text, mode_t mode) {
  std::ofstream out(path, std::ios::trunc);
  out << text;
  out.close();
  return out && ::chmod(path.c_str(), mode) == 0;
}

int KeyGen(std::map<std::string, std::string>& o) {
  if (o["public"].empty() || o["secret"].empty()) return Usage();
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
  if (o["name"].empty() || o["out"].empty() || o["key"].empty() || o["programs"].empty()) return Usage();
  std::ifstream keyFile(o["key"]);
  std::stringstream keyText;
  keyText << keyFile.rdbuf();
  const auto key = startmenu::ParseSecretKey(keyText.str());
  if (!key) {
    std::fprintf(stderr, "package-builder: %s holds no secret key (128 hex digits)\n", o["key"].c_str());
    return 1;
  }
  packaging::PackageOptions options;
  options.name = o["name"];
  options.outFolder = o["out"];
  options.programsFolder = o["programs"];
  options.languagesRoot = o["languages"];
  options.manualsFolder = o["manuals"];
  options.systemFilesFolder = o["system-files"];
  options.firmwareFolder = o["firmware"];
  options.secretKey = *key;
  std::vector<std::string> problems;
  if (!packaging::BuildPackage(options, problems)) {
    for (const auto& p : problems) std::fprintf(stderr, "package-builder: %s\n", p.c_str());
    return 1;
  }
  std::printf("package-builder: %s\n", (options.outFolder / options.name).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::map<std::string, std::string> options;
  if (!Options(argc, argv, options)) return Usage();
  if (command == "keygen") return KeyGen(options);
  if (command == "build") return Build(options);
  return Usage();
}
