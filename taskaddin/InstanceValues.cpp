// Task values of a running task instance.
#include "InstanceValues.h"
#include "ComFailure.h"

bool ReadInstanceValue(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value)
{
    ScopedBstr key{std::wstring(name)};
    const HRESULT hr = instance->GetValue(key.get(), value.put());
    ThrowIfFailed(hr, L"Could not read a task value.");
    return hr != S_FALSE;
}

namespace {

void ChangeType(const VARIANT& value, ScopedVariant& changed, VARTYPE type)
{
    ThrowIfFailed(VariantChangeType(changed.put(), const_cast<VARIANT*>(&value), 0, type), L"Could not convert a task value.");
}

}  // namespace

std::wstring ValueAsText(const VARIANT& value)
{
    if (value.vt == VT_BSTR)
        return value.bstrVal ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : std::wstring();
    ScopedVariant changed;
    ChangeType(value, changed, VT_BSTR);
    return ValueAsText(changed.get());
}

int ValueAsInt(const VARIANT& value)
{
    if (value.vt == VT_I4)
        return value.lVal;
    ScopedVariant changed;
    ChangeType(value, changed, VT_I4);
    return changed.get().lVal;
}

bool ValueAsBool(const VARIANT& value)
{
    if (value.vt == VT_BOOL)
        return value.boolVal != 0;
    ScopedVariant changed;
    ChangeType(value, changed, VT_BOOL);
    return changed.get().boolVal == VARIANT_TRUE;
}

std::wstring ReadInstanceText(IQorTaskInstance* instance, const wchar_t* name, const std::wstring& absent)
{
    ScopedVariant value;
    return ReadInstanceValue(instance, name, value) ? ValueAsText(value.get()) : absent;
}

bool ReadInstanceBool(IQorTaskInstance* instance, const wchar_t* name, bool absent)
{
    ScopedVariant value;
    return ReadInstanceValue(instance, name, value) ? ValueAsBool(value.get()) : absent;
}
