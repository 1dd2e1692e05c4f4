/*
 * Turns a grey captioned window into a shell that its owner fills in: AddButton places picture
 * buttons that call back into the owner, and paintClient hands the rest of the drawing to the
 * callback given to setPainter.
 */
#include "panel/setpoints/setpoint_panel.h"

#include "panel/kit/panel_context.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/resources/language_bitmap.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::setpoints {

SetpointPanel::SetpointPanel(QWidget* parent, const char* className, const char* caption,
                             const QRect& place)
    : platform::CeWindow(parent, QString::fromUtf8(className), QString::fromUtf8(caption), place,
                         {true, kPanelGrey, false, true}) {}

platform::BitmapButton* SetpointPanel::AddButton(kit::PanelContext& context, int bitmap,
                                                 const QRect& place,
                                                 std::function<void()> pressed) {
  // `place` counts from the client area while a child widget is positioned from the window's own
  // corner, so the client origin is added.
  const QRect client = clientRect();
  auto* button =
      new platform::BitmapButton(this, bitmap, QString(), place.translated(client.topLeft()));
  language::HoldLanguageBitmap(context.texts, button, bitmap,
                               [button](const QImage& picture) { button->setPicture(picture); });
  connect(button, &platform::BitmapButton::command, this,
          [pressed = std::move(pressed)] { pressed(); });
  return button;
}

void SetpointPanel::paintClient(QPainter& painter, const QSize&) {
  // Before setPainter is called the function is empty, and calling an empty std::function throws.
  if (painter_) painter_(painter);
}

}  // namespace kelvor::setpoints
