// CComCriticalSection: a critical section that is set up by Init and torn down by Term or its owner's end.
#pragma once
#include <windows.h>

class CComCriticalSection {
public:
    CComCriticalSection() = default;
    CComCriticalSection(const CComCriticalSection&) = delete;
    CComCriticalSection& operator=(const CComCriticalSection&) = delete;
    ~CComCriticalSection() { Term(); }

    // Wine and Windows both set up a critical section without failing since Vista; the result is kept
    // so that object creation can report it.
    HRESULT Init()
    {
        if (!m_initialized) {
            InitializeCriticalSection(&m_section);
            m_initialized = true;
        }
        return S_OK;
    }
    void Term()
    {
        if (m_initialized) {
            DeleteCriticalSection(&m_section);
            m_initialized = false;
        }
    }
    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }
    bool IsInitialized() const { return m_initialized; }

private:
    CRITICAL_SECTION m_section{};
    bool m_initialized = false;
};

// The multi-threaded model: atomic counts and a real critical section.
struct CComMultiThreadModel {
    static LONG Increment(LONG* value) { return InterlockedIncrement(value); }
    static LONG Decrement(LONG* value) { return InterlockedDecrement(value); }
    using CriticalSection = CComCriticalSection;
};
