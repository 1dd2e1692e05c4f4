/*
 * Finds texts that cannot be read in full, in two ways. While a TextCapture is installed it
 * collects the texts and pictures reported as drawn, and Take() compares them by surface and ink,
 * then empties the lists for the next drawing. ControlFindings() instead measures the widgets of a
 * dialog: list cells against their columns, words against the width of a text box, other controls
 * against their own rectangles. Both return TextFinding records and add to the caller's `checked`
 * count, so one counter can run through many drawings.
 */
#include "tools/panel-shot/text_check.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/control_text_fit.h"

namespace kelvor::shot {
namespace {

using platform::DrawnPicture;
using platform::DrawnText;

// Tells a repaint from a second drawing: the same text at another place or on another surface is
// kept as its own entry.
bool SameDrawing(const DrawnText& a, const DrawnText& b) {
  return a.surface == b.surface && a.text == b.text && a.box == b.box && a.ink == b.ink;
}

// What of the ink can show.
QRectF Shown(const DrawnText& t) {
  return t.ink & QRectF(t.visible);
}

// Smoothed edges of neighbours touch; more than a couple of pixels in common is ink on ink.
bool InkOverInk(const QRectF& a, const QRectF& b) {
  const QRectF common = a & b;
  // Both directions must reach 1.5 pixels: a shared strip of 10 x 1 is let pass, one of 2 x 2
  // counts.
  return common.width() >= 1.5 && common.height() >= 1.5;
}

// The ink of each character that shows; a line's box is too coarse to tell an accent that
// reaches into the line above from one glyph over another.
std::vector<QRectF> Glyphs(const DrawnText& t) {
  std::vector<QRectF> glyphs;
  const QFontMetricsF metrics(t.font);
  const QRectF shown(t.visible);
  for (qsizetype i = 0; i < t.text.size(); ++i) {
    if (t.text[i].isSpace()) continue;
    // The glyph's left edge is the advance of the text before it. The tight rectangle is relative
    // to the baseline start, so it is moved by t.origin as well.
    const double x = metrics.horizontalAdvance(t.text.left(i));
    const QRectF glyph =
        metrics.tightBoundingRect(t.text.mid(i, 1)).translated(t.origin + QPointF(x, 0)) & shown;
    // A glyph wholly outside the visible part has an empty rectangle and cannot overlap anything.
    if (!glyph.isEmpty()) glyphs.push_back(glyph);
  }
  return glyphs;
}

bool GlyphsOverlap(const DrawnText& a, const DrawnText& b) {
  // The whole lines are compared first, which spares measuring single glyphs for the many pairs
  // that lie apart.
  if (!InkOverInk(Shown(a), Shown(b))) return false;
  const std::vector<QRectF> mine = Glyphs(a);
  for (const QRectF& other : Glyphs(b)) {
    for (const QRectF& glyph : mine) {
      if (InkOverInk(glyph, other)) return true;
    }
  }
  return false;
}

// The part of a picture that is not its black or transparent ground.
QRect PictureInk(const QImage& image) {
  // Scanning pixels is slow and the same image meets many texts, so the result is kept by
  // cacheKey() for the life of the program. The table has no lock; use it from one thread.
  static QHash<qint64, QRect> known;
  auto it = known.constFind(image.cacheKey());
  if (it != known.constEnd()) return *it;
  QRect ink;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // The result is one rectangle around the lit pixels, so black pixels between them count as
      // ink too. An entirely black or transparent image gives an empty rectangle.
      if (qAlpha(row[x]) > 0 && (row[x] & 0xFFFFFF) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  known.insert(image.cacheKey(), ink);
  return ink;
}

bool OverPicture(const DrawnText& t, const DrawnPicture& picture) {
  // The ink is in image pixels; it is moved to where the picture was drawn and cut to that place,
  // without scaling.
  const QRectF ink =
      QRectF(PictureInk(picture.image).translated(picture.place.topLeft())) & QRectF(picture.place);
  if (!InkOverInk(Shown(t), ink)) return false;
  for (const QRectF& glyph : Glyphs(t)) {
    if (InkOverInk(glyph, ink)) return true;
  }
  return false;
}

// Looks at left and right only, with half a pixel allowed for smoothing: with a visible part from
// 10 to 110, ink from 9.5 to 110.5 is not cut.
bool CutSideways(const DrawnText& t) {
  return t.ink.left() < t.visible.left() - 0.5 ||
         t.ink.right() > t.visible.left() + t.visible.width() + 0.5;
}

std::string Describe(const QRectF& r) {
  return QString("%1,%2 %3x%4")
      .arg(r.left(), 0, 'f', 1)
      .arg(r.top(), 0, 'f', 1)
      .arg(r.width(), 0, 'f', 1)
      .arg(r.height(), 0, 'f', 1)
      .toStdString();
}

std::string Describe(const DrawnText& t) {
  return "(box " + Describe(QRectF(t.box)) + ", visible " + Describe(QRectF(t.visible)) + ", ink " +
         Describe(t.ink) + ", height " + std::to_string(t.drawnHeight) + " of " +
         std::to_string(t.askedHeight) + ")";
}

TextFinding Finding(TextFault fault, const std::string& where, const QString& text,
                    const QString& other = QString(), std::string detail = {}) {
  return {fault, where, text, other, std::move(detail)};
}

bool HasDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

const char* FaultName(TextFault fault) {
  switch (fault) {
    case TextFault::kLostDigit:
      return "digit lost";
    case TextFault::kClipped:
      return "clipped";
    case TextFault::kOverText:
      return "over a text";
    case TextFault::kOverPicture:
      return "over a picture";
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn when a
  // new fault has no name here.
  return "?";
}

// Keeps the recorder it replaces, which the destructor puts back. Nested captures must therefore
// end in reverse order.
TextCapture::TextCapture() : earlier_(platform::SetTextRecorder(this)) {}

TextCapture::~TextCapture() {
  platform::SetTextRecorder(earlier_);
}

void TextCapture::Text(const DrawnText& text) {
  for (const DrawnText& t : texts_) {
    if (SameDrawing(t, text)) return;
  }
  texts_.push_back(text);
}

void TextCapture::Picture(const DrawnPicture& picture) {
  pictures_.push_back(picture);
}

// Leaves smaller_ alone, as it counts texts already looked at.
void TextCapture::Forget() {
  texts_.clear();
  pictures_.clear();
}

std::vector<TextFinding> TextCapture::Take(const std::string& where, int& checked) {
  std::vector<TextFinding> found;
  for (size_t i = 0; i < texts_.size(); ++i) {
    const DrawnText& t = texts_[i];
    ++checked;
    smaller_ += t.drawnHeight < t.askedHeight;
    if (t.clipped()) {
      // A digit counts as lost only if the text is cut at a side. "125" trimmed at the top is
      // reported as clipped.
      const bool lost = t.hasDigit() && CutSideways(t);
      found.push_back(Finding(lost ? TextFault::kLostDigit : TextFault::kClipped, where, t.text, {},
                              Describe(t)));
    }
    // Starting at i + 1 compares each pair once. The later text was drawn on top, so it is the one
    // reported, with the earlier as `other`.
    for (size_t j = i + 1; j < texts_.size(); ++j) {
      const DrawnText& u = texts_[j];
      // Positions on different surfaces cannot be compared, so the surface is tested first.
      if (u.surface == t.surface && GlyphsOverlap(t, u)) {
        found.push_back(Finding(TextFault::kOverText, where, u.text, t.text, Describe(u)));
      }
    }
    for (const DrawnPicture& picture : pictures_) {
      if (picture.surface == t.surface && OverPicture(t, picture)) {
        found.push_back(Finding(TextFault::kOverPicture, where, t.text, picture.name));
      }
    }
  }
  texts_.clear();
  pictures_.clear();
  return found;
}

namespace {

// The cells of a list: the view shortens a text wider than its column with an ellipsis.
void CellFindings(const QTreeView& view, const std::string& where, int& checked,
                  std::vector<TextFinding>& found) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  const QFontMetrics metrics(view.font());
  // Qt's item views keep this margin on both sides of a cell's text. With a margin of 3, a column
  // of 100 pixels leaves 94 for the text.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      if (view.isColumnHidden(column)) continue;
      const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      ++checked;
      const int room = view.columnWidth(column) - 2 * margin;
      if (metrics.horizontalAdvance(text) > room) {
        found.push_back(
            Finding(HasDigit(text) ? TextFault::kLostDigit : TextFault::kClipped, where, text, {},
                    "(row " + std::to_string(row) + ", column " + std::to_string(column) + ", " +
                        std::to_string(metrics.horizontalAdvance(text)) + " of " +
                        std::to_string(room) + " px)"));
      }
    }
  }
}

// A box's text wraps at its width and scrolls, so it is read whole as long as no word is wider
// than a line and broken across two.
void WordFindings(const QTextEdit& view, const std::string& where, int& checked,
                  std::vector<TextFinding>& found) {
  // The box counts as one checked text, though several of its words may be reported.
  const QString text = view.toPlainText();
  if (text.trimmed().isEmpty()) return;
  ++checked;
  const QFontMetrics metrics(view.font());
  // The viewport leaves out the frame and a visible scroll bar, so it is narrower than the widget.
  const int room = view.viewport()->width();
  for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    if (metrics.horizontalAdvance(word) > room) {
      found.push_back(
          Finding(HasDigit(word) ? TextFault::kLostDigit : TextFault::kClipped, where, word, {},
                  "(broken across lines, " + std::to_string(metrics.horizontalAdvance(word)) +
                      " of " + std::to_string(room) + " px)"));
    }
  }
}

}  // namespace

