// The pieces of the compiler's COM support library that mingw-w64 lacks and comdef.h/comutil.h call.
#include <windows.h>
#include <comdef.h>
#include <new>

// A raised failure of a call on `unknown`: with the thread's error information when the object says it
// sets it for `iid`.
void WINAPI _com_issue_errorex(HRESULT code, IUnknown* unknown, REFIID iid)
{
    IErrorInfo* info = nullptr;
    ISupportErrorInfo* support = nullptr;
    if (unknown && SUCCEEDED(unknown->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)))) {
        if (support->InterfaceSupportsErrorInfo(iid) == S_OK && GetErrorInfo(0, &info) != S_OK)
            info = nullptr;
        support->Release();
    }
    _com_raise_error(code, info);
}

namespace _com_util {

// The text in the ANSI code page as a new BSTR; null for null. Null as well when it cannot be made
// (_bstr_t raises E_OUTOFMEMORY then).
BSTR WINAPI ConvertStringToBSTR(const char* text)
{
    if (!text)
        return nullptr;
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return nullptr;
    BSTR result = SysAllocStringLen(nullptr, length - 1);
    if (result)
        MultiByteToWideChar(CP_ACP, 0, text, -1, result, length);
    return result;
}

// The text in the ANSI code page, allocated with new[] (comutil.h frees it with delete[]); null for null.
char* WINAPI ConvertBSTRToString(BSTR text)
{
    if (!text)
        return nullptr;
    const int length = WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(SysStringLen(text)) + 1, nullptr, 0,
                                           nullptr, nullptr);
    if (length <= 0)
        return nullptr;
    char* result = new (std::nothrow) char[length];
    if (result)
        WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(SysStringLen(text)) + 1, result, length, nullptr,
                            nullptr);
    return result;
}

}  // namespace _com_util
