#pragma once
// The framing of the panel's status stream, a one-way byte stream from KelvorDryer to its
// readers over a Unix socket. Every message is a 12-byte header and a payload:
//
//   magic "KVST" | version (1 byte) | type (1 byte) | reserved 0 (2 bytes) | payload length
//   (4 bytes, little endian) | payload
//
// Multi-byte numbers are little endian; strings are UTF-8 with a 16-bit length in front. A
// reader refuses a header with another magic, a version it does not know or a length above the
// limit: the stream cannot be resynchronised, so the reader drops the connection.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvor::status_stream {

inline constexpr std::array<uint8_t, 4> kMagic = {'K', 'V', 'S', 'T'};
inline constexpr uint8_t kVersion = 1;
inline constexpr size_t kHeaderLength = 12;
// Far above the largest message (a warning with its help text), far below what hurts a reader.
inline constexpr uint32_t kPayloadLimit = 64 * 1024;
inline constexpr size_t kImageLength = 331;
// Longest string a message carries; longer texts are cut at a character boundary.
inline constexpr size_t kStringLimit = 16 * 1024;

enum class MessageType : uint8_t {
  kSnapshot = 1,       ///< the status image with its time, the link state and the panel options
  kWarning = 2,        ///< the warning in force (id 0: none)
  kHistoryRecord = 3,  ///< a shutdown the history has just stored
};

// Bits of Snapshot::options.
inline constexpr uint8_t kOptionSiUnits = 1u << 0;  ///< the screens show deg C and metric units

}  // namespace kelvor::status_stream
