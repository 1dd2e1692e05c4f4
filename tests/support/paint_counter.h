#pragma once
// Counts the paints that reach a widget or its children.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kelvor::testing {

class PaintCounter : public QObject {
 public:
  void Watch(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    paints += e->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace kelvor::testing
