#include "panel/kit/dialog_maker.h"

#include "panel/kit/panel_context.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

void RunDialog(const DialogEntry& entry, QWidget* owner, PanelContext& context) {
  std::unique_ptr<platform::CeDialog> dialog = entry.make(owner, context);
  if (dialog) dialog->exec();
}

bool RunDialog(int resource, QWidget* owner, PanelContext& context) {
  const DialogEntry* entry = context.findDialog ? context.findDialog(resource) : nullptr;
  if (!entry) return false;
  RunDialog(*entry, owner, context);
  return true;
}

std::unique_ptr<platform::CeDialog> MakeDialog(int resource, QWidget* owner,
                                               PanelContext& context) {
  const DialogEntry* entry = context.findDialog ? context.findDialog(resource) : nullptr;
  return entry ? entry->make(owner, context) : nullptr;
}

}  // namespace kelvor::kit
