/*
 * Looks up a warning's text in the panel's language files and returns it trimmed and in UTF-8,
 * with a numbered stand-by where the text is blank.
 */
#include "remote/fleet/warning_texts.h"

#include <array>

#include "common/languages.h"
#include "common/utf.h"
#include "panel/model/language/language_texts.h"
#include "platform/ce_path.h"

namespace kelvor::fleet {
namespace {

int LanguageIndexOf(const std::string& language) {
  // The stored name is tried first, then the folder code; index 0 serves when neither matches.
  if (auto index = LanguageIndexByConfigName(language)) return *index;
  for (int i = 0; i < kLanguageCount; ++i)
    if (Language(i).folderCode == language) return i;
  return 0;
}

}  // namespace

// texts_ works on *fs_, so fs_ must stay declared first: members are built in that order and
// destroyed in reverse.
WarningTexts::WarningTexts(const std::string& root, const std::string& language)
    : fs_(std::make_unique<platform::CeFileSystem>(root)),
      texts_(std::make_unique<language::LanguageTexts>(*fs_)) {
  texts_->UseLanguage(LanguageIndexOf(language));
}

// Defined here because the header only forward-declares the two types, and unique_ptr needs them
// complete to delete them.
WarningTexts::~WarningTexts() = default;

std::string WarningTexts::Text(int node, int warning) {
  // Zeroed and one element longer than kWarningReturned, so the view below finds a terminator
  // after a text of full length.
  std::array<char16_t, language::kWarningReturned + 1> buffer{};
  texts_->GetWarningText(node, warning, buffer.data());
  std::u16string_view text(buffer.data());
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n'))
    text.remove_suffix(1);
  if (text.empty()) return "warning " + std::to_string(warning);
  return Utf16ToUtf8(text);
}

}  // namespace kelvor::fleet
