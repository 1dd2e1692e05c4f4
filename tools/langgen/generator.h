#pragma once
// Writes a language's panel files from its sources: "<root>/Languages/<CODE>/...".

#include <filesystem>
#include <string>
#include <vector>

#include "tools/langgen/language_sources.h"
#include "tools/langgen/picture_maker.h"

namespace kelvor::langgen {

// Returns false and adds to problems when the sources cannot make complete files (a gap in
// the text numbers, a language that is not one of the thirteen) or a file cannot be written.
bool GenerateLanguage(const LanguageSource& source, const SharedSources& shared,
                      PictureMaker& pictures, const std::filesystem::path& outRoot,
                      std::vector<std::string>& problems);

// KelvorLangConfig.txt at the output root: the 8-bit name alone, no line end.
bool WriteLanguageConfig(const std::filesystem::path& outRoot, const std::string& name,
                         std::vector<std::string>& problems);

// Lines of a help or detail source (LF-separated, a final LF ends the last line).
std::vector<std::u16string> BodyLines(const std::u16string& body);

}  // namespace kelvor::langgen
