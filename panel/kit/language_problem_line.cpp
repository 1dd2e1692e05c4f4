#include "panel/kit/language_problem_line.h"

#include <QLabel>

#include "platform/widgets/fonts.h"

namespace kelvor::kit {
namespace {

constexpr int kFontHeight = 13;
constexpr int kMargin = 2;

}  // namespace

void ShowLanguageProblemLine(QWidget* mainWindow, const std::string& problem) {
  auto* line = mainWindow->findChild<QLabel*>(kLanguageProblemLineName);
  if (problem.empty()) {
    delete line;
    return;
  }
  if (!line) {
    line = new QLabel(mainWindow);
    line->setObjectName(kLanguageProblemLineName);
    line->setFont(platform::PanelFont(platform::FontFace::kTahoma, kFontHeight, 700));
    line->setAlignment(Qt::AlignCenter);
    // Two names of files may not fit on one line: the text then wraps, and never is cut.
    line->setWordWrap(true);
    line->setContentsMargins(kMargin, 0, kMargin, 0);
    // Drawn by the style rather than filled as an opaque widget, so that the windows beneath
    // still repaint whole and only show this line over their top.
    line->setStyleSheet("QLabel { background-color: yellow; color: black; }");
  }
  line->setText(QString::fromStdString(problem));
  line->setGeometry(0, 0, mainWindow->width(), line->heightForWidth(mainWindow->width()));
  line->raise();
  line->show();
}

}  // namespace kelvor::kit
