// The floor of a Qt Widgets program with the panel's rhythm: a 640 x 480 window whose 240 x 420
// child (the size of the dryer picture) is redrawn on a 100 ms timer with a bar that moves, and
// a 175 ms and a 1 s timer beside it, as the panel's ticks. scripts/panel-cpu runs it beside
// the panel on the same platform, so that the panel's CPU share and wake-ups can be read
// against what Qt itself costs there. It runs until it is ended.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class MovingBar : public QWidget {
 public:
  using QWidget::QWidget;
  void Step() {
    step_ = (step_ + 1) % 3;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(20 + 60 * step_, 180, 40, 60, Qt::blue);
  }

 private:
  int step_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(640, 480);
  MovingBar bar(&window);
  bar.setGeometry(0, 0, 240, 420);
  QTimer animation;
  QObject::connect(&animation, &QTimer::timeout, &bar, &MovingBar::Step);
  animation.start(100);
  // The panel's other ticks, doing nothing here but waking the program.
  int ticks = 0;
  QTimer blink;
  QObject::connect(&blink, &QTimer::timeout, [&ticks] { ++ticks; });
  blink.start(175);
  QTimer second;
  QObject::connect(&second, &QTimer::timeout, [&ticks] { ++ticks; });
  second.start(1000);
  window.show();
  return app.exec();
}
