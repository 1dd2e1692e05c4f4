// dryer-sim: plays the Display I/O board of a grain dryer on a pseudo-terminal, so that the panel
// programs can run, be tested and be trained on without a dryer.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/version.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/network/network_config.h"
#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/sim_board.h"

namespace {

// Set from the signal handler and handed to Run as its stop request, so that the flash dump and
// the removal of the link happen in main and not inside a handler, where few calls are allowed.
std::atomic<bool> gStop{false};

void OnSignal(int) {
  gStop.store(true);
}

constexpr const char* kUsage = R"(Usage: dryer-sim [options]

Plays the Display I/O board of a grain dryer on a pseudo-terminal. Prints the device path of
the terminal that the panel opens as COM1 (give it to KelvorDryer as KELVOR_COM1), then answers
every request with a 331-byte status frame of the simulated dryer, at the line rate of 38400
baud. Without a scenario it runs a continuous-flow dryer that is running and unloading.

Options:
  --scenario FILE     initial values and timeline of the dryer (see tools/dryer-sim/README.md)
  --link PATH         also make PATH a symbolic link to the device (replaced if it exists)
  --trace FILE        write every received request, time-stamped, as hex to FILE
  --no-pace           answer at once instead of at the line rate (for quick tests)
  --silent-after S    stop answering S seconds after the start ...
  --silent-for S      ... for S seconds (default: for good)
  --drop-every N      leave every Nth status answer unsent
  --corrupt-every N   change one byte of every Nth status answer (its CRC then fails)
  --shorten-every N   send every Nth status answer one byte short
  --noise-every N     send a burst of random bytes after every Nth status answer
  --dump-flash DIR    when stopping, write each simulated board's flash to DIR/NID_nn.bin
  --stop-with-parent  stop (as on SIGTERM) when the program that started this one ends

The boards behind the Display I/O board (for BootLoader's scan and upload) come from the
scenario's "node" lines; without any: Display I/O, Fan/Heater #1 and #2, Main I/O and a
Moisture Control of generation 2. A node line reads
  node <id> [type=N] [address=N] [boot=N] [firmware=N] [gen=N] [status=N] [invalid]
            [conflicting] [silent] [refuse=N[:link|erase|start|write]] [vanish-after=K]
            [late=N:MS] [twice=N] [cut=N] [noise=N] [silent-after=K[:M]]
  (late, twice, cut and noise act on every Nth answer of the board: held back MS ms, sent
  twice, sent one byte short, followed by random bytes; silent-after loses its next M answers,
  or all, once K blocks are written)
  --help              show this text
  --version           show the version
)";

// Accepts 0 to 1,000,000 and leaves *out untouched on failure. strtol stops at the first character
// it cannot use, so 12x is refused because *end is then x.
bool ParseInt(const char* s, int* out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (!end || *end || v < 0 || v > 1'000'000) return false;
  *out = static_cast<int>(v);
  return true;
}

// strtod also reads words such as inf and nan, which isfinite turns away; end == s catches text in
// which nothing could be converted.
bool ParseSeconds(const char* s, double* out) {
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  if (!end || end == s || *end || !std::isfinite(v) || v < 0) return false;
  *out = v;
  return true;
}

// The folder a file will be written into when the simulator stops must be there at the start,
// or a whole run's trace or flash is lost at its end.
bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

// Options, scenario, node lines and output folders are checked before the terminal is created, and
// a mistake there ends with status 2. Trouble with the terminal, the link or the final flash dump
// gives 1.
int main(int argc, char** argv) {
  using namespace kelvor::sim;
  SimOptions options;
  std::string scenarioFile, linkPath, dumpDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // This only peeks at the next argument. An option that takes a value consumes it through need,
    // which moves i on; the other options leave it to be read as an option itself.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    auto need = [&](bool ok) {
      if (!ok) {
        std::fprintf(stderr, "dryer-sim: bad or missing value for %s\n%s", arg.c_str(), kUsage);
        std::exit(2);
      }
      ++i;
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("dryer-sim %s\n", kelvor::ProgramVersion());
      return 0;
    } else if (arg == "--scenario") {
      need(value != nullptr);
      scenarioFile = value;
    } else if (arg == "--link") {
      need(value != nullptr);
      linkPath = value;
    } else if (arg == "--trace") {
      need(value != nullptr);
      options.traceFile = value;
    } else if (arg == "--dump-flash") {
      need(value != nullptr);
      dumpDir = value;
    } else if (arg == "--no-pace") {
      options.pace = false;
    } else if (arg == "--stop-with-parent") {
      // A test that dies must not leave its simulator serving an empty line for ever.
      const pid_t parent = getppid();
      // From here on the kernel sends SIGTERM when the parent ends. It does not do so for a parent
      // that ended before this call, hence the second getppid: a changed id means the parent went
      // in between.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) return 0;
    } else if (arg == "--silent-after") {
      need(value && ParseSeconds(value, &options.faults.silentAfterSeconds));
    } else if (arg == "--silent-for") {
      need(value && ParseSeconds(value, &options.faults.silentForSeconds));
    } else if (arg == "--drop-every") {
      need(value && ParseInt(value, &options.faults.dropEvery));
    } else if (arg == "--corrupt-every") {
      need(value && ParseInt(value, &options.faults.corruptEvery));
    } else if (arg == "--shorten-every") {
      need(value && ParseInt(value, &options.faults.shortenEvery));
    } else if (arg == "--noise-every") {
      need(value && ParseInt(value, &options.faults.noiseEvery));
    } else {
      std::fprintf(stderr, "dryer-sim: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }

  // The default holds only when no scenario file was named; a file that cannot be loaded ends the
  // program instead of falling back to it.
  Scenario scenario = DefaultScenario();
  if (!scenarioFile.empty()) {
    std::string error;
    auto loaded = LoadScenarioFile(scenarioFile, &error);
    if (!loaded) {
      std::fprintf(stderr, "dryer-sim: %s\n", error.c_str());
      return 2;
    }
    scenario = *loaded;
  }

  std::string networkError;
  // Without node lines ParseNetwork receives an empty list and returns the default boards. The
  // line numbers go along so that an error can name the line in the scenario file.
  const auto nodes =
      ParseNetwork(scenario.extensions["node"], &networkError, scenario.extensionLines["node"]);
  if (!nodes) {
    std::fprintf(stderr, "dryer-sim: %s%s\n",
                 scenarioFile.empty() ? "" : (scenarioFile + ": ").c_str(), networkError.c_str());
    return 2;
  }
  if (!options.traceFile.empty()) {
    const std::filesystem::path trace(options.traceFile);
    // A bare name such as run.txt has no parent path, so the current folder is tested instead.
    const std::filesystem::path folder = trace.has_parent_path() ? trace.parent_path() : ".";
    std::error_code ec;
    if (!IsWritableFolder(folder) || std::filesystem::is_directory(trace, ec)) {
      std::fprintf(stderr, "dryer-sim: --trace %s: %s\n", options.traceFile.c_str(),
                   std::filesystem::is_directory(trace, ec)
                       ? "is a folder"
                       : "its folder is missing or not writable");
      return 2;
    }
  }
  if (!dumpDir.empty() && !IsWritableFolder(dumpDir)) {
    std::fprintf(stderr, "dryer-sim: --dump-flash %s: no such writable folder\n", dumpDir.c_str());
    return 2;
  }
  // Must outlive the board, which is given only a pointer to it, and is needed again after Run for
  // DumpFlash.
  DryerNetwork network(*nodes);

  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    std::perror("dryer-sim: cannot create a pseudo-terminal");
    return 1;
  }
  termios tio{};
  tcgetattr(master, &tio);
  // Raw mode switches off echo, line buffering and the translation of control characters, which
  // would alter binary frames. On Linux, settings made through the master act on the terminal that
  // the panel opens.
  cfmakeraw(&tio);
  tcsetattr(master, TCSANOW, &tio);
  const std::string device = ptsname(master);

  if (!linkPath.empty()) {
    std::error_code ec;
    // Only a symbolic link is replaced. An ordinary file or folder of that name stays,
    // create_symlink then fails and the program ends with 1.
    if (std::filesystem::is_symlink(linkPath, ec)) std::filesystem::remove(linkPath, ec);
    std::filesystem::create_symlink(device, linkPath, ec);
    if (ec) {
      std::fprintf(stderr, "dryer-sim: cannot link %s: %s\n", linkPath.c_str(),
                   ec.message().c_str());
      return 1;
    }
  }
  // Printed once the link exists, so whoever waits for this line can use either path. The flush is
  // needed because stdout into a pipe is held back until its buffer fills or the program ends.
  std::printf("%s\n", device.c_str());
  std::fflush(stdout);

  // The zeroed flags leave out SA_RESTART, so a signal interrupts a blocking read instead of
  // letting it start again, which would delay the look at the stop flag.
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  // Writing to a pipe whose reader has gone must come back as an error, not end the program before
  // its clean-up.
  signal(SIGPIPE, SIG_IGN);

  SimBoard board(master, scenario, options);
  board.SetNodeCommandHandler(&network);
  board.Run(gStop);

  int status = 0;
  // A failed dump changes only the exit status; the link is still removed and the terminal closed.
  if (!dumpDir.empty()) {
    std::string error;
    if (!network.DumpFlash(dumpDir, &error)) {
      std::fprintf(stderr, "dryer-sim: %s\n", error.c_str());
      status = 1;
    }
  }

  // The device goes away with the terminal, so a link left behind would lead nowhere.
  if (!linkPath.empty()) {
    std::error_code ec;
    std::filesystem::remove(linkPath, ec);
  }
  ::close(master);
  return status;
}
