/*
 * Turns messages into framed bytes and back. Encode writes the header with a zero length, lets the
 * EncodePayload overload for the message's type append the fields through Writer, then fills in
 * the length. StreamDecoder collects bytes in Feed, and Next cuts whole frames from them and has
 * Reader take the fields out in the same order. The first error is kept: from then on Feed drops
 * its input and Next reports only that error.
 */
#include "common/status_stream/stream_codec.h"

#include <algorithm>
#include <cstring>

namespace kelvor::status_stream {
namespace {

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void Bytes(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }
  // The length in front counts bytes, not characters, and the limit of 16384 fits its 16 bits. If
  // the limit falls after two bytes of a three-byte character, s[16384] and s[16383] are
  // continuation bytes, so n goes back to 16382 and the whole character is left out.
  void String(std::string_view s) {
    size_t n = std::min(s.size(), kStringLimit);
    // Never cut inside a UTF-8 sequence: back up over continuation bytes.
    if (n < s.size()) {
      while (n > 0 && (static_cast<uint8_t>(s[n]) & 0xC0) == 0x80) --n;
    }
    U16(static_cast<uint16_t>(n));
    out_.insert(out_.end(), s.begin(), s.begin() + static_cast<ptrdiff_t>(n));
  }
  void Time(const PanelTime& t) {
    U16(t.year);
    U8(t.month);
    U8(t.day);
    U8(t.hour);
    U8(t.minute);
    U8(t.second);
  }

 private:
  std::vector<uint8_t>& out_;
};

// Each read checks the bytes left and returns false when they run out. A failed read may already
// have consumed some, as U16 does with one byte left, so decoding must stop there and not try
// again.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in_(in) {}
  bool U8(uint8_t& v) {
    if (at_ + 1 > in_.size()) return false;
    v = in_[at_++];
    return true;
  }
  bool U16(uint16_t& v) {
    uint8_t lo = 0, hi = 0;
    if (!U8(lo) || !U8(hi)) return false;
    v = static_cast<uint16_t>(lo | hi << 8);
    return true;
  }
  bool U32(uint32_t& v) {
    uint16_t lo = 0, hi = 0;
    if (!U16(lo) || !U16(hi)) return false;
    v = lo | static_cast<uint32_t>(hi) << 16;
    return true;
  }
  bool Bytes(std::span<uint8_t> out) {
    if (at_ + out.size() > in_.size()) return false;
    std::memcpy(out.data(), in_.data() + at_, out.size());
    at_ += out.size();
    return true;
  }
  bool String(std::string& s) {
    uint16_t n = 0;
    if (!U16(n) || n > kStringLimit || at_ + n > in_.size()) return false;
    s.assign(reinterpret_cast<const char*>(in_.data() + at_), n);
    at_ += n;
    return true;
  }
  bool Time(PanelTime& t) {
    return U16(t.year) && U8(t.month) && U8(t.day) && U8(t.hour) && U8(t.minute) && U8(t.second);
  }
  // Only 0 and 1 are accepted; another value makes the whole payload malformed.
  bool Bool(bool& b) {
    uint8_t v = 0;
    if (!U8(v) || v > 1) return false;
    b = v != 0;
    return true;
  }
  bool AtEnd() const { return at_ == in_.size(); }

 private:
  std::span<const uint8_t> in_;
  size_t at_ = 0;
};

// The order of the calls is the wire format: DecodePayload must read the same fields in the same
// order. The image carries no length, since both sides take it from kImageLength.
void EncodePayload(const Snapshot& s, Writer& w) {
  w.Time(s.time);
  w.U8(s.linkConnected ? 1 : 0);
  w.U32(s.secondsSinceFrame);
  w.U8(s.languageIndex);
  w.String(s.languageCode);
  w.U8(s.options);
  w.Bytes(s.image);
}
// With all three strings at their limit the payload is 2 + 3 * (2 + 16384) = 49160 bytes, still
// under the decoder's kPayloadLimit. A further long string would need that sum done again.
void EncodePayload(const Warning& m, Writer& w) {
  w.U8(m.nodeId);
  w.U8(m.warningId);
  w.String(m.text);
  w.String(m.helpPath);
  w.String(m.helpText);
}
void EncodePayload(const HistoryRecord& r, Writer& w) {
  w.String(r.shutdownText);
  w.String(r.nodeName);
  w.Time(r.time);
}

// These overloads bind each struct to its type byte; a new alternative in Message does not compile
// in Encode until it has one.
MessageType TypeOf(const Snapshot&) {
  return MessageType::kSnapshot;
}
MessageType TypeOf(const Warning&) {
  return MessageType::kWarning;
}
MessageType TypeOf(const HistoryRecord&) {
  return MessageType::kHistoryRecord;
}

