/*
 * Runs the auto-start screen: a page of grain buttons and a page of moisture buttons, beside four
 * buttons that stay visible on both. A pressed grain is kept as the working value of a change
 * request in the shared link data, not in the window; the red mark reads it back from there, and
 * EXIT decides whether the request is raised. The moisture page draws the values from the dryer's
 * image, and its buttons open the entry dialogs.
 */
#include "panel/auto_start/auto_start_config_window.h"

#include <QPainter>

#include "panel/auto_start/auto_start_dialogs.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/menu_button.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/resources/resource_bitmaps.h"
#include "panel/setpoints/moisture_setpoint.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::setpoints {
namespace {

using link::ChangeRequest;
namespace status = link::status;
using Button = AutoStartConfigWindow::Button;

// The window's own caption: the word auto-start of the current language.
constexpr unsigned kTextAutoStart = 301;

constexpr int kFirstGrainBitmap = 50;  // 50 to 61 for the grains 0 to 11
// The grains by their number in the auto-start grain byte (the button text without a picture).
constexpr const char* kGrainNames[kGrainCount] = {"Corn", "Soy Beans",  "Wheat", "Barley",
                                                  "Rice", "Canola",     "Flax",  "Hemp",
                                                  "Milo", "Pistachios", "Rye",   "Oats"};

struct ButtonSpec {
  Button button;
  const char* name;
  int bitmap;
  bool languageBitmap;  // else a picture of the program's resources
  QRect place;          // client coordinates
};

// The first row must keep a language bitmap: the constructor follows its number to learn when the
// caption has to change.
const ButtonSpec kButtons[] = {
    {Button::kGrainSelect, "Grain Select", 48, true, {5, 5, 120, 60}},
    {Button::kMoistureSettings, "Moisture Settings", 49, true, {5, 75, 120, 60}},
    {Button::kExit, "EXIT", 41, true, {240, 395, 160, 47}},
    {Button::kInitiate, "INITIATE", 62, true, {439, 395, 160, 47}},
    {Button::kAutoStartMoisture,
     "Auto-Start Moisture",
     resources::kBitmapAutoStartMoisture,
     false,
     {210, 100, 200, 60}},
    {Button::kMoistureSetpoint,
     "Moisture Setpoint",
     resources::kBitmapMoistureSetpoint,
     false,
     {210, 250, 200, 60}},
};

// Two columns of six, 50 apart. Grain 7 is the second of the right column: x 330, y 20 + 50 * 1 =
// 70.
QRect GrainButtonPlace(int grain) {
  return grain < 6 ? QRect(180, 20 + 50 * grain, 100, 40)
                   : QRect(330, 20 + 50 * (grain - 6), 100, 40);
}

// The mark stands 10 to the right of its button and 10 below its top. The right column's 50 *
// grain - 270 is 30 + 50 * (grain - 6) written out: grain 7 gives 80, beside the button at 70. A
// change to GrainButtonPlace needs the same change here.
QRect GrainMark(int grain) {
  return grain < 6 ? QRect(290, 30 + 50 * grain, 10, 10) : QRect(440, 50 * grain - 270, 10, 10);
}

const QColor kLineGrey(150, 150, 150);
const QColor kMarkRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

// Tenths of a percent as "15.5%".
std::u16string MoistureText(int tenths) {
  // 155 splits into 15 and 5; 8 gives "0.8%".
  return QString::asprintf("%d.%01d%%", tenths / 10, tenths % 10).toStdU16String();
}

}  // namespace

AutoStartConfigWindow::AutoStartConfigWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                             kit::PanelContext& context)
    : FullScreenWindow(parent, place, context, kit::PanelWindow::kAutoStartConfig) {
  // Both branches must return the same pointer type, as the lambda's return type is deduced. The
  // resource branch adds the offset of the client area itself, while MakeMenuButton is handed the
  // place as it stands in the table.
  auto make = [&](int bitmap, const char* name, const QRect& place, bool languageBitmap) {
    if (languageBitmap) {
      return kit::MakeMenuButton(this, context.texts, {bitmap, name, bitmap, place});
    }
    auto* b = new platform::BitmapButton(this, bitmap, QString::fromUtf8(name),
                                         place.translated(clientRect().topLeft()));
    b->setPicture(resources::LoadResourceBitmap(bitmap));
    return b;
  };
  for (const ButtonSpec& button : kButtons) {
    auto* b = make(button.bitmap, button.name, button.place, button.languageBitmap);
    // EXIT's picture is smaller than its button; the rest belongs to the black window.
    b->setSurround(Qt::black);
    buttons_[static_cast<size_t>(button.button)] = b;
    // The button is copied into the lambda, since the loop variable is gone by the time it is
    // pressed.
    connect(b, &platform::BitmapButton::command, this,
            [this, which = button.button] { Press(which); });
  }
  for (int g = 0; g < kGrainCount; ++g) {
    grains_[g] = make(kFirstGrainBitmap + g, kGrainNames[g], GrainButtonPlace(g), true);
    connect(grains_[g], &platform::BitmapButton::command, this, [this, g] { SelectGrain(g); });
  }
  // The caption follows the language as the button pictures do.
  language::HoldLanguageBitmap(context.texts, this, kButtons[0].bitmap,
                               [this](const QImage&) { Refresh(); });
  link::ResetOutgoingToImage(context_.shared, ChangeRequest::kAutoStartGrain);
  // Comes last because ShowPage goes through all grain buttons and two of the others, which must
  // exist by then.
  ShowPage(kGrainPage);
}

