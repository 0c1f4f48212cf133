// RefObj: the intrusive, atomic reference count; RefPtr: the smart pointer that holds one.
#pragma once
#include <windows.h>

class RefObj {
public:
    RefObj() = default;
    RefObj(const RefObj&) = delete;
    RefObj& operator=(const RefObj&) = delete;
    virtual ~RefObj() = default;

    LONG AddRef() { return InterlockedIncrement(&m_count); }

    // Deletes the object when the last reference goes; returns the count after the decrement.
    LONG Release()
    {
        const LONG count = InterlockedDecrement(&m_count);
        if (count == 0)
            delete this;
        return count;
    }

protected:
    LONG m_count = 0;
};

// Holds one reference to a T. T's own Release is called, so a class that also implements a
// COM interface releases through its COM Release.
template <class T>
class RefPtr {
public:
    RefPtr(T* object = nullptr) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr& operator=(const RefPtr& other)
    {
        if (m_object != other.m_object) {
            T* old = m_object;
            m_object = other.m_object;
            if (m_object)
                m_object->AddRef();
            if (old)
                old->Release();
        }
        return *this;
    }
    virtual ~RefPtr()
    {
        if (m_object)
            m_object->Release();
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object;
};
