/*
 * Ties the layouts to the code behind them: a dialog is built from its template, and its controls
 * are then filled and its button presses told apart by these ids.
 */
#pragma once
// The dialog resources of BootLoader and the ids of their controls.

#include "platform/widgets/ce_dialog.h"

namespace kelvor::boot {

// Control ids are the dialog's id times ten plus a running number, so 103 leads to 1031 and 1032.
inline constexpr int kSplashDialog = 103;
inline constexpr int kSplashPicture = 1031;
inline constexpr int kSplashText = 1032;

inline constexpr int kScanDialog = 105;
inline constexpr int kScanList = 1051;
inline constexpr int kScanAgainButton = 1052;
inline constexpr int kScanExitButton = 1053;

inline constexpr int kSelectDialog = 106;
inline constexpr int kSelectList = 1061;
inline constexpr int kMoveUpButton = 1062;
inline constexpr int kMoveDownButton = 1063;
inline constexpr int kAcceptButton = 1064;

inline constexpr int kUploadDialog = 107;
// The numbers do not follow the layout: the exit button is third by id but stands last in the
// template.
inline constexpr int kUploadLog = 1071;
inline constexpr int kUploadBoards = 1072;
inline constexpr int kUploadExitButton = 1073;
inline constexpr int kUploadBoardLabel = 1074;
inline constexpr int kUploadBoardProgress = 1075;
inline constexpr int kUploadNetworkLabel = 1076;
inline constexpr int kUploadNetworkProgress = 1077;
inline constexpr int kUploadTimeLeft = 1078;

inline constexpr int kWarningsDialog = 108;
inline constexpr int kWarningsList = 1081;
inline constexpr int kWarningsOkButton = 1082;

const platform::DialogTemplate& SplashTemplate();
const platform::DialogTemplate& ScanTemplate();
const platform::DialogTemplate& SelectTemplate();
const platform::DialogTemplate& UploadTemplate();
const platform::DialogTemplate& WarningsTemplate();

}  // namespace kelvor::boot
