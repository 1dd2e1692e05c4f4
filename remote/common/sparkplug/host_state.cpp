#include "remote/common/sparkplug/host_state.h"

#include <charconv>

namespace kelvor::sparkplug {
namespace {

// Just enough JSON for one flat object: strings without escapes they would need to unescape
// (a member name of STATE never has any), booleans, null and whole numbers.
class FlatObjectReader {
 public:
  explicit FlatObjectReader(std::string_view text) : text_(text) {}

  bool Take(char wanted) {
    SkipSpace();
    if (at_ >= text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }

  std::optional<std::string_view> String() {
    if (!Take('"')) return std::nullopt;
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') ++at_;
      ++at_;
    }
    if (at_ >= text_.size()) return std::nullopt;
    return text_.substr(start, at_++ - start);
  }

  std::optional<bool> Boolean() {
    if (Word("true")) return true;
    if (Word("false")) return false;
    return std::nullopt;
  }

  std::optional<uint64_t> Whole() {
    SkipSpace();
    uint64_t value = 0;
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    const auto [next, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || next == begin) return std::nullopt;
    at_ += static_cast<size_t>(next - begin);
    return value;
  }

  // Any value this reader knows, discarded.
  bool SkipValue() {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == '"') return String().has_value();
    if (Boolean() || Word("null")) return true;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    if (!Whole()) return false;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!Whole()) return false;
    }
    return true;
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  bool Word(std::string_view word) {
    SkipSpace();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::string HostStateTopic(std::string_view hostId) {
  return "spBv1.0/STATE/" + std::string(hostId);
}

std::string EncodeHostState(const HostState& state) {
  return std::string("{\"online\":") + (state.online ? "true" : "false") +
         ",\"timestamp\":" + std::to_string(state.timestamp) + "}";
}

std::optional<HostState> DecodeHostState(std::string_view json) {
  FlatObjectReader reader(json);
  if (!reader.Take('{')) return std::nullopt;
  std::optional<bool> online;
  std::optional<uint64_t> timestamp;
  if (!reader.Take('}')) {
    do {
      const auto name = reader.String();
      if (!name || !reader.Take(':')) return std::nullopt;
      if (*name == "online") {
        online = reader.Boolean();
        if (!online) return std::nullopt;
      } else if (*name == "timestamp") {
        timestamp = reader.Whole();
        if (!timestamp) return std::nullopt;
      } else if (!reader.SkipValue()) {
        return std::nullopt;
      }
    } while (reader.Take(','));
    if (!reader.Take('}')) return std::nullopt;
  }
  if (!reader.AtEnd() || !online || !timestamp) return std::nullopt;
  return HostState{*online, *timestamp};
}

}  // namespace kelvor::sparkplug
