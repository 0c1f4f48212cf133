// CDVTaskAddIn::Launch and SaveLaunchPage: a task started on files records them in its instance.
#include <wrl/client.h>
#include "addin/CDVTaskAddIn.h"
#include "ComOwners.h"
#include "setup/CSelectionDlg.h"

using Microsoft::WRL::ComPtr;

namespace {

bool HasItems(SAFEARRAY* items)
{
    LONG lower = 0, upper = -1;
    return items && SafeArrayGetDim(items) == 1 && SUCCEEDED(SafeArrayGetLBound(items, 1, &lower)) &&
           SUCCEEDED(SafeArrayGetUBound(items, 1, &upper)) && upper >= lower;
}

}  // namespace

HRESULT CDVTaskAddIn::Launch(IQorVault* vault, QorCmd* cmd, SAFEARRAY** items)
{
    if (!vault || !cmd->taskObject)
        return E_POINTER;
    ComPtr<IQorTaskInstance> instance;
    HRESULT hr = cmd->taskObject->QueryInterface(IID_PPV_ARGS(&instance));
    if (FAILED(hr))
        return hr;
    hr = ReadTaskKind(instance.Get(), true, m_taskKind);
    if (FAILED(hr))
        return hr;
    ScopedBstr taskName;  // the caption of the file selection
    hr = instance->GetName(taskName.put());
    if (FAILED(hr))
        return hr;

    // A launch on no file asks the user for files and folders first; a cancelled choice cancels the launch.
    if (!HasItems(*items)) {
        ComPtr<IQorVaultExtended> extended = QueryAs<IQorVaultExtended>(vault);
        if (!extended)
            return E_NOINTERFACE;
        CSelectionDlg selection(extended.Get(), taskName.Text(),
                                reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window)));
        if (selection.DoModal() == IDOK) {
            hr = selection.GetSelection(items);
            if (FAILED(hr))
                return hr;
            cmd->cancel = 0;
        } else {
            cmd->cancel = -1;
        }
    }

    // The dialogs that a launch may still need answer E_NOTIMPL until they are built: the run-time conversion
    // page of a convert task and the print dialog.
    if (m_taskKind == ConvertTaskKind)
        return E_NOTIMPL;
    if (m_taskKind == PrintTaskKind && cmd->cancel == 0)
        return E_NOTIMPL;

    // The chosen files become the instance's selection list.
    if (cmd->cancel != 0)
        return S_OK;
    try {
        TaskSourceFiles files;
        m_fileList.CollectFiles(vault, instance.Get(), *items, files, false);
        hr = m_fileList.WriteList(instance.Get(), 0, &files);
    } catch (const _com_error& e) {
        return e.Error();
    }
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CDVTaskAddIn::SaveLaunchPage(IQorVault*, QorCmd* cmd)
{
    if (!cmd->text || std::wstring(cmd->text, SysStringLen(cmd->text)) != L"OK")
        return S_OK;
    ComPtr<IQorTaskInstance> instance;
    if (!cmd->taskObject || FAILED(cmd->taskObject->QueryInterface(IID_PPV_ARGS(&instance))) || !instance)
        return E_POINTER;
    // Only a convert task hands the host a page at launch: its run-time conversion page, not built yet.
    return m_taskKind == ConvertTaskKind ? E_NOTIMPL : S_OK;
}
