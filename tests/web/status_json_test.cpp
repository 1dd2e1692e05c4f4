// What the page is sent: the dryer's values from a snapshot in deg F and in SI units with the
// panel's labels, the status bar's message, the plenums the dryer has, the warning with its
// help, and text that cannot break out of the JSON or of the page.
#include "remote/web/status_json.h"

#include <gtest/gtest.h>

#include <string>

#include "remote/web/json_writer.h"
#include "support/english_texts.h"
#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::web {
namespace {

// Builds the view the server would hold with a live stream: the scenario text sets up a simulator
// model, whose state bytes become the snapshot's image. No warning is filled in, even when the
// scenario sets the warning bytes.
LiveStatus::View ViewOf(const std::string& scenarioText, const char* language = "EN") {
  const auto scenario = sim::ParseScenario(scenarioText, nullptr);
  EXPECT_TRUE(scenario) << scenarioText;
  const sim::StatusModel model(*scenario);
  status_stream::Snapshot s;
  s.linkConnected = true;
  s.languageCode = language;
  std::copy(model.state().begin(), model.state().end(), s.image.begin());
  // The snapshot carries the unit choice a second time, as an option flag. It is derived from the
  // top bit of the panel options byte so that the two agree, as in the si_units case, which sets
  // 0x80.
  if (s.image[266] & 0x80) s.options |= status_stream::kOptionSiUnits;
  LiveStatus::View view;
  view.streamConnected = true;
  view.snapshot = s;
  return view;
}

std::string Json(const LiveStatus::View& view) {
  static const auto texts = kelvor::testing::EnglishTexts();
  // Text numbers count from 1, so text 1 is texts[0]; 0 or a number past the end gives an empty
  // text. The texts are English whatever language the snapshot names.
  return StatusJson(view, [](unsigned n) {
    return n >= 1 && n <= texts.size() ? texts[n - 1] : std::u16string();
  });
}

// The expected parts are fragments searched for one by one, so neither their order nor other
// fields in the JSON matter.
struct JsonCase {
  const char* name;
  const char* scenario;
  std::vector<std::string> contains;
};
void PrintTo(const JsonCase& c, std::ostream* os) {
  *os << c.name;
}

class Sent : public ::testing::TestWithParam<JsonCase> {};

TEST_P(Sent, HoldsWhatThePanelShows) {
  const std::string json = Json(ViewOf(GetParam().scenario));
  for (const std::string& part : GetParam().contains) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n in " << json;
  }
}

