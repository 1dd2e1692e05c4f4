/*
 * Turns a dialog template into a frameless modal dialog with one child widget per table row, each
 * tagged with its id so that later calls can find it again. A button click runs through the
 * virtual onCommand and leaves as the commandSent signal. Numbered texts are resolved in
 * showNumberedTexts, at construction and on a language change, and reach the widgets through
 * setControlText. Showing and hiding keep a process-wide list of open dialogs, which OpenDialog
 * searches by resource number.
 */
#include "platform/widgets/ce_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <vector>

#include "platform/widgets/ce_drawing.h"
#include "platform/widgets/control_text_fit.h"

namespace kelvor::platform {
namespace {

// Dialogs in the order they were shown, the latest at the back. The pointers own nothing, so a
// dialog has to take itself out before it dies.
std::vector<CeDialog*>& OpenDialogs() {
  static std::vector<CeDialog*> open;
  return open;
}

// Template positions start below the caption bar, hence the added height. Integer division drops
// fractions: x 10, y 8, cx 50, cy 14 becomes x 17, y 18 + 14 = 32, width 87, height 24.
QRect ControlRect(const ControlTemplate& c) {
  return QRect(DialogUnitsToPixelsX(c.x), CeDialog::kCaptionHeight + DialogUnitsToPixelsY(c.y),
               DialogUnitsToPixelsX(c.cx), DialogUnitsToPixelsY(c.cy));
}

}  // namespace

CeDialog::CeDialog(const DialogTemplate& t, QWidget* owner, TextSource texts)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      resource_(t.resource),
      caption_(QString::fromUtf8(t.caption)),
      owner_(owner),
      texts_(std::move(texts)),
      captionNumber_(t.captionNumber) {
  setObjectName(QString("DIALOG_%1").arg(t.resource));
  setModal(true);
  setFixedSize(DialogUnitsToPixelsX(t.cx), kCaptionHeight + DialogUnitsToPixelsY(t.cy));
  QFont f(QString::fromUtf8(t.fontFace ? t.fontFace : "System"));
  // A missing face or a size of zero or less falls back to "System" and 8 points.
  f.setPointSize(t.fontPoints > 0 ? t.fontPoints : 8);
  setFont(f);
  for (const ControlTemplate& c : t.controls) {
    // Each ControlKind needs a case that sets w, because w is used after the switch without a null
    // check. The dialog is the parent and deletes the widgets.
    QWidget* w = nullptr;
    const QString text = QString::fromUtf8(c.text ? c.text : "");
    switch (c.kind) {
      case ControlKind::kPushButton:
      case ControlKind::kOwnerDrawButton: {
        auto* b = new QPushButton(text, this);
        b->setFocusPolicy(Qt::NoFocus);
        // The id is captured by value since c refers to the template's table, which need not
        // outlive the constructor.
        connect(b, &QPushButton::clicked, this, [this, id = c.id] { onCommand(id); });
        w = b;
        break;
      }
      case ControlKind::kStaticText:
        w = new QLabel(text, this);
        break;
      case ControlKind::kCentredText: {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
      }
      case ControlKind::kStaticImage:
        w = new QLabel(this);
        break;
      case ControlKind::kReadOnlyEdit: {
        auto* e = new QLineEdit(text, this);
        e->setReadOnly(true);
        w = e;
        break;
      }
      case ControlKind::kListBox:
        w = new QListWidget(this);
        break;
      case ControlKind::kListView: {
        // The rows come from the dialog's model, which reads only those it shows.
        auto* list = new QTreeView(this);
        list->setRootIsDecorated(false);
        list->setItemsExpandable(false);
        list->setUniformRowHeights(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setFocusPolicy(Qt::NoFocus);
        w = list;
        break;
      }
      case ControlKind::kGroupBox:
        w = new QGroupBox(text, this);
        break;
      case ControlKind::kRadioButton:
        w = new QRadioButton(text, this);
        break;
      case ControlKind::kCheckBox:
        w = new QCheckBox(text, this);
        break;
      case ControlKind::kProgressBar:
        w = new QProgressBar(this);
        break;
    }
    w->setObjectName(QString::number(c.id));
    w->setProperty("controlId", c.id);
    w->setGeometry(ControlRect(c));
    // A group box listed after the controls it surrounds would otherwise be stacked on top of them
    // and take their clicks.
    if (c.kind == ControlKind::kGroupBox) w->lower();
    if (c.textNumber != kNoText) numberedTexts_.push_back({c.id, c.textNumber});
  }
  // Runs last because setControlText looks the controls up by id. Nothing is fitted yet, as the
  // dialog is not visible; showEvent does that.
  showNumberedTexts();
}

// A dialog destroyed while shown leaves the list of open dialogs too.
CeDialog::~CeDialog() {
  // Needed besides hideEvent: once this destructor has run, a hide from the base class no longer
  // reaches the override here. Does nothing if the dialog is already off the list.
  std::erase(OpenDialogs(), this);
}

// Searches direct children only, so the inner widgets of a list or tree are passed over. The first
// match wins, and an unknown id gives null.
QWidget* CeDialog::control(int id) const {
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->property("controlId").toInt() == id) return w;
  }
  return nullptr;
}

