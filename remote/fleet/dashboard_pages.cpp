/*
 * Builds the fleet page, the page of one dryer and a JSON list as strings, from rows the caller
 * has already gathered; nothing is fetched or stored here. Names, texts and values from those rows
 * pass through HtmlEscaped or JsonString on their way in. The status is the exception: its words
 * and colour go into the HTML as they are, which holds only because StatusOf takes the words from
 * fixed strings and lets a dryer's colour in only past IsCssColour.
 */
#include "remote/fleet/dashboard_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "remote/common/text_escape.h"
#include "remote/fleet/notice_board.h"
#include "remote/fleet/notice_text.h"

namespace kelvor::fleet {

using remote::HtmlEscaped;
using remote::JsonString;
namespace {

constexpr uint64_t kDayMs = 24 * 3600 * 1000ull;

constexpr char kStyle[] =
    "<style>body{font-family:sans-serif;margin:1em}table{border-collapse:collapse}"
    "td,th{border:1px solid #999;padding:.3em .6em}.status{color:#fff;font-weight:bold}"
    "</style>";

// A missing value shows as a dash, which suits a table cell but not JSON, so FleetJson tests for
// it before calling.
std::string Fixed(const std::optional<double>& value, int decimals = 1) {
  if (!value) return "–";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, *value);
  return buffer;
}

std::string Ago(uint64_t thenMs, uint64_t nowMs) {
  // Zero means the dryer has not been heard from.
  if (thenMs == 0) return "never";
  // A time stamp ahead of this clock counts as 0 s ago; the unsigned subtraction would otherwise
  // wrap to a huge number. Part seconds are cut off: 2900 ms gives 2.
  const uint64_t seconds = nowMs > thenMs ? (nowMs - thenMs) / 1000 : 0;
  return UtcTime(thenMs) + " (" + std::to_string(seconds) + " s ago)";
}

// The right status bar's cases and colours, as the panel shows them.
const char* const kCaseWords[] = {"",         "ALARM",     "AUTO-START", "AUTO CENTERING",
                                  "LEARNING", "GRAIN LOW", "LOADING",    "UNLOADING",
                                  "RUNNING",  "STOPPED"};
// Runs parallel to kCaseWords, both indexed by the case number 1 to 9. Entry 0 only fills the
// place, so a new case needs an entry in both and a wider range in StatusOf.
const char* const kCaseColours[] = {"#666", "#c00", "#c80", "#08c", "#6a0",
                                    "#06c", "#080", "#080", "#080", "#c00"};

std::string ValueText(const MetricState& state) {
  if (const auto* text = std::get_if<std::string>(&state.value)) return *text;
  if (const auto* flag = std::get_if<bool>(&state.value)) return *flag ? "yes" : "no";
  if (const auto* whole = std::get_if<int64_t>(&state.value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&state.value)) return Fixed(*real);
  return "–";
}

// Draws the points as one line in the order given, so the caller passes them sorted by time. The
// left edge is 24 hours before nowMs and the right edge is nowMs.
std::string Svg(const std::vector<ChartPoint>& points, uint64_t nowMs) {
  constexpr int kWidth = 720, kHeight = 200;
  std::string svg =
      "<svg id=\"chart\" width=\"720\" height=\"200\" viewBox=\"0 0 720 200\" "
      "style=\"border:1px solid #999\">";
  // Has to come before minmax_element, whose results are dereferenced below and would point at
  // nothing for an empty list.
  if (points.empty())
    return svg + "<text x=\"10\" y=\"20\">no samples in the last 24 hours</text></svg>";
  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](auto& a, auto& b) { return a.value < b.value; });
  // A span of at least 1.0 avoids dividing by zero when all values are equal, and keeps tiny
  // changes from filling the full height.
  const double bottom = low->value, span = std::max(high->value - low->value, 1.0);
  const uint64_t from = nowMs > kDayMs ? nowMs - kDayMs : 0;
  svg += "<polyline fill=\"none\" stroke=\"#06c\" stroke-width=\"2\" points=\"";
  for (const ChartPoint& p : points) {
    // A sample older than the window is held at x = 0 instead of wrapping below zero; one from 12
    // hours ago lands at 360.
    const double x =
        static_cast<double>(p.timestamp - std::min(p.timestamp, from)) / kDayMs * kWidth;
    // SVG counts y downwards, so the lowest value sits at 190 and the highest at 10, leaving a
    // margin of 10 each way. With values from 14 to 18, a 16 gives 200 - 10 - 0.5 * 180 = 100.
    const double y = kHeight - 10 - (p.value - bottom) / span * (kHeight - 20);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f,%.1f ", x, y);
    svg += buffer;
  }
  svg += "\"/><text x=\"4\" y=\"14\">" + Fixed(high->value) + "</text><text x=\"4\" y=\"196\">" +
         Fixed(low->value) + "</text></svg>";
  return svg;
}

}  // namespace

