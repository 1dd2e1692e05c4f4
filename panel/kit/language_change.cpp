#include "panel/kit/language_change.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "panel/kit/language_problem_line.h"
#include "panel/model/language/language_texts.h"
#include "panel/resources/held_language_bitmaps.h"

namespace kelvor::kit {

void ShowChosenLanguage(QWidget* mainWindow, language::LanguageTexts& texts) {
  language::ReloadLanguageBitmaps(texts);
  ShowLanguageProblemLine(mainWindow, texts.problem());
  // A widget hands the event on to its children, dialogs over it included; a dialog made
  // without an owner is a root of its own.
  QEvent change(QEvent::LanguageChange);
  for (QWidget* root : QApplication::topLevelWidgets()) {
    if (!root->parentWidget()) QCoreApplication::sendEvent(root, &change);
  }
  mainWindow->update();
  for (QWidget* w : mainWindow->findChildren<QWidget*>()) w->update();
}

}  // namespace kelvor::kit
