#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::logging {
class ShortTermLog;
}
namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::logs {

inline constexpr int kClearTableYes = 1031;
inline constexpr int kClearTableNo = 1032;
inline constexpr int kClearTableCancel = 1033;

// "Clear all rows of the status chart?": Yes deletes the short-term log and repaints the chart.
class ClearTableDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  ClearTableDialog(QWidget* owner, language::LanguageTexts& texts, logging::ShortTermLog& log);

 protected:
  void onCommand(int id) override;

 private:
  logging::ShortTermLog& log_;
  QWidget* owner_;
};

}  // namespace kelvor::logs
