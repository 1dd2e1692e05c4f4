#pragma once
// The warnings' texts in the language the fleet is set to, from a panel's language folders
// (the same files the panels read), as UTF-8.

#include <memory>
#include <string>

namespace kelvor::platform {
class CeFileSystem;
}
namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::fleet {

class WarningTexts {
 public:
  // `root` holds the "Languages" folder (or "Hard Disk\Languages"); `language` is a language's
  // name as the panel stores it ("Deutsch") or its folder code ("DE"); English when unknown.
  WarningTexts(const std::string& root, const std::string& language);
  ~WarningTexts();

  // The warning's text; "warning N" when the language has none for it.
  std::string Text(int node, int warning);

 private:
  std::unique_ptr<platform::CeFileSystem> fs_;
  std::unique_ptr<language::LanguageTexts> texts_;
};

}  // namespace kelvor::fleet
