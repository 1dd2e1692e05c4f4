// Any bytes as a strings or warnings file, with the byte limits the panel reads, parsed into
// tables; every entry must stay terminated and split into lines within their limit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "panel/model/language/language_texts.h"
#include "panel/model/language/split_text.h"
#include "panel/model/language/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvor::language;
  std::vector<TextEntry> strings(kStringCount + 1);
  ParseTextLines({data, std::min(size, kStringsFileLimit)}, strings, 1);
  std::vector<TextEntry> warnings(kWarningCount);
  ParseTextLines({data, std::min(size, kWarningsFileLimit)}, warnings, 0);
  for (const TextEntry& e : strings) {
    if (e.back() != u'\0') __builtin_trap();  // every entry stays terminated
    std::u16string text(e.data(), TextLength(e)), first, second;
    SplitTextInTwo(text, first, second, 99);
    if (first.size() >= 99 || second.size() >= 99) __builtin_trap();
  }

  return 0;
}