// A colour from a dryer goes into a style attribute: only "#" and six hex digits pass.
bool IsCssColour(const std::string& text) {
  // The length test comes first, so that text[0] and begin() + 1 exist for the checks after it.
  if (text.size() != 7 || text[0] != '#') return false;
  // The cast to uint8_t matters because isxdigit is undefined for negative values, which a signed
  // char yields for bytes from 0x80 up.
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(uint8_t(c)); });
}

StatusLook StatusOf(const DryerRow& dryer) {
  // Offline outranks everything else, since the case and warning in the row may be left over from
  // before the connection was lost.
  if (!dryer.online) return {"OFFLINE", "#666"};
  // The range check also guards the two table lookups. The dryer's own colour is preferred, and
  // the table's stands in when it is not a plain #rrggbb.
  if (dryer.statusBarCase >= 1 && dryer.statusBarCase <= 9) {
    const std::string colour = IsCssColour(dryer.statusBarColour)
                                   ? dryer.statusBarColour
                                   : std::string(kCaseColours[dryer.statusBarCase]);
    return {kCaseWords[dryer.statusBarCase], colour};
  }
  // Without a usable case, a warning number still shows as ALARM, borrowing the words and colour
  // of case 1.
  if (dryer.warning != 0) return {kCaseWords[1], kCaseColours[1]};
  return {"ONLINE", "#080"};
}

// The page carries no script: the meta refresh reloads it every 2 seconds, and signing out is a
// form post.
std::string FleetPage(const std::string& group, const std::vector<DryerRow>& dryers, uint64_t nowMs,
                      const std::string& user) {
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" "
      "content=\"2\"><title>Fleet " +
      HtmlEscaped(group) + "</title>" + kStyle + "</head><body><h1>Fleet " + HtmlEscaped(group) +
      "</h1><p>Signed in as " + HtmlEscaped(user) +
      " · <form method=\"post\" action=\"/logout\" style=\"display:inline\"><button>Sign "
      "out</button></form></p>"
      "<table id=\"dryers\"><tr><th>Dryer</th><th>Status</th><th>Moisture in %</th>"
      "<th>Moisture out %</th><th>Alarm</th><th>Last seen</th></tr>";
  for (const DryerRow& dryer : dryers) {
    const StatusLook look = StatusOf(dryer);
    html += "<tr class=\"dryer\" data-node=\"" + HtmlEscaped(dryer.node) +
            "\"><td><a href=\"/dryer/" + HtmlEscaped(dryer.node) + "\">" + HtmlEscaped(dryer.node) +
            "</a></td><td class=\"status\" style=\"background:" + look.colour + "\">" + look.words +
            "</td><td class=\"moisture-in\">" + Fixed(dryer.moistureIn) +
            "</td><td class=\"moisture-out\">" + Fixed(dryer.moistureOut) +
            "</td><td class=\"alarm\">" + HtmlEscaped(dryer.alarmText) +
            "</td><td class=\"last-seen\">" + Ago(dryer.lastSeenMs, nowMs) + "</td></tr>";
  }
  return html + "</table></body></html>";
}

