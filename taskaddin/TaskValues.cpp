// Task values: the accessors over the host's task objects and the conversion rules.
#include "TaskValues.h"
#include <wrl/client.h>
#include "ComFailure.h"
#include "ComOwners.h"
#include "QorHost.h"

using Microsoft::WRL::ComPtr;

namespace {

// The task object's setup interface, or else its instance interface; exactly one of the two is set.
struct TaskInterfaces {
    ComPtr<IQorTaskProperties> properties;
    ComPtr<IQorTaskInstance> instance;
};

TaskInterfaces QueryTaskInterfaces(IUnknown* taskObject)
{
    if (!taskObject)
        ThrowComError(E_POINTER, L"The task object is missing.");
    TaskInterfaces task;
    HRESULT hr = taskObject->QueryInterface(IID_PPV_ARGS(&task.properties));
    if (SUCCEEDED(hr) && task.properties)
        return task;
    if (FAILED(hr) && hr != E_NOINTERFACE)
        ThrowIfFailed(hr, L"The task object could not be queried.");
    hr = taskObject->QueryInterface(IID_PPV_ARGS(&task.instance));
    if (FAILED(hr) && hr != E_NOINTERFACE)
        ThrowIfFailed(hr, L"The task object could not be queried.");
    if (!task.instance)
        ThrowComError(E_POINTER, L"The task object is neither a task nor a task instance.");
    return task;
}

VARIANT Changed(const VARIANT& value, VARTYPE type)
{
    VARIANT changed;
    VariantInit(&changed);
    ThrowIfFailed(VariantChangeType(&changed, const_cast<VARIANT*>(&value), 0, type), L"The task value could not be converted.");
    return changed;
}

}

bool GetTaskValue(IUnknown* taskObject, const wchar_t* name, VARIANT* value)
{
    const TaskInterfaces task = QueryTaskInterfaces(taskObject);
    const ScopedBstr valueName(name);
    VariantClear(value);
    const HRESULT hr = task.properties ? task.properties->GetValue(valueName.get(), value)
                                       : task.instance->GetValue(valueName.get(), value);
    if (hr == S_FALSE)
        return false;
    ThrowIfFailed(hr, L"The task value could not be read.");
    return true;
}

void SetTaskValue(IUnknown* taskObject, const wchar_t* name, const VARIANT& value)
{
    const TaskInterfaces task = QueryTaskInterfaces(taskObject);
    const ScopedBstr valueName(name);
    ScopedVariant copy;
    ThrowIfFailed(VariantCopy(copy.put(), const_cast<VARIANT*>(&value)), L"The task value could not be copied.");
    const HRESULT hr = task.properties ? task.properties->SetValue(valueName.get(), copy.get())
                                       : task.instance->SetValue(valueName.get(), copy.get());
    ThrowIfFailed(hr, L"The task value could not be written.");
}

std::wstring TaskValueText(const VARIANT& value)
{
    if (V_VT(&value) == VT_BSTR)
        return TextOf(V_BSTR(&value));
    ScopedVariant changed;
    *changed.put() = Changed(value, VT_BSTR);
    return TextOf(V_BSTR(&changed.get()));
}

LONG TaskValueInteger(const VARIANT& value)
{
    if (V_VT(&value) == VT_I4)
        return V_I4(&value);
    const VARIANT changed = Changed(value, VT_I4);
    return V_I4(&changed);
}

float TaskValueFloat(const VARIANT& value)
{
    if (V_VT(&value) == VT_R4)
        return V_R4(&value);
    const VARIANT changed = Changed(value, VT_R4);
    return V_R4(&changed);
}

bool TaskValueBoolean(const VARIANT& value)
{
    if (V_VT(&value) == VT_BOOL)
        return V_BOOL(&value) != 0;
    const VARIANT changed = Changed(value, VT_BOOL);
    return V_BOOL(&changed) == VARIANT_TRUE;
}

bool TaskValueBooleanWord(const VARIANT& value)
{
    return V_BOOL(&value) != 0;
}

namespace {

// A read of the value converted to T; false and `value` left when absent.
template <class T, class Convert>
bool GetConverted(IUnknown* taskObject, const wchar_t* name, T& value, Convert convert)
{
    ScopedVariant stored;
    if (!GetTaskValue(taskObject, name, stored.put()))
        return false;
    value = convert(stored.get());
    return true;
}

}  // namespace

bool GetTaskInteger(IUnknown* taskObject, const wchar_t* name, LONG& value)
{
    return GetConverted(taskObject, name, value, TaskValueInteger);
}

bool GetTaskText(IUnknown* taskObject, const wchar_t* name, std::wstring& value)
{
    return GetConverted(taskObject, name, value, TaskValueText);
}

bool GetTaskBoolean(IUnknown* taskObject, const wchar_t* name, bool& value)
{
    return GetConverted(taskObject, name, value, TaskValueBoolean);
}

void SetTaskInteger(IUnknown* taskObject, const wchar_t* name, LONG value)
{
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = value;
    SetTaskValue(taskObject, name, number);
}

void SetTaskText(IUnknown* taskObject, const wchar_t* name, const std::wstring& value)
{
    const ScopedBstr copy(value);
    if (!copy.get())
        ThrowComError(E_OUTOFMEMORY, L"Out of memory.");
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = copy.get();
    SetTaskValue(taskObject, name, text);
}
