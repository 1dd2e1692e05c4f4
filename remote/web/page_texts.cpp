#include "remote/web/page_texts.h"

#include <cctype>
#include <mutex>

#include "remote/common/text_escape.h"

namespace kelvor::web {
namespace {

constexpr std::string_view kEnglish = "EN";

PageTexts Load(std::string_view code) {
  PageTexts texts = ParsePageTexts(PageTextsFile(std::string(code) + ".tsv"));
  if (code == kEnglish) return texts;
  for (const auto& [key, text] : ParsePageTexts(PageTextsFile(std::string(kEnglish) + ".tsv")))
    texts.emplace(key, text);
  return texts;
}

}  // namespace

PageTexts ParsePageTexts(std::string_view tsv) {
  PageTexts texts;
  while (!tsv.empty()) {
    const size_t end = tsv.find('\n');
    std::string_view line = tsv.substr(0, end);
    tsv = end == std::string_view::npos ? std::string_view() : tsv.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    texts.emplace(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
  }
  return texts;
}

const PageTexts& PageTextsFor(std::string_view languageCode) {
  static std::mutex lock;
  static std::map<std::string, PageTexts, std::less<>> loaded;
  std::string code(languageCode);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (PageTextsFile(code + ".tsv").empty()) code = kEnglish;
  std::lock_guard l(lock);
  auto it = loaded.find(code);
  if (it == loaded.end()) it = loaded.emplace(code, Load(code)).first;
  return it->second;
}

std::string PageText(const PageTexts& texts, std::string_view key) {
  const auto it = texts.find(key);
  return it == texts.end() ? std::string(key) : it->second;
}

std::string PageText(const PageTexts& texts, std::string_view key, long number) {
  std::string text = PageText(texts, key);
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

std::string LocalizedPage(std::string_view page, std::string_view languageCode) {
  const PageTexts& texts = PageTextsFor(languageCode);
  std::string lang(languageCode);
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string out;
  out.reserve(page.size() + page.size() / 4);
  for (;;) {
    const size_t open = page.find("{{");
    const size_t close = open == std::string_view::npos ? open : page.find("}}", open);
    if (close == std::string_view::npos) break;
    out += page.substr(0, open);
    const std::string_view key = page.substr(open + 2, close - open - 2);
    out += remote::HtmlEscaped(key == "lang" ? lang : PageText(texts, key));
    page = page.substr(close + 2);
  }
  out += page;
  return out;
}

}  // namespace kelvor::web
