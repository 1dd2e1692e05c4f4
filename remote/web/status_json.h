#pragma once
// The page's live data as JSON: the main screen's facts from the newest snapshot, named and
// converted by the status vocabulary, the status bar's message as the panel chooses it, the
// link state and the warning in force, in the panel's language and units.

#include <string>

#include "panel/main_screen/screen_text.h"
#include "remote/web/live_status.h"

namespace kelvor::web {

// `text` gives the panel's texts by number in the snapshot's language.
std::string StatusJson(const LiveStatus::View& view, const main_screen::TextOf& text);

}  // namespace kelvor::web
