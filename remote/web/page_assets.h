#pragma once
// The page's files, built into the program so that what it serves cannot be changed beside it.

#include <string>
#include <string_view>

namespace kelvor::web {

// "index.html", "login.html", "app.js", "style.css"; empty for any other name.
std::string_view PageAsset(std::string_view name);

// A short two-tone beep as a WAV file, for the page's alarm.
std::string AlarmSound();

}  // namespace kelvor::web
