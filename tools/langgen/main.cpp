// langgen: builds the panel's language folders from data/languages and checks built roots.
//
//   langgen --sources DIR --out ROOT [--config NAME] [--languages EN,DE]
//                                                      writes ROOT/Languages/<CODE>/... (all
//                                                      languages, or only those listed)
//   langgen --config NAME --out ROOT                   writes ROOT/KelvorLangConfig.txt only
//   langgen --validate ROOT --sources DIR              checks every language under ROOT

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/version.h"
#include "tools/langgen/generator.h"
#include "tools/langgen/language_sources.h"
#include "tools/langgen/qt_pictures.h"
#include "tools/langgen/validator.h"

namespace {

using namespace kelvor::langgen;

// An empty string means the option was not given; main chooses the mode by which fields are
// filled.
struct Options {
  std::string sources;
  std::string out;
  std::string config;
  std::string validate;
  std::string languages;  // comma-separated folder codes; empty: every language
};

bool Wanted(const Options& options, const std::filesystem::path& folder) {
  if (options.languages.empty()) return true;
  // Commas around both the list and the name make whole codes match: "EN,DE" becomes ",EN,DE,",
  // which contains ",DE," but not ",D,". Blanks are not trimmed, so "EN, DE" does not select DE.
  const std::string list = "," + options.languages + ",";
  return list.find("," + folder.filename().string() + ",") != std::string::npos;
}

int Usage() {
  std::fprintf(stderr,
               "usage: langgen --sources DIR --out ROOT [--config NAME] [--languages EN,DE]\n"
               "       langgen --config NAME --out ROOT\n"
               "       langgen --validate ROOT --sources DIR\n");
  // Exit code 2 marks a wrong command line, apart from the 1 that Report returns for problems in
  // the work itself.
  return 2;
}

// Arguments are read in pairs of option and value, and a repeated option keeps its last value. No
// arguments at all also pass here; main then finds no mode to run and prints the usage.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // This test comes before the name is looked at, so a lone misspelt option also ends here,
    // which is why the message allows for both cases.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "langgen: %s needs a value, or is no option\n", flag.c_str());
      return false;
    }
    const std::string value = argv[++i];
    if (flag == "--sources")
      options.sources = value;
    else if (flag == "--out")
      options.out = value;
    else if (flag == "--config")
      options.config = value;
    else if (flag == "--validate")
      options.validate = value;
    else if (flag == "--languages")
      options.languages = value;
    else {
      std::fprintf(stderr, "langgen: unknown option %s\n", flag.c_str());
      return false;
    }
  }
  return true;
}

int Report(const std::vector<std::string>& problems) {
  for (const auto& problem : problems) std::fprintf(stderr, "langgen: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

int Generate(const Options& options) {
  std::vector<std::string> problems;
  if (!options.sources.empty()) {
    const SharedSources shared = LoadSharedSources(options.sources, problems);
    QtPictureMaker pictures;
    const auto folders = LanguageFolders(options.sources);
    if (folders.empty()) problems.push_back(options.sources + " holds no language folder");
    size_t made = 0;
    for (const auto& folder : folders) {
      if (!Wanted(options, folder)) continue;
      const LanguageSource source = LoadLanguageSource(folder, problems);
      // The result can be ignored because each failing path in GenerateLanguage also adds a
      // problem, and Report derives the exit code from the list.
      GenerateLanguage(source, shared, pictures, options.out, problems);
      ++made;
    }
    // With folders present, a count of zero can only come from the --languages filter.
    if (made == 0 && !folders.empty())
      problems.push_back("no language matches " + options.languages);
  }
  // This runs with or without sources, so the configuration can be written alone or after the
  // languages.
  if (!options.config.empty()) WriteLanguageConfig(options.out, options.config, problems);
  return Report(problems);
}

int Validate(const Options& options) {
  std::vector<std::string> problems;
  const SharedSources shared = LoadSharedSources(options.sources, problems);
  // The missing font counts as a problem, so the run ends with exit code 1 even if the files
  // themselves pass.
  if (!LoadPanelFaces())
    problems.push_back("Tahoma is not installed (fonts-wine): widths unmeasured");
  QtTextMeasure measure;
  const ValidationReport report = ValidateLanguageRoot(options.validate, shared, &measure);
  problems.insert(problems.end(), report.problems.begin(), report.problems.end());
  if (problems.empty()) {
    std::printf("langgen: %zu language(s) valid under %s\n", report.languages.size(),
                options.validate.c_str());
  }
  return Report(problems);
}

}  // namespace

int main(int argc, char** argv) {
  // Help and version are answered before the Qt application exists, and only as the sole argument.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::printf(
        "usage: langgen --sources DIR --out ROOT [--config NAME] [--languages EN,DE]\n"
        "       langgen --config NAME --out ROOT\n"
        "       langgen --validate ROOT --sources DIR\n"
        "Generates the panel's language folders from the sources, or checks generated ones.\n");
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("langgen %s\n", kelvor::ProgramVersion());
    return 0;
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  // Qt picks its platform plugin while QGuiApplication is constructed, so the variable must be set
  // before that. The offscreen plugin lets pictures be drawn without a display; a platform the
  // user has chosen is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Validation goes first: if --out is given as well, nothing is generated.
  if (!options.validate.empty() && !options.sources.empty()) return Validate(options);
  if (!options.out.empty() && (!options.sources.empty() || !options.config.empty())) {
    return Generate(options);
  }
  return Usage();
}
