#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::service {

inline constexpr int kMinimumOutputUp = 1215, kMinimumOutputDown = 1216;
inline constexpr int kMaximumOutputUp = 1045, kMaximumOutputDown = 1046;
inline constexpr int kMinimumPercentBox = 1146, kMaximumPercentBox = 1147;
inline constexpr int kMinimumVoltsBox = 1148, kMaximumVoltsBox = 1149;
inline constexpr int kMeterRollOutputDefault = 1217;
inline constexpr int kMeterRollOutputAccept = 1219;
inline constexpr int kMeterRollOutputCancel = 1220;

// The metering roll drive's minimum and maximum output (0-255 for 0-10 V). Each step is sent at
// once, with the output test that lets the technician measure it; leaving ends the test.
class MeterRollOutputDialog : public platform::CeDialog {
 public:
  MeterRollOutputDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

 protected:
  void onCommand(int id) override;

 private:
  void ShowOutputs();
  void SendTest(uint8_t test);
  void SendMinimum();
  void SendMaximum();

  link::LinkShared& shared_;
  int minimum_;
  int maximum_;
};

}  // namespace kelvor::service
