/*
 * Turns one language's loaded sources into the panel's text tables, help texts, button bitmaps and
 * warning pictures, and separately writes the small file that names the chosen language. For
 * warnings and bitmaps, GenerateLanguage walks the catalog's tables and looks each entry up in the
 * source maps, so the catalog decides names and sizes and the source supplies the words. Texts go
 * through EncodePanelTextFile and pictures through a bitmap encoder, and both end in WriteBytes.
 * Failures gather in the caller's problems list; once the folder code is known to be valid, one
 * bad file does not stop the others.
 */
#include "tools/langgen/generator.h"

#include <fstream>

#include "common/languages.h"
#include "common/node_ids.h"
#include "tools/langgen/bitmap_file.h"
#include "tools/langgen/language_catalog.h"
#include "tools/langgen/panel_text_file.h"

namespace kelvor::langgen {

namespace fs = std::filesystem;

namespace {

bool WriteBytes(const fs::path& path, const std::string& bytes,
                std::vector<std::string>& problems) {
  // A failed directory creation is not reported here: the stream then cannot open, and the check
  // after the write catches it. Binary mode keeps the CR LF pairs and bitmap bytes exactly as
  // encoded.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    problems.push_back("cannot write " + path.string());
    return false;
  }
  return true;
}

// Numbered entries as consecutive lines from `first`; a gap would shift every later line.
bool ConsecutiveLines(const std::map<int, std::u16string>& entries, int first,
                      const std::string& name, std::vector<std::u16string>& lines,
                      std::vector<std::string>& problems) {
  // The map iterates in ascending order, so one pass finds the first gap. With first = 1 and
  // numbers 1, 2, 4, the entry 4 meets expected 3 and number 3 is reported. By then two lines have
  // been appended, so callers must not use the list after a false result.
  int expected = first;
  for (const auto& [number, text] : entries) {
    if (number != expected) {
      problems.push_back(name + ": number " + std::to_string(expected) + " is missing");
      return false;
    }
    lines.push_back(text);
    ++expected;
  }
  return true;
}

const LanguageInfo* FindLanguage(const std::string& code) {
  for (int index = 0; index < kLanguageCount; ++index) {
    if (Language(index).folderCode == code) return &Language(index);
  }
  return nullptr;
}

// The first line of a detail text says what to look at; it goes under the drawing.
std::u16string FirstLine(const std::u16string& body) {
  // Without a line feed, find gives npos and substr returns the whole text.
  return body.substr(0, body.find(u'\n'));
}

}  // namespace

