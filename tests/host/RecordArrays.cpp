// Record arrays at the host boundary: the checks of a handed-in array and the making of out arrays.
#include "RecordArrays.h"
#include <string>
#include "QorHost.h"
#include "QorHostTypeLib.h"

namespace testhost {

void CheckRecordArray(SAFEARRAY* array, const wchar_t* recordName, ULONG recordSize, bool mayBeLocked)
{
    std::wstring what = std::wstring(L"The array of ") + recordName;
    if (!mayBeLocked && array->cLocks != 0)
        Fail(E_INVALIDARG, what + L" is still locked: release its access and unlock it before handing it over.");
    if (SafeArrayGetDim(array) != 1)
        Fail(E_INVALIDARG, what + L" must have one dimension.");
    if (array->cbElements != recordSize)
        Fail(E_INVALIDARG, what + L" has elements of " + std::to_wstring(array->cbElements) + L" bytes, not " +
                               std::to_wstring(recordSize) + L".");
    if (!(array->fFeatures & FADF_RECORD))
        Fail(E_INVALIDARG, what + L" is not an array of records.");
    ComPtr<IRecordInfo> info;
    if (FAILED(SafeArrayGetRecordInfo(array, &info)) || !info)
        Fail(E_INVALIDARG, what + L" has no record type.");
    ScopedBstr name;
    HRESULT hr = info->GetName(name.put());
    bool sameName = SUCCEEDED(hr) && name.get() && lstrcmpiW(name.get(), recordName) == 0;
    std::wstring actual = name.get() ? name.get() : L"(none)";
    if (!sameName)
        Fail(E_INVALIDARG, what + L" holds records of type " + actual + L".");
}

void DestroyTakenArray(SAFEARRAY* array)
{
    HRESULT hr = SafeArrayDestroy(array);
    if (FAILED(hr))
        Fail(hr, L"The handed-over array cannot be destroyed.");
}

void DestroyUntaken(SAFEARRAY* array)
{
    if (array && array->cLocks == 0)
        SafeArrayDestroy(array);
}

ComPtr<IRecordInfo> HostRecordInfo(const GUID& recordGuid)
{
    ComPtr<IRecordInfo> info;
    HRESULT hr = GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, recordGuid, &info);
    // Where a test has not registered the host's type library yet, it is registered from beside the
    // program, as the host's setup would have done.
    if (FAILED(hr) && SUCCEEDED(RegisterQorHostTypeLib()))
        hr = GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, recordGuid, &info);
    if (FAILED(hr))
        Fail(hr, L"The host's record type is not available: the host's type library is neither registered nor beside the program.");
    return info;
}

SAFEARRAY* NewRecordArray(const GUID& recordGuid, ULONG count)
{
    ComPtr<IRecordInfo> info = HostRecordInfo(recordGuid);
    SAFEARRAYBOUND bound = {count, 0};
    SAFEARRAY* array = SafeArrayCreateEx(VT_RECORD, 1, &bound, info.Get());
    if (!array)
        Fail(E_OUTOFMEMORY, L"The record array cannot be made.");
    return array;
}

} // namespace testhost
