#pragma once
// A language text as a Qt string, for the captions and controls of the dialogs.

#include <QString>

#include "panel/model/language/language_texts.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

inline QString Tr(language::LanguageTexts& texts, unsigned number) {
  return QString::fromStdU16String(texts.Text(number));
}

// Where a dialog finds the texts its template names by number; they follow the language the
// operator chooses for as long as the dialog is open.
inline platform::TextSource TemplateTexts(language::LanguageTexts& texts) {
  return [&texts](unsigned number) { return Tr(texts, number); };
}

inline constexpr unsigned kTextYes = 134;
inline constexpr unsigned kTextNo = 135;
inline constexpr unsigned kTextCancel = 10;

}  // namespace kelvor::kit
