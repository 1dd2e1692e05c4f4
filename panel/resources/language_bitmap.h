#pragma once

#include <QImage>
#include <string>

namespace kelvor::language {

class LanguageTexts;

// Button bitmap `number` (1..77) of the current language, from its "Bitmaps" folder. A null
// image when the file is missing or unreadable: there is no English fallback, the screen shows
// its built-in picture or nothing.
QImage LoadLanguageBitmap(LanguageTexts& texts, int number);

// Any bitmap file named by a CE path; null when it cannot be loaded.
QImage LoadBitmapFile(const class LanguageTexts& texts, const std::string& cePath);

}  // namespace kelvor::language
