/*
 * Checks the conversion of Intel HEX text into an image of fixed size whose unwritten bytes are
 * 0xFF, and the line and wording of each refusal. Generated files are compared both with the
 * firmware they were made from and with the output of srec_cat, so a misreading of the format
 * shared by the test's writer and the converter would still show. Smaller texts put together
 * record by record cover the address rule, overlaps and damage.
 */
#include "bootloader/protocol/hex_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bootloader/protocol/protocol_constants.h"
#include "hex_writer.h"
#include "support/temp_root.h"

namespace kelvor::boot {
namespace {

using testing::HexRecord;
using testing::HexWriteOptions;
using testing::ToIntelHex;

// The independent converter: srec_cat from the srecord package. Linear 0x10000 is image offset 0
// for files that use extended linear address records.
std::vector<uint8_t> SrecCat(const std::string& hex, size_t length, bool linearBase) {
  testing::TempRoot dir;
  const auto in = dir.Write("in.hex", hex);
  const auto out = dir.path() / "out.bin";
  // The offset moves linear 0x10000 down to 0, and the fill closes gaps with 0xFF up to length, so
  // the output can be compared byte for byte with the image.
  std::string command = "srec_cat " + in.string() + " -Intel" +
                        (linearBase ? " -offset -0x10000" : "") + " -fill 0xFF 0 " +
                        std::to_string(length) + " -o " + out.string() + " -Binary 2>&1";
  // srec_cat must be installed and on the path. If it made no output file, the reading below gives
  // an empty vector, which the caller's size check reports.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream file(out, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(HexImage, MatchesSrecCat) {
  struct Case {
    const char* what;
    size_t size;
    HexWriteOptions options;
    bool withSegmentAndStartRecords;
  } cases[] = {
      {"LF, one segment", 40000, {"\n", false, false, 16}, false},
      {"CRLF, gaps", 50000, {"\r\n", true, false, 32}, false},
      {"extended linear over three segments, gaps", 200000, {"\n", true, true, 32}, false},
      {"extended linear with CRLF, segment and start records",
       131072 + 77,
       {"\r\n", false, true, 16},
       true},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new seed for each case, so that no two cases share their contents.
    const std::vector<uint8_t> firmware = testing::FirmwareImage(c.size, seed++);
    std::string hex = ToIntelHex(firmware, c.options);
    if (c.withSegmentAndStartRecords) {
      // A segment record with base 0 moves nothing, so the image must come out the same with it as
      // without.
      hex = HexRecord(2, 0, {0, 0}, c.options.eol) + hex;
      // The end record is 11 characters and its CRLF two more, so size minus 13 is the place just
      // before it. This holds only for CRLF files, as in the one case that sets the flag. The
      // second insertion lands between the first and the end record.
      hex.insert(hex.size() - 13, HexRecord(5, 0, {0, 1, 0, 0}, c.options.eol));
      hex.insert(hex.size() - 13, HexRecord(3, 0, {0, 0, 1, 0}, c.options.eol));
    }
    HexImage image;
    const HexResult r = ConvertIntelHex(hex, &image);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.problem;
    EXPECT_EQ(image.length, c.size);
    const auto reference = SrecCat(hex, image.length, c.options.extendedLinear);
    ASSERT_EQ(reference.size(), image.length);
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), image.bytes.begin()));
    EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), image.bytes.begin()));
    // Spot checks of the fill. The step is not a power of two, so the samples fall on different
    // places within the blocks.
    for (size_t i = image.length; i < kImageSize; i += 4093) EXPECT_EQ(image.bytes[i], 0xFF);
  }
}

