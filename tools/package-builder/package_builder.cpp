/*
 * Assembles a package in a work folder next to its target and moves it to its final name once it
 * is complete and signed. BuildPackage copies the parts in, then SignPackageFolder hashes what
 * lies there and signs the resulting list, so nothing may be added or changed after that. Helpers
 * add a line to the shared problem list and return false. Copy steps are joined with &=, which
 * lets one run report several problems.
 */
#include "tools/package-builder/package_builder.h"

#include <algorithm>
#include <fstream>

#include "common/languages.h"
#include "startmenu/package/manifest.h"
#include "startmenu/package/package_names.h"
#include "tools/package-builder/intel_hex_writer.h"

namespace kelvor::packaging {
namespace fs = std::filesystem;

namespace {

// Names of the sample images. Each name is also the seed of its image, so renaming one changes its
// bytes.
constexpr const char* kFirmwareFiles[] = {"DI.HEX", "MI.HEX", "FH.HEX", "MC.HEX", "MC_GEN2.HEX"};

// Returns false so that a caller can report and fail in one return statement.
bool Problem(std::vector<std::string>& problems, const std::string& what) {
  problems.push_back(what);
  return false;
}

bool WriteText(const fs::path& path, const std::string& text, std::vector<std::string>& problems) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Buffered bytes may reach the disk only on close, so the stream is tested after it. A file that
  // could not be opened fails the same test.
  out.close();
  return out ? true : Problem(problems, "cannot write " + path.string());
}

bool CopyInto(const fs::path& source, const fs::path& target, std::vector<std::string>& problems) {
  std::error_code ec;
  // The outcome is not looked at here: without the folder copy_file fails too, and ec then holds
  // its error.
  fs::create_directories(target.parent_path(), ec);
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  return ec ? Problem(problems, "cannot copy " + source.string() + ": " + ec.message()) : true;
}

// Regular files directly in a folder, sorted by name.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty list, not a problem, so callers
  // that need the folder test for it themselves.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // is_regular_file follows links, so links have to be ruled out separately.
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// onlyEnding is written in capitals with its dot, because the file's own ending is capitalised
// before the comparison: "a.hex" matches ".HEX". Subfolders are not copied, and a source without
// matching files counts as success.
bool CopyFolderFiles(const fs::path& source, const fs::path& target,
                     std::vector<std::string>& problems, const std::string& onlyEnding = "") {
  bool ok = true;
  for (const fs::path& file : FilesIn(source)) {
    if (!onlyEnding.empty() && startmenu::UpperCase(file.extension().string()) != onlyEnding)
      continue;
    ok &= CopyInto(file, target / file.filename(), problems);
  }
  return ok;
}

bool AddLanguages(const PackageOptions& o, const fs::path& package,
                  std::vector<std::string>& problems) {
  const fs::path languages = o.languagesRoot / "Languages";
  if (!fs::is_directory(languages))
    return Problem(problems, languages.string() + " is not a folder");
  bool ok = true;
  for (int index = 0; index < kLanguageCount; ++index) {
    const std::string code(Language(index).folderCode);
    const fs::path from = languages / code;
    // A language without a folder is left out without a problem.
    if (!fs::is_directory(from)) continue;
    const fs::path to = package / "Languages" / code;
    ok &= CopyFolderFiles(from, to, problems);
    // CopyFolderFiles does not descend, so each subfolder needs its own call.
    for (const char* sub : {"Bitmaps", "WarningBitmaps"}) {
      fs::create_directories(to / sub);
      ok &= CopyFolderFiles(from / sub, to / sub, problems);
    }
  }
  // The storage root's own set of warning pictures: the English ones.
  ok &= CopyFolderFiles(languages / "EN" / "WarningBitmaps", package / "WarningBitmaps", problems,
                        ".BMP");
  return ok;
}

// A folder wins a real copy, sampleFirmware alone gives made-up images, and with neither the
// package simply goes on without firmware.
bool AddFirmware(const PackageOptions& o, const fs::path& package,
                 std::vector<std::string>& problems) {
  if (!o.firmwareFolder.empty()) {
    if (!fs::is_directory(o.firmwareFolder))
      return Problem(problems, o.firmwareFolder.string() + " is not a folder");
    const auto files = FilesIn(o.firmwareFolder);
    // Copying nothing counts as success, so without this test a folder with no *.hex file would
    // give a package that lacks firmware and no problem.
    if (std::none_of(files.begin(), files.end(), [](const fs::path& f) {
          return startmenu::UpperCase(f.extension().string()) == ".HEX";
        })) {
      return Problem(problems, o.firmwareFolder.string() + " holds no *.hex firmware files");
    }
    return CopyFolderFiles(o.firmwareFolder, package, problems, ".HEX");
  }
  if (!o.sampleFirmware) return true;
  // Text before the first record is skipped by every HEX reader, the node programmer's too.
  bool ok = WriteText(
      package / kSampleFirmwareNotice,
      "The *.HEX files of this package are made-up sample images for the simulated boards "
      "of dryer-sim. Never upload them into a real dryer.\n",
      problems);
  for (const char* name : kFirmwareFiles) {
    ok &= WriteText(package / name,
                    "SAMPLE FIRMWARE FOR THE SIMULATOR, NOT FOR REAL BOARDS\r\n" +
                        ToIntelHex(SampleFirmwareImage(name, kSampleFirmwareBytes)),
                    problems);
  }
  return ok;
}

// Paths of the package's files as the list names them: "\" between the names, sorted.
void ListFiles(const fs::path& folder, const fs::path& at, std::vector<std::string>& paths) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder / at, ec)) {
    // `at` stays relative to the package folder and grows by one name per level, so listed paths
    // do not contain the place where the package was built.
    const fs::path relative = at / entry.path().filename();
    // Must come before the next tests, which follow links: a link is neither listed nor entered.
    if (entry.is_symlink(ec)) continue;
    if (entry.is_directory(ec)) {
      ListFiles(folder, relative, paths);
    } else if (entry.is_regular_file(ec)) {
      std::string path;
      // Turns Languages/EN/a.txt into "Languages\EN\a.txt".
      for (const fs::path& name : relative) path += (path.empty() ? "" : "\\") + name.string();
      paths.push_back(path);
    }
  }
}

}  // namespace

