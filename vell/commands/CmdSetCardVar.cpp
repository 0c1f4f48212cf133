// The set-card-variables command: its archived fields, the variable's check, the target's files and folders, the
// batch card update and the boxes that report its problems.
#include <vector>
#include "commands/CmdSetCardVar.h"
#include "model/Action.h"
#include "model/ActionData.h"
#include "Alerter.h"
#include "store/ArchiveForms.h"
#include "CWnd.h"
#include "editors/CSetCardVariablesDlg.h"
#include "runtime/DisplayErrorsDlg.h"
#include "QorPtr.h"
#include "Placeholders.h"
#include "Str.h"
#include "expand/VarHandler.h"
#include "VaultErrorText.h"
#include "VaultIcons.h"
#include "VellMessageBox.h"
#include "VellText.h"

void CmdSetCardVar::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << target << filePath << folderPath << value << variableName << variableType;
    } else {
        ar >> target >> filePath >> folderPath >> value >> variableName >> variableType;
        // SerializeStringList appends when loading, so the old entries must go first; loading
        // twice would otherwise double the list.
        configurations.RemoveAll();
    }
    SerializeStringList(ar, configurations);
}

// Turns the two kinds of message on again that "OK to All" switched off. Until this is called, a
// muted kind stays silent through all later runs of this command object.
void CmdSetCardVar::Reset()
{
    checkOutMessagesOn = true;
    notInVaultMessagesOn = true;
}

