/*
 * Turns a scenario into the status image and texts that a drawing reads. The simulator's model
 * encodes a status frame and the panel's decoder reads it back into `shared`, so a picture passes
 * through the same decoding as live data.
 */
#include "tools/panel-shot/shot_scene.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/languages.h"
#include "panel/model/link/status_decoder.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::shot {
namespace {

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, hence unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

std::optional<int> FindLanguage(const std::string& name) {
  const std::string wanted = Lower(name);
  for (int i = 0; i < kLanguageCount; ++i) {
    if (Lower(std::string(Language(i).folderCode)) == wanted ||
        Lower(std::string(Language(i).configName)) == wanted) {
      return i;
    }
  }
  return std::nullopt;
}

Scene::Scene(const sim::Scenario& scenario, const SceneOptions& options)
    : fs(options.root), texts(fs) {
  sim::StatusModel model(scenario);
  if (options.atSeconds >= 0) {
    // Rounds to the nearest millisecond: 1.2346 s gives 1235.
    const auto millis = static_cast<uint64_t>(options.atSeconds * 1000.0 + 0.5);
    model.AdvanceTo(millis);
    auto timeline = scenario.timeline;
    // The stable sort keeps entries of the same time in scenario order; those at exactly `millis`
    // are applied too.
    std::stable_sort(timeline.begin(), timeline.end(),
                     [](const auto& a, const auto& b) { return a.atMillis < b.atMillis; });
    for (const auto& t : timeline) {
      if (t.atMillis <= millis) model.Apply(t.assignment);
    }
  }
  std::array<uint8_t, sim::kStatusFrameLength> frame{};
  model.BuildStatusFrame(frame);
  link::DecodeStatusFrame(frame.data(), shared);
  // What the decoding asked of the windows is for a running panel; a picture shows the result.
  shared.windows.TakeRepaints();
  shared.windows.TakeLayout();
  // An empty or unknown name gives index 0.
  texts.UseLanguage(options.language.empty() ? 0 : FindLanguage(options.language).value_or(0));
}

}  // namespace kelvor::shot
