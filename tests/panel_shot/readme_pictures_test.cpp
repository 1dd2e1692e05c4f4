// The README's pictures are what scripts/panel-shots draws from the sources of today: every
// picture the README shows is drawn again and compared pixel by pixel with the one in docs/.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/program_run.h"
#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

// The pictures below docs/ that README.md shows.
std::set<std::string> ReadmePictures() {
  std::ifstream in(fs::path(KELVOR_SOURCE_DIR) / "README.md");
  // A README that cannot be opened gives an empty text and so no pictures, which the minimum in
  // the test below turns into a failure.
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::set<std::string> pictures;
  // Matches the target of a Markdown link or image, from the closing bracket on. Only paths that
  // start with docs/, end in .png and hold no space or closing parenthesis count.
  const std::regex picture(R"(\]\((docs/[^)\s]+\.png)\))");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), picture);
       m != std::sregex_iterator(); ++m) {
    // Cuts off the five characters of "docs/", so docs/main.png becomes main.png, a name that fits
    // both docs/ and the folder drawn into. The set keeps a picture shown twice only once.
    pictures.insert((*m)[1].str().substr(5));
  }
  return pictures;
}

// "" when equal, else what differs.
std::string Difference(const fs::path& kept, const fs::path& drawn) {
  const QImage a(QString::fromStdString(kept.string()));
  const QImage b(QString::fromStdString(drawn.string()));
  if (a.isNull()) return "missing or not a picture";
  if (b.isNull()) return "not drawn";
  // Has to come before the pixel loop, which uses the coordinates of one picture to read both.
  if (a.size() != b.size()) {
    return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + ", drawn " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
  }
  // In one common format, pixels are compared by colour and not by how each file happened to store
  // them.
  const QImage ra = a.convertToFormat(QImage::Format_RGB32);
  const QImage rb = b.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < ra.height(); ++y) {
    for (int x = 0; x < ra.width(); ++x) differing += ra.pixel(x, y) != rb.pixel(x, y);
  }
  return differing ? std::to_string(differing) + " pixels differ" : "";
}

TEST(ReadmePictures, EveryPictureIsWhatPanelShotsDrawsToday) {
  // QGuiApplication keeps references to argc and argv, so they are locals that outlive it.
  int argc = 1;
  char name[] = "panel_shot_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  TempRoot drawn;
  // The script draws into a temporary folder, so docs/ is only read.
  const ProgramRun run =
      RunProgram(std::string(KELVOR_SOURCE_DIR) + "/scripts/panel-shots",
                 {KELVOR_BINARY_DIR, drawn.path().string()}, {{"KELVOR_ROOT", ""}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::set<std::string> pictures = ReadmePictures();
  // With an empty set the loop below would compare nothing and the test would pass.
  ASSERT_GE(pictures.size(), 10u);
  std::string stale;
  for (const std::string& picture : pictures) {
    const std::string difference =
        Difference(fs::path(KELVOR_SOURCE_DIR) / "docs" / picture, drawn.path() / picture);
    // Differences are gathered, so one run names every stale picture.
    if (!difference.empty()) stale += "  docs/" + picture + ": " + difference + "\n";
  }
  EXPECT_EQ(stale, "")
      << "README pictures differ from what the panel draws; run scripts/panel-shots "
         "(after building panel-shot and language_files) and commit docs/:\n"
      << stale;
}

}  // namespace
}  // namespace kelvor::testing
