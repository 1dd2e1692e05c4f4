#pragma once
// A window of a registered window class: a child widget whose objectName is its class name,
// placed in screen pixels (caption bar included), with the caption, edges and background that
// its class and styles give it. Subclasses draw their client area; Qt's backing store is the
// off-screen bitmap, so a paint never flickers and erasing the background does nothing.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace kelvor::platform {

struct WindowStyle {
  bool captionBar = true;
  QColor background = Qt::black;
  bool topmost = false;  // full-screen windows stay above the main screen while shown
  // The raised window edge. The captionless status windows of the main screen have none: their
  // client area is the whole window, the size their drawings are laid out in.
  bool edge = true;
};

class CeWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCaptionHeight = 18;
  static constexpr int kEdge = 2;

  CeWindow(QWidget* parent, const QString& className, const QString& caption, const QRect& place,
           const WindowStyle& style);

  QString className() const { return objectName(); }
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool hasCaptionBar() const { return style_.captionBar; }
  QColor background() const { return style_.background; }

  // The client area in window coordinates (below the caption bar, inside the edges).
  QRect clientRect() const;

  // Draws the whole window into an image, as the screen would show it (tests and screenshots).
  QImage Snapshot();

 protected:
  // Draws the client area; the painter's origin is the client's top left, already filled with
  // the background and clipped to the client and to the part of it being repainted.
  virtual void paintClient(QPainter& painter, const QSize& clientSize);
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  WindowStyle style_;
};

}  // namespace kelvor::platform
