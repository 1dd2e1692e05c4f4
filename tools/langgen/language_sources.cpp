/*
 * Reads the UTF-8 source folders into memory, with the panel's texts converted to UTF-16 and keyed
 * by number or file name. LoadLanguageSource collects one language, LoadSharedSources the tables
 * common to the languages, and LanguageFolders lists the folders to load. Content is cut up by
 * SplitLines and then goes through ParseNumberedTsv, TextBody or SplitTabs. Faulty lines are
 * reported in problems and skipped, so a load returns whatever could be read. A language file that
 * cannot be read is left out without a report.
 */
#include "tools/langgen/language_sources.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/languages.h"
#include "tools/langgen/language_catalog.h"
#include "tools/langgen/utf.h"

namespace kelvor::langgen {

namespace fs = std::filesystem;

namespace {

// Drops every CR, not only those before an LF. Blank lines are kept, so index + 1 is the line
// number used in messages, and a last line without an LF still counts.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Empty fields are kept, so a blank column does not shift later ones, and even an empty line
// yields one field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == '\t') {
      fields.push_back(field);
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  fields.push_back(field);
  return fields;
}

// Takes one to four digits and nothing else, so the value stays at 9999 or below and cannot
// overflow. On failure out is left alone.
bool ParseNumber(const std::string& text, int& out) {
  if (text.empty() || text.size() > 4) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

// Help and detail sources are plain UTF-8 with LF or CR LF lines; the panel form is built
// from the lines later, so only LF survives here.
std::u16string TextBody(const std::string& utf8, const std::string& name,
                        std::vector<std::string>& problems) {
  std::string body;
  // A last line that had no LF in the source gets one here too.
  for (const auto& line : SplitLines(utf8)) body += line + "\n";
  auto converted = Utf8ToUtf16(body);
  if (!converted) {
    problems.push_back(name + ": not valid UTF-8");
    return {};
  }
  return *converted;
}

std::string Hex2(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X", value & 0xFF);
  return buffer;
}

std::u16string Expand(std::u16string text, const std::u16string& key, const std::u16string& value) {
  // The search goes on after the inserted text, so a value that held the key itself would not be
  // expanded again without end.
  for (std::size_t at = text.find(key); at != std::u16string::npos;
       at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

}  // namespace

std::map<int, std::u16string> ParseNumberedTsv(const std::string& utf8, const std::string& name,
                                               std::vector<std::string>& problems) {
  std::map<int, std::u16string> entries;
  const auto lines = SplitLines(utf8);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = name + ":" + std::to_string(i + 1);
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    int number = 0;
    if (tab == std::string::npos || !ParseNumber(line.substr(0, tab), number)) {
      problems.push_back(where + ": expected \"number<TAB>text\"");
      continue;
    }
    auto text = Utf8ToUtf16(line.substr(tab + 1));
    if (!text) {
      problems.push_back(where + ": not valid UTF-8");
      continue;
    }
    if (text->find(u'\t') != std::u16string::npos) {
      problems.push_back(where + ": a text may not hold a TAB");
      continue;
    }
    // emplace keeps the first text when a number comes twice.
    if (!entries.emplace(number, *text).second) {
      problems.push_back(where + ": number " + std::to_string(number) + " given twice");
    }
  }
  return entries;
}

LanguageSource LoadLanguageSource(const fs::path& folder, std::vector<std::string>& problems) {
  LanguageSource source;
  // The folder's own name is the language code, so the path must not end in a separator, which
  // would make filename() empty.
  source.code = folder.filename().string();
  const std::string prefix = source.code + "/";
  std::string content;
  if (ReadWholeFile(folder / "strings.tsv", content)) {
    source.strings = ParseNumberedTsv(content, prefix + "strings.tsv", problems);
  }
  if (ReadWholeFile(folder / "buttons.tsv", content)) {
    source.buttons = ParseNumberedTsv(content, prefix + "buttons.tsv", problems);
  }
  for (const auto& file : WarningsFiles()) {
    const std::string panelName(file.fileName);
    if (file.fanHeater != 0) {
      // One template serves the six fan/heater boards: {node} is the two-digit node id in
      // hexadecimal, {board} the fan/heater number.
      if (!ReadWholeFile(folder / "warnings" / "WarningsFH.tsv", content)) continue;
      std::vector<std::string> repeated;  // the template's problems are reported once
      auto entries = ParseNumberedTsv(content, prefix + "warnings/WarningsFH.tsv",
                                      file.fanHeater == 1 ? problems : repeated);
      for (auto& [number, text] : entries) {
        // For fan/heater 3 the text "Fan #{board} at {node}" becomes "Fan #3 at 04".
        text = Expand(text, u"{node}", *Utf8ToUtf16(Hex2(file.nodeId)));
        text = Expand(text, u"{board}", *Utf8ToUtf16(std::to_string(file.fanHeater)));
      }
      source.warnings[panelName] = entries;
      continue;
    }
    // Cuts off ".txt": WarningsDIO.txt is read from WarningsDIO.tsv but stored under the panel's
    // name.
    const std::string stem = panelName.substr(0, panelName.size() - 4);
    if (ReadWholeFile(folder / "warnings" / (stem + ".tsv"), content)) {
      source.warnings[panelName] =
          ParseNumberedTsv(content, prefix + "warnings/" + stem + ".tsv", problems);
    }
  }
  for (const auto& file : HelpFiles()) {
    const std::string name(file.fileName);
    if (ReadWholeFile(folder / "help" / name, content)) {
      source.help[name] = TextBody(content, prefix + "help/" + name, problems);
    }
  }
  std::error_code ec;
  // With ec a missing folder gives an empty loop and no exception. The order of the entries does
  // not matter to the result, as texts are stored by file stem, the form WarningFileStem builds.
  for (const auto& entry : fs::directory_iterator(folder / "warning_details", ec)) {
    const auto path = entry.path();
    if (path.extension() != ".txt" || !ReadWholeFile(path, content)) continue;
    source.details[path.stem().string()] =
        TextBody(content, prefix + "warning_details/" + path.filename().string(), problems);
  }
  return source;
}

std::vector<fs::path> LanguageFolders(const fs::path& sourcesRoot) {
  std::vector<fs::path> folders;
  // Walks the language table and not the directory, so the order is fixed and folders with other
  // names are ignored.
  for (int index = 0; index < kLanguageCount; ++index) {
    const fs::path folder = sourcesRoot / std::string(Language(index).folderCode);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) folders.push_back(folder);
  }
  return folders;
}

SharedSources LoadSharedSources(const fs::path& sourcesRoot, std::vector<std::string>& problems) {
  SharedSources shared;
  std::string content;
  if (!ReadWholeFile(sourcesRoot / "notes.tsv", content)) {
    problems.push_back("notes.tsv is missing");
  } else {
    const auto lines = SplitLines(content);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty() || lines[i][0] == '#') continue;
      const auto fields = SplitTabs(lines[i]);
      int number = 0;
      if (fields.size() < 2 || !ParseNumber(fields[0], number)) {
        problems.push_back("notes.tsv:" + std::to_string(i + 1) + ": expected number<TAB>where");
        continue;
      }
      TextNote note;
      note.where = fields[1];
      // Limit and flags are optional columns; a flags column of "spare same" sets both, since the
      // words are searched for anywhere in it.
      if (fields.size() > 2) note.limit = fields[2];
      if (fields.size() > 3) {
        note.spare = fields[3].find("spare") != std::string::npos;
        note.same = fields[3].find("same") != std::string::npos;
      }
      // A number given twice takes the later line, unlike in ParseNumberedTsv.
      shared.notes[number] = note;
    }
  }
  if (!ReadWholeFile(sourcesRoot / "used_texts.txt", content)) {
    problems.push_back("used_texts.txt is missing");
  } else {
    for (const auto& line : SplitLines(content)) {
      if (line.empty() || line[0] == '#') continue;
      const auto dash = line.find('-');
      int first = 0;
      int last = 0;
      // Without a dash substr(0, npos) is the whole line, so "7" gives 7 to 7, while "12-15" adds
      // 12, 13, 14 and 15. A reversed range is refused.
      if (!ParseNumber(line.substr(0, dash), first) ||
          !ParseNumber(dash == std::string::npos ? line : line.substr(dash + 1), last) ||
          last < first) {
        problems.push_back("used_texts.txt: cannot read \"" + line + "\"");
        continue;
      }
      for (int n = first; n <= last; ++n) shared.usedTexts.insert(n);
    }
  }
  // This table may be missing without a report, because the generator has a default drawing for a
  // warning that is not listed.
  if (ReadWholeFile(sourcesRoot / "warning_pictures.tsv", content)) {
    for (const auto& line : SplitLines(content)) {
      if (line.empty() || line[0] == '#') continue;
      const auto fields = SplitTabs(line);
      if (fields.size() < 2) {
        problems.push_back("warning_pictures.tsv: cannot read \"" + line + "\"");
        continue;
      }
      shared.pictures[fields[0]] = {fields[1], fields.size() > 2 ? fields[2] : std::string()};
    }
  }
  return shared;
}

}  // namespace kelvor::langgen
