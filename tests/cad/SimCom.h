// Owners of COM pointers, BSTRs and VARIANTs for the simulated CAD application and its tests.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>
#include <utility>

// Holds one reference to a COM interface; move-only.
template <class T>
class ComPtr
{
public:
    ComPtr() = default;
    explicit ComPtr(T* p, bool addRef = true) : m_p(p) { if (m_p && addRef) m_p->AddRef(); }
    ComPtr(const ComPtr& o) : m_p(o.m_p) { if (m_p) m_p->AddRef(); }
    ComPtr(ComPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept { std::swap(m_p, o.m_p); return *this; }
    ~ComPtr() { Reset(); }
    void Reset() { if (T* p = std::exchange(m_p, nullptr)) p->Release(); }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For an out parameter: releases what is held first.
    T** Put() { Reset(); return &m_p; }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    // Hands the reference to the caller.
    T* Detach() { return std::exchange(m_p, nullptr); }
    template <class U>
    ComPtr<U> As() const
    {
        ComPtr<U> u;
        if (m_p) m_p->QueryInterface(__uuidof(U), u.PutVoid());
        return u;
    }

private:
    T* m_p = nullptr;
};

// Owns one BSTR; move-only.
class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(const std::wstring& s) : m_s(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
    Bstr(Bstr&& o) noexcept : m_s(std::exchange(o.m_s, nullptr)) {}
    Bstr& operator=(Bstr&& o) noexcept { std::swap(m_s, o.m_s); return *this; }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_s); }
    BSTR Get() const { return m_s; }
    BSTR* Put() { SysFreeString(m_s); m_s = nullptr; return &m_s; }
    BSTR Detach() { return std::exchange(m_s, nullptr); }
    std::wstring Str() const { return m_s ? std::wstring(m_s, SysStringLen(m_s)) : std::wstring(); }

private:
    BSTR m_s = nullptr;
};

// Owns one VARIANT; move-only.
class Variant
{
public:
    Variant() { VariantInit(&m_v); }
    Variant(Variant&& o) noexcept : m_v(o.m_v) { VariantInit(&o.m_v); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&m_v); }
    VARIANT* Get() { return &m_v; }
    const VARIANT* Get() const { return &m_v; }
    VARIANT* Put() { VariantClear(&m_v); return &m_v; }

private:
    VARIANT m_v;
};

// A copy of a BSTR argument as a wide string (a null BSTR is the empty text).
inline std::wstring ToStr(BSTR s) { return s ? std::wstring(s, SysStringLen(s)) : std::wstring(); }