bool CmdSetCardVar::Edit(HWND parent)
{
    CSetCardVariablesDlg dialog(target, folderPath, filePath, variableName, variableType, value, configurations,
                                m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // The content is a fixed text, unlike commands that build it from their fields, so it does not
    // show which variable is set.
    m_content = TsText(64, L"Variables ...");
    target = dialog.m_target;
    filePath = dialog.m_filePath;
    folderPath = dialog.m_folderPath;
    value = dialog.m_value;
    variableName = dialog.m_variableName;
    variableType = dialog.m_variableType;
    return true;
}


namespace {

CString Unexpected()
{
    return TsText(176, L"Unexpected error.");
}

// A text from the string file with its one placeholder filled.
CString Formatted(const CString& format, const wchar_t* value)
{
    // A null value fills the placeholder with empty text.
    return CString(FillPlaceholders(format, {value ? value : L""}).c_str());
}

Str Number(long value)
{
    return Str(std::to_wstring(value).c_str());
}

// Fills %1 and %2 by number, so a translated text may name them in either order. The folder error
// text with 12 and 7 reads "Error setting folder variable - 12 7."
CString Substituted(const CString& text, const Str& first, const Str& second)
{
    Str result;
    result.SetSubstituted(text, first, second);
    return result.ToCString();
}

CString CodeText(HRESULT code)
{
    const _bstr_t text = GetVaultErrorText(code);
    // The pointer is null when the code has no text, and the result is then an empty string.
    const wchar_t* chars = text;
    return chars ? CString(chars) : CString();
}

// The name of a host object (file or folder), or "N/A".
CString ObjectName(IDispatch* object, bool file)
{
    // The object must not be null, since it is queried at once. hr starts as a failure, so an
    // object without the wanted interface ends at "N/A" like a failed GetName.
    _bstr_t name;
    BSTR raw = nullptr;
    HRESULT hr = E_NOINTERFACE;
    if (file) {
        ComPtr<IQorFile> asFile;
        if (SUCCEEDED(object->QueryInterface(IID_PPV_ARGS(asFile.ReleaseAndGetAddressOf()))))
            hr = asFile->GetName(&raw);
    } else {
        ComPtr<IQorFolder> asFolder;
        if (SUCCEEDED(object->QueryInterface(IID_PPV_ARGS(asFolder.ReleaseAndGetAddressOf()))))
            hr = asFolder->GetName(&raw);
    }
    // The bstr takes over the raw string before the checks, so it is freed on each way out.
    name.Attach(raw);
    if (FAILED(hr) || !raw)
        return L"N/A";
    return CString(static_cast<const wchar_t*>(name));
}

}  // namespace

// Checks the configured variable against the vault and converts the expanded value to its type. On
// success typed and variableId are ready for the batch, and variableFlags is set for UpdateCards;
// on false the command must not go on.
bool CmdSetCardVar::PrepareValue(ActionData& data, _variant_t& typed, long& variableId)
{
    HWND parent = data.parentWindow;
    ComPtr<IQorVaultExtended> vault;
    ComPtr<IQorVariableMgr> manager;
    if (FAILED(data.GetVault()->QueryInterface(IID_PPV_ARGS(vault.ReleaseAndGetAddressOf()))) ||
        FAILED(vault->QueryInterface(IID_PPV_ARGS(manager.ReleaseAndGetAddressOf())))) {
        ReportFailure(parent, E_NOINTERFACE, Unexpected(), &data);
        return false;
    }
    ComPtr<IQorVariable> variable;
    HRESULT hr = manager->GetVariable(_variant_t(variableName.GetString()), &variable);
    // S_FALSE is a success code, so it has to be tested by itself; a missing variable would
    // otherwise pass the SUCCEEDED checks below.
    if (hr == S_FALSE || (SUCCEEDED(hr) && !variable)) {
        ShowError(parent, Formatted(TsText(160, L"Error, variable %s was not found in vault."), variableName), &data);
        return false;
    }
    long type = 0;
    if (SUCCEEDED(hr))
        hr = variable->GetType(&type);
    // The type stored with the command decides the conversion further down. If the vault's type
    // has changed since, the value would be converted to the wrong one, so the run stops.
    if (SUCCEEDED(hr) && type != variableType) {
        ShowError(parent,
                  Formatted(TsText(161, L"Error, variable %s's type has changed since this command was configured."),
                            variableName),
                  &data);
        return false;
    }
    long flags = 0;
    if (SUCCEEDED(hr))
        hr = variable->GetFlags(&flags);
    // One box serves GetType and GetFlags, as GetFlags is skipped once hr holds a failure.
    if (FAILED(hr)) {
        ReportFailure(parent, hr, Unexpected(), &data);
        return false;
    }
    // Kept in the object because UpdateCards needs it to decide whether a file that nobody has
    // checked out may be written.
    variableFlags = flags;

    VARTYPE target;
    // Maps the stored type number to the VARIANT type of the conversion. A number outside 1 to 5
    // ends the command without a box.
    switch (variableType) {
    case 1: target = VT_BSTR; break;
    case 2: target = VT_INT; break;
    case 3: target = VT_R4; break;
    case 4: target = VT_BOOL; break;
    case 5: target = VT_DATE; break;
    default: return false;
    }
    VarHandler handler(data);
    typed = _variant_t(handler.Expand(value, false).Text().c_str());
    // Converts in place, which VariantChangeType allows, by the user's locale. For type 2 the text
    // "42" becomes the integer 42, while "abc" gives DISP_E_TYPEMISMATCH and the box that names
    // the variable. Other failures, such as a number too large for the type, go to the general box
    // below.
    hr = ::VariantChangeType(&typed, &typed, 0, target);
    if (hr == DISP_E_TYPEMISMATCH) {
        ReportFailure(parent, hr, Formatted(TsText(162, L"Error, could not set variable %s, type mismatch."), variableName),
                      &data);
        return false;
    }
    if (SUCCEEDED(hr))
        hr = variable->GetId(&variableId);
    if (FAILED(hr)) {
        ReportFailure(parent, hr, Unexpected(), &data);
        return false;
    }
    return true;
}

bool CmdSetCardVar::Execute(ActionData& data)
{
    // The vault is tested first because PrepareValue calls it without a check of its own. Null is
    // passed as data, so this box has no action line.
    if (!data.GetVault()) {
        ReportFailure(data.parentWindow, E_INVALIDARG, Unexpected(), nullptr);
        return false;
    }
    _variant_t typed;
    long variableId = 0;
    // The variable and the value are settled before the target is looked up, so a bad value is
    // reported once and no card is touched.
    if (!PrepareValue(data, typed, variableId))
        return false;

    HWND parent = data.parentWindow;
    IQorVault* vault = data.GetVault();
    VarHandler handler(data);
    std::vector<long> folderIds;
    bool fileTaken = false;
    long fileId = 0;
    CString fileName;
    // Target 2 is one folder by path, 1 is one file by path, and 0 is the run's current file
    // together with the selected folders. Each case only collects ids; the writing is left to
    // UpdateCards.
    switch (target) {
    case 2: {
        const CString path = handler.Expand(folderPath, false).ToCString();
        ComPtr<IQorFolder> folder;
        const HRESULT hr = vault->GetFolderFromPath(_bstr_t(path.GetString()), &folder);
        // S_FALSE and an empty pointer both count as a folder that does not exist.
        if (hr == S_FALSE || (hr == S_OK && !folder)) {
            ShowError(parent, Formatted(TsText(164, L"Error, folder %s doesn't exist."), path), &data);
            return false;
        }
        long id = 0;
        if (hr == S_OK && SUCCEEDED(folder->GetId(&id)))
            folderIds.push_back(id);
        break;
    }
    case 1: {
        const CString path = handler.Expand(filePath, false).ToCString();
        ComPtr<IQorFile> file;
        const HRESULT hr = vault->GetFileFromPath(_bstr_t(path.GetString()), &file, nullptr);
        if (hr == S_FALSE || (hr == S_OK && !file)) {
            ShowError(parent, Formatted(TsText(163, L"Error, file %s doesn't exist."), filePath), &data);
        } else if (hr == S_OK && SUCCEEDED(file->GetId(&fileId))) {
            BSTR raw = nullptr;
            file->GetName(&raw);
            // The second argument false makes the bstr take over the string instead of copying it,
            // so it is freed when the block ends.
            _bstr_t name(raw, false);
            fileName = raw ? static_cast<const wchar_t*>(name) : L"";
            fileTaken = true;
        }
        break;
    }
    case 0:
        if (data.ids && data.ids->GetCount() > 0 && data.idsPosition) {
            // The list of marks is optional: without it, or without a position in it, the current
            // file counts as marked. A mark of false leaves the file out, but the selected folders
            // are still taken.
            const bool marked = !data.flags || !data.flagsPosition || data.flags->GetAt(data.flagsPosition);
            if (marked) {
                fileId = data.ids->GetAt(data.idsPosition);
                // The name is needed only for the message about a file that is not in the vault,
                // so a missing list of names gives an empty text and no error.
                fileName = data.names && data.namesPosition ? data.names->GetAt(data.namesPosition) : CString();
                fileTaken = true;
            }
        }
        if (data.selectedFolders)
            for (POSITION position = data.selectedFolders->GetHeadPosition(); position;)
                folderIds.push_back(data.selectedFolders->GetNext(position));
        break;
    default:
        return false;
    }

    std::vector<long> fileIds;
    // An id of 0 stands for a file that is not in the vault. It has no card to set, so it leads to
    // a message, while the folders collected above are still updated.
    if (fileTaken && fileId != 0) {
        fileIds.push_back(fileId);
    } else if (fileTaken && notInVaultMessagesOn) {
        bool okToAll = false;
        ShowErrorOkToAll(parent,
                         Formatted(TsText(177, L"Cannot set file card variable for file %s. The file must be added "
                                               L"to the vault before this command will run."),
                                   fileName),
                         &data, &okToAll);
        if (okToAll)
            notInVaultMessagesOn = false;
    }
    return UpdateCards(data, fileIds, folderIds, variableId, typed);
}

// Fills one batch with the values for all files and folders and commits it once at the end.
// Problems of single objects are collected in lines and shown together; a failed call for a file,
// or a failed Commit, is shown at once and ends the method with false.
bool CmdSetCardVar::UpdateCards(ActionData& data, const std::vector<long>& fileIds, const std::vector<long>& folderIds,
                                long variableId, const _variant_t& typed)
{
    HWND parent = data.parentWindow;
    IQorVault* vault = data.GetVault();
    CList<CString> lines;
    bool notCheckedOut = false;

    ComPtr<IQorVaultExtended> extended;
    ComPtr<IDispatch> utility;
    HRESULT hr = vault->QueryInterface(IID_PPV_ARGS(extended.ReleaseAndGetAddressOf()));
    if (SUCCEEDED(hr))
        hr = extended->CreateUtility(QorUtil_BatchCardUpdate, &utility);
    if (FAILED(hr) || !utility) {
        ReportFailure(parent, FAILED(hr) ? hr : E_POINTER, Unexpected(), &data);
        return false;
    }
    // The host's batch card update answers IQorBatchCardUpdateFolders as it comes.
    IQorBatchCardUpdateFolders* batch = static_cast<IQorBatchCardUpdateFolders*>(utility.Get());

    // The steps for a file form a chain on hr: get the object, ask for its check-out interface,
    // read the user. A failure skips the rest and ends in the one report below.
    for (long fileId : fileIds) {
        ComPtr<IDispatch> object;
        ComPtr<IQorFileCheckOutInfo> file;
        long checkedOutUser = 0;
        hr = vault->GetObject(QorObject_File, fileId, &object);
        if (SUCCEEDED(hr))
            hr = object ? object->QueryInterface(IID_PPV_ARGS(file.ReleaseAndGetAddressOf()))
                        : E_POINTER;
        if (SUCCEEDED(hr))
            hr = file->GetCheckedOutUserId(&checkedOutUser);
        bool writable = false;
        if (SUCCEEDED(hr)) {
            // A file that nobody has checked out is writable only if the variable's flags have one
            // of the bits in 0xC: flags 4 give 4 & 0xC = 4 and pass, flags 3 give 0 and do not. A
            // file that is checked out is writable only by the user who has it.
            if (checkedOutUser < 1) {
                writable = (variableFlags & 0xC) != 0;
            } else {
                ComPtr<IQorUserMgrExtended> users;
                ComPtr<IQorUser> user;
                long userId = 0;
                hr = vault->QueryInterface(IID_PPV_ARGS(users.ReleaseAndGetAddressOf()));
                if (SUCCEEDED(hr))
                    hr = users->GetLoggedInUser(&user);
                if (SUCCEEDED(hr))
                    hr = user ? user->GetId(&userId) : E_POINTER;
                writable = SUCCEEDED(hr) && userId == checkedOutUser;
            }
        }
        if (FAILED(hr)) {
            ReportFailure(parent, hr, Unexpected(), &data);
            // Returning here skips Commit, so the values set so far in this batch are not
            // committed.
            return false;
        }
        // With chosen configurations, each gets a call of its own, and the message names the one
        // that failed.
        if (writable && configurations.GetCount() > 0) {
            for (POSITION position = configurations.GetHeadPosition(); position;) {
                const CString configuration = configurations.GetNext(position);
                hr = batch->SetFileValue(fileId, variableId, typed, _bstr_t(configuration.GetString()), 0);
                if (FAILED(hr)) {
                    Str message;
                    message.SetSubstituted(TsText(167, L"Error setting variable %1 on file %2 on configuration %3."),
                                           Number(variableId), Number(fileId), Str(configuration.GetString()));
                    ReportFailure(parent, hr, message.ToCString(), &data);
                    return false;
                }
            }
        } else if (writable) {
            // With no configurations chosen, a null name with the last argument 3 sets the value
            // in all of them by one call.
            hr = batch->SetFileValue(fileId, variableId, typed, nullptr, 3);
            if (FAILED(hr)) {
                ReportFailure(parent, hr,
                              Substituted(TsText(166, L"Error setting variable %1 on file %2 across all configurations."),
                                          Number(variableId), Number(fileId)),
                              &data);
                return false;
            }
        } else {
            // The text is collected, not shown, so that many files lead to one box. The switch
            // mutes only the message; the file is skipped either way.
            if (checkOutMessagesOn)
                lines.AddTail(Formatted(TsText(165, L"Cannot set card variables for file %s, you must check out the "
                                                    L"file before this command will run."),
                                        ObjectName(file.Get(), true)));
            notCheckedOut = true;
        }
    }

    for (long folderId : folderIds) {
        // A folder that fails is reported, and the loop goes on, so the other folders and the
        // files already in the batch still reach Commit.
        hr = batch->SetFolderValue(folderId, variableId, typed, 2);
        if (FAILED(hr))
            ReportFailure(parent, hr,
                          Substituted(TsText(168, L"Error setting folder variable - %1 %2."), Number(folderId),
                                      Number(variableId)),
                          &data);
    }

    SAFEARRAY* errors = nullptr;
    long count = 0;
    hr = batch->Commit(&errors, &count);
    if (FAILED(hr)) {
        // Commit may hand over the array even when it fails, so it is released before the return.
        if (errors)
            ::SafeArrayDestroy(errors);
        ReportFailure(parent, hr, Unexpected(), &data);
        return false;
    }
    if (errors) {
        const ULONG available = errors->rgsabound[0].cElements;
        const auto* records = static_cast<const CardUpdateErrorRecord*>(errors->pvData);
        // The loop is held by both the reported count and the array's real size: with count 5 and
        // 3 elements it reads 3 records.
        for (long i = 0; i < count && static_cast<ULONG>(i) < available; ++i) {
            const long firstId = records[i].fileId;
            const long secondId = records[i].folderId;
            const HRESULT code = records[i].result;
            if (secondId == 0 && firstId != 0) {
                lines.AddTail(CodeText(code));
                continue;
            }
            // A first id of 0 marks a folder's record: ids 0 and 9 look up folder 9.
            const bool isFile = firstId != 0;
            // A folder's record names the folder by its second id.
            const long objectId = isFile ? firstId : secondId;
            ComPtr<IDispatch> object;
            const HRESULT got = vault->GetObject(isFile ? QorObject_File : QorObject_Folder, objectId, &object);
            // Without the object there is no name, so the line shows the id instead, and the
            // record's own error is still reported.
            if (FAILED(got) || !object) {
                lines.AddTail(Substituted(TsText(169, L"Error getting file object for file %1. %2"), Number(objectId),
                                          Str(CodeText(code).GetString())));
                continue;
            }
            const CString name = ObjectName(object.Get(), isFile);
            lines.AddTail(Substituted(isFile ? TsText(170, L"Error setting variable for file %1. %2")
                                             : TsText(171, L"Error setting variable for folder %1. %2"),
                                      Str(name.GetString()), Str(CodeText(code).GetString())));
        }
        ::SafeArrayDestroy(errors);
    }

    if (lines.GetCount() == 1 && notCheckedOut) {
        bool okToAll = false;
        ShowErrorOkToAll(parent, lines.GetHead(), &data, &okToAll);
        if (okToAll)
            checkOutMessagesOn = false;
    } else if (lines.GetCount() == 1) {
        ShowError(parent, lines.GetHead(), &data);
    } else if (lines.GetCount() > 1) {
        // Two or more lines go into a single list dialog, so a run over many objects does not open
        // a box for each. Without an action the dialog gets an empty name.
        CDisplayErrorsDlg dialog(lines, data.action ? data.action->GetName() : CString(), variableName);
        dialog.DoModal();
    }
    // Problems shown from the collected lines do not fail the command; the result is false only
    // for the failures that returned earlier.
    return true;
}

namespace {

// "Action: <name>\r\n<text>", or the text alone without a run context.
CString WithAction(const CString& text, ActionData* data)
{
    // Execute reports a missing vault with null data, so the text must be able to stand alone.
    if (!data || !data->action)
        return text;
    Str box;
    box.Format(L"%s %s\r\n%s", TsText(172, L"Action:").GetString(), data->action->GetName().GetString(),
               text.GetString());
    return box.ToCString();
}

}  // namespace

// Puts three lines together, the message, the vault's text for the code and the code in
// hexadecimal, and leaves the action line and the box to ShowError. E_INVALIDARG ends the text
// with [0x80070057].
void CmdSetCardVar::ReportFailure(HWND parent, HRESULT code, const CString& message, ActionData* data)
{
    const _bstr_t codeText = GetVaultErrorText(code);
    Str text;
    // The text pointer is tested because a null one must not reach %s.
    text.Format(L"%s\r\n[%s]\r\n[0x%08X]", message.GetString(), static_cast<const wchar_t*>(codeText) ? static_cast<const wchar_t*>(codeText) : L"",
                static_cast<unsigned>(code));
    ShowError(parent, text.ToCString(), data);
}

void CmdSetCardVar::ShowError(HWND parent, const CString& text, ActionData* data)
{
    VellMessageBox(parent, WithAction(text, data), MB_ICONERROR);
}

// The answer goes back through okToAll; the callers then clear the switch for their kind of
// message, which Reset sets again.
void CmdSetCardVar::ShowErrorOkToAll(HWND parent, const CString& text, ActionData* data, bool* okToAll)
{
    // A caller that passes null gets the box with no choice, and nothing is written back.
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
    // The result is compared with this id after the box closes, so the two numbers must change
    // together.
    buttons[1].id = 101;
    const CString boxText = WithAction(text, data);
    HICON icon = static_cast<HICON>(LoadVaultIcon(243, 1, 0x8000, 0, 0));
    // Wraps the parent window for the call, as the box takes its owner by pointer; it has to live
    // until the box returns.
    CWnd owner(parent);
    const int pressed = giMessageBox(&owner, L"Vell", boxText, icon, buttons, nullptr, nullptr, 1, true, L"Help",
                                     L"\u00A4Help\nDisplay help for this message box.", nullptr, nullptr, nullptr,
                                     nullptr, 6, nullptr, 0, nullptr);
    // Loading may have given no icon, and the box is shown all the same; only a real handle is
    // destroyed.
    if (icon)
        ::DestroyIcon(icon);
    *okToAll = pressed == 101;
}