std::string FleetJson(const std::vector<DryerRow>& dryers) {
  std::string json = "[";
  for (const DryerRow& dryer : dryers) {
    // Anything beyond the opening bracket means a row is already there, so the comma goes between
    // rows and an empty list gives [].
    if (json.size() > 1) json += ",";
    // A missing moisture becomes a bare null, and a present one is an unquoted number with one
    // decimal, such as 14.2.
    const auto number = [](const std::optional<double>& v) { return v ? Fixed(v, 1) : "null"; };
    json += "{\"dryer\":" + JsonString(dryer.node) +
            ",\"online\":" + (dryer.online ? "true" : "false") +
            ",\"status\":" + JsonString(StatusOf(dryer).words) +
            ",\"moisture_in\":" + number(dryer.moistureIn) +
            ",\"moisture_out\":" + number(dryer.moistureOut) +
            ",\"warning\":" + std::to_string(dryer.warning) +
            ",\"alarm\":" + JsonString(dryer.alarmText) +
            ",\"last_seen_ms\":" + std::to_string(dryer.lastSeenMs) + "}";
  }
  return json + "]";
}

std::string DryerPage(const std::string& group, const DryerRow& dryer,
                      const std::vector<ChartPoint>& chart, const std::string& chartMetric,
                      const std::vector<StoredAlarm>& alarms, uint64_t nowMs,
                      const std::string& csrfToken) {
  // The same StatusOf feeds both pages and the JSON, so a dryer reads alike in all three.
  const StatusLook look = StatusOf(dryer);
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + HtmlEscaped(dryer.node) +
      "</title>" + kStyle + "</head><body><p><a href=\"/\">Fleet " + HtmlEscaped(group) +
      "</a></p><h1>" + HtmlEscaped(dryer.node) +
      " <span class=\"status\" style=\"background:" + look.colour + "\">" + look.words +
      "</span></h1><p>Last seen " + Ago(dryer.lastSeenMs, nowMs) + "</p><h2>" +
      HtmlEscaped(chartMetric) + ", last 24 hours</h2>" + Svg(chart, nowMs) +
      "<h2>Alarms</h2><table "
      "id=\"alarms\"><tr><th>When</th><th>What</th><th>Text</th><th></th></tr>";
  for (const StoredAlarm& alarm : alarms) {
    html += "<tr class=\"alarm\"><td>" + UtcTime(alarm.timestamp) + "</td><td>" +
            EventName(alarm.event) + "</td><td>" + HtmlEscaped(alarm.text) + "</td><td>";
    // Each alarm row ends in one of three ways: who acknowledged it, a button to do so, or an
    // empty cell for events that IsNoticed turns down. An acknowledgedMs of 0 means not yet
    // acknowledged.
    if (alarm.acknowledgedMs != 0)
      html += "acknowledged by " + HtmlEscaped(alarm.acknowledgedBy);
    else if (IsNoticed(alarm.event))
      html += "<form method=\"post\" action=\"/alarm/" + std::to_string(alarm.id) +
              "/acknowledge\"><input type=\"hidden\" name=\"csrf\" value=\"" +
              HtmlEscaped(csrfToken) + "\"><button>Acknowledge</button></form>";
    html += "</td></tr>";
  }
  html +=
      "</table><h2>Live values</h2><table "
      "id=\"values\"><tr><th>Metric</th><th>Value</th><th>Unit</th></tr>";
  // Metric names and values come from the dryer, so both are escaped, and ValueText's result is
  // escaped whole because it may be free text.
  for (const auto& [name, state] : dryer.metrics)
    html += "<tr><td>" + HtmlEscaped(name) + "</td><td class=\"value\">" +
            HtmlEscaped(ValueText(state)) + "</td><td>" + HtmlEscaped(state.unit) + "</td></tr>";
  return html + "</table></body></html>";
}

}  // namespace kelvor::fleet
