/*
 * Builds the one JSON object that describes the panel's live state, from a view of the newest
 * snapshot and a function giving the panel's texts. Connection facts and versions come first, then
 * the snapshot's time, language and texts, the status bar, the list of values, the plenums, the
 * batch timers and the warning. Each value is looked up by field name and converted from the
 * snapshot's raw image, while the status bar and plenum choices are left to the main screen's own
 * functions. Nothing is kept between calls, so the result depends on the arguments and the text
 * tables alone.
 */
#include "remote/web/status_json.h"

#include <cstdio>

#include "common/utf.h"
#include "panel/main_screen/plenum_window.h"
#include "panel/main_screen/status_bar_message.h"
#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_vocabulary.h"
#include "remote/web/json_writer.h"
#include "remote/web/page_texts.h"

namespace kelvor::web {
namespace {

// Texts of the panel that label the page's values.
constexpr unsigned kTextIncomingGrain = 36;
constexpr unsigned kTextDischargedGrain = 37;
constexpr unsigned kTextMoisture = 38;
constexpr unsigned kTextPlenum1 = 91;  // "PLENUM #1"; #2 to #6 count down from here
constexpr unsigned kTextSetpoint = 288;
constexpr unsigned kTextSpeed = 273;
constexpr unsigned kTextUnloadRate = 282;
constexpr unsigned kTextCapacityBushels = 280;
constexpr unsigned kTextCapacityTonnes = 279;
constexpr unsigned kTextTotalBushels = 283;
constexpr unsigned kTextTotalTonnes = 284;
constexpr unsigned kTextDry = 443;
constexpr unsigned kTextCool = 444;
constexpr unsigned kTextUnload = 445;

// The panel's texts that the page's own headings and buttons show (data-text in the page).
constexpr unsigned kPageTexts[] = {
    427,  // SHUTDOWN HISTORY
    429,  // SORT BY WARNING
    430,  // SORT BY DATE/TIME
    431,  // SORT BY NODE ID
    102,  // DATE
    106,  // TIME
    460,  // HR
};

// The eight bytes hold "#", six hex digits and the terminator exactly, so each part must stay
// within 0 to 255. Red 255, green 128, blue 0 gives "#ff8000".
std::string Colour(const main_screen::Rgb& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// The field must be a name that FindStatusField knows, because its result is dereferenced here.
// The number and the unit come from the same conversion, so they fit each other in both unit
// systems.
std::string Value(const status_stream::Snapshot& s, std::string_view field, std::string label) {
  const link::StatusField* f = link::FindStatusField(field);
  const link::ShownValue v = link::ShowValue(*f, s.image, s.siUnits());
  return JsonObject()
      .Text("name", field)
      .Text("label", label)
      .Number("value", v.value)
      .Text("unit", v.unit)
      .str();
}

std::string Label(const main_screen::TextOf& text, unsigned number) {
  return Utf16ToUtf8(text(number));
}

}  // namespace

std::string StatusJson(const LiveStatus::View& view, const main_screen::TextOf& text) {
  JsonObject out;
  out.Bool("stream", view.streamConnected);
  out.Number("version", static_cast<double>(view.version));
  out.Number("historyVersion", static_cast<double>(view.historyVersion));
  // Without a snapshot the object ends here with "snapshot": null, and none of the keys below
  // exist. A reader has to test for that before it uses them.
  if (!view.snapshot) return out.Raw("snapshot", "null").str();
  const status_stream::Snapshot& s = *view.snapshot;
  char time[32];
  std::snprintf(time, sizeof time, "%04u-%02u-%02u %02u:%02u:%02u", s.time.year, s.time.month,
                s.time.day, s.time.hour, s.time.minute, s.time.second);
  out.Text("time", time);
  out.Bool("linkConnected", s.linkConnected);
  out.Number("secondsSinceFrame", s.secondsSinceFrame);
  out.Text("language", s.languageCode);
  out.Bool("si", s.siUnits());
  JsonObject pageTexts;
  // The keys are the text numbers written as strings, such as "427". A new number in kPageTexts
  // reaches the page's data without any change here.
  for (const unsigned number : kPageTexts)
    pageTexts.Text(std::to_string(number), Label(text, number));
  out.Raw("texts", pageTexts.str());

  link::SharedBytes image;
  // The main screen's functions take a SharedBytes, so the snapshot's image is copied into a local
  // one. They then judge the same bytes that the values below are converted from.
  for (size_t i = 0; i < s.image.size(); ++i) image.Set(i, s.image[i]);
  const main_screen::StatusBarMessage bar =
      main_screen::ChooseStatusBarMessage(image, s.siUnits(), true, text);
  out.Raw("statusBar", JsonObject()
                           .Text("text", Utf16ToUtf8(bar.text))
                           .Text("colour", Colour(bar.colour))
                           .Bool("blinking", bar.blinking)
                           .Bool("alarm", bar.which == main_screen::StatusBarCase::kAlarm)
                           .str());

  const std::string moisture = Label(text, kTextMoisture);
  const PageTexts& words = PageTextsFor(s.languageCode);
  JsonArray values;
  values.Raw(Value(s, "incoming_moisture", Label(text, kTextIncomingGrain) + " " + moisture))
      .Raw(Value(s, "discharged_moisture", Label(text, kTextDischargedGrain) + " " + moisture))
      .Raw(Value(s, "incoming_grain_temperature", Label(text, kTextIncomingGrain)))
      .Raw(Value(s, "discharged_grain_temperature", Label(text, kTextDischargedGrain)));
  // The sensor number does two jobs: for 2 it picks the field "grain_temperature_2" and also fills
  // the "%d" in the page's own text.
  for (const int sensor : {1, 2, 3}) {
    values.Raw(Value(s, "grain_temperature_" + std::to_string(sensor),
                     PageText(words, "grain_temperature", sensor)));
  }
  values.Raw(Value(s, "moisture_setpoint", moisture + " " + Label(text, kTextSetpoint)))
      .Raw(Value(s, "metering_roll_speed", Label(text, kTextSpeed)))
      .Raw(Value(s, "metering_roll_high_speed", PageText(words, "roll_high")))
      .Raw(Value(s, "metering_roll_medium_speed", PageText(words, "roll_medium")))
      .Raw(Value(s, "metering_roll_low_speed", PageText(words, "roll_low")))
      .Raw(Value(s, "unload_rate", Label(text, kTextUnloadRate)))
      .Raw(Value(s, "capacity",
                 Label(text, s.siUnits() ? kTextCapacityTonnes : kTextCapacityBushels)))
      .Raw(Value(s, "total_bushels",
                 Label(text, s.siUnits() ? kTextTotalTonnes : kTextTotalBushels)));
  out.Raw("values", values.str());

  // The count comes from the image, so the array has as many entries as the main screen has plenum
  // panels, and none when the count is 0.
  const int fanHeaters = main_screen::PlenumPanelCount(image);
  JsonArray plenums;
  for (int n = 1; n <= fanHeaters; ++n) {
    const std::string suffix = "_" + std::to_string(n);
    // Joins the field name and the plenum number, so "plenum_setpoint" for n = 3 reads
    // "plenum_setpoint_3". The vocabulary must hold both fields for every n up to the count, since
    // the lookup is dereferenced.
    const auto shown = [&](const char* name) {
      return link::ShowValue(*link::FindStatusField(std::string(name) + suffix), s.image,
                             s.siUnits());
    };
    const link::ShownValue temperature = shown("plenum_temperature");
    JsonObject plenum;
    // The text numbers run downwards: n = 1 takes 91 and n = 3 takes 91 - 2 = 89. The unit sent is
    // that of the temperature, and it stands for the setpoint too.
    plenum.Text("label", Label(text, kTextPlenum1 - static_cast<unsigned>(n - 1)))
        .Number("temperature", temperature.value)
        .Number("setpoint", shown("plenum_setpoint").value)
        .Text("unit", temperature.unit);
    // A plenum with no state to show has neither "state" nor "stateColour", rather than empty
    // ones.
    if (const auto state = main_screen::ShownPlenumState(image, n)) {
      plenum.Text("state", Label(text, state->text))
          .Text("stateColour", state->colour.name().toStdString());
    }
    plenums.Raw(plenum.str());
  }
  out.Raw("plenums", plenums.str());

  // The key "batchTimers" exists only while the drying mode byte is 1, so its absence tells the
  // page that there are no timers to show.
  if (s.image[link::status::kDryingMode] == 1) {
    JsonArray timers;
    for (const auto& [name, label] :
         {std::pair{"heat_timer", kTextDry}, std::pair{"cool_timer", kTextCool},
          std::pair{"unload_timer", kTextUnload}}) {
      timers.Raw(Value(s, name, Label(text, label)));
    }
    out.Raw("batchTimers", timers.str());
  }

  // Warning id 0 means that no warning is in force. The key is written in both cases, with null
  // for none, unlike the batch timers.
  if (view.warning.warningId != 0) {
    out.Raw("warning", JsonObject()
                           .Number("node", view.warning.nodeId)
                           .Number("id", view.warning.warningId)
                           .Text("text", view.warning.text)
                           .Text("help", view.warning.helpText)
                           .Text("helpPath", view.warning.helpPath)
                           .str());
  } else {
    out.Raw("warning", "null");
  }
  return out.str();
}

}  // namespace kelvor::web
