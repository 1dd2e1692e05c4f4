/*
 * Shows the readings of the wet and dry sensors and lets the operator step four signed offsets,
 * all held in tenths. The constructor copies the offsets from the status image into offsets_, the
 * arrow buttons change only those copies, and Accept requests the ones that differ from the image.
 * The table kOffsets drives all of this, and its index is also the index into offsets_. The
 * readings are taken from the image at each paint, so stepping an offset does not alter them by
 * itself.
 */
#include "panel/setup/moisture_calibration_dialog.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;
namespace status = link::status;

constexpr unsigned kTextCaption = 35;
constexpr unsigned kTextWetSensor = 36;
constexpr unsigned kTextDrySensor = 37;
constexpr unsigned kTextMoisture = 38;
constexpr unsigned kTextTemperature = 39;
constexpr unsigned kTextWetMoistOffset = 40;
constexpr unsigned kTextDryMoistOffset = 41;
constexpr unsigned kTextWetTempOffset = 42;
constexpr unsigned kTextDryTempOffset = 43;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 362;

// Brings together what one offset needs: its controls, where its value lies in the status image,
// the request that changes it and its label.
struct Offset {
  CalibrationOffsetControls controls;
  size_t statusOffset;
  link::ChangeRequest request;
  unsigned labelText;
};
// The order fixes the meaning of the indexes in offsets_, which has room for four, so a further
// row needs a larger array. The order on screen differs: the template puts rows 0 and 2 beside the
// wet sensor and rows 1 and 3 beside the dry one.
constexpr Offset kOffsets[] = {
    {kWetMoistureOffsetControls, status::kWetMoistureOffset,
     link::ChangeRequest::kWetMoistureOffset, kTextWetMoistOffset},
    {kDryMoistureOffsetControls, status::kDryMoistureOffset,
     link::ChangeRequest::kDryMoistureOffset, kTextDryMoistOffset},
    {kWetTemperatureOffsetControls, status::kWetTemperatureOffset,
     link::ChangeRequest::kWetTemperatureOffset, kTextWetTempOffset},
    {kDryTemperatureOffsetControls, status::kDryTemperatureOffset,
     link::ChangeRequest::kDryTemperatureOffset, kTextDryTempOffset},
};

// One offset group at the right of the sensor lines, top y (dialog units).
// clang-format off
#define OFFSET_GROUP(offset, y)                                                               \
  {offset.controls.label, ControlKind::kStaticText, "", 192, y, 84, 10, offset.labelText},    \
  {offset.controls.lower, ControlKind::kPushButton, "<<<", 192, y + 11, 24, 16},              \
  {offset.controls.box, ControlKind::kReadOnlyEdit, "", 219, y + 11, 30, 16},                 \
  {offset.controls.raise, ControlKind::kPushButton, ">>>", 252, y + 11, 24, 16}
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    OFFSET_GROUP(kOffsets[0], 2),
    OFFSET_GROUP(kOffsets[2], 34),
    OFFSET_GROUP(kOffsets[1], 74),
    OFFSET_GROUP(kOffsets[3], 106),
    {kMoistureCalibrationHelp, ControlKind::kPushButton, "HELP", 40, 156, 70, 20, kTextHelp},
    {kMoistureCalibrationAccept, ControlKind::kPushButton, "ACCEPT", 170, 156, 70, 20, kTextAccept},
};
#undef OFFSET_GROUP

constexpr platform::DialogTemplate kTemplate{link::DialogId::kMoistureCalibration,
                                             280,
                                             183,
                                             " MOISTURE SENSOR CALIBRATION - 13",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The value is stored high byte first in two's complement. The cast restores the sign: bytes FF F6
// read as 65526 and become -10, which is -1.0.
int16_t StatusTenths(const link::LinkShared& shared, size_t offset) {
  return static_cast<int16_t>(shared.image.U16HighFirst(offset));
}

}  // namespace

