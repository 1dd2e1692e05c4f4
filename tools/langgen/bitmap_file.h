#pragma once
// Device-independent bitmap files, the form the panel loads its pictures from: 24-bit for the
// button faces, 8-bit with a palette and run-length coding (BI_RLE8) for the large pictures of
// the warning help, which are drawn in a few flat colours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::langgen {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first, 3 bytes per pixel
};

// BITMAPFILEHEADER + BITMAPINFOHEADER, bottom-up rows padded to four bytes, no compression.
std::string EncodeBmp24(const RgbImage& image);

// At most 256 colours and an index per pixel (top row first).
struct PaletteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> indices;
};

// The image's own colours when it has at most 256. Otherwise the most frequent colours, kept
// apart from each other so that the rare shades at the edges of lines and letters find a close
// one, and every pixel takes the nearest: the flat areas keep their exact colours.
PaletteImage ToPaletteImage(const RgbImage& image);

// 8-bit bitmap, bottom-up, each row run-length coded (BI_RLE8) and ended by an end-of-line mark.
std::string EncodeBmp8Rle(const PaletteImage& image);

struct BmpInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int compression = 0;  // 0 none, 1 RLE8
};

// Reads the headers and checks that the pixel data (and the palette of an 8-bit file) is all
// there; nullopt for anything else.
std::optional<BmpInfo> ReadBmpInfo(std::string_view bytes);

}  // namespace kelvor::langgen
