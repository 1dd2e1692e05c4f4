#pragma once

#include "panel/kit/panel_context.h"
#include "panel/model/logging/long_term_copy.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::logs {

inline constexpr int kDataLoggerOn = 1041;
inline constexpr int kDataLoggerOff = 1042;
inline constexpr int kDataLoggerOnIndicator = 1043;
inline constexpr int kDataLoggerOffIndicator = 1044;
inline constexpr int kDataLoggerPercent = 1046;
inline constexpr int kDataLoggerProgress = 1047;
inline constexpr int kDataLoggerDelete = 1048;
inline constexpr int kDataLoggerSend = 1049;
inline constexpr int kDataLoggerExit = 1050;

// "DAY DATA LOGGER SETUP": the dryer's long-term data logger on or off, how full its log is,
// the log deleted or copied to the USB flash drive. The copy runs on a worker thread while the
// dialog shows its progress; the window's ticks go on meanwhile.
class DataLoggerDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  DataLoggerDialog(QWidget* owner, kit::PanelContext context);

  // The dryer's logger state and the fill level, as a paint shows them (the 1 s tick calls it
  // after each long-term record).
  void Refresh();

  bool onMarked() const;
  bool offMarked() const;

 protected:
  void onCommand(int id) override;

 private:
  void Mark(bool on);
  void DeleteLog();
  void SendToUsb();
  logging::UsbCopy RunCopy();
  void SetButtonsEnabled(bool enabled);

  kit::PanelContext context_;
};

}  // namespace kelvor::logs
