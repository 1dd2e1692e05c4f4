/*
 * Lets the operator edit the outer and inner brackets of the five speed control and shows the
 * speeds that result. The constructor copies the four bracket values and the control scheme; INC,
 * DEC and SELECT DEFAULTS change only that copy. SELECT switches the pair being stepped, which
 * paintEvent marks with red lines. ShowValues combines the copy with the medium speed and setpoint
 * from the status image, and runs again on status changes. Only ACCEPT passes the copy on, through
 * RaiseChanged.
 */
#include "panel/setup/bracket_setup_dialog.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/rules/drying_setup_rules.h"
#include "panel/setup/drying_dialog_support.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::ControlKind;
using rules::drying::BracketColumn;
using rules::drying::BracketPair;
using rules::drying::StepResult;

constexpr unsigned kTextCaption = 395;
constexpr unsigned kTextBrackets = 396;
constexpr unsigned kTextFirstLabel = 397;  // 397-403 on the labels 1445-1451
// The same number as kTextFirstLabel + 6, so the heading over the speed columns and the one over
// the speed buttons read alike.
constexpr unsigned kTextSpeed = 403;
constexpr unsigned kTextIncrease = 8;
constexpr unsigned kTextDecrease = 9;
constexpr unsigned kTextSelect = 404;
constexpr unsigned kTextDefaults = 405;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextMoisture = 38;
constexpr unsigned kTextTemperature = 39;

constexpr int kBracketsGroup = 1444;
constexpr int kFirstLabel = 1445;
// Has no language text in kControls because its wording depends on the scheme; the constructor
// sets it, as it does for kBracketMoistureCaption.
constexpr int kBracketColumnButtonsLabel = kFirstLabel + 5;  // over the left column's INC and DEC
constexpr int kSpeedCaption = 1452;

// Rows of the table in dialog units: outer high, inner high, setpoint, inner low, outer low.
constexpr int kRowY[5] = {30, 52, 74, 96, 118};
// Rows are 22 apart, which leaves 6 units between boxes.
constexpr int kRowHeight = 16;
// Box widths of 54, 44 and 44 leave 4 units between columns. The SPEED heading is 92 wide, from
// 132 to 224, and so spans both speed columns.
constexpr int kMoistureX = 74, kSpeedOffsetX = 132, kSpeedX = 180;

