#include "platform/widgets/panel_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/ce_drawing.h"

namespace kelvor::platform {
namespace {

constexpr int kFrame = 1;
// Room the box keeps around its text on the screen: frame, caption, icon, button row, margins.
constexpr int kAroundTextX = 110;
constexpr int kAroundTextY = 110;

QRect ScreenArea(const QWidget* w) {
  const QScreen* screen = w->screen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

}  // namespace

PanelBox::PanelBox(QWidget* parent, const QString& text, const QString& caption)
    : QMessageBox(parent), view_(new QTextEdit(this)) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(caption);
  setContentsMargins(kFrame, CeDialog::kCaptionHeight + kFrame, kFrame, kFrame);
  // The box's own label gives way to a text view that can scroll.
  view_->setObjectName("box_text");
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::NoTextInteraction);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->setLineWrapMode(QTextEdit::WidgetWidth);
  view_->viewport()->setAutoFillBackground(false);
  view_->setStyleSheet("QTextEdit { background: transparent; }");
  view_->document()->setDocumentMargin(0);
  view_->setPlainText(text);
  // The measure leaves no room to spare: a last word must not fall onto a line of its own.
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view_->viewport()->installEventFilter(this);
  FitTextView();
  PlaceTextView();
}

// QMessageBox lays itself out anew when its icon changes; the text view takes the cell of the
// hidden label each time.
void PanelBox::PlaceTextView() {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  auto* label = findChild<QLabel*>("qt_msgbox_label");
  if (!grid || grid->indexOf(view_) >= 0) return;
  int row = 0, column = 1, rows = 1, columns = 1;
  if (label && grid->indexOf(label) >= 0) {
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->hide();
  }
  grid->addWidget(view_, row, column, rows, columns);
}

void PanelBox::FitTextView() {
  const QRect screen = ScreenArea(this);
  const QFontMetrics metrics(view_->font());
  view_->setTabStopDistance(8 * metrics.horizontalAdvance(QLatin1Char('x')));
  // Measured on a copy: the view lays its own document out at whatever width it has now.
  QTextDocument measure;
  measure.setDocumentMargin(0);
  measure.setDefaultFont(view_->font());
  QTextOption option = measure.defaultTextOption();
  option.setTabStopDistance(view_->tabStopDistance());
  measure.setDefaultTextOption(option);
  measure.setPlainText(view_->toPlainText());
  const int widest = std::min(kMaxTextWidth, screen.width() - kAroundTextX);
  int width = std::min(static_cast<int>(std::ceil(measure.idealWidth())) + 2, widest);
  measure.setTextWidth(width);
  int height = static_cast<int>(std::ceil(measure.size().height()));
  const int tallest = std::min(kMaxTextHeight, screen.height() - kAroundTextY);
  if (height > tallest) {
    // The scroll bar takes its room from the text, not from the screen.
    const int bar = view_->verticalScrollBar()->sizeHint().width();
    width = std::min(width + bar, widest);
    height = tallest;
  }
  view_->setFixedSize(width, std::max(height, metrics.height()));
}

void PanelBox::CentreOverParent() {
  const QRect screen = ScreenArea(this);
  QRect over = screen;
  if (const QWidget* p = parentWidget()) over = QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  const int x = over.x() + (over.width() - width()) / 2;
  const int y = over.y() + (over.height() - height()) / 2;
  move(std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - width())),
       std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height())));
}

void PanelBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  DrawCaptionBar(p, QRect(0, 0, width(), CeDialog::kCaptionHeight), windowTitle());
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PanelBox::showEvent(QShowEvent* event) {
  PlaceTextView();
  QMessageBox::showEvent(event);
  // QMessageBox sizes itself for a title in a window manager's font; the caption bar here is
  // drawn in its own, and the whole caption is to be read.
  const int captionWidth = std::min(CaptionBarWidth(windowTitle()), ScreenArea(this).width());
  if (width() < captionWidth) setFixedWidth(captionWidth);
  CentreOverParent();
}

// A finger drags the text: the text follows it, as far as there is more to show.
bool PanelBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_->viewport()) return QMessageBox::eventFilter(watched, event);
  QScrollBar* bar = view_->verticalScrollBar();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      dragStartY_ = static_cast<QMouseEvent*>(event)->position().toPoint().y();
      dragStartValue_ = bar->value();
      return true;
    case QEvent::MouseMove:
      if (dragStartY_ >= 0) {
        const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
        bar->setValue(dragStartValue_ - (y - dragStartY_));
      }
      return true;
    case QEvent::MouseButtonRelease:
      dragStartY_ = -1;
      return true;
    default:
      return QMessageBox::eventFilter(watched, event);
  }
}

}  // namespace kelvor::platform