TEST(HexImage, ExtendedLinearAddressRule) {
  // The offset is the low four bits of the extended address less one, times 0x10000, plus the
  // record's address. For 0x0013 and 0x0010 the low bits are 3, so the offset is 2 * 0x10000 +
  // 0x10 = 0x20010.
  struct Case {
    const char* what;
    uint16_t extended;
    uint16_t address;
    size_t offset;
  } cases[] = {
      {"no extended record: the address itself", 0xFFFF, 0x0100, 0x0100},
      {"0x0001 and address 0 go to offset 0", 0x0001, 0x0000, 0},
      {"0x0002 and 0x1234 go to 64 KB + 0x1234", 0x0002, 0x1234, 0x11234},
      {"only the low four bits count", 0x0013, 0x0010, 0x20010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string hex;
    // 0xFFFF marks a case without an extended record, so it cannot be used as an extended address
    // in this table.
    if (c.extended != 0xFFFF) {
      hex += HexRecord(4, 0,
                       {static_cast<uint8_t>(c.extended >> 8), static_cast<uint8_t>(c.extended)});
    }
    hex += HexRecord(0, c.address, {0x12, 0x34, 0x56});
    hex += ":00000001FF\n";
    HexImage image;
    ASSERT_TRUE(ConvertIntelHex(hex, &image).ok);
    // The length is one past the highest byte written, even when nothing lies below it: three
    // bytes at 0x0100 give 0x0103.
    EXPECT_EQ(image.length, c.offset + 3);
    EXPECT_EQ(image.bytes[c.offset], 0x12);
    EXPECT_EQ(image.bytes[c.offset + 2], 0x56);
    EXPECT_EQ(image.bytes[c.offset + 3], 0xFF);
  }
}

TEST(HexImage, TextBetweenRecordsLowerCaseAndOverlaps) {
  const std::string hex = "firmware 2.15 for the Fan/Heater\r\n\r\n" +
                          HexRecord(0, 0, {1, 2, 3, 4}) + "\n   \n" + HexRecord(0, 2, {9, 9}) +
                          ":00000001ff\n";
  std::string lower = hex;
  // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast to unsigned char.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const std::string& text : {hex, lower}) {
    HexImage image;
    // The lower-cased text has lower-case digits; its prose has no ":" either.
    ASSERT_TRUE(ConvertIntelHex(text, &image).ok);
    // The second record writes 9, 9 at address 2 over the 3, 4 of the first. The later record wins
    // and the length stays 4.
    EXPECT_EQ(image.length, 4u);
    EXPECT_EQ(std::vector<uint8_t>(image.bytes.begin(), image.bytes.begin() + 5),
              (std::vector<uint8_t>{1, 2, 9, 9, 0xFF}));
  }
}

TEST(HexImage, DamagedFilesAreRefusedWithTheirLine) {
  const std::string good = HexRecord(0, 0, {1, 2, 3, 4});  // ":0400000001020304F2\n"
  const std::string end = ":00000001FF\n";
  // Lines count from 1, blank or not; 0 means that the fault belongs to no single line. For data
  // beyond the image, extended address 8 gives 7 * 0x10000, and with 0xFFFE the data starts at
  // 0x7FFFE. Its third byte falls on 0x80000, the first offset past the 524288 bytes. Extended
  // address 0 would lie one segment below the image.
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* problem;
  } cases[] = {
      {"bad checksum", good + ":0400100001020304E3\n" + end, 2, "record checksum is wrong"},
      {"bad digit", good + good + ":04002000010G0304D2\n" + end, 3,
       "record holds a character that is not a hex digit"},
      {"short record", good + ":0400300001020304\n" + end, 2,
       "record length does not match its line"},
      {"count larger than the line", ":0500000001020304F1\n" + end, 1,
       "record length does not match its line"},
      {"too short for a record", ":0000\n" + end, 1, "record is too short"},
      {"odd digit count", ":04000000010203040F2\n" + end, 1,
       "record has an odd number of hex digits"},
      {"no end record", good + good, 0, "the file has no end record"},
      {"bad type", good + HexRecord(6, 0, {1}) + end, 2, "record type 6 is not 00 to 05"},
      {"data beyond the image", HexRecord(4, 0, {0, 8}) + HexRecord(0, 0xFFFE, {1, 2, 3}) + end, 2,
       "record data lies outside the 524288-byte image"},
      {"below the image (extended 0)", HexRecord(4, 0, {0, 0}) + good + end, 2,
       "record data lies outside the 524288-byte image"},
      {"segment record that moves data", HexRecord(2, 0, {0x10, 0}) + good + end, 1,
       "extended segment address other than 0 is not supported"},
      {"empty file", "", 0, "the file has no end record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HexImage image;
    const HexResult r = ConvertIntelHex(c.text, &image);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.problem, c.problem);
  }
  HexImage image;
  const HexResult r = ConvertIntelHex(good + ":0400100001020304E3\n" + end, &image);
  // A fault with a line number names the line in its message; a fault of the whole file, as in the
  // next test, leaves it out.
  EXPECT_EQ(DescribeHexFault("FH.HEX", r),
            "FH.HEX is damaged at line 2: record checksum is wrong.");
}

TEST(HexImage, AFileLargerThanTheBufferIsRefused) {
  // A valid file padded with blank lines past the limit: only its size is wrong.
  const std::string records = HexRecord(0, 0, {1, 2, 3, 4}) + ":00000001FF\n";
  // Brings the text to exactly kImageSize + 1 bytes, one too many. The limit on the text is the
  // same number as the size of the image.
  std::string text = records + std::string(kImageSize + 1 - records.size(), '\n');
  HexImage image;
  // The records convert on their own, so the refusal that follows can only come from the padding.
  ASSERT_TRUE(ConvertIntelHex(records, &image).ok);
  const HexResult r = ConvertIntelHex(text, &image);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(DescribeHexFault("FH.HEX", r),
            "FH.HEX is damaged: the file is larger than 524288 bytes.");
}

}  // namespace
}  // namespace kelvor::boot
