// HostVariant: copying, construction from plain values and the text form of a VARIANT.
#include "HostVariant.h"
#include <cwchar>
#include "HostFault.h"

namespace testhost {

HostVariant::HostVariant(const VARIANT& value)
{
    VariantInit(&m_value);
    HRESULT hr = VariantCopy(&m_value, const_cast<VARIANT*>(&value));
    if (FAILED(hr))
        Fail(hr, L"The value cannot be copied.");
}

HostVariant::HostVariant(const HostVariant& other) : HostVariant(other.m_value) {}

HostVariant& HostVariant::operator=(const HostVariant& other)
{
    if (this != &other) {
        HostVariant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

HostVariant::HostVariant(HostVariant&& other) noexcept
{
    m_value = other.m_value;
    VariantInit(&other.m_value);
}

HostVariant& HostVariant::operator=(HostVariant&& other) noexcept
{
    if (this != &other) {
        VariantClear(&m_value);
        m_value = other.m_value;
        VariantInit(&other.m_value);
    }
    return *this;
}

HostVariant HostVariant::Text(const wchar_t* text)
{
    HostVariant v;
    v.m_value.bstrVal = SysAllocString(text ? text : L"");
    if (!v.m_value.bstrVal)
        Fail(E_OUTOFMEMORY, L"Out of memory.");
    v.m_value.vt = VT_BSTR;
    return v;
}

HostVariant HostVariant::Int(long value)
{
    HostVariant v;
    v.m_value.vt = VT_I4;
    v.m_value.lVal = value;
    return v;
}

HostVariant HostVariant::Bool(bool value)
{
    HostVariant v;
    v.m_value.vt = VT_BOOL;
    v.m_value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

HostVariant HostVariant::Real4(float value)
{
    HostVariant v;
    v.m_value.vt = VT_R4;
    v.m_value.fltVal = value;
    return v;
}

HostVariant HostVariant::Real8(double value)
{
    HostVariant v;
    v.m_value.vt = VT_R8;
    v.m_value.dblVal = value;
    return v;
}

HostVariant HostVariant::Date(DATE value)
{
    HostVariant v;
    v.m_value.vt = VT_DATE;
    v.m_value.date = value;
    return v;
}

void HostVariant::CopyTo(VARIANT* out) const
{
    VariantInit(out);
    HRESULT hr = VariantCopy(out, const_cast<VARIANT*>(&m_value));
    if (FAILED(hr))
        Fail(hr, L"The value cannot be copied.");
}

std::wstring HostVariant::Describe() const
{
    return Describe(m_value);
}

std::wstring HostVariant::Describe(const VARIANT& value)
{
    wchar_t buffer[64];
    switch (value.vt) {
    case VT_EMPTY:
        return L"VT_EMPTY";
    case VT_NULL:
        return L"VT_NULL";
    case VT_BSTR:
        return std::wstring(L"VT_BSTR:") + (value.bstrVal ? value.bstrVal : L"(null)");
    case VT_I4:
        swprintf(buffer, 64, L"VT_I4:%ld", value.lVal);
        return buffer;
    case VT_INT:
        swprintf(buffer, 64, L"VT_INT:%d", value.intVal);
        return buffer;
    case VT_I2:
        swprintf(buffer, 64, L"VT_I2:%d", value.iVal);
        return buffer;
    case VT_BOOL:
        swprintf(buffer, 64, L"VT_BOOL:%d", value.boolVal);
        return buffer;
    case VT_R4:
        swprintf(buffer, 64, L"VT_R4:%g", static_cast<double>(value.fltVal));
        return buffer;
    case VT_R8:
        swprintf(buffer, 64, L"VT_R8:%g", value.dblVal);
        return buffer;
    case VT_DATE:
        swprintf(buffer, 64, L"VT_DATE:%g", value.date);
        return buffer;
    case VT_ERROR:
        swprintf(buffer, 64, L"VT_ERROR:0x%08lX", static_cast<unsigned long>(value.scode));
        return buffer;
    default:
        swprintf(buffer, 64, L"VT_0x%04X", value.vt);
        return buffer;
    }
}

} // namespace testhost
