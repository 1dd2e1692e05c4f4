#pragma once
// The parts of a running panel that windows and dialogs are made from. A window's or dialog's
// maker takes what that one screen reads from here and hands it on; the screen itself sees
// only that.

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_state.h"

namespace kelvor::link {
class ControllerLink;
struct LinkShared;
}  // namespace kelvor::link
namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::logging {
class DataLogger;
struct PanelSettings;
}  // namespace kelvor::logging
namespace kelvor::history {
class ShutdownHistory;
class HistoryWriter;
}  // namespace kelvor::history
namespace kelvor::platform {
class CeFileSystem;
class Clock;
class RegistryKey;
}  // namespace kelvor::platform

namespace kelvor::kit {

class Navigator;

struct PanelContext {
  link::LinkShared& shared;
  link::ControllerLink& link;
  language::LanguageTexts& texts;
  platform::Clock& clock;
  logging::DataLogger& logger;
  PanelState& state;
  // The storage root (the USB drive is looked for there), the shutdown history the history
  // window lists, and its writer, which stores what the window thread records.
  const platform::CeFileSystem& fs;
  history::ShutdownHistory& history;
  history::HistoryWriter& historyWriter;
  // The four stored view settings and the registry key they are stored in.
  logging::PanelSettings& settings;
  const platform::RegistryKey& settingsKey;
  // The program's dialogs, for a screen that opens another one by its resource number.
  DialogFinder findDialog;
  // Set by the main window for the windows and dialogs it makes.
  Navigator* navigator = nullptr;
};

}  // namespace kelvor::kit
