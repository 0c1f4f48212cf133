// Host utilities and record arrays as the task file list uses them.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <string>
#include <vector>
#include "QorHost.h"
#include "TypedSafeArray.h"

// The comment of every check-in of the run.
constexpr wchar_t CheckInComment[] = L"DRAVEX Task Add-in";

// A new array of id pairs for the host.
inline TypedSafeArray<QorIdPairRecord> IdPairArray(const std::vector<QorIdPairRecord>& pairs)
{
    TypedSafeArray<QorIdPairRecord> array(static_cast<ULONG>(pairs.size()));
    for (ULONG i = 0; i < pairs.size(); ++i)
        array[i] = pairs[i];
    return array;
}

// An array slot for a host call that returns a new array.
template <class T>
TypedSafeArray<T> NoArray()
{
    return TypedSafeArray<T>(typename TypedSafeArray<T>::Attach{}, nullptr, true);
}

// The utility of a kind as the wanted interface; hr receives the failure of either step.
template <class T>
Microsoft::WRL::ComPtr<T> CreateUtilityAs(IQorVault* vault, QorUtilKind kind, HRESULT& hr)
{
    Microsoft::WRL::ComPtr<IDispatch> utility;
    Microsoft::WRL::ComPtr<T> typed;
    hr = vault ? vault->CreateUtility(kind, &utility) : E_POINTER;
    if (SUCCEEDED(hr))
        hr = utility ? utility.As(&typed) : E_POINTER;
    return typed;
}

// A new VT_BSTR VARIANT holding a copy of text, for the caller to clear.
inline VARIANT MakeBstrVariant(const std::wstring& text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return v;
}

// Empty, null or an empty text: a card variable without a value.
inline bool IsEmptyValue(const VARIANT& value)
{
    return value.vt == VT_EMPTY || value.vt == VT_NULL || (value.vt == VT_BSTR && SysStringLen(value.bstrVal) == 0);
}
