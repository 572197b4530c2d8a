#pragma once
#include <cstddef>

namespace pb {

// What a program keeps of the heap from start-up on. A page first touched
// in a frame costs a fault, and a frame that makes objects by the hundred
// took dozens of them. Called once by
// a program's main, before anything else is allocated: the reserve is
// touched now, and what is freed later stays mapped for the next objects
// instead of going back to the system.
inline constexpr size_t kResidentHeapBytes = size_t(16) << 20;
// False where the allocator cannot be told (a sanitizer's, another libc's):
// nothing is reserved then.
bool KeepHeapResident(size_t reserveBytes = kResidentHeapBytes);

}  // namespace pb
