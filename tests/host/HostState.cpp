// HostState: the thread's error information after each host method.
#include "HostState.h"

namespace testhost {

// Sets the calling thread's COM error information as the last step of HostState::Run. Success
// clears it, so that a caller does not read the description of an earlier failure.
void HostState::ReportResult(const wchar_t* method, HRESULT hr, const std::wstring& description) noexcept
{
    if (SUCCEEDED(hr)) {
        SetErrorInfo(0, nullptr);
        return;
    }
    ICreateErrorInfo* create = nullptr;
    if (FAILED(CreateErrorInfo(&create)))
        return;
    wchar_t fallback[96];
    swprintf(fallback, 96, L"The vault call failed (0x%08lX).", static_cast<unsigned long>(hr));
    create->SetDescription(const_cast<wchar_t*>(description.empty() ? fallback : description.c_str()));
    create->SetSource(const_cast<wchar_t*>(method));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
        // SetErrorInfo takes its own reference, so both pointers obtained here are released
        // afterwards.
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
}

} // namespace testhost
