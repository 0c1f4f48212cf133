// TypedSafeArray: an owned one-dimensional SAFEARRAY of host records or values, kept accessed while held;
// SafeArrayOutParam: hands it to a host method as an in-out array and takes it back; CreateRecordSafeArray.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <utility>
#include "ComFailure.h"
#include "QorHost.h"

// A new zero-based one-dimensional VT_RECORD array of `count` records of type `recordId` from the type
// library `libId` major.minor, locale 9. Raises the lookup's failure ("Couldn't get record info from
// guids.") or E_OUTOFMEMORY ("SafeArrayCreateVectorEx failed.").
SAFEARRAY* CreateRecordSafeArray(REFGUID recordId, ULONG count, REFGUID libId, WORD major, WORD minor);

// Raises E_OUTOFMEMORY with "SafeArrayCreateVectorEx failed." for a null array.
SAFEARRAY* CheckCreatedSafeArray(SAFEARRAY* array);

template <class T>
class SafeArrayOutParam;

// Owns (or borrows) one array and holds one data access on it while data is set, so that callers index the
// elements directly. T is the element: a host record of QorHost.h or a VARIANT-compatible value.
template <class T>
class TypedSafeArray {
public:
    // Tag of the attach form.
    struct Attach {};

    // `count` records of T's record type, from the host's type library 5.21.
    explicit TypedSafeArray(ULONG count) : TypedSafeArray(count, LIBID_QorHostLib, 5, 21) {}

    // `count` records of T's record type, from the type library libId major.minor.
    TypedSafeArray(ULONG count, REFGUID libId, WORD major, WORD minor)
    {
        Hold(CreateRecordSafeArray(__uuidof(T), count, libId, major, minor));
    }

    // `count` values of type vt; `extra` is SafeArrayCreateVectorEx's extra argument (a record info, an IID).
    TypedSafeArray(VARTYPE vt, ULONG count, void* extra = nullptr)
    {
        Hold(CheckCreatedSafeArray(SafeArrayCreateVectorEx(vt, 0, count, extra)));
    }

    // Takes over `array` (null gives an empty owner). When the access fails: an owned array with `result`
    // given is kept without access and the code stored in *result; an owned one without `result` is destroyed
    // and the failure raised; a borrowed one raises. On success *result is 0.
    TypedSafeArray(Attach, SAFEARRAY* array, bool owned, HRESULT* result = nullptr)
    {
        if (result)
            *result = S_OK;
        m_array = array;
        m_owned = owned;
        if (!array)
            return;
        const HRESULT hr = Access();
        if (SUCCEEDED(hr))
            return;
        if (owned && result) {
            *result = hr;
            return;
        }
        if (owned)
            SafeArrayDestroy(array);
        m_array = nullptr;
        ThrowComError(hr, L"Could not lock safe array.");
    }

    TypedSafeArray(TypedSafeArray&& other) noexcept
        : m_owned(other.m_owned), m_array(other.m_array), m_data(other.m_data), m_count(other.m_count)
    {
        other.Forget();
    }

    // Takes other's array; the array held before is released (and destroyed when owned) afterwards.
    TypedSafeArray& operator=(TypedSafeArray&& other) noexcept
    {
        if (this != &other) {
            TypedSafeArray previous(std::move(*this));
            m_owned = other.m_owned;
            m_array = other.m_array;
            m_data = other.m_data;
            m_count = other.m_count;
            other.Forget();
        }
        return *this;
    }

    TypedSafeArray(const TypedSafeArray&) = delete;
    TypedSafeArray& operator=(const TypedSafeArray&) = delete;

    ~TypedSafeArray() { Release(); }

    SAFEARRAY* Array() const { return m_array; }
    T* Data() const { return m_data; }
    bool Owned() const { return m_owned; }

