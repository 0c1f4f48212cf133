// CreateRecordSafeArray and the failure of an array creation.
#include "TypedSafeArray.h"

SAFEARRAY* CheckCreatedSafeArray(SAFEARRAY* array)
{
    if (!array)
        ThrowComError(E_OUTOFMEMORY, L"SafeArrayCreateVectorEx failed.");
    return array;
}

SAFEARRAY* CreateRecordSafeArray(REFGUID recordId, ULONG count, REFGUID libId, WORD major, WORD minor)
{
    IRecordInfo* info = nullptr;
    const HRESULT hr = GetRecordInfoFromGuids(libId, major, minor, 9, recordId, &info);
    if (FAILED(hr))
        ThrowComError(hr, L"Couldn't get record info from guids.");
    // The array keeps its own reference to the record info.
    SAFEARRAY* array = SafeArrayCreateVectorEx(VT_RECORD, 0, count, info);
    info->Release();
    return CheckCreatedSafeArray(array);
}
