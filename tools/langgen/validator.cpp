/*
 * Checks a generated language root and gathers problems as lines of text rather than stopping at
 * the first. ValidateLanguageRoot goes through the languages in index order and has one Checker
 * read and judge each folder, keeping the decoded texts. The comparison with English comes after
 * that loop, because it needs both sides loaded. The Checker carries the current language as
 * state: problem lines begin with its code and file names are given relative to its folder, so
 * CheckLanguage or SetCode has to run before a check that reports.
 */
#include "tools/langgen/validator.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "common/languages.h"
#include "tools/langgen/bitmap_file.h"
#include "tools/langgen/language_catalog.h"
#include "tools/langgen/panel_text_file.h"
#include "tools/langgen/text_rules.h"
#include "tools/langgen/utf.h"

namespace kelvor::langgen {

namespace fs = std::filesystem;

namespace {

// Both numbers are cut to one byte, so the result is four capital hex digits and fits the buffer:
// node 5 and warning 18 give "0512".
std::string Hex4(int node, int warning) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X", node & 0xFF, warning & 0xFF);
  return buffer;
}

// What one language holds, kept for the comparison with English.
struct LanguageTexts {
  std::vector<std::u16string> strings;                          // index = number - 1
  std::map<std::string, std::vector<std::u16string>> warnings;  // file -> lines
  std::map<std::string, std::u16string> help;                   // file -> whole text
};

// One object serves all languages of a root in turn. It keeps references to the shared sources and
// to the caller's problem list, so both must outlive it.
class Checker {
 public:
  Checker(const fs::path& root, const SharedSources& shared, TextMeasure* measure,
          std::vector<std::string>& problems)
      : root_(root), shared_(shared), measure_(measure), problems_(problems) {}

  LanguageTexts CheckLanguage(const LanguageInfo& language) {
    code_ = std::string(language.folderCode);
    folder_ = root_ / "Languages" / code_;
    LanguageTexts texts;
    CheckStrings(std::string(language.stringsFile), texts);
    CheckWarnings(texts);
    CheckHelp(texts);
    CheckBitmaps();
    // Has to follow CheckWarnings, which fills texts.warnings: the number of lines there decides
    // which pictures and detail texts are looked for.
    CheckWarningHelp(texts);
    return texts;
  }

  // Reports under code_, so the caller names the other language with SetCode first.
  void CompareWithEnglish(const LanguageTexts& english, const LanguageTexts& other) {
    if (!english.strings.empty()) CheckFormats(english, other);
    int compared = 0;
    int identical = 0;
    for (int number : shared_.usedTexts) {
      const auto note = shared_.notes.find(number);
      // A text whose note is marked same or spare adds to neither count, so it cannot push a
      // language towards the "untranslated" verdict.
      if (note != shared_.notes.end() && (note->second.same || note->second.spare)) continue;
      const auto at = static_cast<std::size_t>(number - 1);
      // A number that either list lacks is left out of both counts. Number 0 would wrap to a huge
      // index and is passed over here too.
      if (at >= english.strings.size() || at >= other.strings.size()) continue;
      ++compared;
      if (other.strings[at] == english.strings[at]) ++identical;
    }
    for (const auto& [file, lines] : other.warnings) {
      const auto en = english.warnings.find(file);
      if (en == english.warnings.end()) continue;
      for (std::size_t k = 1; k < lines.size() && k < en->second.size(); ++k) {
        ++compared;
        if (lines[k] == en->second[k]) ++identical;
      }
    }
    // More than half must be identical: with 10 texts compared, 5 equal ones pass and 6 are
    // reported. The test on compared keeps a language with nothing to compare quiet.
    if (compared > 0 && identical * 2 > compared) {
      Problem("looks like an untranslated copy of English: " + std::to_string(identical) + " of " +
              std::to_string(compared) + " texts are the English words");
    }
    // Help is compared as one whole text per file, so a single differing character is enough to
    // pass.
    for (const auto& [file, text] : other.help) {
      const auto en = english.help.find(file);
      if (en != english.help.end() && en->second == text) Problem(file + " is the English text");
    }
  }

  // Changes only the prefix of the problems. folder_ stays at the language checked last, which
  // does no harm to CompareWithEnglish because it reads no files.
  void SetCode(const std::string& code) { code_ = code; }

 private:
  void Problem(const std::string& text) { problems_.push_back(code_ + ": " + text); }

