#pragma once

#include "panel/model/rules/set_time_values.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::platform {
class Clock;
}

namespace kelvor::setup {

inline constexpr int kSetTimeAccept = 1008;
inline constexpr int kSetTimeCancel = 1009;
// UP and DOWN of each value, and AM and PM.
inline constexpr int kMonthUp = 1056, kMonthDown = 1055;
inline constexpr int kDayUp = 1058, kDayDown = 1057;
inline constexpr int kYearUp = 1060, kYearDown = 1059;
inline constexpr int kWeekdayUp = 1062, kWeekdayDown = 1061;
inline constexpr int kHourUp = 1210, kHourDown = 1211;
inline constexpr int kMinuteUp = 1046, kMinuteDown = 1045;
inline constexpr int kAmButton = 1048, kPmButton = 1047;
// The value boxes.
inline constexpr int kMonthBox = 1146, kDayBox = 1147, kYearBox = 1148, kWeekdayBox = 1149,
                     kHourBox = 1150, kMinuteBox = 1151, kAmPmBox = 1152;

// Sets the panel's local date and time, which the 1 s tick passes on to the dryer.
class SetTimeDialog : public platform::CeDialog {
 public:
  SetTimeDialog(QWidget* owner, language::LanguageTexts& texts, platform::Clock& clock);

  const rules::TimeDialogValues& values() const { return values_; }

 protected:
  void onCommand(int id) override;

 private:
  void ShowValues();
  void Accept();

  language::LanguageTexts& texts_;
  platform::Clock& clock_;
  rules::TimeDialogValues values_;
};

}  // namespace kelvor::setup
