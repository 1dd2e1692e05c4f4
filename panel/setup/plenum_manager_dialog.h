#pragma once

#include <cstdint>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::setup {

inline constexpr int kPlenumManagerOnOff = 1304;
inline constexpr int kPlenumManagerOnMark = 1305, kPlenumManagerOffMark = 1306;
inline constexpr int kStepTimeIncrease = 1307, kStepTimeDecrease = 1045;
inline constexpr int kStepSizeIncrease = 1308, kStepSizeDecrease = 1046;
inline constexpr int kStepTimeBox = 1146, kStepSizeBox = 1147;
inline constexpr int kPlenumManagerAccept = 1008;
inline constexpr int kPlenumManagerCancel = 1010;
inline constexpr int kPlenumManagerHelp = 1011;

// The plenum temperature manager: on or off, the time between its steps and their size, all in
// one byte of the dryer (bit 7 on, bits 3-5 time, bits 0-2 size; bit 6 is not ours).
class PlenumManagerDialog : public platform::CeDialog {
 public:
  PlenumManagerDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

  uint8_t value() const { return value_; }

 protected:
  void onCommand(int id) override;

 private:
  void ShowValue();

  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  uint8_t value_;
};

}  // namespace kelvor::setup
