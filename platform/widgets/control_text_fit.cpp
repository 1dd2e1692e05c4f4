/*
 * Checks whether a control's text fits its rectangle and, if not, wraps it or shrinks its font
 * until it does. FitControlText measures again with ControlTextFits after each change. The
 * control's original font and wrapping are kept as properties on the widget itself, so repeated
 * calls start from the same state instead of shrinking further each time.
 */
#include "platform/widgets/control_text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "platform/widgets/panel_text.h"

namespace kelvor::platform {
namespace {

// Set at the first fit and not refreshed afterwards: a font given to the control later is replaced
// by the stored one at the next fit.
constexpr char kOwnFont[] = "kelvorOwnFont";
constexpr char kOwnWrap[] = "kelvorOwnWrap";

// The width a control takes besides its text.
int ControlFrame(const QWidget& w) {
  if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w)) {
    return w.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
           w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  }
  if (qobject_cast<const QPushButton*>(&w)) return 4;
  if (qobject_cast<const QGroupBox*>(&w)) return 12;
  return 0;
}

bool HasDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// A label showing a picture counts as having no text, so FitControlText leaves it alone, as it
// does line edits and lists.
QString ControlText(const QWidget& w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
  if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    return l->pixmap().isNull() ? l->text() : QString();
  }
  return QString();
}

bool ControlTextFits(const QWidget& w) {
  const QString text = ControlText(w);
  const QFontMetrics metrics(w.font());
  const auto* label = qobject_cast<const QLabel*>(&w);
  // A wrapping label is judged by the height of its broken lines, anything else by its widest
  // line.
  if (label && label->wordWrap()) {
    const QRect room = label->contentsRect();
    return metrics.boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
  }
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    // '&' marks a shortcut key and is not drawn, so it is not measured. A push button 80 pixels
    // wide holds 76 pixels of text, since its frame takes 4.
    widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
  }
  return widest + ControlFrame(w) <= w.width();
}

void FitControlText(QWidget& w) {
  const QString text = ControlText(w);
  if (text.trimmed().isEmpty()) return;
  if (!w.property(kOwnFont).isValid()) {
    w.setProperty(kOwnFont, w.font());
    if (const auto* l = qobject_cast<QLabel*>(&w)) w.setProperty(kOwnWrap, l->wordWrap());
  }
  const QFont own = w.property(kOwnFont).value<QFont>();
  // Back to the original look first, so a shorter text regains its full size.
  w.setFont(own);
  auto* label = qobject_cast<QLabel*>(&w);
  if (label) label->setWordWrap(w.property(kOwnWrap).toBool());
  if (ControlTextFits(w)) return;
  // Wrapping is tried only where two lines fit at full size. If that is not enough, it stays on
  // while the font shrinks.
  if (label && !label->wordWrap() &&
      label->contentsRect().height() >= 2 * QFontMetrics(own).height()) {
    label->setWordWrap(true);
    if (ControlTextFits(w)) return;
  }
  const int size = QFontInfo(own).pixelSize();
  const int smallest = HasDigit(text) ? 4 : SmallestWordsHeight(size);
  // The dialog face "System" comes in one size only: smaller sizes are taken in the device's
  // default face.
  const bool scalable = QFontDatabase::isSmoothlyScalable(QFontInfo(own).family());
  // A scalable face has already failed at its own size and starts one pixel lower; otherwise the
  // face changes, so the same size is worth trying. From 13 pixels that means 12 or 13. If nothing
  // fits, the last font tried stays.
  for (int pixels = scalable ? size - 1 : size; pixels >= smallest; --pixels) {
    QFont f = own;
    if (scalable) {
      f.setPixelSize(pixels);
    } else {
      f = PanelFont(FontFace::kDeviceDefault, pixels, own.weight());
    }
    w.setFont(f);
    if (ControlTextFits(w)) return;
  }
}

}  // namespace kelvor::platform
