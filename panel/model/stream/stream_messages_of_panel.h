#pragma once
// What the panel publishes on its status stream, made from its running state: the snapshot of
// the status image and link, the warning in force with its texts, a stored shutdown record.

#include <cstdint>

#include "common/status_stream/stream_messages.h"
#include "panel/model/history/shutdown_record.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"

namespace kelvor::stream {

status_stream::Snapshot MakeSnapshot(const link::LinkShared& shared, int languageIndex,
                                     const platform::LocalTime& now, bool linkConnected,
                                     uint32_t secondsSinceFrame);

// The warning the image reports now; id 0 when none is in force.
status_stream::Warning MakeWarning(uint8_t nodeId, uint8_t warningId,
                                   language::LanguageTexts& texts);

status_stream::HistoryRecord MakeHistoryRecord(const history::ShutdownRecord& record);

status_stream::PanelTime ToPanelTime(const platform::LocalTime& t);

}  // namespace kelvor::stream
