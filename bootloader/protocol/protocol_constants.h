#pragma once
// The node programmer's link to the Display I/O board: command codes, frame lengths, timing and
// retry limits. Every number of the protocol is named here once.

#include <cstddef>
#include <cstdint>

namespace kelvor::boot {

// Command codes; a response carries the code plus kResponseFlag.
inline constexpr uint8_t kLinkCommand = 1;          // open or close a node's programming link
inline constexpr uint8_t kEraseCommand = 2;         // erase the linked node's flash
inline constexpr uint8_t kStartAddressCommand = 3;  // set the flash start address (always 0)
inline constexpr uint8_t kWriteCommand = 4;         // write one 256-byte block
inline constexpr uint8_t kScanCommand = 5;          // report every board of the network
inline constexpr uint8_t kResponseFlag = 0x80;

// Count bytes (byte 1 of each command frame).
inline constexpr uint8_t kLinkCountByte = 2;
inline constexpr uint8_t kEraseCountByte = 2;
inline constexpr uint8_t kStartAddressCountByte = 1;
inline constexpr uint8_t kWriteCountByte = 0;
inline constexpr uint8_t kScanCountByte = 0;

// Parameters.
inline constexpr uint8_t kLinkOpen = 1;
inline constexpr uint8_t kLinkClose = 0;
inline constexpr uint8_t kEraseParam0 = 0;
inline constexpr uint8_t kEraseParam1 = 0xFF;
inline constexpr uint8_t kFlashStartAddress = 0;

// Frame lengths, the two CRC bytes included.
inline constexpr size_t kCrcBytes = 2;
inline constexpr size_t kLinkFrameLength = 6;
inline constexpr size_t kEraseFrameLength = 6;
inline constexpr size_t kStartAddressFrameLength = 5;
inline constexpr size_t kWriteFrameLength = 261;
inline constexpr size_t kScanFrameLength = 4;
inline constexpr size_t kMaxCommandLength = kWriteFrameLength;

// Expected response lengths.
inline constexpr size_t kLinkResponseLength = 6;
inline constexpr size_t kEraseResponseLength = 7;
inline constexpr size_t kStartAddressResponseLength = 6;
inline constexpr size_t kWriteResponseLength = 5;
inline constexpr size_t kScanResponseLength = 164;

// Where each response keeps its verdict.
inline constexpr size_t kLinkResponseNodeByte = 2;
inline constexpr size_t kLinkResponseStateByte = 3;   // 1 open, 0 closed
inline constexpr size_t kEraseResponseStateByte = 4;  // 1 erased
inline constexpr size_t kStartAddressStateByte = 3;   // 1 accepted
inline constexpr size_t kWriteResponseStateByte = 2;  // 0 failed, anything else written

// Receive buffer: the scan response is the longest answer.
inline constexpr size_t kReceiveBufferSize = 200;

// Scan response: 15 node entries of 5 bytes from byte 2 (the frame has room for 32).
inline constexpr size_t kScanEntriesOffset = 2;
inline constexpr size_t kScanEntrySize = 5;
inline constexpr int kScanEntriesRead = 15;

// Node entry bytes and status bits.
inline constexpr size_t kEntryBootVersion = 0;
inline constexpr size_t kEntryFirmwareVersion = 1;
inline constexpr size_t kEntryAddress = 2;
inline constexpr size_t kEntryType = 3;
inline constexpr size_t kEntryStatus = 4;
inline constexpr uint8_t kStatusNothingToReport = 0x01;
inline constexpr uint8_t kStatusInvalidAddress = 0x02;
inline constexpr uint8_t kStatusConflictingAddress = 0x04;

// Node types of a scan entry.
inline constexpr uint8_t kTypeMoistureControl = 0;
inline constexpr uint8_t kTypeDisplayIo = 8;
inline constexpr uint8_t kTypeMainIo = 9;
inline constexpr uint8_t kTypeFanHeater = 10;
inline constexpr uint8_t kTypeFanHeaterInterface = 11;

// Firmware images and their blocks.
inline constexpr size_t kImageSize = 524288;  // the boards' flash
inline constexpr size_t kBlockSize = 256;
inline constexpr uint8_t kErasedByte = 0xFF;  // erased flash; pads the last block

// Timing, in 50 ms ticks of the window timer.
inline constexpr int kTickMillis = 50;
inline constexpr int kReceiveTimeoutTicks = 100;  // 5 s without an answer
inline constexpr int kResendTicks = 50;           // resend the last frame after 2.5 s
inline constexpr int kMaxResends = 10;            // then give the board up
inline constexpr int kScanTimerTicks = 200;       // 10 s scan timer
inline constexpr int kSplashTicks = 50;           // splash closes 2.5 s after start

// A node is given up on the seventh negative answer: the count was already above this.
inline constexpr int kNegativeAnswersTolerated = 5;

// Pauses the boards are given. During the upload they run as timers: the windows go on drawing,
// the link waits. Only the pause on leaving the program still blocks it.
inline constexpr uint32_t kStepFailurePauseMillis = 2500;  // after a start-address or write verdict
inline constexpr uint32_t kReadFilePauseMillis = 2000;     // after reading a board's file
inline constexpr uint32_t kFinishPauseMillis = 2000;       // before the upload's last line
inline constexpr uint32_t kPortClosePauseMillis = 2500;    // after closing the port on exit

// After an answer the line must stay quiet this long before the next command goes out (about
// 17 character times): bytes that follow an answer at once, a board repeating its answer or
// noise, are discarded then, so that they are never read as the answer to the next command.
inline constexpr uint32_t kLineSettleMillis = 5;

}  // namespace kelvor::boot
