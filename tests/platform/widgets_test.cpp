/*
 * Checks the dialogs, windows and message boxes that imitate Windows CE on top of Qt. Dialogs are
 * built from constant templates whose places are in dialog units and become pixels; controls are
 * then reached by their ids. Every test calls App() first, since Qt widgets need a QApplication.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/ce_window.h"
#include "platform/widgets/message_box.h"

namespace kelvor::platform {
namespace {

// One application serves all tests, as Qt allows only one at a time. argc and argv are static
// because QApplication keeps referring to them.
QApplication& App() {
  static int argc = 1;
  static char arg0[] = "platform_tests";
  static char* argv[] = {arg0, nullptr};
  static QApplication app(argc, argv);
  return app;
}

constexpr ControlTemplate kControls[] = {
    {1101, ControlKind::kPushButton, "EXIT", 100, 150, 50, 20},
    {1102, ControlKind::kStaticText, "hello", 10, 10, 100, 10},
};
constexpr DialogTemplate kTemplate{900, 200, 180, "Test - 99", "System", 8, kControls};

TEST(CeDialog, ControlsCarryTheirIdsAndDialogUnitPlaces) {
  App();
  QWidget owner;
  owner.setGeometry(0, 0, 640, 480);
  CeDialog dialog(kTemplate, &owner);
  // A dialog unit is 7/4 pixel wide and 14/8 high: 200 becomes 350 and 180 becomes 315, with the
  // caption added on top.
  EXPECT_EQ(dialog.size(), QSize(200 * 7 / 4, CeDialog::kCaptionHeight + 180 * 14 / 8));
  auto* exit = qobject_cast<QPushButton*>(dialog.control(1101));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "EXIT");
  // Fractions are cut off: 150 * 14 / 8 = 262.5 gives 262 and 50 * 7 / 4 = 87.5 gives 87.
  EXPECT_EQ(exit->geometry(), QRect(175, CeDialog::kCaptionHeight + 262, 87, 35));
  dialog.setControlText(1102, "changed");
  EXPECT_EQ(qobject_cast<QLabel*>(dialog.control(1102))->text(), "changed");
  EXPECT_EQ(dialog.control(4242), nullptr);

  int commanded = 0;
  QObject::connect(&dialog, &CeDialog::commandSent, [&](int id) { commanded = id; });
  // A click on a push button comes out of the dialog as its control id.
  exit->click();
  EXPECT_EQ(commanded, 1101);
}

TEST(CeDialog, CentredOverItsOwnerNeverAboveOrLeftOfTheScreen) {
  App();
  QWidget owner;
  owner.setGeometry(0, 0, 640, 480);
  CeDialog dialog(kTemplate, &owner);
  dialog.centreOverOwner();
  EXPECT_EQ(dialog.pos(), QPoint((640 - dialog.width()) / 2, (480 - dialog.height()) / 2));
  QWidget small;
  small.setGeometry(0, 0, 100, 100);
  CeDialog big(kTemplate, &small);
  big.centreOverOwner();
  // Centring 350 pixels over an owner of 100 would give x = -125; negative places are raised to 0.
  EXPECT_EQ(big.pos(), QPoint(0, 0));
}

TEST(CeWindow, ClassNameCaptionAndClientArea) {
  App();
  QWidget main;
  CeWindow w(&main, "WARNING_WINDOW", " WARNING", QRect(10, 20, 600, 325), {true, Qt::white});
  EXPECT_EQ(w.objectName(), "WARNING_WINDOW");
  EXPECT_EQ(w.geometry(), QRect(10, 20, 600, 325));
  // The client area starts below edge and caption, so painting code must not assume that it begins
  // at 0.
  EXPECT_EQ(w.clientRect().top(), CeWindow::kEdge + CeWindow::kCaptionHeight);
  const QImage shot = w.Snapshot();
  EXPECT_EQ(shot.pixelColor(300, 200), QColor(Qt::white));
  // Two pixels below the edge lies the caption bar, in dark blue.
  EXPECT_EQ(shot.pixelColor(300, CeWindow::kEdge + 2), QColor(0, 0, 128));
}

TEST(MessageBoxScript, AnswersAndRecordsBoxes) {
  App();
  MessageBoxScript script;
  script.Answer(BoxAnswer::kNo);
  EXPECT_EQ(ShowMessageBox(nullptr, "text", "CAPTION", BoxButtons::kYesNo), BoxAnswer::kNo);
  // The one scripted answer is used up, so this box falls back to Yes. Both boxes are recorded in
  // order.
  EXPECT_EQ(ShowMessageBox(nullptr, "again", "C2", BoxButtons::kYesNoCancel), BoxAnswer::kYes);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].caption, "CAPTION");
  EXPECT_EQ(script.shown()[1].text, "again");
}

}  // namespace
}  // namespace kelvor::platform
