// CDVTaskAddIn::CreateDetailsPage: the page that lists a task instance's files when the host shows the instance.
#include <wrl/client.h>
#include "ComOwners.h"
#include "addin/CDVTaskAddIn.h"
#include "cad/AddInText.h"
#include "setup/CFileDetailsPageDlg.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;

namespace {

// Finished, with or without errors: the run has recorded what it did.
bool IsDone(long state)
{
    return state >= 7 && state <= 9;
}

std::wstring CaptionOf(TaskKind kind, bool done)
{
    if (done && kind == ConvertTaskKind)
        return AddInText(113, L"Converted Files");
    if (done && kind == PrintTaskKind)
        return AddInText(114, L"Printed Files");
    return AddInText(115, L"Selected Files");
}

}  // namespace

HRESULT CDVTaskAddIn::CreateDetailsPage(IQorVault* vault, QorCmd* cmd)
{
    if (!cmd->taskObject)
        return E_POINTER;
    ComPtr<IQorTaskInstance> instance;
    HRESULT hr = cmd->taskObject->QueryInterface(IID_PPV_ARGS(&instance));
    if (FAILED(hr))
        return hr;
    long state = 0;
    hr = instance->GetState(&state);
    if (FAILED(hr))
        return hr;
    // The instance's kind is this page's alone: a setup dialog the host still shows keeps the kind of its task.
    TaskKind kind = TaskKind(0);
    hr = ReadTaskKind(instance.Get(), true, kind);
    if (FAILED(hr))
        return hr;
    ComPtr<IQorVaultExtended> extended;
    hr = vault->QueryInterface(IID_PPV_ARGS(&extended));
    if (FAILED(hr))
        return hr;

    const bool done = IsDone(state);
    // The host may still show the page of an earlier command: it stays with its window until the pages go.
    m_detailsPage.replace(new CFileDetailsPageDlg(extended.Get(), instance.Get(), kind, done));
    const HWND parent = reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window));
    if (!m_detailsPage->Create(IDD_FILE_DETAILS_PAGE, parent)) {
        const DWORD error = GetLastError();
        return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }

    ScopedBstr caption(CaptionOf(kind, done));
    if (!caption.get())
        return E_OUTOFMEMORY;
    ComPtr<IDispatch> self;
    hr = static_cast<IDVTaskAddIn*>(this)->QueryInterface(IID_PPV_ARGS(&self));
    if (FAILED(hr))
        return hr;
    cmd->text = caption.release();
    cmd->taskObject = self.Detach();
    cmd->window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_detailsPage->GetSafeHwnd()));
    return S_OK;
}
