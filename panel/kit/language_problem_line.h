#pragma once
// A line across the top of the main window that says which strings file is damaged (or
// that there are none) while the panel shows English texts in their place. Without it an
// operator would only see other words than expected, and service staff nothing at all.

#include <string>

class QWidget;

namespace kelvor::kit {

inline constexpr char kLanguageProblemLineName[] = "LANGUAGE_PROBLEM_LINE";

// Shows `problem` over the main window, or removes the line when it is empty (after a language
// change whose files are usable).
void ShowLanguageProblemLine(QWidget* mainWindow, const std::string& problem);

}  // namespace kelvor::kit
