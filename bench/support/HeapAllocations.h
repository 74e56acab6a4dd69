#pragma once
// Counts the heap allocations of a benchmark program: every benchmark links the counting
// replacement of the global operator new, so any of them can report allocations per frame.

namespace bench {

// Allocations through operator new since the program started.
long heapAllocationCount();

}  // namespace bench
