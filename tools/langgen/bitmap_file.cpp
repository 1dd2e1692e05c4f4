/*
 * Writes and checks Windows bitmaps held in memory as byte strings. A true-colour image can be
 * encoded directly as 24-bit rows, or first reduced to a palette of at most 256 colours and then
 * encoded as 8-bit RLE. The reader decodes no pixels: it takes the header fields and confirms that
 * the sizes they claim fit the data. Numbers go through small little-endian helpers, so the result
 * does not depend on the host's byte order.
 */
#include "tools/langgen/bitmap_file.h"

#include <algorithm>
#include <unordered_map>

namespace kelvor::langgen {

namespace {

void Put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Reads a little-endian number by starting at its highest byte. The caller has to make sure that
// at + size lies within bytes. The cast to unsigned char stops bytes from 0x80 up from being sign
// extended into the higher bits.
std::uint32_t Get(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  }
  return value;
}

// The file header of 14 bytes and the info header of 40; pixel data or a palette follows directly.
constexpr std::uint32_t kHeaderBytes = 14 + 40;

}  // namespace

std::string EncodeBmp24(const RgbImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a stride
  // of 16.
  const std::uint32_t stride = (width * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = stride * height;
  std::string out;
  out.reserve(kHeaderBytes + pixelBytes);
  out += "BM";
  Put32(out, kHeaderBytes + pixelBytes);
  Put32(out, 0);
  Put32(out, kHeaderBytes);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The test comes before the decrement, so the unsigned counter runs from height - 1 down to 0
  // and a height of 0 writes no rows. The last image row goes first, as a bottom-up file needs.
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint8_t* pixel = image.rgb.data() + static_cast<std::size_t>(row) * width * 3;
    for (std::uint32_t x = 0; x < width; ++x, pixel += 3) {
      // BMP stores blue, green, red; the image holds red first.
      out.push_back(static_cast<char>(pixel[2]));
      out.push_back(static_cast<char>(pixel[1]));
      out.push_back(static_cast<char>(pixel[0]));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back('\0');
  }
  return out;
}

// Returns the header's values only if the format is one handled here and the pixel data it
// describes lies inside bytes. The height comes back positive for top-down files too, so the
// caller cannot tell the row order from it.
std::optional<BmpInfo> ReadBmpInfo(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t dataOffset = Get(bytes, 10, 4);
  const std::uint32_t headerSize = Get(bytes, 14, 4);
  if (headerSize < 40) return std::nullopt;
  BmpInfo info;
  info.width = static_cast<int>(Get(bytes, 18, 4));
  // Read as signed because a negative height marks a top-down bitmap.
  info.height = static_cast<int>(static_cast<std::int32_t>(Get(bytes, 22, 4)));
  info.bitsPerPixel = static_cast<int>(Get(bytes, 28, 2));
  info.compression = static_cast<int>(Get(bytes, 30, 4));
  if (info.width <= 0 || info.height == 0) return std::nullopt;
  const int rows = info.height < 0 ? -info.height : info.height;
  info.height = rows;
  if (info.bitsPerPixel == 8) {
    std::uint64_t colours = Get(bytes, 46, 4);
    // In an 8-bit header, zero colours used stands for the full 256.
    if (colours == 0) colours = 256;
    // The palette of four bytes per colour has to end before the pixel data: with a 40-byte header
    // and 256 colours, the data can start at 1078 at the earliest.
    if (colours > 256 || 14 + headerSize + colours * 4 > dataOffset) return std::nullopt;
  }
  if (info.compression == 1) {
    // RLE8: bottom-up 8-bit rows only; the coded size stands in the header.
    const std::uint32_t coded = Get(bytes, 34, 4);
    // The top bit of the height is its sign, and a compressed bitmap cannot be top-down.
    if (info.bitsPerPixel != 8 || Get(bytes, 22, 4) >> 31 || coded == 0 ||
        static_cast<std::uint64_t>(dataOffset) + coded > bytes.size()) {
      return std::nullopt;
    }
    return info;
  }
  if (info.compression != 0) return std::nullopt;
  // Bits per row rounded up to whole 32-bit words, then given in bytes: 5 pixels of 24 bits are
  // 120 bits, 4 words, 16 bytes. The 64-bit arithmetic keeps large header values from wrapping
  // past the size check.
  const std::uint64_t stride =
      (static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(info.bitsPerPixel) +
       31) /
      32 * 4;
  if (dataOffset + stride * static_cast<std::uint64_t>(rows) > bytes.size()) return std::nullopt;
  return info;
}

namespace {

std::uint32_t Rgb(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// Squared distance, weighted roughly as the eye weighs the channels.
int Distance(std::uint32_t a, std::uint32_t b) {
  const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

// Counts the distinct colours, picks the palette from them, then maps each pixel to its nearest
// entry. With up to 256 colours every one gets its own entry and nothing is lost.
PaletteImage ToPaletteImage(const RgbImage& image) {
  PaletteImage out;
  out.width = image.width;
  out.height = image.height;
  const std::size_t pixels =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  std::unordered_map<std::uint32_t, std::uint32_t> counts;
  for (std::size_t i = 0; i < pixels; ++i) ++counts[Rgb(&image.rgb[i * 3])];
  std::vector<std::pair<std::uint32_t, std::uint32_t>> byCount(counts.begin(), counts.end());
  // Equal counts are ordered by colour value, because the map's own order is unspecified and the
  // palette has to come out the same for the same image.
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  if (byCount.size() <= 256) {
    for (const auto& [colour, count] : byCount) out.palette.push_back(colour);
  } else {
    // First the frequent colours that differ from those already taken, then the rest in order.
    constexpr int kApart = 9 * 40;
    std::vector<bool> taken(byCount.size(), false);
    // A colour is taken only if it is at least 360 from each entry so far. A difference of 6 in
    // all three channels gives 9 * 36 = 324 and is too close; 7 gives 441 and is taken. This keeps
    // many near-identical shades from using up the palette.
    for (std::size_t k = 0; k < byCount.size() && out.palette.size() < 256; ++k) {
      bool apart = true;
      for (std::uint32_t p : out.palette) apart = apart && Distance(p, byCount[k].first) >= kApart;
      if (apart) {
        out.palette.push_back(byCount[k].first);
        taken[k] = true;
      }
    }
    // Fills the places the first pass left free, most frequent first; taken prevents double
    // entries.
    for (std::size_t k = 0; k < byCount.size() && out.palette.size() < 256; ++k) {
      if (!taken[k]) out.palette.push_back(byCount[k].first);
    }
  }
  // The search runs once per distinct colour rather than per pixel. An exact match ends it early,
  // and on a tie the earlier entry stays.
  std::unordered_map<std::uint32_t, std::uint8_t> nearest;
  for (const auto& [colour, count] : byCount) {
    std::size_t best = 0;
    int bestDistance = Distance(out.palette[0], colour);
    for (std::size_t p = 1; p < out.palette.size() && bestDistance > 0; ++p) {
      const int d = Distance(out.palette[p], colour);
      if (d < bestDistance) {
        bestDistance = d;
        best = p;
      }
    }
    nearest[colour] = static_cast<std::uint8_t>(best);
  }
  out.indices.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) out.indices[i] = nearest[Rgb(&image.rgb[i * 3])];
  return out;
}

// Codes the pixels first, since the headers need their coded size, then writes headers, palette
// and pixels. Runs do not cross rows: each row is coded by itself and closed with its own marker.
std::string EncodeBmp8Rle(const PaletteImage& image) {
  std::string pixels;
  const auto width = static_cast<std::size_t>(image.width);
  for (int row = image.height; row-- > 0;) {
    const std::uint8_t* line = image.indices.data() + static_cast<std::size_t>(row) * width;
    std::size_t x = 0;
    while (x < width) {
      // The run length has to fit one byte, so longer runs are split at 255.
      std::size_t run = 1;
      while (x + run < width && run < 255 && line[x + run] == line[x]) ++run;
      // Absolute mode cannot code fewer than three pixels, so the last one or two of a row are
      // written as runs as well, even of length 1.
      if (run >= 3 || width - x < 3) {
        pixels.push_back(static_cast<char>(run));
        pixels.push_back(static_cast<char>(line[x]));
        x += run;
        continue;
      }
      // Absolute mode for a stretch without runs of three: 0, count (3 to 255), the indices,
      // padded to an even length.
      std::size_t count = 0;
      // Stops where three equal indices begin, leaving them to the run branch. The row 1 2 3 4 4 4
      // gives a count of 3, coded as 0 3 1 2 3 and a pad byte, then the run 3 4. The count is at
      // least 1 here, because a run of three at x was handled above, so x moves on.
      while (x + count < width && count < 255) {
        if (x + count + 2 < width && line[x + count] == line[x + count + 1] &&
            line[x + count] == line[x + count + 2]) {
          break;
        }
        ++count;
      }
      // After a zero byte, 1 means end of bitmap and 2 a position jump, so stretches this short
      // become runs of one.
      if (count < 3) {
        for (std::size_t k = 0; k < count; ++k) {
          pixels.push_back(1);
          pixels.push_back(static_cast<char>(line[x + k]));
        }
      } else {
        pixels.push_back(0);
        pixels.push_back(static_cast<char>(count));
        pixels.append(reinterpret_cast<const char*>(line + x), count);
        if (count % 2) pixels.push_back(0);
      }
      x += count;
    }
    pixels.push_back(0);
    pixels.push_back(row == 0 ? 1 : 0);  // end of bitmap after the top row, else end of line
  }
  const auto colours = static_cast<std::uint32_t>(image.palette.size());
  const std::uint32_t dataOffset = kHeaderBytes + colours * 4;
  std::string out;
  out.reserve(dataOffset + pixels.size());
  out += "BM";
  Put32(out, dataOffset + static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 1);  // BI_RLE8
  // Compressed data has no size that follows from width and height; ReadBmpInfo rejects such a
  // file when this field is zero.
  Put32(out, static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  // The true count is needed when the palette is short, since zero would be read as 256 entries.
  Put32(out, colours);
  Put32(out, colours);
  for (std::uint32_t colour : image.palette) {
    // Palette entries are blue, green, red and a zero byte, taken from colours packed as 0xRRGGBB.
    out.push_back(static_cast<char>(colour & 0xFF));
    out.push_back(static_cast<char>((colour >> 8) & 0xFF));
    out.push_back(static_cast<char>((colour >> 16) & 0xFF));
    out.push_back('\0');
  }
  return out + pixels;
}

}  // namespace kelvor::langgen
