#pragma once
// An owner-drawn touch button of a status window: it draws what its owner hands it and sends
// its command on a click. Its paint draws only; it never repaints itself or its window.

#include <QAbstractButton>
#include <functional>

namespace kelvor::main_screen {

class ReadingButton : public QAbstractButton {
  Q_OBJECT
 public:
  using Draw = std::function<void(QPainter&, const QSize&)>;
  ReadingButton(QWidget* parent, int commandId, const QString& name, const QRect& place, Draw draw);
  int commandId() const { return commandId_; }

 signals:
  void command(int commandId);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int commandId_;
  Draw draw_;
};

}  // namespace kelvor::main_screen
