/*
 * Checks, copies and installs one package on a thread of its own and reports through a queue of
 * events. Run does the work: it verifies the signature, the file list and the sizes, checks the
 * free space, and copies the planned files to the panel's disk under temporary names while hashing
 * them. The CommitJournal then renames them into place. An outcome other than kComplete goes
 * through RollBack, which takes back renames and removes staged copies. The owner calls Start once
 * and collects the events with TakeEvents; a cancel is noticed between files.
 */
#include "startmenu/install/install_worker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files.h"
#include "startmenu/install/commit_journal.h"
#include "startmenu/install/drive_files.h"
#include "startmenu/install/install_plan.h"
#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {
namespace fs = std::filesystem;

namespace {

// Staged folders carry the name of what they replace with this ending; the panel's programs
// never look at such a folder, and the next install clears what a power cut left of one.
constexpr std::string_view kStageEnding = ".install";
constexpr size_t kMaxSignatureBytes = 1024;

// Rounds down, so 2047 bytes are shown as 1 kB.
std::string Kilobytes(uint64_t bytes) {
  return std::to_string(bytes / 1024) + " kB";
}

}  // namespace

// One install from beginning to end, living on the worker thread's stack. It refers to the worker
// and its request without owning them, so the worker must outlive it; the join in ~InstallWorker
// sees to that.
class InstallWorker::Run {
 public:
  explicit Run(InstallWorker& worker)
      : worker_(worker), request_(worker.request_), fs_(*request_.fs) {}

  // RollBack has to run before the closing lines are logged, because it may add to reason_ and
  // clear restored_, and both decide what is shown.
  InstallOutcome Go() {
    const InstallOutcome outcome = Install();
    if (outcome != InstallOutcome::kComplete) RollBack();
    // A cancel is noticed while staging, before the first rename, so the message needs no look at
    // restored_.
    if (outcome == InstallOutcome::kCancelled) {
      Log("Cancelled: nothing was installed.");
    } else {
      Log("       ");
      if (outcome == InstallOutcome::kComplete) {
        Log("       Dryer program transfer is complete.  PRESS OK.");
      } else {
        Log("       Dryer program transfer is NOT complete.  PRESS OK.");
        Log("       " + reason_);
        if (restored_)
          Log("       Nothing was installed: the dryer keeps its programs and languages.");
      }
      Log("       ");
      Log("NOTE:  Remove USB flash drive!");
    }
    return outcome;
  }

  const std::string& reason() const { return reason_; }

 private:
  InstallOutcome Install() {
    const auto root = fs_.Resolve(StorageRootFolder(fs_));
    if (!root) return Failed("The dryer's storage cannot be found.");
    root_ = *root;
    drivePackage_ = request_.driveFolder + "\\" + request_.package;
    if (!CheckPackage()) return InstallOutcome::kFailed;
    // The plan points into manifest_, which must not be changed after this.
    plan_ = PlanInstall(manifest_);
    ClearLeftovers();  // first, so that their space counts as free
    if (!CheckSpace()) return InstallOutcome::kFailed;
    // StagePackage has to come first, because the boot loader is then copied from the staged
    // package and not from the drive.
    for (auto step : {&Run::StagePackage, &Run::StageBootLoaderAndSystemFiles,
                      &Run::StageWarningBitmaps, &Run::StageManuals, &Run::StageLanguages}) {
      // The steps return false for a failure and for a cancel alike; cancelled_ tells the two
      // apart.
      if (!(this->*step)())
        return cancelled_ ? InstallOutcome::kCancelled : InstallOutcome::kFailed;
    }
    // From here on only the panel's own disk is used, and every step is a rename.
    return Commit() ? InstallOutcome::kComplete : InstallOutcome::kFailed;
  }

  InstallOutcome Failed(const std::string& why) {
    reason_ = why;
    return InstallOutcome::kFailed;
  }
  bool Fail(const std::string& why) {
    reason_ = why;
    return false;
  }