MoistureCalibrationDialog::MoistureCalibrationDialog(QWidget* owner, link::LinkShared& shared,
                                                     language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      texts_(texts) {
  // Starting values are taken as the dryer reports them, without being brought within the limit.
  for (size_t i = 0; i < std::size(kOffsets); ++i) {
    offsets_[i] = StatusTenths(shared_, kOffsets[i].statusOffset);
    ShowOffset(i);
  }
  centreOverOwner();
}

void MoistureCalibrationDialog::ShowOffset(size_t which) {
  setControlText(kOffsets[which].controls.box,
                 QString::fromStdU16String(main_screen::TenthsText(offsets_[which])));
}

void MoistureCalibrationDialog::paintEvent(QPaintEvent* event) {
  platform::CeDialog::paintEvent(event);
  QPainter p(this);
  // Moves the origin below the caption, so the boxes that follow count their y from the top of the
  // dialog's contents.
  p.translate(0, kCaptionHeight);
  const QColor darkBlue(0, 0, 100);
  const main_screen::TextStyle heading{platform::FontFace::kTahoma, 16, 500, Qt::black};
  const main_screen::TextStyle reading{platform::FontFace::kTahoma, 16, 500, darkBlue};
  // Builds the text from the image while painting, so a repaint is enough to show a newer reading.
  const auto moisture = [&](size_t offset) {
    return texts_.Text(kTextMoisture) + u":  " +
           main_screen::TenthsText(StatusTenths(shared_, offset)) + u" %";
  };
  // The grain temperatures are shown in deg F also in SI units, as the sensors report them.
  const auto temperature = [&](size_t offset) {
    return texts_.Text(kTextTemperature) + u": " +
           main_screen::TenthsText(StatusTenths(shared_, offset)) + u" F";
  };
  main_screen::DrawTextInBox(p, main_screen::Box(5, 0, 325, 25), texts_.Text(kTextWetSensor),
                             heading);
  main_screen::DrawTextInBox(p, main_screen::Box(5, 25, 325, 50),
                             moisture(status::kIncomingMoisture), reading);
  main_screen::DrawTextInBox(p, main_screen::Box(5, 50, 325, 75),
                             temperature(status::kIncomingGrainTemperature), reading);
  // The dry sensor's three lines repeat the wet sensor's 130 pixels further down, level with the
  // lower pair of offset groups.
  main_screen::DrawTextInBox(p, main_screen::Box(5, 130, 325, 155), texts_.Text(kTextDrySensor),
                             heading);
  main_screen::DrawTextInBox(p, main_screen::Box(5, 155, 325, 180),
                             moisture(status::kDischargedMoisture), reading);
  main_screen::DrawTextInBox(p, main_screen::Box(5, 180, 325, 205),
                             temperature(status::kDischargedGrainTemperature), reading);
}

void MoistureCalibrationDialog::Accept() {
  for (size_t i = 0; i < std::size(kOffsets); ++i) {
    // Compares with the image as it is now, not as it was when the dialog opened. An offset that
    // already matches the dryer raises no request.
    if (offsets_[i] == StatusTenths(shared_, kOffsets[i].statusOffset)) continue;
    // Reverses StatusTenths: -15 becomes 0xFFF1 and is sent as FF, F1. Going through int16_t first
    // keeps the two's complement pattern explicit.
    const auto raw = static_cast<uint16_t>(static_cast<int16_t>(offsets_[i]));
    const uint8_t bytes[2] = {static_cast<uint8_t>(raw >> 8), static_cast<uint8_t>(raw)};
    link::RaiseChangeRequest(shared_, kOffsets[i].request, bytes);
  }
  accept();
}

void MoistureCalibrationDialog::onCommand(int id) {
  for (size_t i = 0; i < std::size(kOffsets); ++i) {
    // The limit is tested before the step, so -99 can still go to -100, and at -100 the press has
    // no effect. A starting value beyond the limit can only be stepped back towards the range.
    if (id == kOffsets[i].controls.lower && offsets_[i] > -kCalibrationOffsetLimit) {
      --offsets_[i];
      ShowOffset(i);
    }
    if (id == kOffsets[i].controls.raise && offsets_[i] < kCalibrationOffsetLimit) {
      ++offsets_[i];
      ShowOffset(i);
    }
  }
  if (id == kMoistureCalibrationHelp) {
    kit::ShowHelpText(this, texts_, "MoistSensorCalibHelp.txt", kTextHelpCaption);
  }
  // Accept raises the requests and then closes the dialog through the base's accept.
  if (id == kMoistureCalibrationAccept) Accept();
  platform::CeDialog::onCommand(id);
}

// Declared by the shared maker type; the definition below takes from the context just the two
// parts the dialog uses.
kit::DialogMaker MakeMoistureCalibrationDialog;
std::unique_ptr<platform::CeDialog> MakeMoistureCalibrationDialog(QWidget* owner,
                                                                  kit::PanelContext& context) {
  return std::make_unique<MoistureCalibrationDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::setup