const std::vector<PackageProgram>& PackagePrograms() {
  static const std::vector<PackageProgram> programs = {
      {"KelvorDryer", "KelvorDryer.exe"},
      {"Dryer", "Dryer.exe"},
      {"BootLoader", "BootLoader.exe"},
      {"Sequor", "Sequor.exe"},
  };
  return programs;
}

bool SignPackageFolder(const fs::path& folder, const std::string& name,
                       const startmenu::SecretKey& key, std::vector<std::string>& problems) {
  std::vector<std::string> paths;
  ListFiles(folder, {}, paths);
  // Folders are read in no fixed order; sorting gives the same list for the same files.
  std::sort(paths.begin(), paths.end());
  startmenu::Manifest manifest;
  manifest.package = name;
  for (const std::string& path : paths) {
    // The list and its signature cannot cover themselves. Passing over them also allows a folder
    // that already holds both to be signed again.
    const std::string upper = startmenu::UpperCase(path);
    if (upper == startmenu::UpperCase(startmenu::kManifestFile) ||
        upper == startmenu::UpperCase(startmenu::kSignatureFile)) {
      continue;
    }
    fs::path file = folder;
    // The listed path uses "\", which is an ordinary character in a POSIX file name, so the path
    // is taken apart and rebuilt name by name.
    for (const std::string& part : startmenu::PathComponents(path)) file /= part;
    std::ifstream in(file, std::ios::binary);
    startmenu::Sha256 hash;
    uint64_t size = 0;
    std::vector<char> buffer(1 << 16);
    // The last read fails at the end of the file yet may still deliver bytes, so gcount decides. A
    // file of 70000 bytes comes as 65536 and then 4464; the next read gives 0 and ends the loop.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
      const auto n = static_cast<size_t>(in.gcount());
      hash.Add({reinterpret_cast<const uint8_t*>(buffer.data()), n});
      size += n;
    }
    if (in.bad()) return Problem(problems, "cannot read " + file.string());
    manifest.files.push_back({path, size, hash.Finish()});
  }
  const std::string text = startmenu::FormatManifest(manifest);
  std::string problem;
  // The text is read back before signing, so a list that the parser refuses is neither signed nor
  // written.
  if (!startmenu::ParseManifest(text, &problem)) {
    return Problem(problems, "the package cannot be listed: " + problem);
  }
  // The signature covers exactly these bytes; WriteText writes in binary mode, so the file holds
  // the same ones.
  const std::string signature =
      startmenu::SignMessage({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, key);
  return WriteText(folder / startmenu::kManifestFile, text, problems) &&
         WriteText(folder / startmenu::kSignatureFile, signature, problems);
}

bool BuildPackage(const PackageOptions& o, std::vector<std::string>& problems) {
  if (!startmenu::IsPackageName(o.name)) {
    return Problem(
        problems,
        "\"" + o.name + "\" is not a package name (CAN_DRYER_P and three letters or digits)");
  }
  const fs::path target = o.outFolder / o.name;
  // Lies in the same folder as the target, so the final step is a plain rename and not a copy.
  const fs::path building = o.outFolder / ("." + o.name + ".building");
  std::error_code ec;
  // Leftovers of an interrupted run would be hashed and signed with the rest. Removing them also
  // matters for the next call, which returns true only when it creates the folder.
  fs::remove_all(building, ec);
  if (!fs::create_directories(building, ec))
    return Problem(problems, "cannot create " + building.string());
  bool ok = true;
  for (const PackageProgram& p : PackagePrograms()) {
    ok &= CopyInto(o.programsFolder / p.buildName, building / p.packageName, problems);
  }
  if (!o.firmwareFolder.empty() && o.sampleFirmware) {
    ok = Problem(problems, "firmware from a folder and sample firmware exclude each other");
  }
  // Firmware is added only if all went well so far; the system files, languages and manuals below
  // are tried regardless, to collect their problems too.
  ok = ok && AddFirmware(o, building, problems);
  if (!o.systemFilesFolder.empty())
    ok &= CopyFolderFiles(o.systemFilesFolder, building / "SystemFiles", problems);
  if (!o.languagesRoot.empty()) ok &= AddLanguages(o, building, problems);
  // A manuals folder that does not exist is passed over, whereas a languages root without its
  // folder is a problem.
  if (!o.manualsFolder.empty() && fs::is_directory(o.manualsFolder)) {
    ok &= CopyFolderFiles(o.manualsFolder, building / "Manuals", problems);
  }
  ok = ok && SignPackageFolder(building, o.name, o.secretKey, problems);
  if (ok) {
    // The old package is removed first because a rename cannot replace a folder that has content.
    // It is touched only after signing succeeded, so a build that fails earlier leaves it in
    // place.
    fs::remove_all(target, ec);
    fs::rename(building, target, ec);
    if (ec) ok = Problem(problems, "cannot rename " + building.string() + ": " + ec.message());
  }
  if (!ok) fs::remove_all(building, ec);
  return ok;
}

}  // namespace kelvor::packaging
