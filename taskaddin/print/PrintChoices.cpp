// The print dialog's reads and writes of the instance's task values.
#include "print/PrintChoices.h"
#include <comdef.h>
#include "TaskValues.h"

// Number and text reads share one lookup that succeeds only on S_OK, so S_FALSE counts as absent
// just as a failure does. Both readers then turn a missing value, or a conversion that raises
// _com_error, into their default. The two writers build a VARIANT of fixed type and return the
// host's code unexamined, so a caller who cares must test it.
bool ReadChoice(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value)
{
    ScopedBstr key(name);
    // The holder may still own an earlier value, which the out parameter would otherwise
    // overwrite.
    VariantClear(&value.get());
    return instance && instance->GetValue(key.get(), &value.get()) == S_OK;
}

LONG ReadChoiceNumber(IQorTaskInstance* instance, const wchar_t* name, LONG absent)
{
    ScopedVariant value;
    if (!ReadChoice(instance, name, value))
        return absent;
    try {
        return TaskValueInteger(value.get());
    } catch (const _com_error&) {
        return absent;
    }
}

std::wstring ReadChoiceText(IQorTaskInstance* instance, const wchar_t* name)
{
    ScopedVariant value;
    if (!ReadChoice(instance, name, value))
        return L"";
    try {
        return TaskValueText(value.get());
    } catch (const _com_error&) {
        return L"";
    }
}

HRESULT WriteChoiceNumber(IQorTaskInstance* instance, const wchar_t* name, LONG value)
{
    ScopedBstr key(name);
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = value;
    return instance->SetValue(key.get(), number);
}

HRESULT WriteChoiceText(IQorTaskInstance* instance, const wchar_t* name, const wchar_t* value)
{
    ScopedBstr key(name);
    ScopedVariant text;
    text.get().vt = VT_BSTR;
    text.get().bstrVal = SysAllocString(value ? value : L"");
    return instance->SetValue(key.get(), text.get());
}