std::vector<TextFinding> ControlFindings(const QWidget& dialog, const std::string& where,
                                         int& checked) {
  std::vector<TextFinding> found;
  // isVisibleTo() asks whether the view would show if the dialog did, so a dialog that is not on
  // screen can be checked as well.
  for (const QTreeView* view : dialog.findChildren<QTreeView*>()) {
    if (view->isVisibleTo(&dialog)) CellFindings(*view, where, checked, found);
  }
  for (const QTextEdit* view : dialog.findChildren<QTextEdit*>()) {
    if (view->isVisibleTo(&dialog)) WordFindings(*view, where, checked, found);
  }
  // This pass visits every descendant, the list and text views too; a widget for which
  // ControlText() gives a blank text is skipped and not counted.
  for (const QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&dialog)) continue;
    const QString text = platform::ControlText(*w);
    if (text.trimmed().isEmpty()) continue;
    ++checked;
    if (!platform::ControlTextFits(*w)) {
      // The fit test does not say which side is cut, so a digit anywhere in the text is enough for
      // the graver fault.
      found.push_back(Finding(HasDigit(text) ? TextFault::kLostDigit : TextFault::kClipped, where,
                              text, {},
                              "(control " + w->objectName().toStdString() + ", " +
                                  Describe(QRectF(w->geometry())) + ")"));
    }
  }
  return found;
}

}  // namespace kelvor::shot
