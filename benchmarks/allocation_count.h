#pragma once
// How many times the heap has been asked for memory in this process, counted by the benchmark
// program's own operator new (allocation_count.cpp), so that a benchmark can tell how many
// allocations a piece of work makes.

#include <cstdint>

namespace bench {

std::uint64_t allocations();

}