  // True means the file was read and decoded without problems. A file that is too long is reported
  // but still decoded, and this alone does not make the result false. On false, `lines` may still
  // hold what could be decoded, so callers look at it as well as at the result.
  bool ReadPanelText(const fs::path& path, std::size_t maxBytes,
                     std::vector<std::u16string>& lines) {
    std::string bytes;
    const std::string name = fs::relative(path, folder_).generic_string();
    if (!ReadWholeFile(path, bytes)) {
      Problem(name + " is missing");
      return false;
    }
    if (bytes.size() > maxBytes) {
      Problem(name + " has " + std::to_string(bytes.size()) + " bytes, the panel reads " +
              std::to_string(maxBytes));
    }
    DecodedTextFile decoded = DecodePanelTextFile(bytes);
    for (const auto& p : decoded.problems) Problem(name + " " + p);
    lines = std::move(decoded.lines);
    return decoded.problems.empty();
  }

  void CheckStrings(const std::string& fileName, LanguageTexts& texts) {
    // A file with decoding problems is still checked as far as it gave lines. With no lines at all
    // the check ends here, as the loop at the end would add a "missing" problem for each used
    // number.
    if (!ReadPanelText(folder_ / fileName, kStringsFileBytes, texts.strings)) {
      if (texts.strings.empty()) return;
    }
    for (std::size_t k = 0; k < texts.strings.size(); ++k) {
      const int number = static_cast<int>(k + 1);
      const std::u16string& text = texts.strings[k];
      const std::string label = "text " + std::to_string(number);
      // Sizes count UTF-16 units, so a character outside the basic plane counts as two. This limit
      // holds for unused texts as well; the checks after the next line are for used ones.
      if (text.size() > kStoredChars) {
        Problem(label + " has " + std::to_string(text.size()) + " characters, 150 are stored");
      }
      if (!shared_.usedTexts.count(number)) continue;
      if (text.empty()) Problem(label + " is empty");
      if (text.size() > kReturnedChars) {
        Problem(label + " has " + std::to_string(text.size()) + " characters, 100 are shown");
      }
      CheckNoteLimit(number, texts.strings);
    }
    // The loop above sees only numbers that the file has. With 200 lines, number 200 is still
    // present and 201 is reported here.
    for (int number : shared_.usedTexts) {
      if (static_cast<std::size_t>(number) > texts.strings.size()) {
        Problem("text " + std::to_string(number) + " is missing");
      }
    }
  }

  // `number` must lie within `strings`, because the text is fetched without a range check;
  // CheckStrings passes the number of a line it has just read. A number without a note has no
  // limit.
  void CheckNoteLimit(int number, const std::vector<std::u16string>& strings) {
    const auto note = shared_.notes.find(number);
    if (note == shared_.notes.end()) return;
    const auto limit = ParseTextLimit(note->second.limit);
    const std::string label = "text " + std::to_string(number);
    if (!limit) {
      Problem(label + ": cannot read the limit \"" + note->second.limit + "\" of notes.tsv");
      return;
    }
    const std::u16string& text = strings[static_cast<std::size_t>(number - 1)];
    switch (limit->kind) {
      case TextLimit::Kind::kNone:
        break;
      case TextLimit::Kind::kChars:
        if (text.size() > limit->chars) {
          Problem(label + " \"" + Utf16ToUtf8(text) + "\" is longer than " +
                  std::to_string(limit->chars) + " characters (" + note->second.where + ")");
        }
        break;
      case TextLimit::Kind::kPixels:
        if (measure_ != nullptr) {
          const int width =
              measure_->Width(text, limit->face, limit->fontHeight, limit->fontWeight);
          if (width > limit->pixels) {
            Problem(label + " \"" + Utf16ToUtf8(text) + "\" is " + std::to_string(width) +
                    " px wide, " + std::to_string(limit->pixels) + " px fit (" +
                    note->second.where + ")");
          }
        }
        break;
      case TextLimit::Kind::kWrap: {
        // A joined note is judged once, at its first number.
        if (!limit->joined.empty() && limit->joined.front() != number) break;
        // The joined texts are wrapped as one, with a space between them. For joined numbers 12
        // and 13 holding "Door" and "open", number 12 judges "Door open" and number 13 leaves at
        // the break above. A number past the end of the file is left out.
        std::u16string joined = text;
        for (std::size_t k = 1; k < limit->joined.size(); ++k) {
          const auto at = static_cast<std::size_t>(limit->joined[k] - 1);
          if (at < strings.size()) joined += u" " + strings[at];
        }
        bool allShown = false;
        WrapTextLines(joined, limit->wrapWidth, limit->wrapLines, allShown);
        if (!allShown) {
          Problem(label + ": \"" + Utf16ToUtf8(joined) + "\" does not fit " +
                  std::to_string(limit->wrapLines) + " lines of " +
                  std::to_string(limit->wrapWidth) + " characters");
        }
        break;
      }
    }
  }

