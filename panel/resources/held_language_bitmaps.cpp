/*
 * Keeps one process-wide list of callbacks that want a picture by number, and runs them again when
 * the language changes. Entries whose holder is gone are dropped at every hold and reload, so no
 * window has to sign off.
 */
#include "panel/resources/held_language_bitmaps.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "panel/resources/language_bitmap.h"

namespace kelvor::language {
namespace {

struct HeldBitmap {
  LanguageTexts* texts;
  QPointer<QObject> holder;
  int number;
  std::function<void(const QImage&)> apply;
};

std::vector<HeldBitmap>& Held() {
  static std::vector<HeldBitmap> held;
  return held;
}

void ForgetDeadHolders() {
  auto& held = Held();
  held.erase(
      std::remove_if(held.begin(), held.end(), [](const HeldBitmap& h) { return !h.holder; }),
      held.end());
}

}  // namespace

void HoldLanguageBitmap(LanguageTexts& texts, QObject* holder, int number,
                        std::function<void(const QImage&)> apply) {
  apply(LoadLanguageBitmap(texts, number));
  ForgetDeadHolders();
  // apply is moved from here, so its first call has to come before this line.
  Held().push_back({&texts, holder, number, std::move(apply)});
}

void ReloadLanguageBitmaps(LanguageTexts& texts) {
  ForgetDeadHolders();
  // A copy: an apply may make a window that holds a bitmap of its own.
  const std::vector<HeldBitmap> held = Held();
  for (const HeldBitmap& h : held) {
    // An earlier apply in this loop may have destroyed this holder, so it is checked again.
    if (h.texts == &texts && h.holder) h.apply(LoadLanguageBitmap(texts, h.number));
  }
}

}  // namespace kelvor::language
