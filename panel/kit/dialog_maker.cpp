/*
 * Looks a dialog up by resource number through the context's finder, has the entry's maker build
 * it and, for the run functions, shows it modally. The maker hands over ownership, so a run
 * destroys its dialog on return.
 */
#include "panel/kit/dialog_maker.h"

#include "panel/kit/panel_context.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
namespace {

const DialogEntry* Find(const PanelContext& context, int resource) {
  return context.findDialog ? context.findDialog(resource) : nullptr;
}

}  // namespace

void RunDialog(const DialogEntry& entry, QWidget* owner, PanelContext& context) {
  std::unique_ptr<platform::CeDialog> dialog = entry.make(owner, context);
  if (dialog) dialog->exec();
}

bool RunDialog(int resource, QWidget* owner, PanelContext& context) {
  const DialogEntry* entry = Find(context, resource);
  if (entry) RunDialog(*entry, owner, context);
  // True means the number has an entry, even when its maker returned null and nothing was shown.
  return entry != nullptr;
}

std::unique_ptr<platform::CeDialog> MakeDialog(int resource, QWidget* owner,
                                               PanelContext& context) {
  const DialogEntry* entry = Find(context, resource);
  return entry ? entry->make(owner, context) : nullptr;
}

}  // namespace kelvor::kit
