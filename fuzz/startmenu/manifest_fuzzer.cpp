// Any bytes as a package's file list (as if its signature held): the parser refuses them with a
// reason, or gives entries whose every path stays inside the package, and what it gives reads
// back the same when written out again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ce_path.h"
#include "startmenu/package/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvor::startmenu;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto manifest = ParseManifest(text, &problem);
  if (!manifest) {
    if (problem.empty()) std::abort();
    return 0;
  }
  for (const ManifestEntry& entry : manifest->files) {
    const auto names = PathComponents(entry.path);
    if (names.empty() || names.size() > kMaxPathComponents) std::abort();
    for (const auto& name : names) {
      if (!kelvor::platform::IsSafeEntryName(name)) std::abort();
    }
    if (entry.size > kMaxPackageFileBytes) std::abort();
  }
  if (FormatManifest(*manifest) != text) std::abort();
  return 0;
}
