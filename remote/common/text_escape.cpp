/*
 * Escapes text for HTML, JSON strings and mail headers, one byte at a time. Bytes from 0x80 up
 * pass through all three functions unchanged, so UTF-8 text stays whole.
 */
#include "remote/common/text_escape.h"

#include <cstdio>

namespace kelvor::remote {

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // With both kinds of quote escaped, the result also fits inside an attribute value,
      // whichever quote encloses it.
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        // Where char is signed, a UTF-8 byte is negative and would count as below 0x20 without
        // this cast.
        const auto u = static_cast<unsigned char>(c);
        // JSON also travels inside pages, where these could end a script element or start markup.
        if (u < 0x20 || c == '<' || c == '>' || c == '&' || c == '\'') {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(u));
          out += buffer;
        } else {
          out += c;
        }
      }
    }
  }
  return out + "\"";
}

// Replaces byte for byte, so the length stays the same and a CR LF pair becomes two spaces.
std::string HeaderSafe(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return out;
}

}  // namespace kelvor::remote
