#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::platform {
class Clock;
}

namespace kelvor::service {

inline constexpr int kSoftwareInfoExit = 1244;
inline constexpr int kSoftwareInfoVersionLine = 1245;
inline constexpr int kSoftwareInfoTimeLine = 1246;
inline constexpr int kSoftwareInfoDateLine = 1247;
inline constexpr int kSoftwareInfoTotalMemoryLine = 1248;
inline constexpr int kSoftwareInfoFreeMemoryLine = 1249;
inline constexpr int kSoftwareInfoNameLine = 1250;

// The program's version, the panel's clock and the system's memory figures. The 1 s tick
// renews the clock and memory lines while it is open.
class SoftwareInfoDialog : public platform::CeDialog {
 public:
  SoftwareInfoDialog(QWidget* owner, language::LanguageTexts& texts, const platform::Clock& clock);

  void Refresh();

 protected:
  void onCommand(int id) override;

 private:
  language::LanguageTexts& texts_;
  const platform::Clock& clock_;
};

}  // namespace kelvor::service
