// AllocationTracking: the memory a stretch of a test program asks for, through a replaced operator new.
#pragma once
#include <cstddef>

// While a tracking scope lives, the program's operator new records the largest single allocation and the
// most bytes held at once by allocations made inside the scope. One scope at a time, on one thread.
class AllocationTracking {
public:
    AllocationTracking();
    AllocationTracking(const AllocationTracking&) = delete;
    AllocationTracking& operator=(const AllocationTracking&) = delete;
    ~AllocationTracking();

    size_t Largest() const;
    size_t Peak() const;
};