// The widget's type decides which setter applies; QAbstractButton covers push, radio and check
// buttons. An unknown id gives null, which fails each cast, so the call has no effect.
void CeDialog::setControlText(int id, const QString& text) {
  QWidget* w = control(id);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(text);
  }
  // While hidden, fitting is left to showEvent, which goes over all the controls.
  if (w && isVisible()) FitControlText(*w);
}

void CeDialog::setControlImage(int id, const QImage& image) {
  if (auto* l = qobject_cast<QLabel*>(control(id))) l->setPixmap(QPixmap::fromImage(image));
}

void CeDialog::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update(0, 0, width(), kCaptionHeight);
}

void CeDialog::centreOverOwner(int dx, int dy) {
  // Without an owner the dialog is centred on a 640 x 480 area: a width of 200 gives x = 220, and
  // a dx of -300 would give -80, which becomes 0.
  QRect area(0, 0, 640, 480);
  if (owner_) area = QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
  const int x = std::max(0, area.x() + (area.width() - width()) / 2 + dx);
  const int y = std::max(0, area.y() + (area.height() - height()) / 2 + dy);
  move(x, y);
}

CeDialog* CeDialog::OpenDialog(int resource) {
  for (CeDialog* d : OpenDialogs()) {
    if (d->resource_ == resource) return d;
  }
  return nullptr;
}

void CeDialog::onCommand(int id) {
  emit commandSent(id);
}

void CeDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  DrawCaptionBar(p, QRect(0, 0, width(), kCaptionHeight), caption_);
  p.setPen(Qt::black);
  // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so it
  // is shrunk to keep them inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CeDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showNumberedTexts();
  QDialog::changeEvent(event);
}

void CeDialog::showNumberedTexts() {
  // Without a text source the fixed texts set by the constructor stay.
  if (!texts_) return;
  if (captionNumber_ != kNoText) setCaption(texts_(captionNumber_));
  for (const NumberedText& t : numberedTexts_) setControlText(t.control, texts_(t.number));
}

void CeDialog::showEvent(QShowEvent* event) {
  // A repeated show event for the latest dialog must not list it twice or fit its texts again.
  if (!OpenDialogs().empty() && OpenDialogs().back() == this) return QDialog::showEvent(event);
  OpenDialogs().push_back(this);
  // The dialogs' texts come in every language, and their controls were measured for English.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) FitControlText(*w);
  QDialog::showEvent(event);
}

void CeDialog::hideEvent(QHideEvent* event) {
  std::erase(OpenDialogs(), this);
  QDialog::hideEvent(event);
}

}  // namespace kelvor::platform
