// The owners of COM resources: ComPtr for interface pointers, and owners of a BSTR, a VARIANT and an EXCEPINFO.
#pragma once
#include <string>
#include <utility>
#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

// The one smart pointer for interfaces in both add-ins: it releases on destruction, and its address (&p, or
// ReleaseAndGetAddressOf) releases what it holds before a call fills it.
using Microsoft::WRL::ComPtr;

// The object's interface T, or null when the object is null or does not have it.
template <class T, class U>
ComPtr<T> QueryAs(U* object)
{
    ComPtr<T> result;
    if (object)
        object->QueryInterface(__uuidof(T), reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

template <class T, class U>
ComPtr<T> QueryAs(const ComPtr<U>& object)
{
    return QueryAs<T>(object.Get());
}

// The text of a BSTR, embedded zeros included; a null BSTR is the empty text.
inline std::wstring TextOf(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

class ScopedBstr {
public:
    ScopedBstr() = default;
    // A copy of text; throws nothing, a failed allocation leaves the owner null.
    explicit ScopedBstr(const std::wstring& text)
        : m_bstr(SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()))) {}
    ScopedBstr(const ScopedBstr&) = delete;
    ScopedBstr& operator=(const ScopedBstr&) = delete;
    ScopedBstr(ScopedBstr&& other) noexcept : m_bstr(std::exchange(other.m_bstr, nullptr)) {}
    ScopedBstr& operator=(ScopedBstr&& other) noexcept
    {
        if (this != &other) {
            SysFreeString(m_bstr);
            m_bstr = std::exchange(other.m_bstr, nullptr);
        }
        return *this;
    }
    ~ScopedBstr() { SysFreeString(m_bstr); }

    BSTR get() const { return m_bstr; }
    // For an out argument: frees what is held first.
    BSTR* put()
    {
        SysFreeString(m_bstr);
        m_bstr = nullptr;
        return &m_bstr;
    }
    std::wstring Text() const { return TextOf(m_bstr); }
    // Hands the string to the caller, who frees it.
    BSTR release() { return std::exchange(m_bstr, nullptr); }

private:
    BSTR m_bstr = nullptr;
};

class ScopedVariant {
public:
    ScopedVariant() { VariantInit(&m_value); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
    ~ScopedVariant() { VariantClear(&m_value); }

    const VARIANT& get() const { return m_value; }
    VARIANT& get() { return m_value; }
    // For an out argument: clears what is held first.
    VARIANT* put()
    {
        VariantClear(&m_value);
        return &m_value;
    }

private:
    VARIANT m_value;
};

// The exception information a failed call may fill: its strings are freed with it.
class ScopedExcepInfo {
public:
    ScopedExcepInfo() = default;
    ScopedExcepInfo(const ScopedExcepInfo&) = delete;
    ScopedExcepInfo& operator=(const ScopedExcepInfo&) = delete;
    ~ScopedExcepInfo() { Clear(); }

    const EXCEPINFO& get() const { return m_info; }
    // For an out argument: frees what is held first.
    EXCEPINFO* put()
    {
        Clear();
        return &m_info;
    }

private:
    void Clear()
    {
        SysFreeString(m_info.bstrSource);
        SysFreeString(m_info.bstrDescription);
        SysFreeString(m_info.bstrHelpFile);
        m_info = EXCEPINFO{};
    }

    EXCEPINFO m_info = {};
};
