/*
 * Asks for the dipswitch to be set back and records that the reminder was dismissed. The page is a
 * constant table handed to the base dialog; the constructor adds the picture, and EXIT raises a
 * flag in the shared deferred commands before closing. The dialog keeps a reference to those
 * commands, so they must outlive it.
 */
#include "panel/service/dipswitch_reminder_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/resources/resource_bitmaps.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr int kPictureControl = 1102;

constexpr platform::ControlTemplate kControls[] = {
    {1103, ControlKind::kCentredText,
     "Located on the back of the Control Switch Input/Output Board", 5, 8, 250, 10},
    {1104, ControlKind::kCentredText,
     "is a dipswitch labelled \"RESET DEFAULTS\".  This needs to be", 5, 20, 250, 10},
    {1105, ControlKind::kCentredText, "switched back to the left (red light should be off).", 5, 32,
     250, 10},
    {1106, ControlKind::kCentredText, "Below is a picture of the dipswitch.", 5, 44, 250, 10},
    {kPictureControl, ControlKind::kStaticImage, "", 73, 60, 115, 46},
    {kDipswitchExit, ControlKind::kPushButton, "EXIT", 95, 112, 70, 20},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kDipswitchReminder,
                                             260,
                                             138,
                                             "Please turn off DEFAULTS dipswitch! - 33",
                                             "System",
                                             8,
                                             kControls};

}  // namespace

DipswitchReminderDialog::DipswitchReminderDialog(QWidget* owner, link::DeferredCommands& deferred)
    : platform::CeDialog(kTemplate, owner), deferred_(deferred) {
  // The template only reserves a 115 by 46 area for the picture, with an empty text, so the bitmap
  // has to be put in here.
  setControlImage(kPictureControl, resources::LoadResourceBitmap(resources::kBitmapDipswitch));
  centreOverOwner();
}

void DipswitchReminderDialog::onCommand(int id) {
  if (id == kDipswitchExit) {
    // The relaxed store makes the flag itself atomic but orders no other data: a thread that sees
    // the 1 may assume nothing about earlier writes.
    deferred_.dipswitchReminderDismissed.store(1, std::memory_order_relaxed);
    accept();
  }
  // Every id reaches the base handler, EXIT included, after accept() has been called.
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeDipswitchReminderDialog;
std::unique_ptr<platform::CeDialog> MakeDipswitchReminderDialog(QWidget* owner,
                                                                kit::PanelContext& context) {
  return std::make_unique<DipswitchReminderDialog>(owner, context.shared.deferred);
}

}  // namespace kelvor::service
