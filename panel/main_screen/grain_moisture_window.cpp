/*
 * Shows one grain temperature and one moisture value in large figures on two buttons, with labels,
 * setpoints and a control line painted around them. A click on a button steps a view number; the
 * reading functions use that number to pick a value from the shared status image each time they
 * are drawn, and the labels use it to mark the current choice. The painting code only reads the
 * view numbers, so a repaint does not change what is selected.
 */
#include "panel/main_screen/grain_moisture_window.h"

#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

const QColor kLightCyan(100, 250, 250), kYellow(255, 255, 0), kOlive(200, 200, 0),
    kTeal(80, 200, 200), kGrey(150, 150, 150);

TextStyle Style(int height, int weight, QColor colour, Align align = Align::kCentre) {
  return {platform::FontFace::kDeviceDefault, height, weight, colour, align};
}

// A label on an opaque background (its text's cell) when it names the current choice.
void Label(QPainter& p, const QRect& box, const char* text, bool current, QColor colour) {
  const std::u16string words = QString(text).toStdU16String();
  if (current) {
    DrawTextInBox(p, box, words, Style(14, 200, Qt::black), colour);
  } else {
    DrawTextInBox(p, box, words, Style(14, 200, colour));
  }
}

}  // namespace

// The line is built from the scheme name outwards. With neither unload switch bit set it is the
// bare name in green; otherwise it turns blue and gains the manual or automatic suffix, and scheme
// 1 also tells one speed from two.
MoistureControlLine MoistureControlLineOf(uint8_t moistureControl, uint8_t controlState) {
  const int type = moistureControl & status::kControlSchemeBits;
  const bool automatic = moistureControl & status::kAutomaticControl;
  const bool engaged =
      controlState & (status::kUnloadSwitchOneSpeed | status::kUnloadSwitchTwoSpeed);
  static const char* const kNames[] = {"BASIC MC", "3-SPEED MC", "ADVANCED MC"};
  // This range check also guards the table: schemes 1 to 3 map to entries 0 to 2, and anything
  // else would index outside it.
  if (type < 1 || type > 3) return {"NO MC SELECTED", QColor(255, 0, 0)};
  const QString name = kNames[type - 1];
  if (!engaged) return {name, QColor(0, 255, 0)};
  if (!automatic) return {name + " : MANUAL", QColor(0, 0, 255)};
  if (type == 1) {
    return {name + ((moistureControl & status::kSingleSpeed) ? " : AUTO : 1SP" : " : AUTO : 2SP"),
            QColor(0, 0, 255)};
  }
  return {name + " : AUTO", QColor(0, 0, 255)};
}

GrainMoistureWindow::GrainMoistureWindow(QWidget* parent, const WindowPlace& place,
                                         const link::SharedBytes& image)
    : StatusWindow(parent, place), image_(image) {
  const QPoint client = clientRect().topLeft();
  grain_ = new ReadingButton(
      this, kGrainTemperatureButton, "GRAIN_TEMP_SELECT_BUTTON",
      QRect(53, 76, 107, 59).translated(client), [this](QPainter& p, const QSize&) {
        DrawTextInBox(p, Box(0, 0, 107, 59), QString::number(GrainReading()).toStdU16String(),
                      Style(70, 900, kYellow, Align::kRight));
      });
  moisture_ = new ReadingButton(
      this, kMoistureViewButton, "MOISTURE_VIEW_SELECT_BUTTON",
      QRect(53, 0, 117, 65).translated(client), [this](QPainter& p, const QSize&) {
        DrawTextInBox(p, Box(0, 0, 117, 65), MoistureReading().toStdU16String(),
                      Style(70, 900, kLightCyan, Align::kRight));
      });
  // A reading changes on the click only, never while it is drawn; its button and the window's
  // labels repaint after it.
  connect(grain_, &ReadingButton::command, this, [this] {
    // The view runs 0, 1, 2 and back to 0, that is dryer, incoming, outgoing.
    grainView_ = (grainView_ + 1) % 3;
    // Only the strip with the three grain labels needs repainting besides the button, so the rest
    // of the window is left alone.
    update(Box(0, 80, 50, 135).translated(clientRect().topLeft()));
    grain_->update();
  });
  connect(moisture_, &ReadingButton::command, this, [this] {
    // The exclusive or flips between 0 and 1, the only two moisture views.
    moistureView_ ^= 1;
    moisture_->update();
    update();
  });
}

