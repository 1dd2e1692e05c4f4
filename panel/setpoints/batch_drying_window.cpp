/*
 * Shows the batch timers and opens the timer keypad for whichever button is clicked. Buttons are
 * built from the rows of kBatchButtons, and a row's timer picks the setpoint that the keypad
 * edits. The window keeps no copy of the mode bytes: Refresh and showEvent read them again from
 * the status image and swap DRY for HI HEAT and LO HEAT, and painting adds the dividers of the
 * split layout. Captions are fetched at construction and again at each showing.
 */
#include "panel/setpoints/batch_drying_window.h"

#include <QFontMetrics>
#include <QPainter>

#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/batch_timer_panel.h"
#include "panel/main_screen/status_bits.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_view.h"
#include "platform/widgets/fonts.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;

const QColor kDividerGrey(150, 150, 150);
// Two lines make three columns for heat, cool and unload. The 110-pixel buttons at x 7, 138 and
// 273 end at 117, 248 and 383, clear of the lines at 126 and 259. kFirstColumnRight repeats the
// first of these and has to move with it.
constexpr int kColumnDividers[] = {126, 259};
constexpr int kDividerBottom = 170;
constexpr int kSetpointLineY = 20;
constexpr int kDualDividerY = 87;
// Twenty pixels under the dual divider (87 + 20 = 107), just as kSetpointLineY is 20 under the
// window's top.
constexpr int kDualSetpointLineY = 107;
constexpr int kFirstColumnRight = 126;
constexpr uint8_t kContinuousFlow = 0;
constexpr uint8_t kSplitHeatMode = 3;

QFont ButtonFont() {
  return platform::PanelFont(platform::FontFace::kTahoma, 13, 400);
}

// A caption that may take two lines: broken at the last blank before the button's width runs
// out, as a multi-line push button breaks its words.
QString TwoLineCaption(const QString& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(text) <= width) return text;
  // Stopping at blank 0 also keeps the loop finite: lastIndexOf counts a negative start from the
  // end of the text, so a search from -1 would begin all over again.
  for (qsizetype blank = text.lastIndexOf(' '); blank > 0;
       blank = text.lastIndexOf(' ', blank - 1)) {
    if (metrics.horizontalAdvance(text.left(blank)) <= width) {
      return text.left(blank) + '\n' + text.mid(blank + 1);
    }
  }
  // Not even the first word fits, or there is no blank to break at: the text stays on one line,
  // wider than the room it has.
  return text;
}

}  // namespace

BatchButtonsShown BatchButtonsFor(uint8_t dryingMode, uint8_t dualModeByte) {
  const bool split =
      dryingMode == kSplitHeatMode ||
      (dryingMode != kContinuousFlow && (dualModeByte & main_screen::status::kDualPlenumMode) != 0);
  // DRY sits where HI HEAT's lower half and LO HEAT are, over the low heat timer of the split
  // layout: it stands in for the two only while the heat is not split.
  return {!split, split};
}

BatchDryingWindow::BatchDryingWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                     kit::PanelContext& context)
    : main_screen::StatusWindow(parent, place), context_(context) {
  const QPoint client = clientRect().topLeft();
  for (int i = 0; i < kBatchButtonCount; ++i) {
    const BatchButtonSpec& b = kBatchButtons[i];
    auto* button = new QPushButton(QString::fromUtf8(b.initialText), this);
    button->setGeometry(b.place.translated(client));
    button->setFont(ButtonFont());
    button->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    connect(button, &QPushButton::clicked, this, [this, i] { Press(static_cast<BatchButton>(i)); });
    buttons_[i] = button;
  }
  ShowLanguageTexts();
  ArrangeBatchButtons();
}

void BatchDryingWindow::ShowLanguageTexts() {
  setCaption(kit::Tr(context_.texts, kTextBatchDryingCaption));
  for (int i = 0; i < kBatchButtonCount; ++i) {
    const BatchButtonSpec& b = kBatchButtons[i];
    // A push button keeps a few pixels of its face as a margin around the text.
    const QString caption = b.twoLines ? TwoLineCaption(kit::Tr(context_.texts, b.text),
                                                        buttons_[i]->font(), b.place.width() - 8)
                                       : kit::Tr(context_.texts, b.text);
    if (buttons_[i]->text() != caption) buttons_[i]->setText(caption);
  }
}

void BatchDryingWindow::ArrangeBatchButtons() {
  const link::StatusView dryer(context_.shared.image);
  const BatchButtonsShown shown = BatchButtonsFor(dryer.DryingMode(), dryer.DualModeByte());
  buttons_[kDryButton]->setVisible(shown.dry);
  buttons_[kDryButton]->setEnabled(true);
  buttons_[kHiHeatButton]->setVisible(shown.hiLoHeat);
  buttons_[kLoHeatButton]->setVisible(shown.hiLoHeat);
}

// setDown(false) only changes the button's state and emits no clicked signal, so letting a button
// up here does not open its keypad.
void BatchDryingWindow::LetUpButtons() {
  for (QPushButton* b : buttons_) {
    if (b->isDown()) b->setDown(false);
  }
}

void BatchDryingWindow::Refresh() {
  // The dual-mode byte repaints this window when it changes; the buttons follow it here.
  ArrangeBatchButtons();
  update();
}

// The language or the mode may have changed while the window was hidden, so both are brought up to
// date before the base class handles the showing.
void BatchDryingWindow::showEvent(QShowEvent* event) {
  ShowLanguageTexts();
  ArrangeBatchButtons();
  main_screen::StatusWindow::showEvent(event);
}

// The button leads to a timer and the timer to a setpoint: DRY and HI HEAT both reach
// kBatchTimers[0], LO HEAT reaches kBatchTimers[1].
void BatchDryingWindow::Press(BatchButton b) {
  const BatchTimerSpec& timer = kBatchTimers[kBatchButtons[b].timer];
  auto request = kit::TimerRequestFor(context_.shared, timer.setpoint);
  kit::OpenTimerKeypad(this, context_, request);
  update();
}

void BatchDryingWindow::paintClient(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  const link::SharedBytes& image = context_.shared.image;
  language::LanguageTexts& texts = context_.texts;
  main_screen::DrawBatchTimerPanel(
      p, main_screen::BatchTimerTexts(image, [&texts](unsigned n) { return texts.Text(n); }));
  const bool dual = main_screen::SplitHeat(image);
  p.setPen(QPen(kDividerGrey, 3));
  for (int x : kColumnDividers) main_screen::DrawLine(p, x, 0, x, kDividerBottom);
  if (dual) main_screen::DrawLine(p, 0, kDualDividerY, kFirstColumnRight, kDualDividerY);
  p.setPen(QPen(kDividerGrey, 1));
  main_screen::DrawLine(p, 0, kSetpointLineY, size.width(), kSetpointLineY);
  if (dual) main_screen::DrawLine(p, 0, kDualSetpointLineY, kFirstColumnRight, kDualSetpointLineY);
}

}  // namespace kelvor::setpoints
