#pragma once
// The requests of the panel link. Every request starts with a length or kind byte that the
// board reads first; a change request frame starts with its total length (8 to 112), so it is
// never taken for the two fixed requests.

#include <cstddef>
#include <cstdint>

namespace kelvor::link {

inline constexpr uint8_t kPollRequestKind = 0x07;  ///< 07 00 00 00 00 + CRC: "send status"
inline constexpr size_t kPollRequestCovered = 5;
inline constexpr uint8_t kReconnectRequestKind =
    0x06;  ///< 06 00 + CRC: sent while the link is lost
inline constexpr size_t kReconnectRequestCovered = 2;
inline constexpr size_t kMinChangeRequestLength = 8;  ///< one item of one data byte
inline constexpr size_t kMaxChangeRequestLength = 112;

}  // namespace kelvor::link
