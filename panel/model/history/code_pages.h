#pragma once
// The 8-bit character sets of the history export. A text file on the USB flash drive is read on
// an office computer in the Windows code page of the panel's language: 1250 for the Central
// European languages, 1251 for Bulgarian and Russian, 1252 for the others. A character the page
// cannot hold becomes '?'.

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor::history {

enum class CodePage : uint16_t {
  kCentralEuropean1250 = 1250,
  kCyrillic1251 = 1251,
  kWestern1252 = 1252,
};

// By language index (0 English ... 12 Spanish); any other index is English's.
CodePage CodePageOfLanguage(int languageIndex);

// Appends the text, one byte per character.
void AppendInCodePage(std::string& out, std::u16string_view text, CodePage page);

}  // namespace kelvor::history
