#pragma once
// The question the 1 s tick's data log steps leave to the window thread: the long-term log is
// more than 70 % full. Asked once the tick has returned (the ticks go on while it is open).

class QWidget;

namespace kelvor::logging {

// "DATA LOG FILE SIZE WARNING", Yes and No. True when the operator wants the data logger dialog.
bool AskDataLogSizeWarning(QWidget* parent);

}  // namespace kelvor::logging