platform::BitmapButton* AutoStartConfigWindow::button(Button b) const {
  return buttons_[static_cast<size_t>(b)];
}

void AutoStartConfigWindow::Refresh() {
  setCaption(QStringLiteral(" ") + kit::Tr(context_.texts, kTextAutoStart));
  update();
}

void AutoStartConfigWindow::showEvent(QShowEvent* event) {
  // The mark starts at the grain the dryer holds (a pending choice is kept).
  link::ResetOutgoingToImage(context_.shared, ChangeRequest::kAutoStartGrain);
  Refresh();
  main_screen::StatusWindow::showEvent(event);
}

void AutoStartConfigWindow::ShowPage(int page) {
  page_ = page;
  for (auto* g : grains_) g->setVisible(page == kGrainPage);
  button(Button::kAutoStartMoisture)->setVisible(page == kMoisturePage);
  button(Button::kMoistureSetpoint)->setVisible(page == kMoisturePage);
  // The children show and hide themselves, but the mark and the moisture values are painted by the
  // window and depend on page_.
  update();
}

int AutoStartConfigWindow::SelectedGrain() const {
  uint8_t grain[1]{};
  // Reads the outgoing value, not the dryer's, so a choice shows before the dryer has taken it
  // over.
  link::ReadOutgoing(context_.shared, ChangeRequest::kAutoStartGrain, grain);
  return grain[0];
}

void AutoStartConfigWindow::SelectGrain(int grain) {
  const uint8_t value[] = {static_cast<uint8_t>(grain)};
  // Sets the value only and raises no request; that is left to EXIT, so several grains can be
  // tried in turn.
  link::SetWorkingValue(context_.shared, ChangeRequest::kAutoStartGrain, value);
  update();
}

void AutoStartConfigWindow::Press(Button b) {
  switch (b) {
    case Button::kGrainSelect:
      ShowPage(kGrainPage);
      break;
    case Button::kMoistureSettings:
      ShowPage(kMoisturePage);
      break;
    case Button::kAutoStartMoisture:
    case Button::kMoistureSetpoint:
      setpoints::OpenMoistureSetpointDialog(parentWidget(), context_,
                                            b == Button::kAutoStartMoisture
                                                ? setpoints::MoistureEntryMode::kAutoStartMoisture
                                                : setpoints::MoistureEntryMode::kMoistureSetpoint);
      update();
      break;
    case Button::kExit:
      BackToMainScreen();
      // Only a grain the dryer does not hold yet goes out.
      if (SelectedGrain() != link::StatusView(context_.shared.image).AutoStartGrain() ||
          link::IsChangeRequestPending(context_.shared, ChangeRequest::kAutoStartGrain)) {
        // The pending test covers a choice that is taken back. If the dryer holds grain 2, a
        // request for 5 is still pending and 2 is picked again, the values are equal, yet the
        // request must be raised again for the 2.
        link::RaiseChangeRequest(context_.shared, ChangeRequest::kAutoStartGrain);
      }
      break;
    case Button::kInitiate:
      auto_start::OpenAutoStartConfirmation(this, context_);
      update();
      break;
  }
}

void AutoStartConfigWindow::paintClient(QPainter& p, const QSize&) {
  p.setPen(QPen(kLineGrey, 1));
  p.drawLine(20, 380, 620, 380);
  p.drawLine(160, 10, 160, 375);
  if (page_ == kGrainPage) {
    const int grain = SelectedGrain();
    // The byte can hold more than the twelve grains; for a number of 12 or above no mark is drawn.
    if (grain < kGrainCount) p.fillRect(GrainMark(grain), kMarkRed);
  } else if (page_ == kMoisturePage) {
    const link::StatusView dryer(context_.shared.image);
    const main_screen::TextStyle yellow{platform::FontFace::kDeviceDefault, 50, 700, kYellow,
                                        main_screen::Align::kLeft};
    // A copy of the yellow style, so that the two values differ in colour alone and a change of
    // font or size reaches both.
    main_screen::TextStyle blue = yellow;
    blue.colour = kBlue;
    main_screen::DrawTextInBox(p, main_screen::Box(450, 100, 640, 200),
                               MoistureText(dryer.AutoStartMoisture()), yellow);
    main_screen::DrawTextInBox(p, main_screen::Box(450, 250, 640, 350),
                               MoistureText(dryer.MoistureSetpoint()), blue);
  }
}

}  // namespace kelvor::setpoints
