/*
 * Walks the format once, copying plain characters and turning conversions into pieces that are
 * padded to their width and appended. Flags, width, precision and the l or h letters are read in
 * that order, then the conversion letter picks how the next argument is shown. Arguments are
 * matched by position, and a piece whose argument is missing or of the wrong kind stays empty but
 * is still padded.
 */
#include "panel/model/language/text_format.h"

#include <vector>

namespace kelvor::language {

std::u16string FormatText(std::u16string_view format, std::initializer_list<FormatArg> args) {
  std::u16string out;
  const FormatArg* next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (c != u'%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    size_t j = i + 1;
    bool zero = false, left = false;
    for (; j < format.size() && (format[j] == u'0' || format[j] == u'-'); ++j) {
      zero = zero || format[j] == u'0';
      left = left || format[j] == u'-';
    }
    size_t width = 0;
    for (; j < format.size() && format[j] >= u'0' && format[j] <= u'9'; ++j) {
      // The cap stops overflow and bounds the padding: %999d goes 9, 64, 64 and pads to 64.
      width = std::min<size_t>(width * 10 + (format[j] - u'0'), 64);
    }
    // A precision (".2") is accepted and treated as a minimum digit count for numbers.
    size_t precision = 0;
    if (j < format.size() && format[j] == u'.') {
      for (++j; j < format.size() && format[j] >= u'0' && format[j] <= u'9'; ++j) {
        precision = std::min<size_t>(precision * 10 + (format[j] - u'0'), 64);
      }
    }
    while (j < format.size() && (format[j] == u'l' || format[j] == u'h')) ++j;
    // A format that ends inside a conversion, such as "5%0", loses that tail; a lone final % was
    // copied above.
    if (j >= format.size()) break;
    const char16_t conversion = format[j];
    i = j;
    if (conversion == u'%') {
      out += u'%';
      continue;
    }
    std::u16string piece;
    // Taken even when the kind or the letter doesn't fit, so later conversions keep their own
    // arguments.
    const FormatArg* arg = next != args.end() ? next++ : nullptr;
    switch (conversion) {
      case u'd':
      case u'i':
      case u'u':
      case u'x':
      case u'X':
        if (arg && std::holds_alternative<int64_t>(*arg)) {
          int64_t v = std::get<int64_t>(*arg);
          const bool negative = v < 0 && conversion != u'x' && conversion != u'X';
          // Negating as unsigned keeps the lowest int64_t value defined, where -v would overflow.
          uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
          const unsigned base = (conversion == u'x' || conversion == u'X') ? 16 : 10;
          const char16_t* digits = conversion == u'X' ? u"0123456789ABCDEF" : u"0123456789abcdef";
          std::u16string number;
          do {
            number.insert(number.begin(), digits[magnitude % base]);
            magnitude /= base;
          } while (magnitude > 0);
          while (number.size() < precision) number.insert(number.begin(), u'0');
          // The sign counts towards the width: -5 with %04d becomes 005 here, then -005.
          if (zero && !left) {
            while (number.size() + (negative ? 1 : 0) < width) number.insert(number.begin(), u'0');
          }
          piece = (negative ? u"-" : u"") + number;
        }
        break;
      case u's':
        if (arg && std::holds_alternative<std::u16string_view>(*arg)) {
          piece = std::u16string(std::get<std::u16string_view>(*arg));
        }
        break;
      case u'c':
        if (arg && std::holds_alternative<char16_t>(*arg))
          piece = std::u16string(1, std::get<char16_t>(*arg));
        break;
      default:
        break;
    }
    if (piece.size() < width) {
      const std::u16string pad(width - piece.size(), u' ');
      piece = left ? piece + pad : pad + piece;
    }
    out += piece;
  }
  return out;
}

}  // namespace kelvor::language
