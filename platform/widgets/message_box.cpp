/*
 * Asks the user a question in a modal PanelBox and translates the pressed button into a BoxAnswer.
 * While a MessageBoxScript exists, gScript points to it and ShowMessageBox records the box and
 * returns at once with a scripted answer, without building a widget.
 */
#include "platform/widgets/message_box.h"

#include "platform/widgets/panel_box.h"

namespace kelvor::platform {
namespace {

// One slot, not owned: the script constructed last receives the boxes, and destroying a script
// empties the slot.
MessageBoxScript* gScript = nullptr;

// The default covers kOk and kOkCancel, which both start with OK.
BoxAnswer FirstButton(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::kYesNo:
    case BoxButtons::kYesNoCancel:
      return BoxAnswer::kYes;
    case BoxButtons::kRetryCancel:
      return BoxAnswer::kRetry;
    default:
      return BoxAnswer::kOk;
  }
}

}  // namespace

MessageBoxScript::MessageBoxScript() {
  gScript = this;
}
MessageBoxScript::~MessageBoxScript() {
  gScript = nullptr;
}

BoxAnswer ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                         BoxButtons buttons, BoxIcon icon) {
  if (gScript) {
    gScript->shown_.push_back({text, caption, buttons, icon});
    // Answers are used up in order and not checked against the box's buttons. With only kNo
    // queued, a first kYesNo box returns kNo and a second one kYes.
    if (gScript->answers_.empty()) return FirstButton(buttons);
    const BoxAnswer a = gScript->answers_.front();
    gScript->answers_.pop_front();
    return a;
  }
  PanelBox box(parent, text, caption);
  switch (icon) {
    case BoxIcon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case BoxIcon::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case BoxIcon::kExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case BoxIcon::kError:
      box.setIcon(QMessageBox::Critical);
      break;
    case BoxIcon::kNone:
      break;
  }
  switch (buttons) {
    case BoxButtons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case BoxButtons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case BoxButtons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case BoxButtons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case BoxButtons::kRetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
  }
  // exec blocks in its own event loop until the box closes, then returns the standard button's
  // value. OK has no case of its own and comes back through the default.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return BoxAnswer::kYes;
    case QMessageBox::No:
      return BoxAnswer::kNo;
    case QMessageBox::Retry:
      return BoxAnswer::kRetry;
    case QMessageBox::Cancel:
      return BoxAnswer::kCancel;
    default:
      return BoxAnswer::kOk;
  }
}

}  // namespace kelvor::platform
