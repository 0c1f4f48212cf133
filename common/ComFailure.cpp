// The raising of COM failures: CreateErrorInfoWithText, ThrowComError, ThrowIfFailed.
#include "ComFailure.h"

IErrorInfo* CreateErrorInfoWithText(const wchar_t* text)
{
    // SetDescription copies the text itself; the copy here is what tells a text that cannot be copied.
    BSTR description = SysAllocString(text);
    if (text && !description)
        throw _com_error(E_OUTOFMEMORY);
    ICreateErrorInfo* create = nullptr;
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        if (SUCCEEDED(create->SetDescription(description)))
            create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
        create->Release();
    }
    SysFreeString(description);
    return info;
}

void ThrowComError(HRESULT code, const wchar_t* text)
{
    throw _com_error(code, CreateErrorInfoWithText(text));
}

void ThrowIfFailed(HRESULT code, const wchar_t* text)
{
    if (code >= 0)
        return;
    IErrorInfo* current = nullptr;
    if (GetErrorInfo(0, &current) == S_OK)
        throw _com_error(code, current);
    throw _com_error(code, text ? CreateErrorInfoWithText(text) : nullptr);
}
