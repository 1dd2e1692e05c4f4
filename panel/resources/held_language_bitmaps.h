#pragma once
// The language bitmaps that windows hold for the whole run (button pictures of the button row,
// the menus, the timer and temperature windows...). A window takes its picture through
// HoldLanguageBitmap; when the operator picks another language, ReloadLanguageBitmaps loads every
// held picture again by its number, so every screen changes language at once, without a restart.

#include <QImage>
#include <QObject>
#include <functional>

namespace kelvor::language {

class LanguageTexts;

// Loads bitmap `number` of the current language, hands it to `apply` and keeps doing so after
// each language change for as long as `holder` lives. Window thread only.
void HoldLanguageBitmap(LanguageTexts& texts, QObject* holder, int number,
                        std::function<void(const QImage&)> apply);

// Loads every held bitmap of `texts` again from its current language and hands it on.
void ReloadLanguageBitmaps(LanguageTexts& texts);

}  // namespace kelvor::language
