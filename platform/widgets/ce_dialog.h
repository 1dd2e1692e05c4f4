#pragma once
// Modal dialogs built from dialog templates: a resource number, a size in dialog units, a
// caption and a table of controls with their ids. Each control carries its id (objectName and
// the "controlId" property), so code and tests find "control 1101 of dialog 179". A control or
// caption may name a text of the program's language by number instead of a fixed text: the
// dialog shows that text when it is made and again whenever the language changes.

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace kelvor::platform {

enum class ControlKind {
  kPushButton,
  kOwnerDrawButton,
  kStaticText,
  kCentredText,
  kStaticImage,
  kReadOnlyEdit,
  kListBox,
  kListView,  // a list of rows in columns with a header (report view), over the dialog's model
  kGroupBox,
  kRadioButton,
  kCheckBox,
  kProgressBar,
};

// The language's text of a number, as the program holds its languages.
using TextSource = std::function<QString(unsigned number)>;
inline constexpr unsigned kNoText = 0;

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;               // dialog units
  unsigned textNumber = kNoText;  // shown instead of `text` when the dialog has a TextSource
};

struct DialogTemplate {
  int resource;
  int cx, cy;  // dialog units
  const char* caption;
  const char* fontFace;
  int fontPoints;
  std::span<const ControlTemplate> controls;
  unsigned captionNumber = kNoText;  // shown instead of `caption` when the dialog has a TextSource
};

// One pair of dialog base units for the whole program (the "System" font of the 640 x 480
// panel): a horizontal dialog unit is a quarter of kBaseX pixels, a vertical one an eighth of
// kBaseY.
inline constexpr int kDialogBaseX = 7;
inline constexpr int kDialogBaseY = 14;
constexpr int DialogUnitsToPixelsX(int units) {
  return units * kDialogBaseX / 4;
}
constexpr int DialogUnitsToPixelsY(int units) {
  return units * kDialogBaseY / 8;
}

class CeDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaptionHeight = 18;

  // Without `texts` the template's fixed texts are shown and its text numbers are ignored.
  CeDialog(const DialogTemplate& dialogTemplate, QWidget* owner, TextSource texts = {});
  ~CeDialog() override;

  int resource() const { return resource_; }
  QWidget* control(int id) const;
  void setControlText(int id, const QString& text);
  void setControlImage(int id, const QImage& image);
  void setCaption(const QString& caption);
  QString caption() const { return caption_; }

  // Centres the dialog over the owner's client area, shifted by dx/dy; a coordinate that would
  // be negative becomes 0.
  void centreOverOwner(int dx = 0, int dy = 0);

  // Sends a control's command, as a click on it would.
  void sendCommand(int id) { onCommand(id); }

  // The status decoding asked this open dialog to show the dryer's values again.
  virtual void statusChanged() { update(); }

  // The dialog that is open at the moment with this resource number, if any.
  static CeDialog* OpenDialog(int resource);

 signals:
  void commandSent(int id);

 protected:
  virtual void onCommand(int id);
  void paintEvent(QPaintEvent* event) override;
  // A QEvent::LanguageChange shows the numbered texts again in the language now current.
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct NumberedText {
    int control;
    unsigned number;
  };
  void showNumberedTexts();

  int resource_;
  QString caption_;
  QWidget* owner_;
  TextSource texts_;
  unsigned captionNumber_;
  std::vector<NumberedText> numberedTexts_;
};

}  // namespace kelvor::platform
