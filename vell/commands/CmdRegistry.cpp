// The registry command: its archived fields, its editing and its run.
#include "commands/CmdRegistry.h"
#include <cwchar>
#include <string>
#include "model/ActionData.h"
#include "commands/CommandFailure.h"
#include "editors/CRegistryDlg.h"
#include "expand/VarHandler.h"
#include "expand/VellRegistry.h"
#include "VellText.h"

namespace {

// True when a value from outside writes into the root key or brings a backslash into the key path:
// either would let someone who can edit that value choose where the command writes.
bool OutsideChoosesKey(const ExpandedText& path)
{
    const std::wstring& text = path.Text();
    const size_t rootEnd = text.find(L'\\');
    const int protectedEnd = rootEnd == std::wstring::npos ? path.GetLength() : static_cast<int>(rootEnd) + 1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path.IsOutside(i) && (i < protectedEnd || text[i] == L'\\'))
            return true;
    }
    return false;
}

}  // namespace

void CmdRegistry::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << keyPath << value << kind;
    else
        ar >> keyPath >> value >> kind;
}

bool CmdRegistry::Edit(HWND parent)
{
    CRegistryDlg dialog(keyPath, value, kind, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    keyPath = dialog.m_keyPath;
    value = dialog.m_value;
    kind = dialog.m_kind;
    m_content = keyPath;
    m_content += L" : ";
    m_content += value;
    if (kind == 0)
        m_content += TsText(44, L" (String)");
    else if (kind == 1)
        m_content += TsText(45, L" (Binary)");
    else if (kind == 2)
        m_content += TsText(46, L" (DWORD)");
    return true;
}

bool CmdRegistry::Execute(ActionData& data)
{
    ExpandedText path;
    std::wstring text;
    {
        VarHandler handler(data);
        path = handler.Expand(keyPath, false);
        text = handler.Expand(value, false).Text();
    }
    const std::wstring failureText = std::wstring(GetName().GetString()) + L" : " + path.Text();
    if (OutsideChoosesKey(path)) {
        ShowCommandFailure(data, failureText);
        return false;
    }
    HKEY root = nullptr;
    std::wstring subKey;
    std::wstring valueName;
    if (!VarHandler::ParseRegistryPath(path.Text(), root, subKey, valueName))
        return false;

    VellRegistry registry;
    LONG error = ERROR_SUCCESS;
    bool written;
    switch (kind) {
    case 0:
        written = registry.WriteText(root, subKey, valueName, text, error);
        break;
    case 2:
        written = registry.WriteNumber(root, subKey, valueName,
                                       static_cast<DWORD>(std::wcstol(text.c_str(), nullptr, 10)), error);
        break;
    default:
        // Binary values cannot be chosen in the editor; an archive that carries one writes nothing.
        return true;
    }
    if (!written) {
        const std::wstring reason = SystemMessage(static_cast<DWORD>(error));
        ShowCommandFailure(data, reason.empty() ? failureText : failureText + L"\n" + reason);
        return false;
    }
    return true;
}
