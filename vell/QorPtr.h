// The host interfaces that the action engine calls, held in ComPtr, and the end test of a walk over a host list.
#pragma once
#include <comdef.h>
#include "ComOwners.h"
#include "QorHost.h"

// True when a host position is at its end, or when asking fails: every walk over a host list
// stops there, whichever result code the host uses for "not at the end".
inline bool PositionAtEnd(IQorPosition* position)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    return !position || FAILED(position->IsNull(&atEnd)) || atEnd != VARIANT_FALSE;
}
