#pragma once
#include <cstdint>

namespace pb::bench {

// Heap allocations made by this process so far (operator new of every kind).
uint64_t Allocations();

}  // namespace pb::bench