    // Upper bound - lower bound + 1 of the first dimension, cached; 0 without an array. Raises a failed
    // bound query.
    ULONG Count()
    {
        if (m_array && m_count == 0) {
            LONG lower = 0, upper = 0;
            HRESULT hr = SafeArrayGetLBound(m_array, 1, &lower);
            if (FAILED(hr))
                ThrowComError(hr, L"Could not get lower bound of array");
            hr = SafeArrayGetUBound(m_array, 1, &upper);
            if (FAILED(hr))
                ThrowComError(hr, L"Could not get upper bound of array");
            m_count = static_cast<ULONG>(upper - lower + 1);
        }
        return m_count;
    }

    // Element i, for 0 <= i < Count().
    T& operator[](ULONG i) const { return m_data[i]; }

    // Releases the access and hands the array over: the caller (or the host call it is passed to) owns it,
    // unlocked; this object is left empty.
    SAFEARRAY* Detach()
    {
        if (m_data)
            SafeArrayUnaccessData(m_array);
        SAFEARRAY* array = m_array;
        Forget();
        return array;
    }

    // Releases the access and returns the in-out slot for a host call; see SafeArrayOutParam.
    SafeArrayOutParam<T> GetOutParam();

private:
    friend class SafeArrayOutParam<T>;

    // Takes over a new owned array and accesses it; a failed access destroys it and is raised.
    void Hold(SAFEARRAY* array)
    {
        m_array = array;
        m_owned = true;
        const HRESULT hr = Access();
        if (FAILED(hr)) {
            SafeArrayDestroy(array);
            Forget();
            ThrowComError(hr, L"Could not lock safe array.");
        }
    }

    // One data access on the held array; an access without a data pointer is undone at once.
    HRESULT Access()
    {
        void* data = nullptr;
        const HRESULT hr = SafeArrayAccessData(m_array, &data);
        if (FAILED(hr))
            return hr;
        if (!data)
            SafeArrayUnaccessData(m_array);
        m_data = static_cast<T*>(data);
        m_count = 0;
        return S_OK;
    }

    void Release()
    {
        if (m_data)
            SafeArrayUnaccessData(m_array);
        if (m_owned && m_array)
            SafeArrayDestroy(m_array);
        Forget();
    }

    void Forget()
    {
        m_array = nullptr;
        m_data = nullptr;
        m_count = 0;
    }

    bool m_owned = true;
    SAFEARRAY* m_array = nullptr;
    T* m_data = nullptr;
    ULONG m_count = 0;
};

// The in-out array argument of one host call: converts to the SAFEARRAY** to pass, and after the call (when
// the full expression ends) gives the owner whatever the slot holds then. Under the COM rule for in-out
// arrays a callee that replaces the array answers for the one it was given, so the owner's previous array is
// never destroyed here.
template <class T>
class SafeArrayOutParam {
public:
    explicit SafeArrayOutParam(TypedSafeArray<T>& owner) : m_owner(owner), m_slot(owner.m_array) {}
    SafeArrayOutParam(const SafeArrayOutParam&) = delete;
    SafeArrayOutParam& operator=(const SafeArrayOutParam&) = delete;

    operator SAFEARRAY**() { return &m_slot; }

    ~SafeArrayOutParam()
    {
        // The owner's array is either still in the slot or the callee's to answer for: forget it. (Its
        // access was released by GetOutParam, so no lock of ours is left on it.)
        m_owner.Forget();
        if (!m_slot)
            return;
        m_owner.m_array = m_slot;
        m_owner.m_owned = true;
        if (FAILED(m_owner.Access())) {
            m_owner.Forget();
            SafeArrayDestroy(m_slot);
        }
    }

private:
    TypedSafeArray<T>& m_owner;
    SAFEARRAY* m_slot;
};

template <class T>
SafeArrayOutParam<T> TypedSafeArray<T>::GetOutParam()
{
    if (m_data)
        SafeArrayUnaccessData(m_array);
    m_data = nullptr;
    m_count = 0;
    return SafeArrayOutParam<T>(*this);
}
