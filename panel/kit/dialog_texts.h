#pragma once
// A language text as a Qt string, for the captions and controls of the dialogs.

#include <QString>

#include "panel/model/language/language_texts.h"

namespace kelvor::kit {

inline QString Tr(language::LanguageTexts& texts, unsigned number) {
  return QString::fromStdU16String(texts.Text(number));
}

inline constexpr unsigned kTextYes = 134;
inline constexpr unsigned kTextNo = 135;
inline constexpr unsigned kTextCancel = 10;

}  // namespace kelvor::kit
