#pragma once
// The page's own wording (headings, buttons, the login, the link's state) in the panel's
// language. The panel's texts label the values; these are the words the panel has no text for.

#include <map>
#include <string>
#include <string_view>

namespace kelvor::web {

using PageTexts = std::map<std::string, std::string, std::less<>>;

// The built-in table "CODE.tsv" of a language ("key<TAB>text" lines); empty for any other name.
std::string_view PageTextsFile(std::string_view name);

PageTexts ParsePageTexts(std::string_view tsv);

// The texts for the panel's language folder code ("DE"). A language without a table, or a text
// its table lacks, reads as English, so the page never shows a key.
const PageTexts& PageTextsFor(std::string_view languageCode);

// The text of key with "%d" replaced by number.
std::string PageText(const PageTexts& texts, std::string_view key);
std::string PageText(const PageTexts& texts, std::string_view key, long number);

// The page file with each {{key}} replaced by its text escaped for HTML, and {{lang}} by the
// language code in lower case.
std::string LocalizedPage(std::string_view page, std::string_view languageCode);

}  // namespace kelvor::web