// The bracket box arrays have four entries for five rows: indexes 0 and 1 lie on rows 0 and 1,
// indexes 2 and 3 on rows 3 and 4. Row 2 between them belongs to the setpoint and the medium
// speed.
constexpr platform::ControlTemplate kControls[] = {
    {kBracketsGroup, ControlKind::kGroupBox, "Brackets", 4, 2, 228, 138, kTextBrackets},
    {kBracketMoistureCaption, ControlKind::kCentredText, "MOISTURE", kMoistureX, 16, 54, 12},
    {kSpeedCaption, ControlKind::kCentredText, "SPEED", kSpeedOffsetX, 16, 92, 12, kTextSpeed},
    {kFirstLabel + 0, ControlKind::kStaticText, "OUTER HIGH", 6, kRowY[0] + 2, 66, 12,
     kTextFirstLabel + 0},
    {kFirstLabel + 1, ControlKind::kStaticText, "INNER HIGH", 6, kRowY[1] + 2, 66, 12,
     kTextFirstLabel + 1},
    {kFirstLabel + 2, ControlKind::kStaticText, "SETPOINT", 6, kRowY[2] + 2, 66, 12,
     kTextFirstLabel + 2},
    {kFirstLabel + 3, ControlKind::kStaticText, "INNER LOW", 6, kRowY[3] + 2, 66, 12,
     kTextFirstLabel + 3},
    {kFirstLabel + 4, ControlKind::kStaticText, "OUTER LOW", 6, kRowY[4] + 2, 66, 12,
     kTextFirstLabel + 4},
    {kBracketMoistureBoxes[0], ControlKind::kReadOnlyEdit, "", kMoistureX, kRowY[0], 54,
     kRowHeight},
    {kBracketMoistureBoxes[1], ControlKind::kReadOnlyEdit, "", kMoistureX, kRowY[1], 54,
     kRowHeight},
    {kBracketSetpointBox, ControlKind::kReadOnlyEdit, "", kMoistureX, kRowY[2], 54, kRowHeight},
    {kBracketMoistureBoxes[2], ControlKind::kReadOnlyEdit, "", kMoistureX, kRowY[3], 54,
     kRowHeight},
    {kBracketMoistureBoxes[3], ControlKind::kReadOnlyEdit, "", kMoistureX, kRowY[4], 54,
     kRowHeight},
    {kBracketSpeedOffsetBoxes[0], ControlKind::kReadOnlyEdit, "", kSpeedOffsetX, kRowY[0], 44,
     kRowHeight},
    {kBracketSpeedOffsetBoxes[1], ControlKind::kReadOnlyEdit, "", kSpeedOffsetX, kRowY[1], 44,
     kRowHeight},
    {kBracketSpeedOffsetBoxes[2], ControlKind::kReadOnlyEdit, "", kSpeedOffsetX, kRowY[3], 44,
     kRowHeight},
    {kBracketSpeedOffsetBoxes[3], ControlKind::kReadOnlyEdit, "", kSpeedOffsetX, kRowY[4], 44,
     kRowHeight},
    {kBracketSpeedBoxes[0], ControlKind::kReadOnlyEdit, "", kSpeedX, kRowY[0], 44, kRowHeight},
    {kBracketSpeedBoxes[1], ControlKind::kReadOnlyEdit, "", kSpeedX, kRowY[1], 44, kRowHeight},
    {kBracketMediumSpeedBox, ControlKind::kReadOnlyEdit, "", kSpeedX, kRowY[2], 44, kRowHeight},
    {kBracketSpeedBoxes[2], ControlKind::kReadOnlyEdit, "", kSpeedX, kRowY[3], 44, kRowHeight},
    {kBracketSpeedBoxes[3], ControlKind::kReadOnlyEdit, "", kSpeedX, kRowY[4], 44, kRowHeight},
    {kBracketColumnButtonsLabel, ControlKind::kCentredText, "MOISTURE", 248, 16, 54, 12},
    {kFirstLabel + 6, ControlKind::kCentredText, "SPEED", 306, 16, 54, 12, kTextFirstLabel + 6},
    {kBracketMoistureIncrease, ControlKind::kPushButton, "INC", 248, 30, 54, 20, kTextIncrease},
    {kBracketMoistureDecrease, ControlKind::kPushButton, "DEC", 248, 54, 54, 20, kTextDecrease},
    {kBracketSpeedIncrease, ControlKind::kPushButton, "INC", 306, 30, 54, 20, kTextIncrease},
    {kBracketSpeedDecrease, ControlKind::kPushButton, "DEC", 306, 54, 54, 20, kTextDecrease},
    {kBracketSelect, ControlKind::kPushButton, "SELECT", 248, 82, 112, 20, kTextSelect},
    {kBracketDefaults, ControlKind::kPushButton, "SELECT DEFAULTS", 248, 106, 112, 20,
     kTextDefaults},
    {kBracketAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 248, 150, 112, 24, kTextAccept},
};
constexpr platform::DialogTemplate kTemplate{link::DialogId::kBracketSetup,
                                             364,
                                             180,
                                             "BRACKETED 5 SPEED MOISTURE CONTROL SETUP - 23",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The order is outer moisture, inner moisture, outer speed, inner speed. The constructor's
// initialisers and the array in RaiseChanged both depend on it; a swap would send a value under
// the wrong request.
constexpr ChangeRequest kBracketRequests[4] = {
    ChangeRequest::kOuterMoistureOffset, ChangeRequest::kInnerMoistureOffset,
    ChangeRequest::kOuterSpeedOffset, ChangeRequest::kInnerSpeedOffset};

// Keeps the scheme it was opened with: scheme_ is set in the constructor and not read again, so
// units and step rules stay the same while the dialog is open.
class BracketSetupDialog : public platform::CeDialog {
 public:
  // The scheme shares its byte with other bits, so it is masked out before being compared with the
  // scheme constants.
  BracketSetupDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
        context_(context),
        scheme_(StartingByte(context.shared, ChangeRequest::kMoistureControl) &
                link::status::kControlSchemeBits),
        brackets_{StartingByte(context.shared, kBracketRequests[0]),
                  StartingByte(context.shared, kBracketRequests[1]),
                  StartingByte(context.shared, kBracketRequests[2]),
                  StartingByte(context.shared, kBracketRequests[3])} {
    language::LanguageTexts& texts = context.texts;
    // The left column and the buttons that step it are named by what the scheme brackets.
    const QString bracketed = kit::Tr(
        texts, scheme_ == rules::drying::kTemperatureFiveSpeed ? kTextTemperature : kTextMoisture);
    // Both controls show the template's fixed wording until these calls replace it.
    setControlText(kBracketMoistureCaption, bracketed);
    setControlText(kBracketColumnButtonsLabel, bracketed);
    ShowValues();
    KeepFocusOutOfBoxes(*this);
    centreOverOwner();
  }

  // Only the medium speed, the resulting speeds and the setpoint can move here. brackets_ is not
  // read again, so edits not yet accepted survive a status change.
  void statusChanged() override {
    ShowValues();
    platform::CeDialog::statusChanged();
  }

 protected:
  void onCommand(int id) override {
    switch (id) {
      case kBracketMoistureIncrease:
        Step(BracketColumn::kMoisture, +1);
        break;
      case kBracketMoistureDecrease:
        Step(BracketColumn::kMoisture, -1);
        break;
      case kBracketSpeedIncrease:
        Step(BracketColumn::kSpeed, +1);
        break;
      case kBracketSpeedDecrease:
        Step(BracketColumn::kSpeed, -1);
        break;
      case kBracketSelect:
        // Toggles between the two pairs without touching a value; the repaint moves the red lines
        // to the rows now selected.
        pair_ = pair_ == BracketPair::kOuter ? BracketPair::kInner : BracketPair::kOuter;
        update();
        break;
      case kBracketDefaults:
        // Replaces both pairs at once, in the local copy alone, so ACCEPT is still needed to pass
        // the defaults on.
        brackets_ = rules::drying::DefaultBrackets(scheme_);
        break;
      case kBracketAccept:
        // The one call of RaiseChanged: closing the dialog another way drops the edits. It runs
        // before accept(), while the dialog is still open.
        RaiseChanged();
        accept();
        break;
      default:
        break;
    }
    // After ACCEPT the dialog may already be hidden, and then filling its boxes is pointless.
    if (isVisible()) ShowValues();
    platform::CeDialog::onCommand(id);
  }

  // The red line beside the rows that INC and DEC move: the outer rows or the inner rows.
  void paintEvent(QPaintEvent* event) override {
    // The base class paints first, otherwise its drawing could cover the red lines.
    platform::CeDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), 3));
    // Outer is table rows 0 and 4, inner is rows 1 and 3; row 2, the setpoint, is not part of a
    // pair.
    const int rows[2] = {pair_ == BracketPair::kOuter ? 0 : 1,
                         pair_ == BracketPair::kOuter ? 4 : 3};
    for (int row : rows) {
      // Aims at the middle of the row. Row 0 gives 30 + 8 = 38 dialog units, converted to pixels
      // and moved down by the caption, because the painter's origin is the corner of the whole
      // dialog.
      const int y = kCaptionHeight + platform::DialogUnitsToPixelsY(kRowY[row] + kRowHeight / 2);
      painter.drawLine(kBracketSelectionLineX, y, kBracketSelectionLineX + kSelectionLineLength, y);
    }
  }

 private:
  static constexpr int kSelectionLineLength = 16;

  // StepBracket decides whether the step is allowed under the scheme; a refusal is reported to the
  // operator, and other results need no message because onCommand redraws the values afterwards.
  void Step(BracketColumn column, int direction) {
    if (rules::drying::StepBracket(brackets_, column, pair_, direction, scheme_) ==
        StepResult::kRefused) {
      kit::ShowOutOfRange(this);
    }
  }

  void RaiseChanged() {
    // Same order as kBracketRequests. Each value is narrowed to one byte, so it has to lie within
    // 0 to 255 to arrive unchanged.
    const int values[4] = {brackets_.outerMoisture, brackets_.innerMoisture, brackets_.outerSpeed,
                           brackets_.innerSpeed};
    for (int i = 0; i < 4; ++i) {
      RaiseIfChanged(context_.shared, kBracketRequests[i], static_cast<uint8_t>(values[i]));
    }
  }

  // Moisture brackets are held in tenths of a percent, so 15 with a plus reads +1.5 %. Otherwise
  // the number is whole degrees, and 5 reads +5 °F.
  QString MoistureBracketText(char sign, int b) const {
    if (scheme_ == rules::drying::kMoistureFiveSpeed) {
      return QString("%1%2.%3 %").arg(sign).arg(b / 10).arg(b % 10);
    }
    return QString("%1%2 %3F").arg(sign).arg(b).arg(QChar(0x00B0));
  }

  void ShowValues() {
    const link::SharedBytes& image = context_.shared.image;
    // One outer and one inner value fill four rows: the lower half mirrors the upper, and only the
    // sign differs.
    const int moisture[4] = {brackets_.outerMoisture, brackets_.innerMoisture,
                             brackets_.innerMoisture, brackets_.outerMoisture};
    const int speed[4] = {brackets_.outerSpeed, brackets_.innerSpeed, brackets_.innerSpeed,
                          brackets_.outerSpeed};
    const int medium = link::StatusView(image).MeteringRollMediumSpeed();
    for (int row = 0; row < 4; ++row) {
      const bool upper = row < 2;
      setControlText(kBracketMoistureBoxes[row],
                     MoistureBracketText(upper ? '+' : '-', moisture[row]));
      // Speeds are held in tens, so an offset of 3 is shown as 30.
      const int b = speed[row];
      setControlText(kBracketSpeedOffsetBoxes[row],
                     upper ? QString("+%1").arg(b * 10) : QString("-%1").arg(b * 10));
      // A lower row stops at zero. With medium 50 and offset 10 the rows show 600 and 400; with
      // medium 5 and offset 8 the lower one shows 0 instead of -30.
      const int resulting = upper ? medium + b : (b > medium ? 0 : medium - b);
      setControlText(kBracketSpeedBoxes[row], QString::number(resulting * 10));
    }
    setControlText(kBracketMediumSpeedBox, QString::number(medium * 10));
    if (scheme_ == rules::drying::kMoistureFiveSpeed) {
      // The setpoint is in tenths as well: 155 is shown as 15.5 %.
      const int setpoint = link::StatusView(image).MoistureSetpoint();
      setControlText(kBracketSetpointBox, QString("%1.%2 %").arg(setpoint / 10).arg(setpoint % 10));
    } else {
      const auto setpoint = link::StatusView(image).GrainTemperatureSetpoint();
      setControlText(kBracketSetpointBox, QString("%1 %2F").arg(setpoint).arg(QChar(0x00B0)));
    }
  }

  // Held by reference, so the context must outlive the dialog.
  kit::PanelContext& context_;
  int scheme_;
  rules::drying::Brackets brackets_;
  // The outer pair is selected at first, so INC and DEC work on rows 0 and 4 until SELECT is
  // pressed.
  BracketPair pair_ = BracketPair::kOuter;
};

}  // namespace

// DialogMaker is a function type, so this declares the function and not a variable. It ties the
// definition below to the common maker signature: another return type would not compile.
kit::DialogMaker MakeBracketSetupDialog;
std::unique_ptr<platform::CeDialog> MakeBracketSetupDialog(QWidget* owner,
                                                           kit::PanelContext& context) {
  // The caller owns the dialog through the returned pointer.
  return std::make_unique<BracketSetupDialog>(owner, context);
}

}  // namespace kelvor::setup
