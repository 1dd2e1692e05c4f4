// Stores the dryer's current settings as the user's own, or brings the stored ones back: one-shot
// command bits 1 and 0 of the panel options byte.
#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 215;
constexpr unsigned kTextLine1 = 216;
constexpr unsigned kTextLine2 = 217;
constexpr unsigned kTextStore = 218;
constexpr unsigned kTextRestore = 219;

// The ids must stay distinct, because onCommand tells the buttons apart by id alone.
constexpr int kStore = 2;
constexpr int kRestore = 3;
constexpr int kCancel = 1287;
constexpr int kLine1 = 1390;
constexpr int kLine2 = 1391;

constexpr platform::ControlTemplate kControls[] = {
    {kLine1, ControlKind::kCentredText, "", 10, 8, 220, 12, kTextLine1},
    {kLine2, ControlKind::kCentredText, "", 10, 22, 220, 12, kTextLine2},
    {kStore, ControlKind::kPushButton, "STORE", 10, 44, 70, 24, kTextStore},
    {kRestore, ControlKind::kPushButton, "RESTORE", 85, 44, 70, 24, kTextRestore},
    {kCancel, ControlKind::kPushButton, "CANCEL", 160, 44, 70, 24, kit::kTextCancel},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kUserSettings,
                                             240,
                                             78,
                                             "USER SETTINGS - 20",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Keeps no copy of the settings: it only raises a command, and the storing or restoring is left to
// the receiver of the request.
class UserSettingsDialog : public platform::CeDialog {
 public:
  // The context is kept by reference until a button is pressed, so it has to outlive the dialog.
  UserSettingsDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
    centreOverOwner();
  }

 protected:
  // STORE and RESTORE act on a single press with no further question. CANCEL closes without
  // raising a request, and the id goes on to the base class in each case.
  void onCommand(int id) override {
    if (id == kStore || id == kRestore) {
      // One command bit is raised per press, never both. The last argument, where the units switch
      // passes the flag to drop, is 0, so this call asks for no bit of the options byte to be
      // cleared. That matters because the units flag travels in the same byte.
      link::RaiseSettingBits(
          context_.shared, link::ChangeRequest::kPanelOptions,
          id == kStore ? link::status::kPanelStoreCommand : link::status::kPanelRestoreCommand, 0);
      // Comes after the request, so an accepted result means that the command has been raised.
      accept();
    } else if (id == kCancel) {
      reject();
    }
    platform::CeDialog::onCommand(id);
  }

 private:
  kit::PanelContext& context_;
};

}  // namespace

// Names the maker by its shared function type; the definition below supplies its body.
kit::DialogMaker MakeUserSettingsDialog;
std::unique_ptr<platform::CeDialog> MakeUserSettingsDialog(QWidget* owner,
                                                           kit::PanelContext& context) {
  return std::make_unique<UserSettingsDialog>(owner, context);
}

}  // namespace kelvor::setup
