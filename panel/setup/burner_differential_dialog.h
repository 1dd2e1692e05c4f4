#pragma once

#include <array>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::setup {

inline constexpr int kBurnerDifferentialAccept = 1108;
inline constexpr int kBurnerDifferentialHelp = 1094;
// PLENUM #1 to #6, and the "+/- 1" to "+/- 5 DEGREES" step buttons.
inline constexpr std::array<int, 6> kPlenumButtons{1092, 1090, 1088, 1105, 1104, 1103};
inline constexpr std::array<int, 5> kDifferentialStepButtons{1102, 1101, 1100, 1099, 1098};

// The band in whole deg F around each plenum's setpoint within which the burner switches.
class BurnerDifferentialDialog : public platform::CeDialog {
 public:
  BurnerDifferentialDialog(QWidget* owner, link::LinkShared& shared,
                           language::LanguageTexts& texts);

  int differential(size_t plenum) const { return differentials_[plenum]; }  // #1 is 0
  size_t selectedPlenum() const { return selected_; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  std::array<int, 6> differentials_{};
  size_t selected_ = 0;
};

}  // namespace kelvor::setup
