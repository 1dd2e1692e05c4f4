#pragma once
// The help text of a warning as the warning help shows it: the rows of its detail text file in
// the current language, and the file's CE path, which is shown when the file is missing.

#include <string>
#include <vector>

#include "panel/model/language/language_texts.h"

namespace kelvor::language {

// All fan/heaters share one set of help files: nodes 2 to 7 read those of node 2.
int HelpFileNode(int node);

struct WarningHelpText {
  std::string cePath;
  std::vector<std::u16string> lines;  // empty: the file is missing, empty or damaged
};

WarningHelpText ReadWarningHelpText(LanguageTexts& texts, int node, int warning);

}  // namespace kelvor::language
