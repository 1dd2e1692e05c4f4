/*
 * Converts between lines of text and the bytes of a panel file. The encoder writes the form
 * directly; the decoder walks the bytes once to split them into lines, then checks the surrogates
 * of the finished lines. Apart from a missing mark, which ends decoding at once, faults are
 * gathered so that one pass can report several.
 */
#include "tools/langgen/panel_text_file.h"

namespace kelvor::langgen {

namespace {

// Low byte first whatever the byte order of the host: 0xFEFF becomes FF FE.
void PutUnit(std::string& out, char16_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

}  // namespace

// An empty list gives just the two bytes of the mark. A CR or LF inside a line is written as it
// stands, so a reader would see a line break there.
std::string EncodePanelTextFile(const std::vector<std::u16string>& lines) {
  std::string out;
  PutUnit(out, 0xFEFF);
  for (const auto& line : lines) {
    for (char16_t unit : line) PutUnit(out, unit);
    PutUnit(out, u'\r');
    PutUnit(out, u'\n');
  }
  return out;
}

DecodedTextFile DecodePanelTextFile(std::string_view bytes) {
  DecodedTextFile result;
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xFE) {
    result.problems.push_back("does not begin with the byte-order mark FF FE");
    return result;
  }
  if (bytes.size() % 2 != 0) result.problems.push_back("has an odd number of bytes");
  std::u16string line;
  bool afterCr = false;
  bool badSurrogate = false;
  // The bound i + 1 leaves out the single byte at the end of an odd-sized file.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned casts a signed char of 0x80 or more would spread its sign bit over the
    // other byte.
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // The stray CR is reported but not kept in the text. The number is that of the line still
    // being built, hence the + 1.
    if (afterCr && unit != u'\n') {
      result.problems.push_back("line " + std::to_string(result.lines.size() + 1) +
                                " has a CR without LF");
    }
    if (unit == u'\r') {
      afterCr = true;
      continue;
    }
    if (unit == u'\n') {
      if (!afterCr) {
        result.problems.push_back("line " + std::to_string(result.lines.size() + 1) +
                                  " ends with LF without CR");
      }
      result.lines.push_back(line);
      line.clear();
      afterCr = false;
      continue;
    }
    afterCr = false;
    line.push_back(unit);
  }
  for (const auto& l : result.lines) {
    for (std::size_t k = 0; k < l.size(); ++k) {
      const char16_t u = l[k];
      if (u >= 0xD800 && u <= 0xDBFF) {
        // A proper pair is stepped over as a whole, or its low half would be taken for a lone one.
        if (k + 1 < l.size() && l[k + 1] >= 0xDC00 && l[k + 1] <= 0xDFFF) {
          ++k;
        } else {
          badSurrogate = true;
        }
      } else if (u >= 0xDC00 && u <= 0xDFFF) {
        badSurrogate = true;
      }
    }
  }
  if (badSurrogate) result.problems.push_back("holds an unpaired UTF-16 surrogate");
  if (!line.empty() || afterCr) {
    result.problems.push_back("ends with a line that has no CR LF (the panel drops it)");
  }
  return result;
}

}  // namespace kelvor::langgen