  void CheckWarnings(LanguageTexts& texts) {
    for (const auto& file : WarningsFiles()) {
      const std::string name(file.fileName);
      std::vector<std::u16string> lines;
      // A file that gave nothing is already reported. Going on here also keeps it out of
      // texts.warnings, so CheckWarningHelp and the comparison with English pass over it.
      if (!ReadPanelText(folder_ / name, kWarningsFileBytes, lines) && lines.empty()) continue;
      if (lines.size() < 2) Problem(name + " has no warning after line 0");
      for (std::size_t w = 1; w < lines.size(); ++w) {
        const std::u16string& text = lines[w];
        const std::string label = name + " warning " + std::to_string(w);
        const std::string prefix = Hex4(file.nodeId, static_cast<int>(w));
        // Capitals matter: "030a" is reported. On a line shorter than four characters substr
        // returns what there is, so an empty line is reported and does not throw.
        if (Utf16ToUtf8(text.substr(0, 4)) != prefix) {
          Problem(label + " does not begin with " + prefix);
        }
        // Four digits and one character after them make five, so words can start only at the
        // sixth.
        if (text.size() <= 5) Problem(label + " has no words after its number");
        if (text.size() > kWarningViewChars) {
          Problem(label + " has " + std::to_string(text.size()) +
                  " characters, the warning window shows 99");
        }
      }
      // The move empties `lines`, so it has to stay behind the loop that reads them.
      texts.warnings[name] = std::move(lines);
    }
  }

  void CheckHelp(LanguageTexts& texts) {
    for (const auto& file : HelpFiles()) {
      const std::string name(file.fileName);
      std::vector<std::u16string> lines;
      // The result is not needed: problems are already noted, and `lines` shows whether there is a
      // text to keep.
      ReadPanelText(folder_ / name, file.maxBytes, lines);
      std::u16string whole;
      for (const auto& line : lines) whole += line + u"\n";
      // Every line adds one line end, so a text no longer than its number of lines consists of
      // blank lines: three empty lines give three characters.
      if (!lines.empty() && whole.size() <= lines.size()) Problem(name + " is empty");
      if (!lines.empty()) texts.help[name] = whole;
    }
  }

  // Gives at most one problem per picture: missing, unreadable, or wrong in size or depth.
  void CheckPicture(const fs::path& path, int width, int height, int bits) {
    std::string bytes;
    const std::string name = fs::relative(path, folder_).generic_string();
    if (!ReadWholeFile(path, bytes)) {
      Problem(name + " is missing");
      return;
    }
    const auto info = ReadBmpInfo(bytes);
    if (!info) {
      Problem(name + " is not a readable bitmap");
    } else if (info->bitsPerPixel != bits || info->width != width || info->height != height) {
      Problem(name + " is " + std::to_string(info->width) + " x " + std::to_string(info->height) +
              " at " + std::to_string(info->bitsPerPixel) + " bits, expected " +
              std::to_string(width) + " x " + std::to_string(height) + " at " +
              std::to_string(bits) + " bits");
    }
  }

  void CheckBitmaps() {
    for (const auto& bitmap : ButtonBitmaps()) {
      CheckPicture(folder_ / "Bitmaps" / std::string(bitmap.fileName), bitmap.width, bitmap.height,
                   bitmap.look == ButtonLook::kAnimation ? 8 : 24);
    }
  }

