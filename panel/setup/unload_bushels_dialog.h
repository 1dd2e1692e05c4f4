#pragma once

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::setup {

inline constexpr int kBphMultiplierBox = 1146;
inline constexpr int kTotalBushelsBox = 1147;
inline constexpr int kBphIncrease = 1171;
inline constexpr int kBphDecrease = 1172;
inline constexpr int kUnloadBushelsAccept = 1173;
inline constexpr int kClearTotalBushels = 1174;
inline constexpr int kUnloadBushelsHelp = 1175;

inline constexpr int kLowestBphMultiplier = 50;    // percent
inline constexpr int kHighestBphMultiplier = 150;  // percent

// The bushels-per-hour multiplier (a percentage of the dryer's capacity figure) and the zeroing
// of the total bushels counter.
class UnloadBushelsDialog : public platform::CeDialog {
 public:
  UnloadBushelsDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

  // The total follows the dryer while the dialog is open (the status decoder repaints it).
  void Refresh();
  // The status decoding asked for this dialog: it shows the dryer's values again.
  void statusChanged() override { Refresh(); }

 protected:
  void onCommand(int id) override;

 private:
  void ShowMultiplier();
  void AskClearTotal();

  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  int multiplier_;
};

}  // namespace kelvor::setup
