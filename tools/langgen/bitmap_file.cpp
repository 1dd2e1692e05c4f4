#include "tools/langgen/bitmap_file.h"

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

std::uint32_t Get(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  }
  return value;
}

constexpr std::uint32_t kHeaderBytes = 14 + 40;

}  // namespace

std::string EncodeBmp24(const RgbImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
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
  for (std::uint32_t row = height; row-- > 0;) {
    const std::uint8_t* pixel = image.rgb.data() + static_cast<std::size_t>(row) * width * 3;
    for (std::uint32_t x = 0; x < width; ++x, pixel += 3) {
      out.push_back(static_cast<char>(pixel[2]));
      out.push_back(static_cast<char>(pixel[1]));
      out.push_back(static_cast<char>(pixel[0]));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back('\0');
  }
  return out;
}

std::optional<BmpInfo> ReadBmpInfo(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t dataOffset = Get(bytes, 10, 4);
  const std::uint32_t headerSize = Get(bytes, 14, 4);
  if (headerSize < 40) return std::nullopt;
  BmpInfo info;
  info.width = static_cast<int>(Get(bytes, 18, 4));
  info.height = static_cast<int>(static_cast<std::int32_t>(Get(bytes, 22, 4)));
  info.bitsPerPixel = static_cast<int>(Get(bytes, 28, 2));
  if (Get(bytes, 30, 4) != 0 || info.width <= 0 || info.height == 0) return std::nullopt;
  const int rows = info.height < 0 ? -info.height : info.height;
  const std::uint64_t stride =
      (static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(info.bitsPerPixel) + 31) /
      32 * 4;
  if (dataOffset + stride * static_cast<std::uint64_t>(rows) > bytes.size()) return std::nullopt;
  info.height = rows;
  return info;
}

}  // namespace kelvor::langgen
