// ComBoundary: the one mapping from an exception to an HRESULT, for every COM method, export and callback.
#pragma once
#include <windows.h>
#include <comdef.h>
#include <new>

// Runs fn (which returns an HRESULT) and returns its result. Nothing escapes: a _com_error gives its code and
// leaves its error-information object as the thread's (a failure without one clears the thread's, so no
// stale description goes with it), std::bad_alloc gives E_OUTOFMEMORY and anything else E_UNEXPECTED, both
// with the thread's error information cleared.
template <class Fn>
HRESULT ComBoundary(Fn&& fn) noexcept
{
    try {
        return fn();
    } catch (const _com_error& e) {
        IErrorInfo* info = e.ErrorInfo();
        SetErrorInfo(0, info);
        if (info)
            info->Release();
        return e.Error();
    } catch (const std::bad_alloc&) {
        SetErrorInfo(0, nullptr);
        return E_OUTOFMEMORY;
    } catch (...) {
        SetErrorInfo(0, nullptr);
        return E_UNEXPECTED;
    }
}
