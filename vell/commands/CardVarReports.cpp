// The boxes of the set-card-variables command: failures with their code, errors, and the Alerter's
// "OK to All" box.
#include <vector>
#include "model/Action.h"
#include "model/ActionData.h"
#include "Alerter.h"
#include "CWnd.h"
#include "commands/CmdSetCardVar.h"
#include "Str.h"
#include "VaultErrorText.h"
#include "VaultIcons.h"
#include "VellMessageBox.h"
#include "VellText.h"

namespace {

// "Action: <name>\r\n<text>", or the text alone without a run context.
CString WithAction(const CString& text, ActionData* data)
{
    // Both pointers are tested because ReportFailure and ShowError hand on whatever data they were
    // given, null included.
    if (!data || !data->action)
        return text;
    Str box;
    box.Format(L"%s %s\r\n%s", TsText(172, L"Action:").GetString(), data->action->GetName().GetString(),
               text.GetString());
    return box.ToCString();
}

}  // namespace

void CmdSetCardVar::ReportFailure(HWND parent, HRESULT code, const CString& message, ActionData* data)
{
    // The bstr owns the text, so it has to outlive the Format call. A code without text prints
    // empty brackets. The cast to unsigned fits the %08X form: E_POINTER prints as 0x80004003.
    const _bstr_t codeText = GetVaultErrorText(code);
    Str text;
    text.Format(L"%s\r\n[%s]\r\n[0x%08X]", message.GetString(), static_cast<const wchar_t*>(codeText) ? static_cast<const wchar_t*>(codeText) : L"",
                static_cast<unsigned>(code));
    ShowError(parent, text.ToCString(), data);
}

void CmdSetCardVar::ShowError(HWND parent, const CString& text, ActionData* data)
{
    // The action line is put in front here, so callers pass the bare text; adding it earlier would
    // show it twice.
    VellMessageBox(parent, WithAction(text, data), MB_ICONERROR);
}

void CmdSetCardVar::ShowErrorOkToAll(HWND parent, const CString& text, ActionData* data, bool* okToAll)
{
    // Without a place for the answer a second button would mean nothing, so the plain box is
    // shown.
    if (!okToAll) {
        ShowError(parent, text, data);
        return;
    }
    const CString ok = TsText(153, L"OK");
    const CString okAll = TsText(178, L"OK to All");
    std::vector<MsgBoxButton> buttons(2);
    buttons[0].caption = ok;
    buttons[0].id = 1;
    buttons[1].caption = okAll;
    // This id must equal the one compared with pressed at the end. Every other result, id 1
    // included, writes false to *okToAll.
    buttons[1].id = 101;
    const CString boxText = WithAction(text, data);
    HICON icon = static_cast<HICON>(LoadVaultIcon(243, 1, 0x8000, 0, 0));
    CWnd owner(parent);
    const int pressed = giMessageBox(&owner, L"Vell", boxText, icon, buttons, nullptr, nullptr, 1, true, L"Help",
                                     L"\u00A4Help\nDisplay help for this message box.", nullptr, nullptr, nullptr,
                                     nullptr, 6, nullptr, 0, nullptr);
    // The icon must exist until the box has closed, so it is destroyed only now.
    if (icon)
        ::DestroyIcon(icon);
    *okToAll = pressed == 101;
}
