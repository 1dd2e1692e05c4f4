// The auto-start status dialog: what the dryer's automatic start is doing (a status line from
// the auto-start options byte) and how far it has come (the auto-start timeline with the
// elapsed-time marker). It can cancel the auto-start through the confirmation question.
#include <QPainter>

#include "panel/auto_start/auto_start_dialogs.h"
#include "panel/auto_start/auto_start_timeline.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::auto_start {
namespace {

using platform::ControlKind;
namespace status = link::status;

constexpr unsigned kTextCaption = 507;
constexpr unsigned kTextCancelAutoStart = 508;
constexpr unsigned kTextMinimize = 145;

constexpr int kCancelAutoStart = 1360;
constexpr int kMinimize = 1361;

const QColor kBackground(40, 40, 40);

// 366 x 240 dialog units: a client of 640 x 420 pixels, the chart's coordinates.
constexpr platform::ControlTemplate kControls[] = {
    {kCancelAutoStart, ControlKind::kPushButton, "Cancel   Auto-Start", 60, 205, 100, 25,
     kTextCancelAutoStart},
    {kMinimize, ControlKind::kPushButton, "Minimize", 206, 205, 100, 25, kTextMinimize},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kAutoStartStatus,
                                             366,
                                             240,
                                             "Auto-Start Status",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Keeps no copy of the dryer's state: each repaint reads the shared image again, so the picture is
// as fresh as the last paint event.
class AutoStartStatusDialog : public platform::CeDialog {
 public:
  AutoStartStatusDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
    centreOverOwner();
  }

 protected:
  // OpenAutoStartConfirmation() returns no answer, so this dialog closes after Yes, No and Cancel
  // alike. Stopping the auto-start is entirely the question's work; Minimize closes the dialog
  // without touching the dryer.
  void onCommand(int id) override {
    if (id == kCancelAutoStart) {
      // The question runs over this dialog; the status dialog closes once it is answered.
      OpenAutoStartConfirmation(this, context_);
      accept();
    } else if (id == kMinimize) {
      reject();
    }
    platform::CeDialog::onCommand(id);
  }

  // The base class paints first, then the area below the caption is covered by one finished image.
  // Composing it off screen keeps half-drawn charts from showing.
  void paintEvent(QPaintEvent* event) override {
    platform::CeDialog::paintEvent(event);
    const QRect client(0, kCaptionHeight, width(), height() - kCaptionHeight);
    // The canvas starts at (0, 0) below the caption, so the chart's coordinates need no caption
    // offset; drawImage() adds it once at the end.
    QImage canvas(client.size(), QImage::Format_RGB32);
    canvas.fill(kBackground);
    {
      // This painter lives only in the inner block. It has to end before the canvas is drawn to
      // the dialog, because a QImage should not be read while a painter is still active on it.
      QPainter p(&canvas);
      const AutoStartStatusLine line =
          AutoStartStatusLineFor(link::StatusView(context_.shared.image).AutoStartOptions());
      // Text number 0 means that no status bit matched, so it is not looked up and the built-in
      // line is used instead.
      const std::u16string text =
          line.text ? context_.texts.Text(line.text) : std::u16string(u"Auto-Start Status Unkown");
      main_screen::DrawTextInBox(
          p, main_screen::Box(0, 0, 640, 50), text,
          {platform::FontFace::kDeviceDefault, 30, 900, line.colour, main_screen::Align::kCentre});
      // One reading serves both the chart and the marker, so the two agree on the total even if
      // the shared image changes between the drawing steps.
      const main_screen::AutoStartTimes times =
          main_screen::AutoStartTimesFrom(context_.shared.image);
      language::LanguageTexts& texts = context_.texts;
      main_screen::DrawTimeline(
          p, main_screen::TimelineChart(times, [&texts](unsigned n) { return texts.Text(n); }));
      // Drawn after the chart so that the yellow lines lie on top of the bars.
      main_screen::DrawTimeline(p, main_screen::ElapsedMarker(times));
    }
    QPainter p(this);
    p.drawImage(client.topLeft(), canvas);
  }

 private:
  kit::PanelContext& context_;
};

}  // namespace

// The order of the tests sets the priority, since several bits may be set at once. With bits 7 and
// 1 set (0x82) the line is the finished one, text 506 in blue; with bits 2 and 1 (0x06) it is
// hold, text 504 in yellow.
AutoStartStatusLine AutoStartStatusLineFor(uint8_t options) {
  if (options & link::status::kAutoStartFinished) return {506, QColor(0, 0, 255)};
  if (options & link::status::kAutoStartStatusText) return {504, QColor(255, 255, 0)};
  if (options & link::status::kAutoStartLineShown) return {503, QColor(0, 255, 0)};
  return {0, QColor(255, 255, 255)};
}

kit::DialogMaker MakeAutoStartStatusDialog;
std::unique_ptr<platform::CeDialog> MakeAutoStartStatusDialog(QWidget* owner,
                                                              kit::PanelContext& context) {
  return std::make_unique<AutoStartStatusDialog>(owner, context);
}

}  // namespace kelvor::auto_start
