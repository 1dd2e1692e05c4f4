/*
 * Ties the dialog tables to the code that handles them: a template places a control under one of
 * these ids, and the dialog class finds the control and recognises its command by the same number.
 */
#pragma once
// The dialog resources of Dryer and the ids of their controls.

#include "platform/widgets/ce_dialog.h"

namespace kelvor::startmenu {

// Commands of the start menu's buttons and its search timer.
inline constexpr int kCommandInstallSoftware = 8000;
inline constexpr int kCommandWindows = 8001;
inline constexpr int kCommandGetSoftware = 8002;
inline constexpr int kCommandStartDryer = 8003;
// Numbered on from the commands, so it differs from each of them.
inline constexpr int kSearchTimerId = 8004;

// A control's id is its dialog's id times ten plus a position from 1: dialog 103 has 1031 to 1033,
// dialog 115 has 1151 to 1157. Nine controls fit this pattern.
inline constexpr int kAboutDialog = 103;
inline constexpr int kAboutPicture = 1031;
inline constexpr int kAboutText = 1032;
inline constexpr int kAboutOk = 1033;

inline constexpr int kSearchDialog = 114;
inline constexpr int kSearchText = 1141;
inline constexpr int kSearchProgress = 1142;
inline constexpr int kSearchAdvice1 = 1143;
inline constexpr int kSearchAdvice2 = 1144;
inline constexpr int kSearchCancel = 1145;

inline constexpr int kSelectionDialog = 115;
inline constexpr int kSelectionList = 1151;
inline constexpr int kSelectionUp = 1152;
inline constexpr int kSelectionDown = 1153;
inline constexpr int kSelectionNewest = 1154;
inline constexpr int kSelectionNewestNote = 1155;
inline constexpr int kSelectionCopy = 1156;
inline constexpr int kSelectionCancel = 1157;

inline constexpr int kInstallDialog = 121;
inline constexpr int kInstallText = 1211;
inline constexpr int kInstallLog = 1212;
inline constexpr int kInstallProgressLabel = 1213;
inline constexpr int kInstallProgress = 1214;
inline constexpr int kInstallCancel = 1215;

const platform::DialogTemplate& AboutTemplate();
const platform::DialogTemplate& SearchTemplate();
const platform::DialogTemplate& SelectionTemplate();
const platform::DialogTemplate& InstallTemplate();

}  // namespace kelvor::startmenu
