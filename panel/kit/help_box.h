#pragma once
// The HELP button of a dialog: a help text file of the current language in an OK / Cancel box.

class QWidget;

namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::kit {

// Shows `fileName` (at most 1999 characters of it), its paragraphs reflowed to the box, under
// the caption text `captionText`.
void ShowHelpText(QWidget* parent, language::LanguageTexts& texts, const char* fileName,
                  unsigned captionText);

}  // namespace kelvor::kit
