#pragma once
// Checks a generated root against what the panel can read and draw, for every language in it.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/langgen/language_sources.h"
#include "tools/langgen/picture_maker.h"

namespace kelvor::langgen {

struct ValidationReport {
  std::vector<std::string> languages;  // folder codes found
  std::vector<std::string> problems;   // empty when the root is good
};

// `root` holds "Languages/" (and possibly KelvorLangConfig.txt). Pixel limits are measured
// with `measure`; without one they are skipped.
ValidationReport ValidateLanguageRoot(const std::filesystem::path& root,
                                      const SharedSources& shared, TextMeasure* measure);

}  // namespace kelvor::langgen
