// Reading and writing one task value of a print page.
#include "print/PrintPageValues.h"
#include <comdef.h>
#include <string>
#include "ComFailure.h"

namespace {

// Moves single values between the print pages and the task properties. The typed writers each put
// their value into a VARIANT on the stack and pass it to one shared function, which refuses null
// properties and makes the name's BSTR for the length of the call. Nothing is kept between calls.
HRESULT Write(IQorTaskProperties* properties, const wchar_t* name, const VARIANT& value)
{
    if (!properties)
        return E_POINTER;
    const ScopedBstr key(name);
    return properties->SetValue(key.get(), value);
}

}  // namespace

HRESULT ReadPageValue(IQorTaskProperties* properties, const wchar_t* name, ScopedVariant& value)
{
    if (!properties)
        return E_POINTER;
    const ScopedBstr key(name);
    return properties->GetValue(key.get(), value.put());
}

HRESULT WriteIntegerValue(IQorTaskProperties* properties, const wchar_t* name, LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return Write(properties, name, v);
}

HRESULT WriteBooleanValue(IQorTaskProperties* properties, const wchar_t* name, bool value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return Write(properties, name, v);
}

HRESULT WriteFloatValue(IQorTaskProperties* properties, const wchar_t* name, float value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R4;
    v.fltVal = value;
    return Write(properties, name, v);
}

HRESULT WriteTextValue(IQorTaskProperties* properties, const wchar_t* name, const CString& value)
{
    const ScopedBstr text(std::wstring(value.GetString(), static_cast<size_t>(value.GetLength())));
    // Lack of memory leaves as an exception here, not as a returned code.
    if (!text.get())
        ThrowComError(E_OUTOFMEMORY, L"Out of memory.");
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    // The VARIANT only borrows the string, which `text` frees; clearing `v` as well would free it
    // twice.
    v.bstrVal = text.get();
    return Write(properties, name, v);
}
