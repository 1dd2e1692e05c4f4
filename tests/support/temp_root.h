/*
 * Makes a uniquely named directory under /tmp, opens a CeFileSystem on it, and deletes the whole
 * tree when the object is destroyed. Tests prepare input through Write and MakeFolder, give fs()
 * or path() to the code they exercise, and look at the outcome through Read; all of these work on
 * the same directory.
 */
#pragma once
// A fresh storage root for one test, removed afterwards, with helpers to lay files in it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ce_path.h"

namespace kelvor::testing {

class TempRoot {
 public:
  TempRoot() {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/kelvor-test-XXXXXX";
    path_ = ::mkdtemp(pattern);
    fs_ = std::make_unique<platform::CeFileSystem>(path_);
  }
  ~TempRoot() {
    std::error_code ec;
    // With an error code the removal does not throw; an exception leaving a destructor would end
    // the test program.
    std::filesystem::remove_all(path_, ec);
  }
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const platform::CeFileSystem& fs() const { return *fs_; }

  // Writes a file at a host path relative to the root, creating its folders.
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  std::filesystem::path Write(const std::string& relative,
                              const std::vector<uint8_t>& bytes) const {
    return Write(relative,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::string Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(path_ / relative);
  }

 private:
  std::filesystem::path path_;
  std::unique_ptr<platform::CeFileSystem> fs_;
};

}  // namespace kelvor::testing
