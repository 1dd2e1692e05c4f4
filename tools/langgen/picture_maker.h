#pragma once
// Drawing of the language pictures. The generator only asks for pixels; how they are drawn
// lives behind this interface so that the text files can be produced and tested without Qt.

#include <string>

#include "tools/langgen/bitmap_file.h"
#include "tools/langgen/language_catalog.h"
#include "tools/langgen/language_sources.h"

namespace kelvor::langgen {

class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  // A button face with its caption; '|' in the caption starts a second line.
  virtual RgbImage Button(const ButtonBitmap& bitmap, const std::u16string& caption) = 0;
  // The pixel height the caption is drawn at; 0 when it does not fit even at the smallest.
  virtual int CaptionFontSize(const ButtonBitmap& bitmap, const std::u16string& caption) = 0;
  // One frame (0 to 3) of the rear-discharge animation of the warning help.
  virtual RgbImage RearDischarge(int frame, const std::u16string& caption) = 0;
  // The warning help picture: the board or part concerned with the warning's own words.
  virtual RgbImage WarningPicture(const PicturePlan& plan, const std::u16string& warningText,
                                  const std::u16string& hint) = 0;
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of one line drawn in the face at a pixel height and weight (100 to 900).
  virtual int Width(const std::u16string& text, const std::string& face, int height,
                    int weight) = 0;
};

}  // namespace kelvor::langgen
