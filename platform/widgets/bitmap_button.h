#pragma once
// An owner-drawn button that shows one picture, copied 1:1 from the picture's top left into the
// button's rectangle. Optional pressed and disabled pictures; without a picture it draws nothing
// but its face colour. Where the picture is smaller than the button, the surround colour shows
// (the face colour unless the window behind asks for its own). A press sends its command id.

#include <QAbstractButton>
#include <QColor>
#include <QImage>

namespace kelvor::platform {

class BitmapButton : public QAbstractButton {
  Q_OBJECT
 public:
  BitmapButton(QWidget* parent, int commandId, const QString& text, const QRect& place);

  int commandId() const { return commandId_; }
  void setPicture(const QImage& picture);
  void setPressedPicture(const QImage& picture);
  void setDisabledPicture(const QImage& picture);
  // Draws the disabled picture while set (the button ignores presses too).
  void setShowDisabled(bool disabled);
  void setSurround(const QColor& colour);
  const QImage& picture() const { return picture_; }

 signals:
  void command(int commandId);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int commandId_;
  QImage picture_, pressed_, disabled_;
  bool showDisabled_ = false;
  QColor surround_{192, 192, 192};
};

}  // namespace kelvor::platform
