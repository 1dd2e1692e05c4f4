#include "remote/fleet/warning_texts.h"

#include <array>

#include "common/languages.h"
#include "panel/language/language_texts.h"
#include "platform/ce_path.h"

namespace kelvor::fleet {
namespace {

int LanguageIndexOf(const std::string& language) {
  if (auto index = LanguageIndexByConfigName(language)) return *index;
  for (int i = 0; i < kLanguageCount; ++i)
    if (Language(i).folderCode == language) return i;
  return 0;
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

WarningTexts::WarningTexts(const std::string& root, const std::string& language)
    : fs_(std::make_unique<platform::CeFileSystem>(root)),
      texts_(std::make_unique<language::LanguageTexts>(*fs_)) {
  texts_->UseLanguage(LanguageIndexOf(language));
}

WarningTexts::~WarningTexts() = default;

std::string WarningTexts::Text(int node, int warning) {
  std::array<char16_t, language::kWarningReturned + 1> buffer{};
  texts_->GetWarningText(node, warning, buffer.data());
  std::u16string_view text(buffer.data());
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n'))
    text.remove_suffix(1);
  if (text.empty()) return "warning " + std::to_string(warning);
  return Utf8FromUtf16(text);
}

}  // namespace kelvor::fleet
