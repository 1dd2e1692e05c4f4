#pragma once
// A captioned light grey panel of the timer or temperature window: bitmap buttons that open a
// keypad, and the values beside them.

#include <QColor>
#include <functional>
#include <vector>

#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

inline const QColor kPanelGrey(192, 192, 192);

class SetpointPanel : public platform::CeWindow {
  Q_OBJECT
 public:
  SetpointPanel(QWidget* parent, const char* className, const char* caption, const QRect& place);

  // A button showing language bitmap `bitmap` at `place` (client coordinates) that calls
  // `pressed` on a release inside it.
  platform::BitmapButton* AddButton(kit::PanelContext& context, int bitmap, const QRect& place,
                                    std::function<void()> pressed);

  // What the panel draws besides its buttons (values and explanations); only draws.
  void setPainter(std::function<void(QPainter&)> painter) { painter_ = std::move(painter); }

 protected:
  void paintClient(QPainter& painter, const QSize& clientSize) override;

 private:
  std::function<void(QPainter&)> painter_;
};

}  // namespace kelvor::setpoints
