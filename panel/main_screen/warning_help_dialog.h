#pragma once
// Warning help (dialog 169): a picture and a detail text for the warning of the help request.
// The rear-discharge warning of the Main I/O (node 14, warning 5) shows a short picture
// sequence that the 100 ms tick steps.

#include <QImage>
#include <string>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::kit {
struct PanelState;
}

namespace kelvor::main_screen {

inline constexpr int kWarningHelpClose = 1224;
inline constexpr int kWarningHelpList = 1225;
inline constexpr int kHelpPictureFrames = 7;  // frames 0..6

// True for the warning whose help is the rear-discharge picture sequence.
bool IsRearDischargeHelp(int node, int warning);
// CE path of the help picture of a warning; `frame` picks the rear-discharge picture.
std::string HelpPicturePath(language::LanguageTexts& texts, int node, int warning, int frame);

class WarningHelpDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  WarningHelpDialog(QWidget* owner, language::LanguageTexts& texts, kit::PanelState& state);

  // The 100 ms tick: the rear-discharge help moves its picture sequence on and loads that
  // frame's picture; any other help keeps its one picture.
  void StepPictureFrame();

  bool pictureFailed() const { return pictureFailed_; }
  const std::string& picturePath() const { return picturePath_; }
  // Where the picture stands in the dialog; the tick repaints the part that moves.
  static QRect PictureArea();
  static QRect SequenceArea();

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void LoadPicture();
  void LoadDetailText();
  void AskAboutMissingPicture();

  language::LanguageTexts& texts_;
  kit::PanelState& state_;
  std::string picturePath_;
  QImage picture_;
  // The frame 0..6 of the rear-discharge picture sequence.
  int pictureFrame_ = 0;
  bool pictureFailed_ = false;
  bool askPosted_ = false;
};

}  // namespace kelvor::main_screen
