#include "panel/resources/language_bitmap.h"

#include "panel/model/language/language_texts.h"
#include "platform/files.h"

namespace kelvor::language {
namespace {

// Far above a full-screen 24-bit picture (640 x 480: 921,654 bytes).
constexpr size_t kBitmapReadLimit = 4 * 1024 * 1024;

}  // namespace

QImage LoadBitmapFile(const LanguageTexts& texts, const std::string& cePath) {
  if (cePath.empty()) return {};
  const auto path = texts.fs().Resolve(cePath);
  if (!path) return {};
  // Read through the platform, which refuses a named pipe in the picture's place; Qt's own
  // open would wait on it.
  const auto bytes = platform::ReadFileStart(*path, kBitmapReadLimit);
  if (!bytes) return {};
  QImage image;
  image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "BMP");
  return image;
}

QImage LoadLanguageBitmap(LanguageTexts& texts, int number) {
  return LoadBitmapFile(texts, texts.LanguageBitmapPath(number));
}

}  // namespace kelvor::language