std::vector<std::u16string> BodyLines(const std::u16string& body) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (char16_t c : body) {
    if (c == u'\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  // A last line without a line feed still counts, while a final line feed adds no empty line:
  // "A\nB" and "A\nB\n" both give two lines. Blank lines in between are kept.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool GenerateLanguage(const LanguageSource& source, const SharedSources& shared,
                      PictureMaker& pictures, const fs::path& outRoot,
                      std::vector<std::string>& problems) {
  const LanguageInfo* language = FindLanguage(source.code);
  // An unknown code leaves before anything is written, because the folder and the strings file
  // name both come from the language entry.
  if (language == nullptr) {
    problems.push_back(source.code + ": not one of the panel's folder codes");
    return false;
  }
  const fs::path folder = outRoot / "Languages" / std::string(language->folderCode);
  bool ok = true;

  std::vector<std::u16string> lines;
  // Text numbers start at 1, but the warnings files below start at 0.
  if (ConsecutiveLines(source.strings, 1, source.code + "/strings.tsv", lines, problems)) {
    ok &= WriteBytes(folder / std::string(language->stringsFile), EncodePanelTextFile(lines),
                     problems);
  } else {
    ok = false;
  }

  for (const auto& file : WarningsFiles()) {
    const std::string name(file.fileName);
    const auto found = source.warnings.find(name);
    if (found == source.warnings.end()) continue;  // the panel falls back to English
    // ConsecutiveLines appends, so lines left from the strings or the previous warnings file would
    // end up in this one.
    lines.clear();
    if (!ConsecutiveLines(found->second, 0, source.code + " " + name, lines, problems)) {
      ok = false;
      continue;
    }
    ok &= WriteBytes(folder / name, EncodePanelTextFile(lines), problems);
  }

  // File names come from the source's own keys; the catalog's help table is not consulted here.
  for (const auto& [name, body] : source.help) {
    ok &= WriteBytes(folder / name, EncodePanelTextFile(BodyLines(body)), problems);
  }

  for (const auto& bitmap : ButtonBitmaps()) {
    const auto caption = source.buttons.find(bitmap.number);
    if (caption == source.buttons.end()) continue;
    // Below 9 pixels a bold caption is no longer legible on the panel.
    if (bitmap.look != ButtonLook::kAnimation &&
        pictures.CaptionFontSize(bitmap, caption->second) < kSmallestCaptionPixels) {
      problems.push_back(source.code + "/buttons.tsv: the caption of bitmap " +
                         std::to_string(bitmap.number) + " does not fit its " +
                         std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
                         " button; shorten it or break it with |");
      // The bitmap is still drawn and written after this, so the result is marked as failed but
      // the remaining captions are checked in the same run.
      ok = false;
    }
    // The animation bitmaps are numbers 74 to 77, which gives frames 0 to 3.
    const RgbImage image = bitmap.look == ButtonLook::kAnimation
                               ? pictures.RearDischarge(bitmap.number - 74, caption->second)
                               : pictures.Button(bitmap, caption->second);
    // The rear-discharge frames are warning help pictures too: flat colours, 8 bits.
    const std::string bytes = bitmap.look == ButtonLook::kAnimation
                                  ? EncodeBmp8Rle(ToPaletteImage(image))
                                  : EncodeBmp24(image);
    ok &= WriteBytes(folder / "Bitmaps" / std::string(bitmap.fileName), bytes, problems);
  }

  // A picture and a detail text for every warning of the boards that have pictures; the
  // warning help shows Fan/Heater #1's set for all six fan/heaters.
  for (const auto& file : WarningsFiles()) {
    // Fan/heater nodes 3 to 7 map to node 2 and are skipped, so WarningsFH1.txt supplies the words
    // for the whole group. Nodes 1, 14 and 15 map to themselves and pass.
    if (PictureNodeId(file.nodeId) != file.nodeId) continue;
    const auto texts = source.warnings.find(std::string(file.fileName));
    if (texts == source.warnings.end()) continue;
    for (const auto& [warning, text] : texts->second) {
      // Entry 0 is part of the text file but gets no picture or detail text.
      if (warning == 0) continue;
      const std::string stem = WarningFileStem(file.nodeId, warning);
      const auto detail = source.details.find(stem);
      const auto plan = shared.pictures.find(stem);
      if (detail == source.details.end()) {
        problems.push_back(source.code + ": warning_details/" + stem + ".txt is missing");
        ok = false;
        continue;
      }
      ok &= WriteBytes(folder / "WarningBitmaps" / (stem + ".txt"),
                       EncodePanelTextFile(BodyLines(detail->second)), problems);
      // A warning without a plan is no error: it gets the "panel" drawing with an empty mark.
      const PicturePlan drawing =
          plan == shared.pictures.end() ? PicturePlan{"panel", ""} : plan->second;
      // The six fan/heaters share Fan/Heater #1's picture: its words name no board number.
      std::u16string title = text;
      if (IsFanHeater(file.nodeId)) {
        // Three characters go, the blank included, so "Fan/Heater #1 flame" becomes "Fan/Heater
        // flame". The title is a copy, and the warnings text keeps its number.
        if (const auto at = title.find(u" #1"); at != std::u16string::npos) title.erase(at, 3);
      }
      ok &= WriteBytes(folder / "WarningBitmaps" / (stem + ".bmp"),
                       EncodeBmp8Rle(ToPaletteImage(
                           pictures.WarningPicture(drawing, title, FirstLine(detail->second)))),
                       problems);
    }
  }
  return ok;
}

bool WriteLanguageConfig(const fs::path& outRoot, const std::string& name,
                         std::vector<std::string>& problems) {
  // The name is checked before the file is opened, so an unknown name leaves an existing
  // configuration untouched.
  if (!LanguageIndexByConfigName(name)) {
    problems.push_back("\"" + name + "\" is not one of the thirteen language names");
    return false;
  }
  return WriteBytes(outRoot / "KelvorLangConfig.txt", name, problems);
}

}  // namespace kelvor::langgen
