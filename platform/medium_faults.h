#pragma once
// A full or failing medium, as tests need it without root rights or a real drive: while a
// simulated full medium is set on a folder, the platform's file writers below that folder get
// only `freeBytes` more bytes in total, after which a write fails with ENOSPC as a full USB
// drive or flash would. Every writer of the platform layer (record files, copies, atomic
// replacements) goes through MediumAccepts, so a test exercises the real write paths.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace kelvor::platform {

// Host folder below which writes are limited; replaces any earlier setting.
void SimulateFullMedium(const std::filesystem::path& folder, uint64_t freeBytes);
void EndSimulatedFullMedium();

// For the platform's writers: how many of `wanted` bytes the medium takes for a write to `path`
// (all of them unless a simulated full medium holds the path). The bytes granted are used up.
size_t MediumAccepts(const std::filesystem::path& path, size_t wanted);

}  // namespace kelvor::platform
