#pragma once

#include <array>

#include "platform/widgets/ce_dialog.h"

class QRadioButton;

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::logging {
struct PanelSettings;
}
namespace kelvor::platform {
class RegistryKey;
}

namespace kelvor::logs {

inline constexpr int kGraphSetupHourButtons[4] = {1001, 1002, 1003, 1004};  // 1, 2, 4, 8 hours
inline constexpr int kGraphSetupAccept = 1009;
inline constexpr unsigned kTextGraphSetupTitle = 453;
inline constexpr unsigned kTextGraphScaleFirst = 454;  // 454 to 457: 1, 2, 4, 8 hours
inline constexpr unsigned kTextAcceptExit = 4;

// "GRAPH SETUP": how many hours one screen of the graph spans. ACCEPT/EXIT stores the marked
// scale and repaints the graph.
class GraphSetupDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  GraphSetupDialog(QWidget* owner, language::LanguageTexts& texts, logging::PanelSettings& settings,
                   const platform::RegistryKey& settingsKey);

  // The scale whose indicator is marked (-1: none).
  int markedScale() const;

 protected:
  void onCommand(int id) override;

 private:
  void Mark(int scale);

  logging::PanelSettings& settings_;
  const platform::RegistryKey& settingsKey_;
  QWidget* owner_;
  std::array<QRadioButton*, 4> indicators_{};
};

}  // namespace kelvor::logs
