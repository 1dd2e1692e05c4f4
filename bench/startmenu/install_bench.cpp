// A full package (the build's programs, sample firmware, the thirteen generated languages) made
// by the package builder onto a USB drive folder and installed by the worker into a panel's
// storage: signature, copies, checks and the swap of the languages. Goal: under a minute.
//
// The build's languages must exist (target language_files). Reports the package's size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/usb_drive.h"
#include "startmenu/install/install_worker.h"
#include "support/temp_root.h"
#include "tools/package-builder/package_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvor;

uint64_t FolderBytes(const fs::path& folder) {
  uint64_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) bytes += e.file_size();
  }
  return bytes;
}

void BM_InstallFullPackage(benchmark::State& state) {
  testing::TempRoot root;
  root.MakeFolder("Hard Disk");
  root.MakeFolder("Hard Disk2");
  root.Write(std::string(platform::kSimulatedDrivesMarker), "");
  const startmenu::KeyPair keys = startmenu::GenerateKeyPair();
  packaging::PackageOptions options;
  options.name = "CAN_DRYER_P100";
  options.outFolder = root.path() / "Hard Disk2";
  options.programsFolder = KELVOR_PROGRAM_DIR;
  options.languagesRoot = KELVOR_BUILT_ROOT;
  options.secretKey = keys.secretKey;
  std::vector<std::string> problems;
  if (!packaging::BuildPackage(options, problems)) {
    state.SkipWithError(problems.empty() ? "no package" : problems[0].c_str());
    return;
  }
  const uint64_t packageBytes = FolderBytes(options.outFolder / options.name);
  int files = 0;
  for (auto _ : state) {
    startmenu::InstallRequest request;
    request.fs = &root.fs();
    request.driveFolder = "\\Hard Disk2";
    request.package = options.name;
    request.publicKey = keys.publicKey;
    request.beforeCopy = [&](const std::string&) { ++files; };
    startmenu::InstallWorker worker(std::move(request), nullptr);
    worker.Start();
    while (!worker.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto events = worker.TakeEvents();
    if (events.back().outcome != startmenu::InstallOutcome::kComplete) {
      state.SkipWithError(events.back().text.c_str());
      return;
    }
  }
  state.counters["package_MB"] = static_cast<double>(packageBytes) / 1e6;
  state.counters["languages_MB"] =
      static_cast<double>(FolderBytes(root.path() / "Hard Disk/Languages")) / 1e6;
  state.counters["files"] = static_cast<double>(files) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_InstallFullPackage)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
