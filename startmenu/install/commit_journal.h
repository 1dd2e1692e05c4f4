#pragma once
// The last phase of an install: the renames that put checked copies in the places of the
// installed files and folders. Each rename is noted with what it takes back, so that a rename
// that fails (or a check between two of them) leaves the panel as it was before the first one:
// the commit is all or nothing.
//
//   replaced file   the old one is kept under a hidden name beside it (a second link to it)
//                   until the commit is done, and renamed back on undo
//   new file        removed on undo
//   swapped folder  the old folder waits under the staged folder's name and is swapped back on
//                   undo; a folder that was new is moved back to the staged name

#include <filesystem>
#include <string>
#include <vector>

namespace kelvor::startmenu {

class CommitJournal {
 public:
  CommitJournal() = default;
  CommitJournal(const CommitJournal&) = delete;
  CommitJournal& operator=(const CommitJournal&) = delete;
  ~CommitJournal();  // an unfinished journal is undone

  // Renames the staged file over target. False and a message on failure; the target and the
  // staged file are then as they were.
  bool ReplaceFile(const std::filesystem::path& staged, const std::filesystem::path& target,
                   std::string* error);
  // Puts the staged folder in target's place; afterwards the old folder, if there was one,
  // lies under the staged name until Finish removes it.
  bool SwapInFolder(const std::filesystem::path& stage, const std::filesystem::path& target,
                    std::string* error);

  // Takes every rename back, the last first. False when one could not be taken back; `error`
  // then names what stays changed.
  bool Undo(std::string* error);
  // Keeps the renames and removes what the undo would have needed.
  void Finish();

 private:
  struct Step {
    enum class Kind { kRestoreFile, kRemoveFile, kSwapBack, kMoveBack } kind;
    std::filesystem::path target, aside;
  };
  std::vector<Step> steps_;
};

// Where a file replaced by a commit is kept until the commit is done.
std::filesystem::path AsideOf(const std::filesystem::path& target);

}  // namespace kelvor::startmenu