int GrainMoistureWindow::GrainReading() const {
  switch (grainView_) {
    case 1:
      // Whole degrees are shown and the tenths are cut off, so 1239 reads 123.
      return link::StatusView(image_).IncomingGrainTemperatureTenths() / 10;
    case 2:
      return link::StatusView(image_).DischargedGrainTemperatureTenths() / 10;
    default: {
      const link::StatusView dryer(image_);
      const uint8_t sensor = dryer.GrainTemperatureSensorSelection();
      // The selection counts sensors from 0 while the accessor is given numbers from 1, so 2 asks
      // for sensor 3. A selection above 2 reads 0.
      return sensor <= 2 ? dryer.DryerGrainTemperature(sensor + 1) : 0;
    }
  }
}

QString GrainMoistureWindow::MoistureReading() const {
  const size_t offset =
      moistureView_ == 0 ? status::kIncomingMoisture : status::kDischargedMoisture;
  // The word is fetched high byte first and then taken as signed, so 0xFFFB is -5 tenths and not
  // 65531.
  return QString::fromStdU16String(TenthsText(Signed16(image_.U16HighFirst(offset))));
}

void GrainMoistureWindow::paintClient(QPainter& p, const QSize& size) {
  const link::StatusView dryer(image_);
  // The background must go first, since it covers the whole client area and would wipe out the
  // lines and texts.
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  p.setPen(QPen(kGrey, 1));
  DrawLine(p, 235, 0, 235, 190);
  DrawLine(p, 0, 75, 235, 75);
  DrawLine(p, 0, 140, 235, 140);
  DrawLine(p, 200, 5, 200, 70);
  DrawLine(p, 200, 80, 200, 135);
  DrawLine(p, 52, 5, 52, 70);
  DrawLine(p, 52, 80, 52, 135);

  DrawTextInBox(p, Box(170, 0, 200, 40), u"%", Style(35, 900, kLightCyan));
  // This window shows Fahrenheit whatever the panel's units.
  DrawTextInBox(p, Box(162, 76, 200, 110), std::u16string(1, kDegreeSign) + u"F",
                Style(35, 900, kYellow));

  const uint8_t moistureControl = dryer.MoistureControl();
  const MoistureControlLine line = MoistureControlLineOf(moistureControl, dryer.ControlState());
  DrawTextInBox(p, Box(0, 145, 235, 170), line.text.toStdU16String(), Style(22, 500, line.colour));

  const int type = moistureControl & status::kControlSchemeBits;
  // The scheme decides which setpoint appears: 3 shows the moisture one, 1 the grain temperature
  // one, and other schemes leave both places empty.
  if (type == 3) {
    DrawTextInBox(p, Box(198, 25, 235, 45), u"SP", Style(14, 200, kTeal));
    DrawTextInBox(p, Box(197, 40, 235, 60), TenthsText(Signed16(dryer.MoistureSetpoint())),
                  Style(14, 200, kTeal));
  }
  Label(p, Box(0, 10, 50, 40), "   IN   ", moistureView_ == 0, kTeal);
  Label(p, Box(0, 50, 50, 80), "  OUT  ", moistureView_ == 1, kTeal);
  if (type == 1) {
    DrawTextInBox(p, Box(200, 95, 235, 115), u"SP", Style(14, 200, kOlive));
    DrawTextInBox(p, Box(197, 110, 235, 130),
                  QString::number(dryer.GrainTemperatureSetpoint()).toStdU16String(),
                  Style(14, 200, kOlive));
  }
  // The current view is drawn on a bright yellow ground, while the others are olive text without
  // one.
  auto grainLabel = [&](const QRect& box, const char* text, int view) {
    if (grainView_ == view) {
      Label(p, box, text, true, kYellow);
    } else {
      Label(p, box, text, false, kOlive);
    }
  };
  grainLabel(Box(0, 80, 50, 95), "   IN   ", 1);
  grainLabel(Box(0, 100, 50, 115), "  OUT  ", 2);
  // Unlike the moisture labels, where IN is view 0, the grain labels give 0 to the dryer, which is
  // also the view at start.
  grainLabel(Box(0, 120, 50, 135), " DRYER ", 0);
}

}  // namespace kelvor::main_screen
