// kelvor-logs: the panel's data logs as CSV, and the graph window's plot of them as a PNG.

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/version.h"
#include "tools/kelvor-logs/log_exports.h"
#include "tools/kelvor-logs/log_sources.h"

namespace {

using namespace kelvor;

// The ranges and defaults named here are repeated by hand in Parse and Options, so a change to one
// needs the other.
constexpr const char* kUsage = R"(Usage: kelvor-logs KIND SOURCE [options]

Writes a data log of a Kelvor dryer panel as CSV, one row per record, in real units.

KIND     short   the short-term log (the dryer status chart's samples)
         graph   the graph log (a sample every 10 seconds, the last 48 hours)
         long    the long-term log (a record every 12 seconds while the data logger is on)
SOURCE   a panel's storage root (the folder that stands for "\"), a folder holding log files
         (a log's own folder, or a USB drive with a long-term copy), or one log file such as
         LongTermDataLog16_04_11_20_08_39.DAT

Options:
  -o FILE         write the CSV to FILE instead of standard output
  --png FILE      also draw the graph window's plot of the log (short and graph logs) as a PNG
  --scale N       hours on the plot: 0 = 1 hour, 1 = 2, 2 = 4, 3 = 8 (default 0)
  --offset H      the plot ends H hours before the newest record (default 0)
  --traces MASK   the plot's traces, bits as GRAPH_TRACES_ON_OFF: 1 moisture in, 2 grain
                  temperature in, 4 moisture out, 8 grain temperature out, 16 dryer grain
                  temperature, 32 metering roll speed (default 63, all)

Columns: temperatures in F and C with one decimal; moistures in percent; the metering roll
speed in percent; the long-term log's unload_value and status_byte as the dryer reported them
(the unload value in tenths, or hundredths on dryers described by model). The logs record no
year, and the long-term log no date: time stamps are month-day and the time of day.
Exit status: 0 done, 1 the log cannot be found or read or the output written, 2 bad usage.
)";

// What the command line asked for. An empty csvFile means standard output and an empty pngFile
// means no plot; the plot defaults match those of PlotRequest.
struct Options {
  logtool::LogKind kind{};
  std::string source, csvFile, pngFile;
  uint8_t scale = 0;
  uint32_t offset = 0;
  uint8_t traces = 0x3F;
};

// Accepts text only if all of it is a number no greater than limit. Base 0 lets a mask be written
// as 63 or 0x3F, but also reads a leading zero as octal, so 010 is 8. The value is written even
// when the result is false.
bool ParseNumber(const char* text, unsigned long limit, unsigned long* value) {
  char* end = nullptr;
  errno = 0;
  *value = std::strtoul(text, &end, 0);
  // strtoul accepts a minus sign and wraps the value around, hence the test of the first
  // character; errno catches numbers too large for the type, and end catches empty text and
  // trailing characters such as "3x".
  return errno == 0 && end != text && *end == '\0' && *value <= limit && text[0] != '-';
}

int UsageError(const std::string& what) {
  std::fprintf(stderr, "kelvor-logs: %s\nTry kelvor-logs --help.\n", what.c_str());
  return 2;
}

// 0 when parsed, else the exit code.
int Parse(int argc, char** argv, Options* o) {
  // Words that are not options are collected and counted at the end, so options may stand before,
  // between or after KIND and SOURCE. Help and version return -1, which main turns into exit
  // status 0.
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so that the loop does not see it again. The
    // argument is taken even if it starts with a dash; null means the command line ended.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    unsigned long n = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return -1;
    } else if (arg == "--version") {
      std::printf("kelvor-logs %s\n", ProgramVersion());
      return -1;
    } else if (arg == "-o") {
      const char* v = value();
      if (!v) return UsageError("-o needs a file");
      o->csvFile = v;
    } else if (arg == "--png") {
      const char* v = value();
      if (!v) return UsageError("--png needs a file");
      o->pngFile = v;
    } else if (arg == "--scale") {
      const char* v = value();
      // The limit keeps the number within the uint8_t it is narrowed to below; the same holds for
      // the traces mask.
      if (!v || !ParseNumber(v, 3, &n)) return UsageError("--scale takes 0, 1, 2 or 3");
      o->scale = static_cast<uint8_t>(n);
    } else if (arg == "--offset") {
      const char* v = value();
      if (!v || !ParseNumber(v, 100000, &n)) return UsageError("--offset takes a number of hours");
      o->offset = static_cast<uint32_t>(n);
    } else if (arg == "--traces") {
      const char* v = value();
      if (!v || !ParseNumber(v, 63, &n)) return UsageError("--traces takes a mask from 0 to 63");
      o->traces = static_cast<uint8_t>(n);
    } else if (!arg.empty() && arg[0] == '-') {
      return UsageError("unknown option " + arg);
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() != 2) return UsageError("give a log kind and a source");
  const auto kind = logtool::ParseLogKind(words[0]);
  if (!kind) return UsageError("unknown log kind " + words[0] + " (short, graph or long)");
  o->kind = *kind;
  o->source = words[1];
  // Tested after the loop because --png may come before the kind is known.
  if (!o->pngFile.empty() && o->kind == logtool::LogKind::kLongTerm) {
    return UsageError("a plot is drawn of the short-term and graph logs only");
  }
  return 0;
}

// Opens the output before formatting, so an unwritable path fails before the text is built.
bool WriteCsv(const Options& o, const std::vector<uint8_t>& records, std::string* error) {
  std::FILE* out = o.csvFile.empty() ? stdout : std::fopen(o.csvFile.c_str(), "w");
  if (!out) {
    *error = "cannot write " + o.csvFile + ": " + std::strerror(errno);
    return false;
  }
  const std::string text = logtool::LogCsv(o.kind, records);
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Buffered output can fail as late as the flush or close, for instance on a full disk, so that
  // result counts too. It stands left of && so that the file is closed even after a short write.
  // Standard output is flushed but left open.
  ok = (out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0) && ok;
  if (!ok) *error = "cannot write " + (o.csvFile.empty() ? "the CSV" : o.csvFile);
  return ok;
}

bool WritePlot(const Options& o, const std::vector<uint8_t>& records, std::string* error) {
  // Lets the plot be drawn without a display. Qt reads the variable when the application object is
  // made, so it has to be set before that; a platform chosen by the user is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication holds on to argc and argv by reference, so these locals are declared before it
  // and outlive it.
  int argc = 1;
  char name[] = "kelvor-logs";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  logtool::PlotRequest request;
  request.scale = o.scale;
  request.offset = o.offset;
  request.traces = o.traces;
  if (!logtool::LogPlot(records, request).save(QString::fromStdString(o.pngFile), "PNG")) {
    *error = "cannot write " + o.pngFile;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Zero means carry on, negative is a finished --help or --version, and 2 is bad usage.
  if (const int code = Parse(argc, argv, &options)) return code < 0 ? 0 : code;
  std::string error;
  const auto files = logtool::FindLogFiles(options.kind, options.source, &error);
  if (files.empty()) {
    std::fprintf(stderr, "kelvor-logs: %s\n", error.c_str());
    return 1;
  }
  // The file list is oldest first and the records are joined in that order, which sets the order
  // of the CSV rows.
  const auto records = logtool::ReadRecords(files, logtool::RecordSizeOf(options.kind), &error);
  // The CSV is written even when a plot is asked for, and it comes first: if it fails, no plot is
  // drawn.
  if (!records || !WriteCsv(options, *records, &error) ||
      (!options.pngFile.empty() && !WritePlot(options, *records, &error))) {
    std::fprintf(stderr, "kelvor-logs: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
