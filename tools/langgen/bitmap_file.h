#pragma once
// 24-bit device-independent bitmap files, the form the panel loads its pictures from.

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

struct BmpInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// Reads the headers and checks that the pixel data is all there; nullopt for anything else.
std::optional<BmpInfo> ReadBmpInfo(std::string_view bytes);

}  // namespace kelvor::langgen
