// The page's own words: every language of the panel has every one of them, translated, and a
// page served in a language carries that language's words and none of the English ones.
#include "remote/web/page_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "remote/common/text_escape.h"
#include "remote/web/page_assets.h"

namespace kelvor::web {
namespace {

std::vector<std::string> PanelLanguages() {
  std::vector<std::string> codes;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(KELVOR_SOURCE_DIR) / "data" / "languages")) {
    if (entry.is_directory()) codes.push_back(entry.path().filename().string());
  }
  return codes;
}

size_t Conversions(const std::string& text) {
  size_t count = 0;
  for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) ++count;
  return count;
}

PageTexts Table(const std::string& code) {
  return ParsePageTexts(PageTextsFile(code + ".tsv"));
}

TEST(PageTexts, EveryLanguageOfThePanelHasEveryTextTranslated) {
  const PageTexts english = Table("EN");
  ASSERT_GT(english.size(), 30u);
  const std::vector<std::string> codes = PanelLanguages();
  EXPECT_EQ(codes.size(), 13u);
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    const PageTexts texts = Table(code);
    size_t asInEnglish = 0;
    for (const auto& [key, text] : english) {
      const auto it = texts.find(key);
      if (it == texts.end() || it->second.empty()) {
        ADD_FAILURE() << "no text " << key;
        continue;
      }
      EXPECT_EQ(Conversions(it->second), Conversions(text)) << key << ": " << it->second;
      if (it->second == text) ++asInEnglish;
    }
    for (const auto& entry : texts) EXPECT_TRUE(english.contains(entry.first)) << entry.first;
    if (code != "EN") {
      EXPECT_LT(asInEnglish, english.size() / 5) << "mostly English";
    }
  }
}

struct PageCase {
  const char* code;
  const char* lang;
  std::vector<std::string> words;
};
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.code;
}

class ServedIn : public ::testing::TestWithParam<PageCase> {};

// The text as the page shows it: an element's text, a picture's alt text, or a text the script
// shows from a data attribute (the sort keys are names, not words).
bool Shows(const std::string& page, const std::string& text) {
  const std::string escaped = remote::HtmlEscaped(text);
  if (page.find(">" + escaped + "<") != std::string::npos) return true;
  const std::string value = "=\"" + escaped + "\"";
  for (size_t at = page.find(value); at != std::string::npos; at = page.find(value, at + 1)) {
    const size_t name = page.find_last_of(" \n", at) + 1;
    const std::string attribute = page.substr(name, at - name);
    if (attribute == "alt" || (attribute.starts_with("data-") && attribute != "data-sort"))
      return true;
  }
  return false;
}

TEST_P(ServedIn, ItsLanguageWithNoEnglishLeft) {
  const PageTexts english = Table("EN");
  const PageTexts& texts = PageTextsFor(GetParam().code);
  std::string both;
  for (const char* file : {"index.html", "login.html"}) {
    SCOPED_TRACE(file);
    const std::string page = LocalizedPage(PageAsset(file), GetParam().code);
    EXPECT_EQ(page.find("{{"), std::string::npos);
    EXPECT_NE(page.find(std::string("<html lang=\"") + GetParam().lang + "\">"), std::string::npos);
    for (const auto& [key, text] : english) {
      if (texts.at(key) != text) {
        EXPECT_FALSE(Shows(page, text)) << "English " << text;
      }
    }
    both += page;
  }
  for (const std::string& word : GetParam().words)
    EXPECT_NE(both.find(word), std::string::npos) << word;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ServedIn,
    ::testing::Values(
        PageCase{
            "DE", "de", {">Abmelden<", ">Datenprotokolle<", ">Passwort<", "seit %d s keine Daten"}},
        PageCase{"RU", "ru", {">Выйти<", ">Журналы данных<", ">Пароль<", "нет данных %d с"}},
        // A language the page has no table for reads as English, never as keys.
        PageCase{"XX", "xx", {">Log out<", ">Data logs<", ">Password<"}}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(PageText, FillsInTheNumber) {
  EXPECT_EQ(PageText(PageTextsFor("DE"), "no_data", 7), "seit 7 s keine Daten");
  EXPECT_EQ(PageText(PageTextsFor("EN"), "locked_out", 300),
            "Too many failed logins: locked for 300 s.");
}

}  // namespace
}  // namespace kelvor::web
