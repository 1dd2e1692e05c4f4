/*
 * Puts staged files and folders in their final places and notes for each success how to take it
 * back. ReplaceFile and SwapInFolder add a step after their rename has worked; Undo walks the
 * steps backwards, while Finish discards the old versions. Both empty the list, and the destructor
 * undoes what is still in it, so a caller that wants to keep the result must call Finish.
 */
#include "startmenu/install/commit_journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace kelvor::startmenu {
namespace fs = std::filesystem;

namespace {

// lstat does not follow links, so a link whose target is missing still counts as existing.
bool Exists(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool SystemFail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

fs::path AsideOf(const fs::path& target) {
  // "nk.bin" becomes ".nk.bin.previous" in the same folder, since a hard link cannot cross file
  // systems.
  return target.parent_path() / ("." + target.filename().string() + ".previous");
}

CommitJournal::~CommitJournal() {
  if (!steps_.empty()) Undo(nullptr);
}

bool CommitJournal::ReplaceFile(const fs::path& staged, const fs::path& target,
                                std::string* error) {
  if (!Exists(target)) {
    if (!platform::CommitStaged(staged, target, error)) return false;
    steps_.push_back({Step::Kind::kRemoveFile, target, {}});
    return true;
  }
  // A second name for the installed file keeps it whole while the rename replaces the first.
  const fs::path aside = AsideOf(target);
  ::unlink(aside.c_str());
  // link fails when the new name is taken, so a leftover aside had to be unlinked first.
  if (::link(target.c_str(), aside.c_str()) != 0) {
    ::unlink(staged.c_str());
    return SystemFail(error, "cannot keep the installed " + target.filename().string());
  }
  if (!platform::CommitStaged(staged, target, error)) {
    ::unlink(aside.c_str());
    return false;
  }
  steps_.push_back({Step::Kind::kRestoreFile, target, aside});
  return true;
}

bool CommitJournal::SwapInFolder(const fs::path& stage, const fs::path& target,
                                 std::string* error) {
  const bool replaces = Exists(target);
  if (!platform::SwapInFolder(stage, target, error)) return false;
  // For folders, aside holds the stage path, the place to which Undo sends the new folder back.
  steps_.push_back({replaces ? Step::Kind::kSwapBack : Step::Kind::kMoveBack, target, stage});
  return true;
}

bool CommitJournal::Undo(std::string* error) {
  std::vector<std::string> stuck;
  // A step that fails is noted and the loop goes on, so the remaining steps are still undone.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    bool undone = false;
    std::string ignored;
    switch (step->kind) {
      case Step::Kind::kRestoreFile:
        // Not CommitStaged: a failed rename must not cost the kept file.
        undone = ::rename(step->aside.c_str(), step->target.c_str()) == 0;
        break;
      case Step::Kind::kRemoveFile:
        // A file that is already gone is what this step wants.
        undone = ::unlink(step->target.c_str()) == 0 || errno == ENOENT;
        break;
      case Step::Kind::kSwapBack:
        undone = platform::SwapInFolder(step->aside, step->target, &ignored);
        break;
      case Step::Kind::kMoveBack:
        undone = ::rename(step->target.c_str(), step->aside.c_str()) == 0;
        break;
    }
    if (!undone) stuck.push_back(step->target.filename().string());
  }
  steps_.clear();
  if (stuck.empty()) return true;
  if (error) {
    *error = "these could not be put back as they were: ";
    for (size_t k = 0; k < stuck.size(); ++k) *error += (k ? ", " : "") + stuck[k];
  }
  return false;
}

void CommitJournal::Finish() {
  std::error_code ec;
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::kRestoreFile) ::unlink(step.aside.c_str());
    if (step.kind == Step::Kind::kSwapBack) fs::remove_all(step.aside, ec);
  }
  steps_.clear();
}

}  // namespace kelvor::startmenu
