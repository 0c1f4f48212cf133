// AllocationTracking: the memory a stretch of a test program asks for, through a replaced operator new.
#pragma once
#include <cstddef>

// While a tracking scope lives, the program's operator new records the largest single allocation and the
// most bytes held at once by allocations made inside the scope. One scope at a time, on one thread.
class AllocationTracking {
public:
    // failFrom, when not 0: the allocation of that number in the scope (counted from 1) and every later
    // one raise std::bad_alloc, as when memory runs out.
    explicit AllocationTracking(size_t failFrom = 0);
    AllocationTracking(const AllocationTracking&) = delete;
    AllocationTracking& operator=(const AllocationTracking&) = delete;
    ~AllocationTracking();

    size_t Largest() const;
    size_t Peak() const;
};
