#include "startmenu/app/dialog_templates.h"

namespace kelvor::startmenu {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

constexpr ControlTemplate kAboutControls[] = {
    {kAboutPicture, ControlKind::kStaticImage, "", 8, 8, 84, 32},
    {kAboutText, ControlKind::kStaticText, "Copy Dryer Files Ver 2.00", 100, 18, 100, 12},
    {kAboutOk, ControlKind::kPushButton, "OK", 80, 50, 50, 16},
};
constexpr ControlTemplate kSearchControls[] = {
    {kSearchText, ControlKind::kCentredText, "Searching... Please wait.", 10, 8, 240, 12},
    {kSearchProgress, ControlKind::kProgressBar, "", 10, 26, 240, 12},
    {kSearchAdvice1, ControlKind::kCentredText,
     "Make sure the USB flash drive is inserted in the slot behind the display.", 5, 46, 250, 10},
    {kSearchAdvice2, ControlKind::kCentredText,
     "Some large flash drives take more than a minute to be detected.", 5, 58, 250, 10},
    {kSearchCancel, ControlKind::kPushButton, "CANCEL SEARCH", 85, 78, 90, 20},
};
constexpr ControlTemplate kSelectionControls[] = {
    {kSelectionList, ControlKind::kListBox, "", 8, 8, 170, 150},
    {kSelectionUp, ControlKind::kPushButton, "UP", 188, 8, 84, 22},
    {kSelectionDown, ControlKind::kPushButton, "DOWN", 188, 34, 84, 22},
    {kSelectionNewest, ControlKind::kPushButton, "NEWEST", 188, 66, 84, 22},
    {kSelectionNewestNote, ControlKind::kCentredText, "(Bottom File)", 188, 90, 84, 10},
    {kSelectionCopy, ControlKind::kPushButton, "COPY TO DRYER", 188, 110, 84, 22},
    {kSelectionCancel, ControlKind::kPushButton, "CANCEL", 188, 136, 84, 22},
};
constexpr ControlTemplate kInstallControls[] = {
    {kInstallText, ControlKind::kStaticText, "Copying files to Dryer...", 8, 4, 320, 12},
    {kInstallLog, ControlKind::kListBox, "", 8, 18, 320, 150},
    {kInstallProgressLabel, ControlKind::kStaticText, "Language Installation Progress...", 8, 172,
     320, 10},
    {kInstallProgress, ControlKind::kProgressBar, "", 8, 184, 320, 12},
    {kInstallCancel, ControlKind::kPushButton, "Cancel", 133, 202, 70, 18},
};

constexpr DialogTemplate kAbout{kAboutDialog,  210, 74, "About Copy Dryer Files", "System", 8,
                                kAboutControls};
constexpr DialogTemplate kSearch{
    kSearchDialog, 260, 106, "Searching for USB flash drive...", "System", 8, kSearchControls};
constexpr DialogTemplate kSelection{
    kSelectionDialog,  280, 166, "Select file to copy from USB to Dryer", "System", 8,
    kSelectionControls};
constexpr DialogTemplate kInstall{
    kInstallDialog, 336, 226, "Installing Software Update...", "System", 8, kInstallControls};

}  // namespace

const DialogTemplate& AboutTemplate() {
  return kAbout;
}
const DialogTemplate& SearchTemplate() {
  return kSearch;
}
const DialogTemplate& SelectionTemplate() {
  return kSelection;
}
const DialogTemplate& InstallTemplate() {
  return kInstall;
}

}  // namespace kelvor::startmenu
