#pragma once
// A reader of the panel's status stream for tests: the stream reader other programs use, with
// everything it hands out kept for the test to look at.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/status_stream/stream_reader.h"

namespace kelvor::testing {

class StreamCollector {
 public:
  explicit StreamCollector(const std::string& path)
      : reader_(
            path,
            [this](const status_stream::Message& m) {
              std::lock_guard l(lock_);
              messages_.push_back(m);
            },
            {}, 10) {
    reader_.Start();
  }
  ~StreamCollector() { reader_.Stop(); }

  template <typename T>
  std::vector<T> All() {
    std::lock_guard l(lock_);
    std::vector<T> out;
    for (const auto& m : messages_) {
      if (const T* t = std::get_if<T>(&m)) out.push_back(*t);
    }
    return out;
  }
  template <typename T>
  std::optional<T> Last() {
    const auto all = All<T>();
    if (all.empty()) return std::nullopt;
    return all.back();
  }

 private:
  std::mutex lock_;
  std::vector<status_stream::Message> messages_;
  status_stream::StreamReader reader_;
};

}  // namespace kelvor::testing
