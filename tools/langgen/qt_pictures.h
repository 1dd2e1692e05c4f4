#pragma once
// The Qt drawing of the language pictures and the font measurement of the validator. Needs a
// QGuiApplication (offscreen is enough).

#include "tools/langgen/picture_maker.h"

namespace kelvor::langgen {

// Loads the panel's Tahoma faces once; returns false when they are missing (DejaVu Sans then
// stands in, so measured widths are only approximate).
bool LoadPanelFaces();

class QtPictureMaker final : public PictureMaker {
 public:
  QtPictureMaker();
  RgbImage Button(const ButtonBitmap& bitmap, const std::u16string& caption) override;
  int CaptionFontSize(const ButtonBitmap& bitmap, const std::u16string& caption) override;
  RgbImage RearDischarge(int frame, const std::u16string& caption) override;
  RgbImage WarningPicture(const PicturePlan& plan, const std::u16string& warningText,
                          const std::u16string& hint) override;
};

class QtTextMeasure final : public TextMeasure {
 public:
  QtTextMeasure();
  int Width(const std::u16string& text, const std::string& face, int height, int weight) override;
};

}  // namespace kelvor::langgen
