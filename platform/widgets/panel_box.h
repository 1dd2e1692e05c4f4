#pragma once
// The message box as the panel draws it. The panel has no window manager to give a box its
// title bar and border, so the box draws them itself, the same caption bar and frame as the
// panel's dialogs, and places itself over the window it belongs to. Its text wraps at the box's
// width and is at most as high as leaves the screen's rest visible; more scrolls by dragging.

#include <QMessageBox>

class QTextEdit;

namespace kelvor::platform {

class PanelBox : public QMessageBox {
  Q_OBJECT
 public:
  // The text's widest line and tallest block on a 640 x 480 screen, before the screen's own size
  // limits them.
  static constexpr int kMaxTextWidth = 540;
  static constexpr int kMaxTextHeight = 300;

  PanelBox(QWidget* parent, const QString& text, const QString& caption);

  QString caption() const { return windowTitle(); }
  QTextEdit* textView() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitTextView();
  void PlaceTextView();
  void CentreOverParent();

  QTextEdit* view_;
  int dragStartY_ = -1;
  int dragStartValue_ = 0;
};

}  // namespace kelvor::platform
