#pragma once
// Counts every heap allocation of the program it is linked into (it replaces the global
// operator new), so that a test or benchmark can show that a piece of code allocates nothing.
// Link tests/support/allocation_count.cpp into exactly one executable that wants it.

#include <cstdint>

namespace kelvor::testing {

uint64_t AllocationCount();

}  // namespace kelvor::testing
