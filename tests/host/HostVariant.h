// HostVariant: an owned VARIANT value of the test host (copied with VariantCopy, cleared on destruction).
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>

namespace testhost {

class HostVariant {
public:
    HostVariant() { VariantInit(&m_value); }
    // Copies the value; raises HostFault when the platform refuses the copy.
    explicit HostVariant(const VARIANT& value);
    HostVariant(const HostVariant& other);
    HostVariant& operator=(const HostVariant& other);
    HostVariant(HostVariant&& other) noexcept;
    HostVariant& operator=(HostVariant&& other) noexcept;
    ~HostVariant() { VariantClear(&m_value); }

    static HostVariant Text(const wchar_t* text);
    static HostVariant Int(long value);
    static HostVariant Bool(bool value);
    static HostVariant Real4(float value);
    static HostVariant Real8(double value);
    static HostVariant Date(DATE value);

    const VARIANT& get() const { return m_value; }
    VARTYPE Type() const { return m_value.vt; }
    bool IsEmpty() const { return m_value.vt == VT_EMPTY; }

    // Copies the value into a caller's VARIANT, which the caller clears; raises HostFault on failure.
    void CopyTo(VARIANT* out) const;

    // The value as "VT_I4:3", "VT_BSTR:text", "VT_EMPTY": what the call log and failures show.
    std::wstring Describe() const;
    static std::wstring Describe(const VARIANT& value);

private:
    VARIANT m_value;
};

} // namespace testhost
