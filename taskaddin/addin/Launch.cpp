// CDVTaskAddIn::Launch and SaveLaunchPage: a task started on files records them in its instance; a convert
// task hands the host its run-time conversion page when the user may change a setting, and saves it.
#include <wrl/client.h>
#include "addin/CDVTaskAddIn.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "cad/AddInText.h"
#include "run/SelectedDocKinds.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/CSelectionDlg.h"
#include "setup/SetupPageIds.h"
#include "TaskValues.h"
#include "print/PrintUIDlg.h"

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

    if (m_taskKind == ConvertTaskKind) {
        hr = OfferConversionPage(vault, instance.Get(), cmd, *items);
        if (FAILED(hr))
            return hr;
    }
    // A print task shows its print dialog, unless the task says not to; the ticked files replace the items.
    if (m_taskKind == PrintTaskKind && cmd->cancel == 0) {
        ScopedBstr name(L"__printer_showprintdlg");
        ScopedVariant value;
        hr = instance->GetValue(name.get(), value.put());
        if (FAILED(hr))
            return hr;
        const bool show = hr == S_FALSE || TaskValueBooleanWord(value.get());
        if (!ShowPrintDialog(vault, cmd, items, show))
            cmd->cancel = -1;
    }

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
    if (m_taskKind != ConvertTaskKind)
        return S_OK;
    // Only the page of a launch that succeeded on this object, still on its window, can be saved.
    if (!m_conversionSettingsPage || !::IsWindow(m_conversionSettingsPage->GetSafeHwnd()))
        return E_UNEXPECTED;
    return m_conversionSettingsPage->SaveSettings(instance.Get());
}

HRESULT CDVTaskAddIn::OfferConversionPage(IQorVault* vault, IQorTaskInstance* instance, QorCmd* cmd,
                                          SAFEARRAY* items)
{
    HRESULT hr = S_OK;
    try {
        ComPtr<IQorVaultExtended> extended;
        ThrowIfFailed(vault->QueryInterface(IID_PPV_ARGS(&extended)), L"The vault could not be queried.");
        HWND host = reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window));
        m_conversionSettingsPage.reset(new CConversionSettingsPageDlg(extended.Get(), instance, true, host));
        // The page is made hidden; the host shows it when it takes it.
        if (!m_conversionSettingsPage->Create(IDD_CONVERSION_SETTINGS, host))
            ThrowComError(HRESULT_FROM_WIN32(GetLastError()), L"The conversion settings page could not be created.");

        TaskSourceFiles files;
        m_fileList.CollectFiles(vault, instance, items, files, false);
        hr = m_fileList.WriteList(instance, 0, &files);
        if (SUCCEEDED(hr))
            hr = m_conversionSettingsPage->LoadSettings(instance, SelectedDocKinds(files));
        if (SUCCEEDED(hr) && m_conversionSettingsPage->HasChangeableSettings()) {
            // The host adopts the text and the reference; the fields' old values stay the host's.
            const std::wstring caption = AddInText(19, L"Conversion Settings");
            cmd->text = SysAllocStringLen(caption.c_str(), static_cast<UINT>(caption.size()));
            cmd->window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_conversionSettingsPage->GetSafeHwnd()));
            IDispatch* self = nullptr;
            static_cast<IDVTaskAddIn*>(this)->QueryInterface(IID_PPV_ARGS(&self));
            cmd->taskObject = self;
        }
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    // A page of a launch that failed is never saved.
    if (FAILED(hr))
        m_conversionSettingsPage.reset();
    return hr;
}
