// Any status image, as the decoder copies it without judging its values: the status bar's
// message, the dryer picture's inputs, its layout through any number of animation steps and
// every status line. Nothing may read outside a table, every placed picture must be a bitmap
// the program has, and every text must stay a line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_drawing_layout.h"
#include "panel/main_screen/dryer_status_lines.h"
#include "panel/main_screen/status_bar_message.h"
#include "panel/model/link/link_shared.h"
#include "panel/resources/resource_bitmaps.h"

namespace {

using namespace kelvor;
using namespace kelvor::main_screen;

std::u16string Text(unsigned n) {
  return Format(u"T%d", {Num(n)});
}

void CheckLine(const std::u16string& line) {
  if (line.size() > 200) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  link::LinkShared shared;
  const size_t n = size < link::kStatusFrameLength ? size : link::kStatusFrameLength;
  for (size_t i = 0; i < n; ++i) shared.image.Set(i, data[i]);
  const uint8_t flags = size > n ? data[n] : 0;
  const int steps = size > n + 1 ? data[n + 1] : 3;
  const bool si = flags & 1, blink = flags & 2;

  const StatusBarMessage m = ChooseStatusBarMessage(shared.image, si, blink, Text);
  CheckLine(m.text);
  if (static_cast<int>(m.which) < 1 || static_cast<int>(m.which) > 9) __builtin_trap();

  const DryerPictureInputs in = ReadDryerPictureInputs(shared.image, si, 0);
  DryerAnimation animation;
  for (int step = 0; step <= steps; ++step) {
    const DrawingLayout layout = LayoutDryerPicture(in);
    for (const PlacedPicture& p : layout.pictures()) {
      if (resources::ResourceBitmapSize(BitmapOf(p, animation.frames())).isEmpty()) {
        __builtin_trap();
      }
    }
    animation.Advance(shared.image);
  }
  CheckLine(MoistureControlLine(in, Text));
  CheckLine(ControlStateLine(in, Text).text);
  CheckLine(DischargeStateLine(in, Text));
  CheckLine(UnloadRateLine(in, Text));
  CheckLine(CapacityLine(in, Text));
  CheckLine(TotalLine(in, Text));
  CheckLine(DischargeGrainTemperatureLine(in));
  CheckLine(DischargedMoistureLine(in));
  CheckLine(SamplerLine(in, Text));
  CheckLine(BatchCounterLine(in, Text));
  CheckLine(SetpointLine(in, Text));
  CheckLine(GrainTemperatureReading(in, Text));
  return 0;
}