bool DecodePayload(Reader& r, Snapshot& s) {
  return r.Time(s.time) && r.Bool(s.linkConnected) && r.U32(s.secondsSinceFrame) &&
         r.U8(s.languageIndex) && r.String(s.languageCode) && r.U8(s.options) && r.Bytes(s.image);
}
bool DecodePayload(Reader& r, Warning& m) {
  return r.U8(m.nodeId) && r.U8(m.warningId) && r.String(m.text) && r.String(m.helpPath) &&
         r.String(m.helpText);
}
bool DecodePayload(Reader& r, HistoryRecord& h) {
  return r.String(h.shutdownText) && r.String(h.nodeName) && r.Time(h.time);
}

template <typename T>
bool DecodeAs(std::span<const uint8_t> payload, Message& message) {
  // Decoding goes into a local value, so the caller's message keeps its old content when the
  // payload is malformed.
  T value;
  Reader r(payload);
  if (!DecodePayload(r, value) || !r.AtEnd()) return false;
  message = std::move(value);
  return true;
}

uint32_t LittleEndian32(const uint8_t* p) {
  // The top byte is widened first because shifting 128 or more left by 24 would not fit a signed
  // int.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

void Encode(const Message& message, std::vector<uint8_t>& out) {
  const size_t headerAt = out.size();
  Writer w(out);
  w.Bytes(kMagic);
  w.U8(kVersion);
  w.U8(static_cast<uint8_t>(std::visit([](const auto& m) { return TypeOf(m); }, message)));
  w.U16(0);
  w.U32(0);  // the length, filled in below
  const size_t payloadAt = out.size();
  std::visit([&w](const auto& m) { EncodePayload(m, w); }, message);
  const auto length = static_cast<uint32_t>(out.size() - payloadAt);
  // The length sits at offset 8 of the header. It is reached by index because appending the
  // payload may have moved the vector's storage; headerAt also allows for messages already in out.
  // A length of 300 is written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out[headerAt + 8 + i] = static_cast<uint8_t>(length >> (8 * i));
}

std::vector<uint8_t> Encode(const Message& message) {
  std::vector<uint8_t> out;
  Encode(message, out);
  return out;
}

std::string_view DecodeErrorText(DecodeError error) {
  switch (error) {
    case DecodeError::kBadMagic:
      return "not a status stream (bad magic)";
    case DecodeError::kUnknownVersion:
      return "unknown status stream version";
    case DecodeError::kTooLong:
      return "message longer than the limit";
    case DecodeError::kBadPayload:
      return "malformed message";
  }
  return "unknown error";
}

void StreamDecoder::Feed(std::span<const uint8_t> bytes) {
  if (error_) return;
  // Consumed bytes are given back once they are the larger part, so the buffer stays small.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    // start_ is an offset into buffer_, so it must return to 0 together with the erase.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

StreamDecoder::Result StreamDecoder::Next(Message& message) {
  while (true) {
    if (error_) return Result::kError;
    const size_t available = buffer_.size() - start_;
    const uint8_t* header = buffer_.data() + start_;
    // Each header field is judged as soon as its bytes are there, so that garbage is refused
    // without waiting for a length's worth of it.
    const size_t magicSeen = std::min(available, kMagic.size());
    // With no bytes waiting, magicSeen is 0 and the comparison holds, so an empty buffer ends in
    // kNeedMore below.
    if (!std::equal(header, header + magicSeen, kMagic.begin())) {
      error_ = DecodeError::kBadMagic;
      continue;
    }
    if (available > 4 && header[4] != kVersion) {
      error_ = DecodeError::kUnknownVersion;
      continue;
    }
    if (available < kHeaderLength) return Result::kNeedMore;
    const uint32_t length = LittleEndian32(header + 8);
    // The limit is checked before waiting for the payload; otherwise a false length could keep the
    // buffer growing up to 4 GB.
    if (length > kPayloadLimit) {
      error_ = DecodeError::kTooLong;
      continue;
    }
    if (available < kHeaderLength + length) return Result::kNeedMore;
    const std::span<const uint8_t> payload(header + kHeaderLength, length);
    // The frame is consumed before its type is looked at, so that skipping an unknown type goes
    // straight on to the next header. The payload span stays valid because buffer_ itself changes
    // only in Feed.
    start_ += kHeaderLength + length;
    bool ok = true;
    switch (static_cast<MessageType>(header[5])) {
      case MessageType::kSnapshot:
        ok = DecodeAs<Snapshot>(payload, message);
        break;
      case MessageType::kWarning:
        ok = DecodeAs<Warning>(payload, message);
        break;
      case MessageType::kHistoryRecord:
        ok = DecodeAs<HistoryRecord>(payload, message);
        break;
      default:
        ++skipped_;
        continue;
    }
    if (!ok) {
      error_ = DecodeError::kBadPayload;
      continue;
    }
    return Result::kMessage;
  }
}

}  // namespace kelvor::status_stream
