/*
 * Builds the dialogs, windows and message boxes as real Qt widgets and checks their places, texts
 * and drawn pixels. Each test calls App() first, because a widget can't exist without a
 * QApplication. The dialog tests start from constant templates and reach controls by id. Message
 * boxes are tested in two ways: a MessageBoxScript supplies the answers, or WhileBoxIsUp inspects
 * the real box from a timer while ShowMessageBox is still waiting, then presses its button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/ce_drawing.h"
#include "platform/widgets/ce_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/panel_box.h"

namespace kelvor::platform {
namespace {

QApplication& App() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // static. The name is a writable array because argv takes char*, not const char*.
  static int argc = 1;
  static char arg0[] = "platform_tests";
  static char* argv[] = {arg0, nullptr};
  // Left to the end of the process: Qt's input devices must not outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The four numbers are x, y, width and height in dialog units, not pixels.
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
  // A dialog unit is 7/4 pixel wide and 14/8 pixel high here: 200 units give 350 pixels and 180
  // give 315, with the caption bar added on top.
  EXPECT_EQ(dialog.size(), QSize(200 * 7 / 4, CeDialog::kCaptionHeight + 180 * 14 / 8));
  auto* exit = qobject_cast<QPushButton*>(dialog.control(1101));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "EXIT");
  // Fractions are cut, not rounded: y is 150 * 14 / 8 = 262.5 and becomes 262, and the width 50 *
  // 7 / 4 = 87.5 becomes 87. Controls are placed below the caption bar, so its height is added to
  // y.
  EXPECT_EQ(exit->geometry(), QRect(175, CeDialog::kCaptionHeight + 262, 87, 35));
  dialog.setControlText(1102, "changed");
  EXPECT_EQ(qobject_cast<QLabel*>(dialog.control(1102))->text(), "changed");
  EXPECT_EQ(dialog.control(4242), nullptr);

  int commanded = 0;
  QObject::connect(&dialog, &CeDialog::commandSent, [&](int id) { commanded = id; });
  // click() runs the connected slots before it returns, so the id can be checked without an event
  // loop.
  exit->click();
  EXPECT_EQ(commanded, 1101);
}

// A control of each kind that shows a text, a caption and a control that keeps its fixed text.
constexpr ControlTemplate kNumberedControls[] = {
    {1201, ControlKind::kPushButton, "ACCEPT", 10, 10, 50, 20, 4},
    {1202, ControlKind::kStaticText, "", 10, 40, 100, 10, 20},
    {1203, ControlKind::kGroupBox, "", 10, 60, 100, 40, 23},
    {1204, ControlKind::kCheckBox, "", 10, 110, 60, 12, 32},
    {1205, ControlKind::kStaticText, "fixed", 10, 130, 60, 10},
};
// The closing 22 is the caption's text number, in the same numbering as the last member of the
// controls. Control 1205 has none and so keeps its own text.
constexpr DialogTemplate kNumberedTemplate{
    901, 200, 180, "Caption - 1", "System", 8, kNumberedControls, 22};

// Push buttons and check boxes share the QAbstractButton branch. An id without a control gives a
// null widget, which each cast passes on as null, so the result is the fallback text and not a
// crash.
QString Shown(const CeDialog& dialog, int id) {
  QWidget* w = dialog.control(id);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return "(no text control)";
}

TEST(CeDialog, ATemplatesTextNumbersReachTheControlsAndFollowALanguageChange) {
  App();
  QWidget owner;
  QString language = "EN";
  // The source holds `language` by reference, so assigning to it later changes what the dialog
  // gets when it asks again. Texts fetched once and kept would fail the second half of the test.
  CeDialog dialog(kNumberedTemplate, &owner,
                  [&language](unsigned n) { return language + " " + QString::number(n); });
  const std::pair<int, QString> english[] = {
      {1201, "EN 4"}, {1202, "EN 20"}, {1203, "EN 23"}, {1204, "EN 32"}, {1205, "fixed"}};
  for (const auto& [id, text] : english) EXPECT_EQ(Shown(dialog, id), text) << id;
  EXPECT_EQ(dialog.caption(), "EN 22");

  language = "DE";
  QEvent change(QEvent::LanguageChange);
  // Sent to the owner and not to the dialog, because the change must reach the dialog through its
  // parent. sendEvent delivers at once, so the new texts are there on the next line.
  QCoreApplication::sendEvent(&owner, &change);
  const std::pair<int, QString> german[] = {
      {1201, "DE 4"}, {1202, "DE 20"}, {1203, "DE 23"}, {1204, "DE 32"}, {1205, "fixed"}};
  for (const auto& [id, text] : german) EXPECT_EQ(Shown(dialog, id), text) << id;
  EXPECT_EQ(dialog.caption(), "DE 22");
}

TEST(CeDialog, WithoutATextSourceTheTemplatesOwnTextsStand) {
  App();
  QWidget owner;
  // The same template as above with no text source: its numbers are then ignored and the written
  // texts show.
  CeDialog dialog(kNumberedTemplate, &owner);
  EXPECT_EQ(Shown(dialog, 1201), "ACCEPT");
  EXPECT_EQ(Shown(dialog, 1205), "fixed");
  EXPECT_EQ(dialog.caption(), "Caption - 1");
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
  // Centring a 350 pixel wide dialog over a 100 pixel owner would give x = -125, and y would be
  // negative too. Both stop at 0, which keeps the caption bar reachable.
  EXPECT_EQ(big.pos(), QPoint(0, 0));
}

TEST(CeWindow, ClassNameCaptionAndClientArea) {
  App();
  QWidget main;
  CeWindow w(&main, "WARNING_WINDOW", " WARNING", QRect(10, 20, 600, 325), {true, Qt::white});
  EXPECT_EQ(w.objectName(), "WARNING_WINDOW");
  EXPECT_EQ(w.geometry(), QRect(10, 20, 600, 325));
  // The client area begins below the edge and the caption bar, so what is drawn there doesn't
  // cover the caption.
  EXPECT_EQ(w.clientRect().top(), CeWindow::kEdge + CeWindow::kCaptionHeight);
  const QImage shot = w.Snapshot();
  EXPECT_EQ(shot.pixelColor(300, 200), QColor(Qt::white));
  // Two pixels below the edge and halfway across is inside the caption bar but clear of its short
  // text, so the bar's own navy is expected.
  EXPECT_EQ(shot.pixelColor(300, CeWindow::kEdge + 2), QColor(0, 0, 128));
}

// Only the first box has an answer queued. The second finds none and gets kYes, and both are
// recorded in the order they were asked for.
TEST(MessageBoxScript, AnswersAndRecordsBoxes) {
  App();
  MessageBoxScript script;
  script.Answer(BoxAnswer::kNo);
  EXPECT_EQ(ShowMessageBox(nullptr, "text", "CAPTION", BoxButtons::kYesNo), BoxAnswer::kNo);
  EXPECT_EQ(ShowMessageBox(nullptr, "again", "C2", BoxButtons::kYesNoCancel), BoxAnswer::kYes);
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[0].caption, "CAPTION");
  EXPECT_EQ(script.shown()[1].text, "again");
}

// Shows a real box over `owner` and runs `look` on it while it is up, then presses its first
// button.
BoxAnswer WhileBoxIsUp(QWidget* owner, const QString& text, const QString& caption,
                       const std::function<void(PanelBox&)>& look) {
  bool seen = false;
  // ShowMessageBox doesn't return until the box is answered, so the timer has to be set first. It
  // fires in the box's own event loop, and the captured references stay valid because this
  // function is still waiting.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<PanelBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    look(*box);
    box->buttons().front()->click();
  });
  const BoxAnswer answer =
      ShowMessageBox(owner, text, caption, BoxButtons::kOk, BoxIcon::kExclamation);
  // Without this, the checks inside `look` could be skipped unnoticed.
  EXPECT_TRUE(seen);
  return answer;
}

TEST(PanelBox, DrawsItsCaptionBarAndFrameCentredOverItsOwner) {
  App();
  QWidget owner;
  owner.setGeometry(0, 0, 640, 480);
  owner.show();
  const BoxAnswer answer =
      WhileBoxIsUp(&owner, "The unload rate is out of range.", " WARNING!", [&](PanelBox& box) {
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(box.caption(), " WARNING!");
        const QImage shot = box.grab().toImage();
        const int w = shot.width(), h = shot.height();
        const QColor navy(0, 0, 128);
        // Three pixels in from the right is inside the frame and still in the bar, which shows
        // that the bar reaches the far side.
        EXPECT_EQ(shot.pixelColor(w - 3, 3), navy) << "the caption bar runs across the box";
        EXPECT_EQ(shot.pixelColor(w - 3, CeDialog::kCaptionHeight - 2), navy);
        int white = 0;
        for (int x = 0; x < w / 2; ++x) {
          for (int y = 0; y < CeDialog::kCaptionHeight; ++y)
            white += shot.pixelColor(x, y) == Qt::white;
        }
        // The caption is looked for by counting white pixels in the left half of the bar. The
        // threshold keeps a few stray ones from passing as text.
        EXPECT_GT(white, 20) << "the caption is written in the bar";
        // The middle of the left, right and bottom borders, each on the outermost pixel.
        for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)}) {
          EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << "frame at " << p.x() << "," << p.y();
        }
        const QPoint off = box.geometry().center() - owner.geometry().center();
        // One pixel is allowed because halving an odd difference in size rounds.
        EXPECT_LE(std::abs(off.x()), 1);
        EXPECT_LE(std::abs(off.y()), 1);
        EXPECT_EQ(box.textView()->toPlainText(), "The unload rate is out of range.");
        // A scroll range of 0 means that no part of the text is out of view.
        EXPECT_EQ(box.textView()->verticalScrollBar()->maximum(), 0) << "a short text fits";
      });
  EXPECT_EQ(answer, BoxAnswer::kOk);
}

// A short question under a long caption: the box is as wide as its caption.
TEST(PanelBox, IsWideEnoughForItsWholeCaption) {
  App();
  QWidget owner;
  owner.setGeometry(0, 0, 640, 480);
  owner.show();
  const QString caption = " SWITCH TO +/- 15% TRACKING OF CENTER";
  WhileBoxIsUp(&owner, "Yes?", caption, [&](PanelBox& box) {
    EXPECT_GE(box.width(), CaptionBarWidth(caption));
    const QImage shot = box.grab().toImage();
    int whiteColumns = 0;
    // Looks at the last three columns inside the frame, where a white pixel would mean that the
    // caption runs into the border. The break counts a column once however many white pixels it
    // has.
    for (int x = box.width() - 4; x < box.width() - 1; ++x) {
      for (int y = 0; y < CeDialog::kCaptionHeight; ++y) {
        if (shot.pixelColor(x, y) == Qt::white) {
          ++whiteColumns;
          break;
        }
      }
    }
    EXPECT_EQ(whiteColumns, 0) << "the caption ends before the box does";
  });
}

// A long help text: the box stays inside the screen, its text wraps at the box and scrolls
// where a finger drags it.
TEST(PanelBox, LongTextFitsTheScreenAndScrollsByDragging) {
  App();
  QWidget owner;
  owner.setGeometry(0, 0, 640, 480);
  owner.show();
  QString text;
  for (int i = 0; i < 60; ++i)
    text += QString("Paragraph %1 of a long help text that goes on. ").arg(i).repeated(3) + "\n";
  // One word of 400 letters with no blank to wrap at: it only fits if the view breaks inside
  // words.
  text += QString("x").repeated(400);
  const QRect screen = owner.screen()->availableGeometry();
  WhileBoxIsUp(&owner, text, " DIAGNOSTICS HELP", [&](PanelBox& box) {
    EXPECT_LE(box.width(), screen.width());
    // The 110 pixels leave room for what the box has beside its text.
    EXPECT_LE(box.width(), PanelBox::kMaxTextWidth + 110);
    EXPECT_LT(box.height(), screen.height() * 3 / 4) << "not the whole screen height";
    EXPECT_TRUE(screen.contains(box.geometry()));
    QTextEdit& view = *box.textView();
    EXPECT_LE(view.height(), PanelBox::kMaxTextHeight);
    QScrollBar& bar = *view.verticalScrollBar();
    // The drag below moves the text by 100 pixels, so the range has to be larger or the bar would
    // stop early.
    ASSERT_GT(bar.maximum(), 100);
    QWidget* area = view.viewport();
    // Sends a mouse event straight to the viewport. Qt reports the buttons still held after the
    // event, so a release carries none while a press and a move carry the left one.
    auto touch = [&](QEvent::Type type, int y) {
      const QPoint at(20, y);
      QMouseEvent e(type, at, area->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
      QApplication::sendEvent(area, &e);
    };
    touch(QEvent::MouseButtonPress, 150);
    touch(QEvent::MouseMove, 100);
    touch(QEvent::MouseMove, 50);
    // The finger went from 150 to 50, so the bar moved by the same 100 pixels from 0.
    EXPECT_EQ(bar.value(), 100) << "the text follows the finger up";
    touch(QEvent::MouseButtonRelease, 50);
    touch(QEvent::MouseButtonPress, 20);
    touch(QEvent::MouseMove, 60);
    // A new press starts from its own point: 20 to 60 is 40 pixels down, and 100 - 40 = 60.
    EXPECT_EQ(bar.value(), 60) << "and back down";
    touch(QEvent::MouseButtonRelease, 60);
  });
}

}  // namespace
}  // namespace kelvor::platform
