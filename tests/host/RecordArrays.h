// Record arrays at the host boundary: taking over an array of records that an add-in hands in, and
// making an array of records for an add-in.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include "ComOwners.h"
#include "HostFault.h"

namespace testhost {

// Checks that an array handed to the host is a one-dimensional array of the named record with every
// access released (nothing locked), reads each element, then destroys the array, as the host takes
// it over. Raises HostFault with E_INVALIDARG for another kind of array, and leaves a locked array
// alone (it cannot be destroyed).
template <class Record, class Read>
void TakeRecordArray(SAFEARRAY* array, const wchar_t* recordName, Read read);

// Checks a one-dimensional array of the named record that stays the caller's (it may still be
// accessed) and reads each element. Raises HostFault with E_INVALIDARG for another kind of array.
template <class Record, class Read>
void ReadRecordArray(SAFEARRAY* array, const wchar_t* recordName, Read read);

// Destroys an array handed to the host that a failing call never read (an injected failure): the host
// takes it over all the same. A locked array is left alone.
void DestroyUntaken(SAFEARRAY* array);

// The record info of a host record, from the host's registered type library.
ComPtr<IRecordInfo> HostRecordInfo(const GUID& recordGuid);
// A new one-dimensional array of `count` cleared records, for the caller to fill and own.
SAFEARRAY* NewRecordArray(const GUID& recordGuid, ULONG count);

// Implementation helpers of TakeRecordArray.
void CheckRecordArray(SAFEARRAY* array, const wchar_t* recordName, ULONG recordSize, bool mayBeLocked = false);
void DestroyTakenArray(SAFEARRAY* array);

template <class Record, class Read>
void TakeRecordArray(SAFEARRAY* array, const wchar_t* recordName, Read read)
{
    if (!array)
        Fail(E_INVALIDARG, std::wstring(L"No array of ") + recordName + L" was given.");
    try {
        CheckRecordArray(array, recordName, sizeof(Record));
        const Record* records = static_cast<const Record*>(array->pvData);
        for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i)
            read(records[i]);
    } catch (...) {
        if (array->cLocks == 0)
            SafeArrayDestroy(array);
        throw;
    }
    DestroyTakenArray(array);
}

template <class Record, class Read>
void ReadRecordArray(SAFEARRAY* array, const wchar_t* recordName, Read read)
{
    if (!array)
        Fail(E_INVALIDARG, std::wstring(L"No array of ") + recordName + L" was given.");
    CheckRecordArray(array, recordName, sizeof(Record), true);
    const Record* records = static_cast<const Record*>(array->pvData);
    for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i)
        read(records[i]);
}

} // namespace testhost