  void CheckWarningHelp(const LanguageTexts& texts) {
    for (const auto& file : WarningsFiles()) {
      // A node that PictureNodeId maps to another id is not checked for files under its own id.
      if (PictureNodeId(file.nodeId) != file.nodeId) continue;
      const auto lines = texts.warnings.find(std::string(file.fileName));
      if (lines == texts.warnings.end()) continue;
      // The warnings file sets what must exist: four lines there ask for a picture and a detail
      // text for warnings 1 to 3.
      for (std::size_t w = 1; w < lines->second.size(); ++w) {
        const std::string stem = WarningFileStem(file.nodeId, static_cast<int>(w));
        CheckPicture(folder_ / "WarningBitmaps" / (stem + ".bmp"), kWarningPictureWidth,
                     kWarningPictureHeight, 8);
        std::vector<std::u16string> detail;
        ReadPanelText(folder_ / "WarningBitmaps" / (stem + ".txt"), kDetailTextBytes, detail);
        // A missing file leaves `detail` empty too, so it brings this problem as well as the one
        // from ReadPanelText.
        if (detail.empty()) Problem("WarningBitmaps/" + stem + ".txt has no line");
      }
    }
  }

  // Texts that the panel uses as formats must keep English's conversions, in order.
  void CheckFormats(const LanguageTexts& english, const LanguageTexts& other) {
    // Unlike the count of identical texts, this also covers texts whose notes are marked same or
    // spare.
    for (int number : shared_.usedTexts) {
      const auto at = static_cast<std::size_t>(number - 1);
      if (at >= english.strings.size() || at >= other.strings.size()) continue;
      if (FormatConversions(english.strings[at]) != FormatConversions(other.strings[at])) {
        Problem("text " + std::to_string(number) + " must keep the conversions of English \"" +
                Utf16ToUtf8(english.strings[at]) + "\"");
      }
    }
  }

  const fs::path root_;
  const SharedSources& shared_;
  TextMeasure* measure_;
  std::vector<std::string>& problems_;
  // The current language, empty until CheckLanguage or SetCode runs; folder_ is set by
  // CheckLanguage alone.
  std::string code_;
  fs::path folder_;
};

}  // namespace

ValidationReport ValidateLanguageRoot(const fs::path& root, const SharedSources& shared,
                                      TextMeasure* measure) {
  ValidationReport report;
  Checker checker(root, shared, measure, report.problems);
  std::error_code ec;
  if (!fs::is_directory(root / "Languages", ec)) {
    report.problems.push_back(root.string() + " has no Languages folder");
    return report;
  }
  // Plain files count as well as folders: any entry whose name is no folder code is reported. If
  // the folder cannot be opened, ec takes the error and the loop has no rounds.
  for (const auto& entry : fs::directory_iterator(root / "Languages", ec)) {
    const std::string name = entry.path().filename().string();
    bool known = false;
    for (int index = 0; index < kLanguageCount; ++index)
      known |= Language(index).folderCode == name;
    if (!known) report.problems.push_back("Languages/" + name + " is not a panel language folder");
  }
  LanguageTexts english;
  std::map<std::string, LanguageTexts> others;
  for (int index = 0; index < kLanguageCount; ++index) {
    const LanguageInfo& language = Language(index);
    // A language without a folder is no problem in itself; only for English is the absence
    // reported below.
    if (!fs::is_directory(root / "Languages" / std::string(language.folderCode), ec)) continue;
    report.languages.emplace_back(language.folderCode);
    LanguageTexts texts = checker.CheckLanguage(language);
    if (index == 0) {
      english = std::move(texts);
    } else {
      others[std::string(language.folderCode)] = std::move(texts);
    }
  }
  // Codes are added in index order, so English, at index 0, stands first whenever its folder
  // exists.
  if (report.languages.empty() || report.languages.front() != "EN") {
    report.problems.push_back("Languages/EN is missing: every other language falls back to it");
  }
  // Without English all its lists are empty: nothing is compared, so the missing folder does not
  // bring a trail of further problems.
  for (const auto& [code, texts] : others) {
    checker.SetCode(code);
    checker.CompareWithEnglish(english, texts);
  }
  std::string config;
  // The file is optional; when it cannot be read, nothing is reported.
  if (ReadWholeFile(root / "KelvorLangConfig.txt", config)) {
    const auto index = LanguageIndexByConfigName(config);
    if (!index) {
      report.problems.push_back("KelvorLangConfig.txt holds \"" + config +
                                "\", not a language name without line end");
    } else if (!fs::is_directory(root / "Languages" / std::string(Language(*index).folderCode),
                                 ec)) {
      report.problems.push_back("KelvorLangConfig.txt names " + config +
                                ", whose folder is missing");
    }
  }
  return report;
}

}  // namespace kelvor::langgen
