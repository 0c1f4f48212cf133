// The wait command: its archived fields, its editing, the waiting dialog and the polling of the condition.
#include "commands/CmdWait.h"
#include "commands/CommandPaths.h"
#include "editors/CWaitDlg.h"
#include "model/ActionData.h"
#include "runtime/RunWaitDlg.h"
#include "expand/VarHandler.h"
#include "runtime/RuntimeIds.h"
#include "VellText.h"

void CmdWait::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path << condition;
    else
        ar >> path >> condition;
}

std::map<int, CString> CmdWait::ConditionTexts()
{
    return {{FileCreated, TsText(69, L"File is created")},
            {FileDeleted, TsText(70, L"File is deleted")},
            {RegistryValueSet, TsText(71, L"Registry value is set")}};
}

bool CmdWait::Edit(HWND parent)
{
    const std::map<int, CString> texts = ConditionTexts();
    CWaitDlg dialog(path, condition, texts, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_path;
    condition = dialog.m_condition;
    m_content = TsText(72, L"WAIT until ");
    const auto text = texts.find(condition);
    if (text != texts.end())
        m_content += text->second;
    return true;
}

namespace {

bool ConditionMet(int condition, const CString& path)
{
    switch (condition) {
    case CmdWait::FileCreated:
        return AnyEntryMatches(path.GetString());
    case CmdWait::FileDeleted:
        return !AnyEntryMatches(path.GetString());
    default: {
        const std::wstring value = VarHandler::ReadRegistryValue(path.GetString());
        return value != L"N/A" && !value.empty();
    }
    }
}

CString WaitText(int condition, const CString& path)
{
    CString text = TsText(73, L"Waiting for ");
    text += path;
    switch (condition) {
    case CmdWait::FileCreated:
        text += TsText(74, L" to be created");
        break;
    case CmdWait::FileDeleted:
        text += TsText(75, L" to be deleted");
        break;
    case CmdWait::RegistryValueSet:
        text += TsText(76, L" to be set");
        break;
    default:
        break;
    }
    return text;
}

}  // namespace

bool CmdWait::PumpMessages(CRunWaitDlg& dialog)
{
    MSG message;
    while (::PeekMessageW(&message, dialog.m_hWnd, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    if (dialog.m_stop)
        return false;
    ::Sleep(50);
    return true;
}

bool CmdWait::Execute(ActionData& data)
{
    VarHandler handler(data);
    const CString expanded = handler.Expand(path, false).ToCString();
    CRunWaitDlg dialog;
    dialog.Create(IDD_RUN_WAIT, nullptr);
    dialog.ShowWindow(SW_SHOWNORMAL);
    dialog.m_text = WaitText(condition, expanded);
    dialog.SetDlgItemText(IDC_WAIT_TEXT, dialog.m_text);
    if (condition != FileCreated && condition != FileDeleted && condition != RegistryValueSet) {
        dialog.DestroyWindow();
        return true;
    }
    for (;;) {
        const bool met = ConditionMet(condition, expanded);
        if (!PumpMessages(dialog))
            return false;
        if (met) {
            dialog.DestroyWindow();
            return true;
        }
    }
}
