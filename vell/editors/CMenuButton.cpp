// CMenuButton: the variable and environment menus, and the insertion of the choice into a plain edit.
#include "editors/CMenuButton.h"
#include <string>
#include <vector>
#include "commands/CmdSetVar.h"
#include "editors/CSetVariablesDlg.h"
#include <algorithm>
#include "CMenu.h"
#include "CRichEditCtrl.h"
#include "Markedit.h"
#include "PopupMenuSeam.h"
#include "VellText.h"

namespace {
const int kEditVariablesItem = 18;
const int kFirstUserVariableItem = 1000;

struct MenuItem {
    int id;
    int textId;  // 0: the caption is fixed
    const wchar_t* text;
};

const MenuItem kStringFunctions[] = {{10, 0, L"Left"},    {11, 0, L"Right"},       {12, 0, L"Mid"},
                                     {13, 0, L"Length"},  {14, 0, L"Reverse"},     {15, 0, L"Find"},
                                     {16, 0, L"ReverseFind"}, {17, 0, L"CurrentTime"}};
const MenuItem kArithmeticFunctions[] = {{20, 0, L"Add"}, {21, 0, L"Sub"}};
const MenuItem kSelectedFile[] = {{102, 61, L"Name of selected file(s)"},
                                  {103, 60, L"Path to selected file(s)"},
                                  {117, 114, L"Directory of selected file(s)"},
                                  {111, 54, L"Current revision of selected file(s)"},
                                  {110, 55, L"Current version of selected file(s)"},
                                  {107, 58, L"Selected file(s) current workflow state"},
                                  {109, 56, L"Name of user who created selected file(s)"},
                                  {112, 53, L"Time when selected file(s) was created"},
                                  {113, 52, L"Time when selected file(s) was modified"},
                                  {118, 138, L"Current configuration"}};
const MenuItem kFolders[] = {{106, 110, L"Path to Velmar root folder"},
                             {105, 101, L"Path to current folder"},
                             {104, 59, L"Name of current folder"},
                             {120, 155, L"Name of current vault"}};

void AppendItems(CMenu& menu, const MenuItem* items, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        menu.AppendMenu(MF_STRING, items[i].id, items[i].textId ? TsText(items[i].textId, items[i].text)
                                                                : CString(items[i].text));
}

template <size_t N>
void AppendItems(CMenu& menu, const MenuItem (&items)[N])
{
    AppendItems(menu, items, N);
}

// A text that begins and ends with "%".
bool IsMarker(const CString& text)
{
    const int length = text.GetLength();
    return length > 1 && text.GetString()[0] == L'%' && text.GetString()[length - 1] == L'%';
}

// The names of the process's environment entries, in order: empty names are skipped, an entry
// without "=" ends the listing.
std::vector<std::wstring> EnvironmentNames()
{
    std::vector<std::wstring> names;
    wchar_t* block = GetEnvironmentStringsW();
    if (!block)
        return names;
    for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
        const wchar_t* equals = wcschr(entry, L'=');
        if (!equals)
            break;
        if (equals != entry)
            names.emplace_back(entry, equals);
    }
    FreeEnvironmentStringsW(block);
    return names;
}
}

CMenuButton::CMenuButton(Action* action, IQorVault* vault, int targetId)
    : CButton(nullptr), m_targetId(targetId), m_action(action), m_variablesDialog(nullptr), m_vault(vault)
{
    InitTextMap();
}

CMenuButton::CMenuButton(Action* action, IQorVault* vault, int targetId, Blob* patternEdit)
    : CMenuButton(action, vault, targetId)
{
    m_patternEdit = patternEdit;
    for (const auto& text : texts)
        if (IsMarker(text.second))
            AddMarkerPattern(text.second);
    if (m_action)
        for (POSITION position = m_action->variables.GetHeadPosition(); position;) {
            CString marker(L"%");
            marker += m_action->variables.GetNext(position)->GetName();
            marker += L"%";
            AddMarkerPattern(marker);
        }
}

void CMenuButton::AddMarkerPattern(const CString& marker) const
{
    if (!m_patternEdit)
        return;
    const CString name(marker.GetString() + 1, marker.GetLength() - 2);
    m_patternEdit->mvAddPattern(marker, false, name, name, name);
}

CMenuButton::CMenuButton(CSetVariablesDlg* variablesDialog, IQorVault* vault, int targetId)
    : CButton(nullptr), m_targetId(targetId), m_action(nullptr), m_variablesDialog(variablesDialog), m_vault(vault)
{
    InitTextMap();
}

void CMenuButton::InitTextMap()
{
    texts = {{10, L"Left(abc, 2)"},
             {11, L"Right(abc, 2)"},
             {12, L"Mid(abc, 1, 2)"},
             {13, L"Length(abc)"},
             {14, L"Reverse(abc)"},
             {15, L"Find(abc, b)"},
             {16, L"ReverseFind(abc, b)"},
             {17, L"CurrentTime(%%Y-%%m-%%d %%H:%%M:%%S)"},
             {20, L"Add(3, 2)"},
             {21, L"Sub(3, 2)"},
             {101, L"%NameOfLoggedInUser%"},
             {102, L"%NameOfSelectedFile%"},
             {103, L"%PathToSelectedFile%"},
             {104, L"%NameOfCurrentFolder%"},
             {105, L"%CurrentFolderPath%"},
             {106, L"%RootFolderPath%"},
             {107, L"%SelectedFileCurrentWorkflowState%"},
             {109, L"%NameOfUserCreatedFile%"},
             {110, L"%CurrentVersionOfFile%"},
             {111, L"%CurrentRevisionOfFile%"},
             {112, L"%TimeFileCreated%"},
             {113, L"%TimeFileModified%"},
             {117, L"%DirOfSelectedFile%"},
             {118, L"%CurrentConfig%"},
             {120, L"%NameOfCurrentVault%"}};
}

