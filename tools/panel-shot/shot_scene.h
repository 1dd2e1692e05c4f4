#pragma once
// What panel-shot draws from: a status image decoded from the status frame that a dryer-sim
// scenario file describes (the same names and encodings), and the texts of a chosen language
// from a storage root. Tests build the same scenes.

#include <memory>
#include <optional>
#include <string>

#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "platform/ce_path.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::shot {

struct SceneOptions {
  std::filesystem::path root;  // the storage root that holds the language folders
  std::string language;        // folder code ("DE") or configuration name; empty: English
  double atSeconds = -1;       // run the simulated dryer and its timeline this far; < 0: not
};

class Scene {
 public:
  // The status image of the scenario, decoded as the panel decodes a status frame.
  Scene(const sim::Scenario& scenario, const SceneOptions& options);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  link::LinkShared shared;
  platform::CeFileSystem fs;
  language::LanguageTexts texts;
};

// A language by folder code or configuration name, case-insensitive; nullopt if unknown.
std::optional<int> FindLanguage(const std::string& name);

}  // namespace kelvor::shot