// The inputs are raw frame values. Moisture is in tenths, so 231 is sent as 23.1; 180 deg F is
// (180 - 32) * 5 / 9 = 82.2, sent as 82 deg C; a timer of 12:05 is 12 * 60 + 5 = 725 seconds. Byte
// 3 is an index, not a count: 0 gives one plenum, 1 gives two and 4 gives six.
INSTANTIATE_TEST_SUITE_P(
    Snapshots, Sent,
    ::testing::Values(
        JsonCase{
            "moisture_in_fahrenheit",
            "set incoming_moisture 231\nset plenum_temperature_1 180\nset 3 0\n",
            {R"({"name":"incoming_moisture","label":"INCOMING GRAIN (WET SENSOR) MOISTURE","value":23.1,"unit":"%"})",
             R"("plenums":[{"label":"PLENUM #1","temperature":180,)", R"("si":false)"}},
        JsonCase{"si_units",
                 "set panel_options 0x80\nset plenum_temperature_1 180\nset 3 0\n",
                 {R"("temperature":82,)", R"("unit":"°C")", R"("si":true)"}},
        JsonCase{"six_plenums", "set 3 4\nset 225 0\n", {R"("label":"PLENUM #6")"}},
        JsonCase{"plenum_state_as_the_window_shows_it",
                 "set 3 1\nset 225 0\n",
                 {R"("label":"PLENUM #2","temperature":)",
                  R"(,"state":"BURNER OFF","stateColour":"#00ff00"})"}},
        JsonCase{"staged_batch_timers",
                 "set drying_mode 1\nset heat_timer 12:05\n",
                 {R"("batchTimers":[{"name":"heat_timer","label":"DRY","value":725,)"}},
        JsonCase{
            "grain_sensors_and_roll_speed_setpoints",
            "set grain_temperature_2 150\nset metering_roll_high_speed 80\n"
            "set metering_roll_low_speed 12\n",
            {R"({"name":"grain_temperature_2","label":"Grain temperature 2","value":150,"unit":"°F"})",
             R"({"name":"metering_roll_high_speed","label":"Meter roll speed setpoint, high","value":80,)",
             R"({"name":"metering_roll_low_speed","label":"Meter roll speed setpoint, low","value":12,)",
             R"("name":"grain_temperature_3")", R"("name":"metering_roll_medium_speed")"}},
        // The simulator's dryer waits for grain: the bar says so in red, as the panel's does.
        JsonCase{
            "loading",
            "set dryer_state 0x00\n",
            {R"("statusBar":{"text":"LOADING","colour":"#ff0000","blinking":false,"alarm":false})"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text lookup in Json stays English here, so these Russian labels can only follow from the
// snapshot's language code. The roll speed label is expected although the scenario does not set
// that speed.
TEST(Sent, LabelsThePanelHasNoTextForInThePanelsLanguage) {
  const std::string json = Json(ViewOf("set grain_temperature_1 150\n", "RU"));
  EXPECT_NE(json.find(R"("label":"Температура зерна 1")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("label":"Уставка скорости валков, средняя")"), std::string::npos) << json;
}

TEST(Sent, TheWarningWithItsHelpAndNoWarningAsNull) {
  LiveStatus::View view = ViewOf("set warning_node_id 14\nset warning_id 5\n");
  EXPECT_NE(Json(view).find(R"("warning":null)"), std::string::npos) << "none on the stream yet";
  // The warning comes from the view, not from the image bytes set above. Node 14 and id 5 are the
  // 0E and 05 of the text. The line break in the help has to arrive as the two characters \n.
  view.warning = {14, 5, "0E05 REAR DISCHARGE PLUGGED", "\\Languages\\EN\\x.txt", "Line 1\nLine 2"};
  EXPECT_NE(
      Json(view).find(
          R"("warning":{"node":14,"id":5,"text":"0E05 REAR DISCHARGE PLUGGED","help":"Line 1\nLine 2")"),
      std::string::npos)
      << Json(view);
}

TEST(Sent, WithoutASnapshotSaysSo) {
  LiveStatus::View view;
  // Compared as a whole, unlike the fragments above: a new top-level field has to be added here as
  // well.
  EXPECT_EQ(Json(view), R"({"stream":false,"version":0,"historyVersion":0,"snapshot":null})");
}

struct EscapeCase {
  const char* text;
  const char* json;
};

TEST(JsonString, EscapesWhatCouldEndTheStringOrAScript) {
  const EscapeCase cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"</script><b>", R"("\u003c/script\u003e\u003cb\u003e")"},
      {"a&b'c", R"("a\u0026b\u0027c")"},
      {"line\nnext\r\t", R"("line\nnext\r\t")"},
      {"\x01\x1f", R"("\u0001\u001f")"},
      {"Überlast °C", R"("Überlast °C")"},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonNumber, WholeValuesWithoutAFractionOthersToThreeDecimals) {
  EXPECT_EQ(JsonNumber(23), "23");
  EXPECT_EQ(JsonNumber(-17), "-17");
  EXPECT_EQ(JsonNumber(23.1), "23.1");
  EXPECT_EQ(JsonNumber(4.25), "4.25");
  // The division gives infinity, which JSON has no number for.
  EXPECT_EQ(JsonNumber(1.0 / 0.0), "null");
}

}  // namespace
}  // namespace kelvor::web