void CMenuButton::OnClicked()
{
    const HWND dialog = ::GetParent(m_hWnd);
    if (m_mode == 1)
        ChooseFromEnvironmentMenu(dialog);
    else
        ChooseFromVariableMenu(dialog);
}

UINT CMenuButton::Track(HMENU menu, HWND dialog) const
{
    RECT bounds = {};
    ::GetWindowRect(m_hWnd, &bounds);
    return ShowPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, bounds.right, bounds.top, dialog);
}

void CMenuButton::ChooseFromVariableMenu(HWND dialog)
{
    // The variables dialog's rows, as they stand, become its list first.
    if (m_variablesDialog)
        m_variablesDialog->StoreVariables(false);
    const VariableList* variables =
        m_variablesDialog ? &m_variablesDialog->Variables() : m_action ? &m_action->variables : nullptr;
    std::vector<CString> names;
    if (variables)
        for (POSITION position = variables->GetHeadPosition(); position;)
            names.push_back(variables->GetNext(position)->GetName());

    CMenu menu;
    menu.CreatePopupMenu();
    CMenu strings;
    strings.CreatePopupMenu();
    AppendItems(strings, kStringFunctions);
    menu.AppendPopup(strings, TsText(118, L"String Functions"));
    CMenu arithmetic;
    arithmetic.CreatePopupMenu();
    AppendItems(arithmetic, kArithmeticFunctions);
    menu.AppendPopup(arithmetic, TsText(119, L"Arithmetic Functions"));
    menu.AppendMenu(MF_SEPARATOR);
    CMenu user;
    user.CreatePopupMenu();
    for (size_t i = 0; i < names.size(); ++i)
        user.AppendMenu(MF_STRING, kFirstUserVariableItem + i, names[i]);
    if (m_action) {
        if (!names.empty())
            user.AppendMenu(MF_SEPARATOR);
        user.AppendMenu(MF_STRING, kEditVariablesItem, TsText(117, L"Edit Variables..."));
    }
    menu.AppendPopup(user, TsText(120, L"User Variables"));
    CMenu file;
    file.CreatePopupMenu();
    AppendItems(file, kSelectedFile);
    menu.AppendPopup(file, TsText(133, L"Selected File"));
    menu.AppendMenu(MF_SEPARATOR);
    AppendItems(menu, kFolders);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 101, TsText(62, L"Name of logged-in user"));

    const int chosen = static_cast<int>(Track(menu, dialog));
    if (chosen == 0)
        return;
    const auto text = texts.find(chosen);
    if (text != texts.end()) {
        Insert(dialog, text->second);
    } else if (chosen >= kFirstUserVariableItem && chosen < kFirstUserVariableItem + static_cast<int>(names.size())) {
        CString marker(L"%");
        marker += names[chosen - kFirstUserVariableItem];
        marker += L"%";
        AddMarkerPattern(marker);
        Insert(dialog, marker);
    } else if (chosen == kEditVariablesItem && m_action) {
        CmdSetVar editor(m_action);
        editor.SetVault(m_vault.Get());
        editor.Edit(dialog);
        Insert(dialog, L"");
    }
}

void CMenuButton::ChooseFromEnvironmentMenu(HWND dialog)
{
    const std::vector<std::wstring> names = EnvironmentNames();
    CMenu menu;
    menu.CreatePopupMenu();
    for (size_t i = 0; i < names.size(); ++i)
        menu.AppendMenu(MF_STRING, i + 1, names[i].c_str());
    const UINT chosen = Track(menu, dialog);
    if (chosen >= 1 && chosen <= names.size())
        Insert(dialog, names[chosen - 1].c_str());
}

void CMenuButton::Insert(HWND dialog, const CString& text) const
{
    if (m_patternEdit) {
        CRichEditCtrl& edit = m_patternEdit->mroGetCtrl();
        if (edit.GetSafeHwnd()) {
            edit.ReplaceSel(text);
            ::SetFocus(edit.GetSafeHwnd());
        }
        return;
    }
    const HWND target = ::GetDlgItem(dialog, m_targetId);
    if (!target)
        return;
    std::wstring current(CWnd::WindowText(target).GetString());
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    start = std::min<DWORD>(start, static_cast<DWORD>(current.size()));
    end = std::max(start, std::min<DWORD>(end, static_cast<DWORD>(current.size())));
    current.replace(start, end - start, text.GetString());
    ::SetWindowTextW(target, current.c_str());
    const DWORD caret = start + static_cast<DWORD>(text.GetLength());
    ::SendMessageW(target, EM_SETSEL, caret, caret);
    ::SetFocus(target);
}
