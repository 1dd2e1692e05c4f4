#pragma once
// Message boxes. Every box of every program goes through ShowMessageBox, so a test can script
// the answers and read what was asked instead of clicking.

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace kelvor::platform {

enum class BoxButtons { kOk, kOkCancel, kYesNo, kYesNoCancel, kRetryCancel };
enum class BoxIcon { kNone, kInformation, kQuestion, kExclamation, kError };
enum class BoxAnswer { kOk, kCancel, kYes, kNo, kRetry };

BoxAnswer ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                         BoxButtons buttons, BoxIcon icon = BoxIcon::kNone);

struct ShownBox {
  QString text, caption;
  BoxButtons buttons;
  BoxIcon icon;
};

// While a script is installed, boxes are not shown: each takes the next scripted answer (the
// first button of the box when the script has run out) and is recorded.
class MessageBoxScript {
 public:
  MessageBoxScript();
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript&) = delete;
  MessageBoxScript& operator=(const MessageBoxScript&) = delete;

  void Answer(BoxAnswer answer) { answers_.push_back(answer); }
  const std::vector<ShownBox>& shown() const { return shown_; }

 private:
  friend BoxAnswer ShowMessageBox(QWidget*, const QString&, const QString&, BoxButtons, BoxIcon);
  std::deque<BoxAnswer> answers_;
  std::vector<ShownBox> shown_;
};

}  // namespace kelvor::platform
