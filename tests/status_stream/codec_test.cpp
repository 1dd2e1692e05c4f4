// The status stream's bytes: the header layout other programs rely on, every message coming
// back as it was sent however the bytes are cut, and a broken stream refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/status_stream/stream_codec.h"

namespace kelvor::status_stream {
namespace {

// Most fields get values unlike their neighbours, so that a lost or swapped one shows in the
// comparison.
Snapshot SampleSnapshot() {
  Snapshot s;
  s.time = {2027, 1, 3, 17, 5, 59};
  s.linkConnected = true;
  s.secondsSinceFrame = 3;
  s.languageIndex = 2;
  s.languageCode = "DE";
  s.options = kOptionSiUnits;
  // As 7 is odd, the low byte runs through 256 different values before it repeats; index 37 gives
  // 259, stored as 3. A shifted image is therefore noticed.
  for (size_t i = 0; i < s.image.size(); ++i) s.image[i] = static_cast<uint8_t>(i * 7);
  return s;
}

// Holds characters of several UTF-8 bytes, backslashes and a line break, which must all pass
// unchanged.
Warning SampleWarning() {
  return {14, 5, "0E05 REAR DISCHARGE – ÜBERLAST", "\\Hard Disk\\Languages\\DE\\x.txt",
          "Zeile 1\nZeile 2"};
}

HistoryRecord SampleRecord() {
  return {"0E05 REAR DISCHARGE", "MAIN I/O", {2026, 12, 18, 10, 0, 1}};
}

struct RoundTripCase {
  const char* name;
  Message message;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.name;
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ComesBackWholeInOnePieceAndByteByByte) {
  const Message& sent = GetParam().message;
  const std::vector<uint8_t> bytes = Encode(sent);
  // Whole, single bytes, and fives: the header is 12 bytes long, so the third piece of five
  // carries its end together with the start of the payload.
  for (size_t piece : {bytes.size(), size_t{1}, size_t{5}}) {
    StreamDecoder decoder;
    std::vector<Message> got;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      // The last piece may be shorter, and subspan must not reach past the end.
      decoder.Feed(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
      Message m;
      while (decoder.Next(m) == StreamDecoder::Result::kMessage) got.push_back(m);
    }
    ASSERT_EQ(got.size(), 1u) << "pieces of " << piece;
    EXPECT_EQ(got[0], sent) << "pieces of " << piece;
    Message m;
    EXPECT_EQ(decoder.Next(m), StreamDecoder::Result::kNeedMore);
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, RoundTrip,
                         ::testing::Values(RoundTripCase{"snapshot", SampleSnapshot()},
                                           RoundTripCase{"snapshot_link_lost",
                                                         [] {
                                                           Snapshot s = SampleSnapshot();
                                                           s.linkConnected = false;
                                                           // Above 2147483647, so it would not survive a signed
                                                           // 32-bit field.
                                                           s.secondsSinceFrame = 4000000000u;
                                                           return s;
                                                         }()},
                                           RoundTripCase{"warning", SampleWarning()},
                                           RoundTripCase{"no_warning", Warning{}},
                                           RoundTripCase{"history_record", SampleRecord()},
                                           RoundTripCase{"empty_texts", HistoryRecord{}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamHeader, IsMagicVersionTypeReservedAndLittleEndianLength) {
  const std::vector<uint8_t> bytes = Encode(SampleRecord());
  ASSERT_GE(bytes.size(), kHeaderLength);
  const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + kHeaderLength);
  // Here 2 + 19 for the first string, 2 + 8 for the second and 7 for the time: 38. The expected
  // header fixes the upper two length bytes at 0, which holds for payloads below 65536.
  const uint32_t payload = static_cast<uint32_t>(bytes.size() - kHeaderLength);
  EXPECT_EQ(header,
            (std::vector<uint8_t>{'K', 'V', 'S', 'T', 1, 3, 0, 0, static_cast<uint8_t>(payload),
                                  static_cast<uint8_t>(payload >> 8), 0, 0}));
  // The record's payload: its two strings with 16-bit lengths, then the time field by field.
  const std::vector<uint8_t> tail(bytes.end() - 7, bytes.end());
  // The year 2026 is 0x07EA, low byte first; the other time fields take one byte each.
  EXPECT_EQ(tail, (std::vector<uint8_t>{0xEA, 0x07, 12, 18, 10, 0, 1}));
  EXPECT_EQ(bytes[kHeaderLength], 19) << "length of \"0E05 REAR DISCHARGE\"";
}

TEST(StreamHeader, ASnapshotCarriesTheWholeImage) {
  const Snapshot s = SampleSnapshot();
  const std::vector<uint8_t> bytes = Encode(s);
  // The image comes last in the payload, so it can be found from the end without knowing the
  // lengths of the strings before it.
  const std::vector<uint8_t> tail(bytes.end() - kImageLength, bytes.end());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), s.image.begin()));
}

struct BrokenCase {
  const char* name;
  std::vector<uint8_t> bytes;
  DecodeError error;
};

// Takes a copy, so the caller's bytes stay whole; the position must lie inside them.
std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// Rewrites only the length field, bytes 8 to 11 with the low byte first, and leaves the payload as
// it is: 2 becomes 2, 0, 0, 0.
std::vector<uint8_t> WithLength(std::vector<uint8_t> bytes, uint32_t length) {
  for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<uint8_t>(length >> (8 * i));
  return bytes;
}

std::vector<uint8_t> Grown(std::vector<uint8_t> bytes, size_t extra) {
  // Worked out before the bytes grow: 38 and 3 extra give 41. Header and data then agree, and the
  // surplus can only be noticed inside the payload.
  const uint32_t length = static_cast<uint32_t>(bytes.size() - kHeaderLength + extra);
  bytes.resize(bytes.size() + extra, 0);
  return WithLength(bytes, length);
}

void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class Broken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(Broken, IsRefusedForGood) {
  StreamDecoder decoder;
  decoder.Feed(GetParam().bytes);
  Message m;
  EXPECT_EQ(decoder.Next(m), StreamDecoder::Result::kError);
  // Must stop the test here, since the next line reads through the optional.
  ASSERT_TRUE(decoder.error());
  EXPECT_EQ(*decoder.error(), GetParam().error);
  // A good message after the fault does not revive the stream.
  decoder.Feed(Encode(SampleRecord()));
  EXPECT_EQ(decoder.Next(m), StreamDecoder::Result::kError);
}

// Some faults must show before a message is complete: three bytes are enough to refuse a wrong
// magic, and a length over the limit is refused instead of waited for. A length of 2 leaves room
// for the first string's own length but none of its text. The link flag sits 7 bytes into the
// payload, right behind the time.
INSTANTIATE_TEST_SUITE_P(
    Streams, Broken,
    ::testing::Values(
        BrokenCase{"http_request", {'G', 'E', 'T', ' ', '/'}, DecodeError::kBadMagic},
        BrokenCase{"one_wrong_byte", {'K', 'V', 'X'}, DecodeError::kBadMagic},
        BrokenCase{"later_version", WithByte(Encode(SampleRecord()), 4, 2),
                   DecodeError::kUnknownVersion},
        BrokenCase{"length_over_limit", WithLength(Encode(SampleRecord()), kPayloadLimit + 1),
                   DecodeError::kTooLong},
        BrokenCase{"bytes_left_over", Grown(Encode(SampleRecord()), 3), DecodeError::kBadPayload},
        BrokenCase{"string_longer_than_payload", WithLength(Encode(SampleRecord()), 2),
                   DecodeError::kBadPayload},
        BrokenCase{"link_flag_not_0_or_1", WithByte(Encode(SampleSnapshot()), kHeaderLength + 7, 2),
                   DecodeError::kBadPayload},
        BrokenCase{"snapshot_image_short",
                   [] {
                     std::vector<uint8_t> b = Encode(SampleSnapshot());
                     b.pop_back();
                     // The length is lowered along with the data; otherwise the decoder would just
                     // wait for the missing byte.
                     return WithLength(b, static_cast<uint32_t>(b.size() - kHeaderLength));
                   }(),
                   DecodeError::kBadPayload}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamDecoder, WaitsForTheRestOfAHeaderOrPayload) {
  const std::vector<uint8_t> bytes = Encode(SampleWarning());
  // Nothing at all, the magic alone, one byte short of a header, a header without payload, and one
  // byte short of the whole.
  for (size_t cut : {size_t{0}, size_t{4}, kHeaderLength - 1, kHeaderLength, bytes.size() - 1}) {
    StreamDecoder decoder;
    decoder.Feed(std::span(bytes).first(cut));
    Message m;
    EXPECT_EQ(decoder.Next(m), StreamDecoder::Result::kNeedMore) << "cut at " << cut;
  }
}

TEST(StreamDecoder, SkipsAMessageTypeItDoesNotKnowAndGoesOn) {
  // Byte 5 is the message type; the length stays valid, so the decoder can find where the next
  // message starts.
  std::vector<uint8_t> bytes = WithByte(Encode(SampleRecord()), 5, 200);
  // This form of Encode appends, which puts both messages into one stream.
  Encode(SampleWarning(), bytes);
  StreamDecoder decoder;
  decoder.Feed(bytes);
  Message m;
  ASSERT_EQ(decoder.Next(m), StreamDecoder::Result::kMessage);
  EXPECT_EQ(m, Message(SampleWarning()));
  EXPECT_EQ(decoder.skipped(), 1u);
}

TEST(StreamEncoder, CutsAnOverlongTextAtACharacterBoundary) {
  Warning w;
  w.warningId = 1;
  // The first byte of the last character would just fit and the second would not. The whole
  // character has to go, leaving one byte less than the limit.
  w.helpText = std::string(kStringLimit - 1, 'a') + "ü";  // the two bytes straddle the limit
  StreamDecoder decoder;
  decoder.Feed(Encode(w));
  Message m;
  ASSERT_EQ(decoder.Next(m), StreamDecoder::Result::kMessage);
  EXPECT_EQ(std::get<Warning>(m).helpText, std::string(kStringLimit - 1, 'a'));
}

}  // namespace
}  // namespace kelvor::status_stream