  void Log(const std::string& line) { worker_.Post({InstallEvent::Kind::kLog, line}); }
  void Progress(InstallEvent::Kind kind, int value = 0) { worker_.Post({kind, {}, value}); }

  // Checked before every file: a Cancel ends the copying between two files.
  bool Stopped() {
    if (worker_.cancel_.load()) cancelled_ = true;
    return cancelled_;
  }

  // Asks for one byte more than the limit, so that the caller can tell a file that is too large
  // from one that just fits: with a limit of 1024, 1025 bytes mean too large.
  std::optional<std::string> ReadDriveText(std::string_view name, size_t limit) {
    const auto file =
        DriveFile(fs_, request_.driveFolder, drivePackage_ + "\\" + std::string(name));
    if (!file) return std::nullopt;
    const auto bytes = platform::ReadFileStart(*file, limit + 1);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }

  // The signature is checked over the raw bytes of the file list before the list is parsed, so
  // nothing in an unsigned list steers the install. A false return has always set reason_.
  bool CheckPackage() {
    Log("Checking the signature of " + request_.package + "...");
    const auto text = ReadDriveText(kManifestFile, kMaxManifestBytes);
    const auto signature = ReadDriveText(kSignatureFile, kMaxSignatureBytes);
    if (!text || !signature) {
      return Fail("The package " + request_.package + " is not signed: it holds no " +
                  std::string(!text ? kManifestFile : kSignatureFile) + ".");
    }
    if (!request_.publicKey) return Fail(request_.keyProblem);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text->data());
    // The sizes are tested first, because a text cut off at the limit is not the whole file.
    if (text->size() > kMaxManifestBytes || signature->size() > kMaxSignatureBytes ||
        !VerifySignature({bytes, text->size()}, *signature, *request_.publicKey)) {
      return Fail("The signature of " + request_.package +
                  " is not valid: the package was changed after it was signed, or it was not "
                  "signed for this dryer.");
    }
    std::string problem;
    auto manifest = ParseManifest(*text, &problem);
    if (!manifest)
      return Fail("The file list of " + request_.package + " is damaged: " + problem + ".");
    // The signature covers the name written in the list but not the name of the folder on the
    // drive, so the two are compared here, without regard to case.
    if (UpperCase(manifest->package) != UpperCase(request_.package)) {
      return Fail("The folder " + request_.package + " holds the package " + manifest->package +
                  ": it was renamed after it was signed.");
    }
    manifest_ = std::move(*manifest);
    // Compares sizes alone, for the whole list including files that are not installed. This finds
    // an incomplete package before anything is copied; the contents are checked by CopyChecked
    // during the copy.
    for (const ManifestEntry& entry : manifest_.files) {
      const auto file = DriveFile(fs_, request_.driveFolder, drivePackage_ + "\\" + entry.path);
      const auto size = file ? DriveFileSize(*file) : std::nullopt;
      if (!size)
        return Fail("The package " + request_.package + " is incomplete: " + entry.path +
                    " is missing.");
      if (*size != entry.size) {
        return Fail("The package " + request_.package + " is damaged: " + entry.path + " holds " +
                    std::to_string(*size) + " bytes instead of " + std::to_string(entry.size) +
                    ".");
      }
    }
    // This plan is thrown away after the test. StageBootLoaderAndSystemFiles uses plan_.bootLoader
    // without testing it and relies on this check.
    if (!PlanInstall(manifest_).bootLoader)
      return Fail("The package " + request_.package + " holds no BootLoader.exe.");
    Log("The package is signed and complete (" + std::to_string(manifest_.files.size()) +
        " files).");
    return true;
  }

  bool CheckSpace() {
    const uint64_t needed = plan_.DiskBytes();
    const auto free =
        request_.freeBytes ? request_.freeBytes(root_) : platform::FreeDiskBytes(root_);
    if (!free) return Fail("The free space of the dryer's hard disk cannot be read.");
    // Free space exactly equal to the need is enough.
    if (*free < needed) {
      return Fail("There is not enough free space on the dryer's hard disk: the package needs " +
                  Kilobytes(needed) + ", " + Kilobytes(*free) + " are free.");
    }
    return true;
  }

  // What an install cut short by a power cut left behind: staged folders of packages and of the
  // languages.
  void ClearLeftovers() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
      const std::string name = entry.path().filename().string();
      // A name that consists of nothing but the ending has no stem and is skipped.
      if (name.size() <= kStageEnding.size() || !name.ends_with(kStageEnding)) continue;
      const std::string stem = name.substr(0, name.size() - kStageEnding.size());
      // "Languages.install" has the stem "Languages" and is removed. Other folders that happen to
      // carry the ending stay, and so do links.
      if ((IsPackageName(stem) || UpperCase(stem) == "LANGUAGES") && entry.is_directory(ec) &&
          !entry.is_symlink(ec)) {
        fs::remove_all(entry.path(), ec);
      }
    }
  }

  // Looks the file up again, since the drive may have changed after CheckPackage. The hook runs
  // before the lookup, so a change it makes is seen. An empty path means not found, which
  // CopyChecked reports.
  fs::path DriveSource(const ManifestEntry& entry) {
    if (request_.beforeCopy) request_.beforeCopy(entry.path);
    const auto file = DriveFile(fs_, request_.driveFolder, drivePackage_ + "\\" + entry.path);
    return file ? *file : fs::path();
  }

  // Copies to a temporary file beside the target and checks the copy against the signed list.
  std::optional<fs::path> CopyChecked(const fs::path& source, const fs::path& target,
                                      const ManifestEntry& entry) {
    if (source.empty()) {
      Fail(entry.path + " could not be read from the USB flash drive.");
      return std::nullopt;
    }
    // The hash takes the bytes as they pass through the copy. A separate read of the source could
    // return something else than what was copied.
    Sha256 hash;
    uint64_t copied = 0;
    std::string error;
    const auto staged = platform::StageCopy(
        source, target,
        [&](std::span<const uint8_t> bytes) {
          hash.Add(bytes);
          copied += bytes.size();
        },
        &error);
    if (!staged) {
      Fail("Copying " + entry.path + " failed: " + error + ".");
      return std::nullopt;
    }
    // The temporary file is not in staged_ yet, so RollBack would not know of it and it has to be
    // removed here.
    if (copied != entry.size || hash.Finish() != entry.sha256) {
      ::unlink(staged->c_str());
      Fail(entry.path + " is damaged: its content differs from the signed file list.");
      return std::nullopt;
    }
    return staged;
  }

  // A copy that lands in a staged folder under its own name at once.
  bool CopyIntoStage(const fs::path& source, const fs::path& target, const ManifestEntry& entry) {
    const auto staged = CopyChecked(source, target, entry);
    std::string error;
    if (!staged) return false;
    // This rename needs no journal: it stays inside the staged folder, which RollBack removes as a
    // whole.
    if (!platform::CommitStaged(*staged, target, &error)) return Fail(error);
    return true;
  }

  // A copy that replaces an installed file when everything is there.
  bool CopyForCommit(const fs::path& source, const fs::path& target, const ManifestEntry& entry) {
    const auto staged = CopyChecked(source, target, entry);
    if (!staged) return false;
    // From here the temporary file belongs to staged_: Commit renames it over its target, or
    // RollBack deletes it.
    staged_.push_back({*staged, target});
    return true;
  }

  bool MakeFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return true;
    return Fail("The folder " + folder.string() + " cannot be created.");
  }

  std::string CopyingLine(const ManifestEntry& entry) {
    return "Copying " + request_.package + "\\" + FileName(entry.path) +
           " to Hard Disk of Dryer.  Please wait.";
  }

  bool StagePackage() {
    // The stage lies in the storage root beside the folder it will replace, so that the commit can
    // swap the two by renaming. The ending lets ClearLeftovers recognise it after a power cut.
    packageStage_ = root_ / (request_.package + std::string(kStageEnding));
    if (!MakeFolder(packageStage_)) return false;
    for (const ManifestEntry* entry : plan_.packageFiles) {
      if (Stopped()) return false;
      Log(CopyingLine(*entry));
      if (!CopyIntoStage(DriveSource(*entry), packageStage_ / entry->path, *entry)) return false;
    }
    // The list and its signature go along, so that the package on the panel can be checked
    // again.
    for (std::string_view name : {kManifestFile, kSignatureFile}) {
      const auto file =
          DriveFile(fs_, request_.driveFolder, drivePackage_ + "\\" + std::string(name));
      std::string error;
      if (!file || !platform::CopyFileAtomically(*file, packageStage_ / name, &error)) {
        return Fail(std::string(name) + " could not be read from the USB flash drive.");
      }
    }
    return true;
  }

  // Sets reason_ when the place cannot be resolved, so callers just pass the failure on.
  std::optional<fs::path> Target(std::string_view name) {
    const auto target = fs_.Resolve(InStorageRoot(fs_, name));
    if (!target)
      Fail("The place of " + std::string(name) + " on the dryer's hard disk is not usable.");
    return target;
  }

  bool StageBootLoaderAndSystemFiles() {
    Log("Installing Bootloader.exe to Hard Disk");
    if (Stopped()) return false;
    const auto bootLoader = Target("BootLoader.exe");
    if (!bootLoader ||
        !CopyForCommit(packageStage_ / plan_.bootLoader->path, *bootLoader, *plan_.bootLoader)) {
      return false;
    }
    Log("Attempting to Install System Files.");
    // Without a hard disk the system files are passed over and the step still succeeds.
    if (!fs_.HardDiskExists()) return true;
    const struct {
      const ManifestEntry* entry;
      const char* name;
      const char* line;
    } systemFiles[] = {{plan_.nkBin, "nk.bin", "Installing \\Hard Disk\\nk.bin"},
                       {plan_.configSys, "config.sys", "\\Hard Disk\\config.sys"}};
    for (const auto& file : systemFiles) {
      Log(file.line);
      if (!file.entry) {
        Log("   " + std::string(file.name) + " is not in the package: the installed one stays.");
        continue;
      }
      if (Stopped()) return false;
      const auto target = Target(file.name);
      if (!target || !CopyForCommit(DriveSource(*file.entry), *target, *file.entry)) return false;
    }
    return true;
  }

  // Unlike the package and the languages, these files are not swapped in as a folder. Each is
  // staged for its own replacement, so files already in the folder that the package does not name
  // stay. The folder is created even when the list is empty.
  bool StageIntoFolder(std::string_view folderName,
                       const std::vector<const ManifestEntry*>& files) {
    const auto folder = Target(folderName);
    if (!folder) return false;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(*folder, ec))) {
      if (!MakeFolder(*folder)) return false;
      // Remembered so that RollBack can remove a folder that this install created.
      createdFolders_.push_back(*folder);
    }
    for (const ManifestEntry* entry : files) {
      if (Stopped()) return false;
      Log(CopyingLine(*entry));
      const auto target = Target(std::string(folderName) + "\\" + FileName(entry->path));
      if (!target || !CopyForCommit(DriveSource(*entry), *target, *entry)) return false;
    }
    return true;
  }

  bool StageWarningBitmaps() { return StageIntoFolder("WarningBitmaps", plan_.warningBitmaps); }
  bool StageManuals() { return StageIntoFolder("Manuals", plan_.manuals); }

  bool CopyLanguageFolder(const std::vector<const ManifestEntry*>& files, const fs::path& folder) {
    // Announces the number of files, then sends one step per copied file: five files give a range
    // of 5 and five steps.
    Progress(InstallEvent::Kind::kProgressRange, static_cast<int>(files.size()));
    for (const ManifestEntry* entry : files) {
      if (Stopped()) return false;
      if (!CopyIntoStage(DriveSource(*entry), folder / FileName(entry->path), *entry)) return false;
      Progress(InstallEvent::Kind::kProgressStep);
    }
    return true;
  }

  // The staged folder replaces the installed Languages folder as a whole, so a language without
  // files in the package ends up with empty folders. Without a Languages entry languagesStage_
  // stays empty, and that makes FolderSwaps leave the installed folder alone.
  bool StageLanguages() {
    if (!plan_.hasLanguages) {
      Log("Languages not present on USB Flash drive.");
      return true;
    }
    Log("Creating main language directory...");
    Progress(InstallEvent::Kind::kShowProgress);
    languagesStage_ = root_ / ("Languages" + std::string(kStageEnding));
    if (!MakeFolder(languagesStage_)) return false;
    // Every language gets its folders, whether or not the package has its files.
    for (const InstallLanguage& language : InstallLanguages()) {
      const fs::path folder = languagesStage_ / std::string(Language(language.index).folderCode);
      if (!MakeFolder(folder) || !MakeFolder(folder / "Bitmaps") ||
          !MakeFolder(folder / "WarningBitmaps")) {
        return false;
      }
    }
    // k is the install order and indexes both InstallLanguages() and plan_.languages; the folder
    // code is looked up through language.index.
    for (size_t k = 0; k < InstallLanguages().size(); ++k) {
      const InstallLanguage& language = InstallLanguages()[k];
      const LanguageFiles& files = plan_.languages[k];
      const fs::path folder = languagesStage_ / std::string(Language(language.index).folderCode);
      const std::string name = language.windowName;
      if (!CopyLanguageFolder(files.own, folder)) return false;
      Log("Copying " + name + " graphic files...");
      if (!CopyLanguageFolder(files.bitmaps, folder / "Bitmaps")) return false;
      Log("Copying " + name + " shutdown help files...");
      if (!CopyLanguageFolder(files.warningBitmaps, folder / "WarningBitmaps")) return false;
      // The language's own files were copied first, once.
      Log("Copying " + name + " root language files...");
    }
    return true;
  }

  // Every place the commit renames into, checked before the first rename: a folder that is a
  // link or not a folder, or a file whose place is a folder, stops the install untouched.
  bool CheckCommitTargets() {
    for (const StagedFile& file : staged_) {
      std::error_code ec;
      if (fs::is_directory(fs::symlink_status(file.target, ec))) {
        return Fail("The place of " + file.target.filename().string() +
                    " on the dryer's hard disk is taken by a folder.");
      }
    }
    // folderTargets_ is filled in the order of FolderSwaps, and Commit pairs the two by index. A
    // target that does not exist yet is accepted, as the swap then just moves the stage into
    // place.
    for (const auto& [stage, name] : FolderSwaps()) {
      const auto target = Target(name);
      if (!target) return false;
      std::error_code ec;
      const fs::file_status status = fs::symlink_status(*target, ec);
      if (fs::exists(status) && !fs::is_directory(status)) {
        return Fail("The place of " + name + " on the dryer's hard disk is " +
                    (fs::is_symlink(status) ? "a link" : "not a folder") +
                    ": nothing was changed.");
      }
      folderTargets_.push_back(*target);
    }
    return true;
  }

  // The staged folders that take the places of installed ones, in the order of the commit.
  std::vector<std::pair<fs::path*, std::string>> FolderSwaps() {
    std::vector<std::pair<fs::path*, std::string>> swaps;
    // The package folder goes last, so its new version appears after the files and languages are
    // in place.
    if (!languagesStage_.empty()) swaps.emplace_back(&languagesStage_, "Languages");
    swaps.emplace_back(&packageStage_, request_.package);
    return swaps;
  }

  // A failure the test hook injects before a rename of the commit.
  bool Injected(const fs::path& target, std::string* error) {
    if (!request_.beforeCommitStep) return false;
    const auto injected = request_.beforeCommitStep(target);
    if (injected) *error = *injected;
    return injected.has_value();
  }

  // All or nothing: a rename that fails leaves RollBack to take back those before it.
  bool Commit() {
    if (!CheckCommitTargets()) return false;
    std::string error;
    for (const StagedFile& file : staged_) {
      // An injected failure ends the condition before ReplaceFile is called, so that rename does
      // not happen.
      if (Injected(file.target, &error) ||
          !journal_.ReplaceFile(file.temporary, file.target, &error)) {
        return Fail("Installing " + file.target.filename().string() + " failed: " + error + ".");
      }
    }
    const auto swaps = FolderSwaps();
    for (size_t k = 0; k < swaps.size(); ++k) {
      const fs::path& target = folderTargets_[k];
      if (Injected(target, &error) || !journal_.SwapInFolder(*swaps[k].first, target, &error)) {
        return Fail("Installing " + swaps[k].second + " failed: " + error + ".");
      }
    }
    // Up to this call everything can still be taken back. Finish deletes the old versions,
    // including the old folders waiting under the stage names, and the lists are then emptied
    // because they no longer describe anything temporary.
    journal_.Finish();
    staged_.clear();
    createdFolders_.clear();
    for (const auto& swap : swaps) swap.first->clear();
    if (plan_.hasLanguages) Log("Languages Installation Complete...");
    return true;
  }

  // The journal has to be undone before the stages are deleted. After a swap the stage name holds
  // the old folder, and Undo brings it back to its place and the new one to the stage name, where
  // it can be removed.
  void RollBack() {
    std::string stuck;
    if (!journal_.Undo(&stuck)) {
      restored_ = false;
      reason_ += " The dryer's files were changed in part: " + stuck + ".";
    }
    // A temporary file that was already renamed into place no longer exists under this name, and
    // the failing unlink is ignored.
    for (const StagedFile& file : staged_) ::unlink(file.temporary.c_str());
    staged_.clear();
    std::error_code ec;
    for (fs::path* stage : {&packageStage_, &languagesStage_}) {
      if (!stage->empty()) fs::remove_all(*stage, ec);
      stage->clear();
    }
    // rmdir removes empty folders alone, so this comes after the undo and after the temporary
    // files are gone.
    for (const fs::path& folder : createdFolders_) ::rmdir(folder.c_str());
  }

  struct StagedFile {
    fs::path temporary, target;
  };

  InstallWorker& worker_;
  // fs_ is initialised from request_, so request_ has to be declared before it.
  const InstallRequest& request_;
  const platform::CeFileSystem& fs_;
  fs::path root_;
  std::string drivePackage_;
  Manifest manifest_;
  InstallPlan plan_;
  fs::path packageStage_, languagesStage_;
  std::vector<StagedFile> staged_;
  std::vector<fs::path> createdFolders_;
  std::vector<fs::path> folderTargets_;
  CommitJournal journal_;
  std::string reason_;
  bool cancelled_ = false;
  // Stays true unless Undo reports something it could not put back; a failure before the first
  // rename leaves it true as well.
  bool restored_ = true;
};

