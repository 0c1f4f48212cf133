// The COM owners of the simulated CAD application and its tests: common's, and the adoption of a new object.
#pragma once
#include "ComOwners.h"

// Takes over the one reference that a newly made object of the simulator begins with.
template <class T>
ComPtr<T> Adopt(T* object)
{
    ComPtr<T> owner;
    owner.Attach(object);
    return owner;
}
