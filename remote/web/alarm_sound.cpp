#include <cmath>
#include <cstdint>

#include "remote/web/page_assets.h"

namespace kelvor::web {
namespace {

void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string AlarmSound() {
  constexpr uint32_t kRate = 8000;
  constexpr uint32_t kSamples = kRate * 6 / 10;  // 0.6 s: two tones of 0.3 s
  std::string wav = "RIFF";
  Put32(wav, 36 + kSamples);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, kRate);
  Put32(wav, kRate);
  Put16(wav, 1);
  Put16(wav, 8);
  wav += "data";
  Put32(wav, kSamples);
  for (uint32_t i = 0; i < kSamples; ++i) {
    const double frequency = i < kSamples / 2 ? 880.0 : 660.0;
    const double v = std::sin(2.0 * M_PI * frequency * i / kRate);
    wav += static_cast<char>(static_cast<uint8_t>(128 + 100 * v));
  }
  return wav;
}

}  // namespace kelvor::web
