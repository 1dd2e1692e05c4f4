// What the dryer's control panel switches must be set to before auto-start can take over.
#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::auto_start {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 491;
// LINE adds the row index to this number, so row 0 shows text 492 and row 10 shows 502. The
// language texts must stay consecutive in display order.
constexpr unsigned kTextFirstLine = 492;  // the eleven lines are 492 to 502
constexpr unsigned kTextOk = 145;
constexpr int kOk = 1491;

// These control ids follow no numeric order. An entry's position alone decides its row and its
// text: id 1508 stands at index 1, so it lies at y 18 and shows text 493.
constexpr int kLines[] = {1357, 1508, 1356, 1363, 1358, 1359, 1364, 1360, 1361, 1362, 1365};

// Rows are 11 units high and 12 apart from y 6, so the last one, LINE(10), covers 126 to 137 and
// just clears the OK button at 142. A twelfth row would run into the button.
#define LINE(i) \
  { kLines[i], ControlKind::kStaticText, "", 8, 6 + (i)*12, 280, 11, kTextFirstLine + (i) }
constexpr platform::ControlTemplate kControls[] = {
    LINE(0), LINE(1), LINE(2),  LINE(3),
    LINE(4), LINE(5), LINE(6),  LINE(7),
    LINE(8), LINE(9), LINE(10), {kOk, ControlKind::kPushButton, "OK", 118, 142, 60, 18, kTextOk},
};
#undef LINE
constexpr platform::DialogTemplate kTemplate{link::DialogId::kAutoStartRequirements,
                                             296,
                                             166,
                                             "Auto-Start Control Panel Switch Requirements",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

class AutoStartRequirementsDialog : public platform::CeDialog {
 public:
  AutoStartRequirementsDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)) {
    centreOverOwner();
  }

 protected:
  // The base handler receives each command, OK included, after accept() has set the result.
  void onCommand(int id) override {
    if (id == kOk) accept();
    platform::CeDialog::onCommand(id);
  }
};

}  // namespace

// DialogMaker is a function type, so this declares the maker, and the definition below has to
// match it.
kit::DialogMaker MakeAutoStartRequirementsDialog;
std::unique_ptr<platform::CeDialog> MakeAutoStartRequirementsDialog(QWidget* owner,
                                                                    kit::PanelContext& context) {
  return std::make_unique<AutoStartRequirementsDialog>(owner, context);
}

}  // namespace kelvor::auto_start