InstallWorker::InstallWorker(InstallRequest request, std::function<void()> wake)
    : request_(std::move(request)), wake_(std::move(wake)) {}

// The thread uses this object, so it must end before the members go. The wait can last until the
// current file is copied or, once the commit has begun, until that is done.
InstallWorker::~InstallWorker() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

// To be called once: assigning to a std::thread that is still joinable ends the program.
void InstallWorker::Start() {
  thread_ = std::thread([this] {
    Run run(*this);
    const InstallOutcome outcome = run.Go();
    InstallEvent end{InstallEvent::Kind::kFinished, run.reason()};
    end.outcome = outcome;
    {
      // The last event is added here and not through Post, so that finished_ is set under the same
      // lock: whoever takes this event also finds finished_ set.
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(end));
      finished_.store(true, std::memory_order_release);
    }
    // Called on the worker thread and outside the lock, so a wake function that calls TakeEvents
    // directly does not deadlock.
    if (wake_) wake_();
  });
}

void InstallWorker::Post(InstallEvent event) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  if (wake_) wake_();
}

// Hands over the whole queue and leaves it empty. One call may take the events of several wakes,
// so a later wake can find nothing.
std::vector<InstallEvent> InstallWorker::TakeEvents() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

}  // namespace kelvor::startmenu
