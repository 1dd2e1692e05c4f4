/*
 * Loads BMP files named by CE paths into images, giving a null image for an empty or unresolvable
 * path.
 */
#include "panel/language/language_bitmap.h"

#include "panel/language/language_texts.h"

namespace kelvor::language {

QImage LoadBitmapFile(const LanguageTexts& texts, const std::string& cePath) {
  if (cePath.empty()) return {};
  const auto path = texts.fs().Resolve(cePath);
  if (!path) return {};
  QImage image;
  // The result needs no check: a failed load leaves the image null.
  image.load(QString::fromStdString(path->string()), "BMP");
  return image;
}

QImage LoadLanguageBitmap(LanguageTexts& texts, int number) {
  return LoadBitmapFile(texts, texts.LanguageBitmapPath(number));
}

}  // namespace kelvor::language
