#pragma once
// After the operator has chosen another language, every window shows it at once, without a
// restart: the pictures windows hold, the numbered texts of open dialogs and the line that
// names a damaged language file.

class QWidget;

namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::kit {

void ShowChosenLanguage(QWidget* mainWindow, language::LanguageTexts& texts);

}  // namespace kelvor::kit
