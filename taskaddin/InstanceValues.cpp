// Task values of a running task instance.
#include "InstanceValues.h"
#include "ComFailure.h"
#include "TaskValues.h"

bool ReadInstanceValue(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value)
{
    ScopedBstr key{std::wstring(name)};
    const HRESULT hr = instance->GetValue(key.get(), value.put());
    ThrowIfFailed(hr, L"Could not read a task value.");
    return hr != S_FALSE;
}

std::wstring ReadInstanceText(IQorTaskInstance* instance, const wchar_t* name, const std::wstring& absent)
{
    ScopedVariant value;
    return ReadInstanceValue(instance, name, value) ? TaskValueText(value.get()) : absent;
}

bool ReadInstanceBool(IQorTaskInstance* instance, const wchar_t* name, bool absent)
{
    ScopedVariant value;
    return ReadInstanceValue(instance, name, value) ? TaskValueBoolean(value.get()) : absent;
}
