/*
 * Reads a help file into a fixed buffer, reflows its paragraphs and shows them in a message box
 * captioned from the language texts.
 */
#include "panel/kit/help_box.h"

#include <QString>
#include <cstddef>

#include "panel/model/language/help_text_reflow.h"
#include "panel/model/language/language_texts.h"
#include "platform/widgets/message_box.h"

namespace kelvor::kit {
namespace {

constexpr size_t kHelpTextLimit = 1999;

}  // namespace

void ShowHelpText(QWidget* parent, language::LanguageTexts& texts, const char* fileName,
                  unsigned captionText) {
  // Zero-filled with 2001 elements, so a text of the full 1999 characters is still followed by a
  // zero.
  char16_t help[kHelpTextLimit + 2] = {};
  texts.ReadHelpText(fileName, help, kHelpTextLimit);
  platform::ShowMessageBox(parent, QString::fromStdU16String(language::ReflowHelpText(help)),
                           QString::fromStdU16String(texts.Text(captionText)),
                           platform::BoxButtons::kOkCancel);
}

}  // namespace kelvor::kit
