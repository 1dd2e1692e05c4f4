#include "bootloader/app/dialog_templates.h"

namespace kelvor::boot {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Each row ends with left, top, width and height. The picture's 180 by 60 is repeated in the code
// that draws it.
constexpr ControlTemplate kSplashControls[] = {
    {kSplashPicture, ControlKind::kStaticImage, "", 10, 8, 180, 60},
    {kSplashText, ControlKind::kCentredText, "Bootloader Version 2.01", 10, 74, 180, 12},
};
// The buttons sit evenly in the 355 units of width: 60 are free on the left, and 355 - (205 + 90)
// = 60 on the right.
constexpr ControlTemplate kScanControls[] = {
    {kScanList, ControlKind::kListBox, "", 5, 5, 345, 200},
    {kScanAgainButton, ControlKind::kPushButton, "SCAN AGAIN", 60, 212, 90, 22},
    {kScanExitButton, ControlKind::kPushButton, "EXIT", 205, 212, 90, 22},
};
constexpr ControlTemplate kSelectControls[] = {
    {kSelectList, ControlKind::kListBox, "", 10, 8, 180, 150},
    {kMoveUpButton, ControlKind::kPushButton, "MOVE UP", 200, 20, 80, 24},
    {kMoveDownButton, ControlKind::kPushButton, "MOVE DOWN", 200, 55, 80, 24},
    {kAcceptButton, ControlKind::kPushButton, "ACCEPT / EXIT", 200, 130, 80, 24},
};
// Beside the log: the boards in programming order, the board in progress and the whole
// network as bars, and the time left.
constexpr ControlTemplate kUploadControls[] = {
    {kUploadLog, ControlKind::kListBox, "", 5, 5, 250, 225},
    {kUploadBoards, ControlKind::kListBox, "", 262, 5, 93, 110},
    {kUploadBoardLabel, ControlKind::kStaticText, "Board", 262, 120, 93, 10},
    {kUploadBoardProgress, ControlKind::kProgressBar, "", 262, 131, 93, 11},
    {kUploadNetworkLabel, ControlKind::kStaticText, "All boards", 262, 147, 93, 10},
    {kUploadNetworkProgress, ControlKind::kProgressBar, "", 262, 158, 93, 11},
    {kUploadTimeLeft, ControlKind::kStaticText, "Time left:", 262, 176, 93, 10},
    {kUploadExitButton, ControlKind::kPushButton, "EXIT", 270, 205, 80, 24},
};
// The button is centred: 130 units on its left and 340 - (130 + 80) = 130 on its right.
constexpr ControlTemplate kWarningsControls[] = {
    {kWarningsList, ControlKind::kListBox, "", 5, 5, 330, 140},
    {kWarningsOkButton, ControlKind::kPushButton, "OK / EXIT", 130, 152, 80, 22},
};

constexpr DialogTemplate kSplash{kSplashDialog,  200, 92, "Bootloader", "System", 8,
                                 kSplashControls};
constexpr DialogTemplate kScan{kScanDialog, 355, 240,          " SCANNING NETWORK...",
                               "System",    8,   kScanControls};
constexpr DialogTemplate kSelect{kSelectDialog,  290, 166, " SELECT DRYER PROGRAM...", "System", 8,
                                 kSelectControls};
constexpr DialogTemplate kUpload{kUploadDialog,  360, 236, " UPLOAD PROGRESS...", "System", 8,
                                 kUploadControls};
constexpr DialogTemplate kWarnings{
    kWarningsDialog, 340, 180, " Warning / Error Messages", "System", 8, kWarningsControls};

}  // namespace

const DialogTemplate& SplashTemplate() {
  return kSplash;
}
const DialogTemplate& ScanTemplate() {
  return kScan;
}
const DialogTemplate& SelectTemplate() {
  return kSelect;
}
const DialogTemplate& UploadTemplate() {
  return kUpload;
}
const DialogTemplate& WarningsTemplate() {
  return kWarnings;
}

}  // namespace kelvor::boot
