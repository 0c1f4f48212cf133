// The generate-file command: its archived fields and its run (numbering, template, check-out state, writing,
// adding and checking in).
#include <windows.h>
#include <string>
#include <vector>
#include "commands/CmdGenerateFile.h"
#include "model/Action.h"
#include "model/ActionData.h"
#include "commands/CommandFailure.h"
#include "CodePage.h"
#include "commands/CommandPaths.h"
#include "commands/LocalComputerName.h"
#include "editors/CGenerateFileDlg.h"
#include "QorPtr.h"
#include "expand/VarHandler.h"
#include "UniqueHandle.h"
#include "VaultErrorText.h"
#include "VellText.h"

// Both branches list the five fields in the same order, after the base class's part. The archive
// carries no field names here, so a change of order or type in one branch alone would load values
// into the wrong fields.
void CmdGenerateFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << outputPath << templatePath << fileNameVariable << useCounter << append;
    else
        ar >> outputPath >> templatePath >> fileNameVariable >> useCounter >> append;
}

// The dialog works on its own members, and the command's fields are set only after OK, so a
// cancelled edit leaves the command as it was. The content text joins the two unexpanded paths:
// template "a.txt" and output "b.txt" give "a.txt -> b.txt".
bool CmdGenerateFile::Edit(HWND parent)
{
    CGenerateFileDlg dialog(outputPath, templatePath, fileNameVariable, useCounter, append, m_owner, m_vault.Get(),
                            parent);
    if (dialog.DoModal() != IDOK)
        return false;
    fileNameVariable = dialog.m_variableName;
    useCounter = dialog.m_useCounter;
    append = dialog.m_append;
    outputPath = dialog.m_outputPath;
    templatePath = dialog.m_templatePath;
    m_content = templatePath;
    m_content += L" -> ";
    m_content += outputPath;
    return true;
}

namespace {

// A message of the command failed with this text behind its title.
constexpr size_t kMaxReasonLength = 256;

// The text is looked up at the first call and kept for the life of the process. It ends in a blank
// line, so callers append a path or a reason directly behind it.
const CString& GenerateTitle()
{
    static const CString title = TsText(121, L"Error generating parameter file.\n\n");
    return title;
}

// The error text of a result code in the command's messages.
std::wstring ErrorText(IQorVault* vault, HRESULT code)
{
    // A success code has no error text. It can still arrive here: Execute reports a check-in whose
    // file lookup answers S_FALSE through this function.
    if (code >= 0)
        return TsText(130, L"Unknown or unspecified error.").GetString();
    // The vault's own name and description come first. Only when it has none does the system's
    // message serve, with the COM description added on a line of its own.
    std::wstring name;
    std::wstring description;
    if (ReadVaultErrorText(vault, code, name, description))
        return name + L"\n" + description;
    std::wstring text = SystemMessage(static_cast<DWORD>(code));
    ComPtr<IErrorInfo> info;
    // GetErrorInfo hands over the thread's error object and clears it, so the description can be
    // fetched only once per failure.
    if (GetErrorInfo(0, &info) == S_OK && info) {
        ScopedBstr comDescription;
        if (SUCCEEDED(info->GetDescription(comDescription.put())) && !comDescription.Text().empty())
            text += L"\n" + comDescription.Text();
    }
    return text;
}

// The output path with the counter before the extension of its file name (at its end without one).
std::wstring NumberedPath(const std::wstring& path, int counter)
{
    // The dot counts only behind the last separator, so a dot in a folder name is passed over.
    // With counter 3, "C:\out\list.txt" becomes "C:\out\list3.txt", while "C:\v1.2\list" becomes
    // "C:\v1.2\list3".
    const size_t nameStart = path.find_last_of(L"\\/");
    const size_t dot = path.rfind(L'.');
    const size_t at =
        dot != std::wstring::npos && (nameStart == std::wstring::npos || dot > nameStart) ? dot : path.size();
    return path.substr(0, at) + std::to_wstring(counter) + path.substr(at);
}

// The whole file; false with the system's error when it cannot be read.
bool ReadWholeFile(const std::wstring& path, std::string& bytes, DWORD& error)
{
    // Sharing is for reading only, so the open fails while another program holds the file open for
    // writing.
    const KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        error = GetLastError();
        return false;
    }
    bytes.clear();
    char chunk[65536];
    DWORD read = 0;
    // The file is read in chunks until a read succeeds with zero bytes, which marks the end. An
    // empty file therefore gives true with empty bytes.
    do {
        if (!ReadFile(file.get(), chunk, sizeof(chunk), &read, nullptr)) {
            error = GetLastError();
            return false;
        }
        bytes.append(chunk, read);
    } while (read > 0);
    return true;
}

// Writes the output from the template: every template line expanded and ended by CR LF, after the
// old content when appending. The text goes to a new file beside the output that then replaces it,
// so a failure leaves the old output as it was. False with the system's error on failure.
bool WriteOutput(const std::wstring& templatePath, const std::wstring& outputPath, bool append, VarHandler& handler,
                 DWORD& error)
{
    // The template is read completely before the output is touched, so an unreadable template ends
    // the run with nothing created.
    std::string templateBytes;
    if (!ReadWholeFile(templatePath, templateBytes, error))
        return false;
    std::string content;
    // When the output has no attributes to read, as before the first run, appending starts from
    // empty content instead of failing.
    if (append && GetFileAttributesW(outputPath.c_str()) != INVALID_FILE_ATTRIBUTES &&
        !ReadWholeFile(outputPath, content, error))
        return false;

    const std::wstring templateText = FromAnsi(templateBytes);
    // Each pass takes one line without its LF or CR LF. "a\r\nb" gives "a" and "b", and both leave
    // with CR LF, the last one too. A template that ends in a line break gets no extra empty line,
    // because start then equals the size and the loop ends.
    for (size_t start = 0; start < templateText.size();) {
        size_t end = templateText.find(L'\n', start);
        const size_t next = end == std::wstring::npos ? templateText.size() : end + 1;
        if (end == std::wstring::npos)
            end = templateText.size();
        if (end > start && templateText[end - 1] == L'\r')
            --end;
        const CString line(templateText.substr(start, end - start).c_str());
        // Expansion works on wide text, while the output is kept as bytes, so each line is
        // converted back before it joins the old content.
        content += ToAnsiExact(handler.Expand(line, false).Text());
        content += "\r\n";
        start = next;
    }

    std::wstring partPath;
    KernelHandle part;
    // CREATE_NEW never opens an existing file, so a leftover ".part0" is kept and ".part1" is
    // tried next. Only ERROR_FILE_EXISTS leads to another try; any other error, such as a missing
    // folder, would repeat for each name and ends the search at once.
    for (int attempt = 0; attempt < 100 && !part; ++attempt) {
        partPath = outputPath + L".part" + std::to_wstring(attempt);
        part.reset(CreateFileW(partPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!part && GetLastError() != ERROR_FILE_EXISTS) {
            error = GetLastError();
            return false;
        }
    }
    if (!part) {
        error = ERROR_FILE_EXISTS;
        return false;
    }
    bool written;
    {
        DWORD done = 0;
        // Empty content needs no write call. Otherwise the byte count is compared as well, so a
        // short write does not count as success.
        written = content.empty() ||
                  (WriteFile(part.get(), content.data(), static_cast<DWORD>(content.size()), &done, nullptr) &&
                   done == content.size());
        // The data is flushed before the move, so that the output is not replaced by a file whose
        // bytes are still only in the cache.
        if (written)
            written = FlushFileBuffers(part.get()) != FALSE;
        // The error is read before the handle is closed, since closing may change the thread's
        // last error.
        if (!written)
            error = GetLastError();
        // The part file was opened without sharing, so it must be closed before it can be moved or
        // deleted.
        part.reset();
    }
    if (written && !MoveFileExW(partPath.c_str(), outputPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        written = false;
    }
    // A failed write or move removes the part file; otherwise each failure would use up one of the
    // hundred names.
    if (!written)
        ::DeleteFile(partPath.c_str());
    return written;
}

// The check-out state of a vault file; false after its failure box.
struct CheckOutState {
    bool checkedOut = false;
    bool heldHere = false;  // checked out by this user, in the file's folder, on this computer
};

}  // namespace

// Runs in a fixed order: expand and check the paths, fetch the template, prepare the output in the
// vault, write it, then add it and check it in. Each step relies on the one before, and a failing
// step ends the run with false.
bool CmdGenerateFile::Execute(ActionData& data)
{
    VarHandler handler(data);
    const ExpandedText expandedOutput = handler.Expand(outputPath, false);
    const ExpandedText expandedTemplate = handler.Expand(templatePath, false);
    // Both expanded paths are checked before the counter, the runtime value or a file is touched,
    // so a refused path leaves no trace but its box.
    for (const ExpandedText* path : {&expandedOutput, &expandedTemplate}) {
        if (!IsSafePathArgument(*path)) {
            ShowCommandFailure(data, GenerateTitle().GetString() + path->Text());
            return false;
        }
    }
    IQorVault* vault = data.GetVault();
    const long window = HandleToLong(data.parentWindow);

    std::wstring output = expandedOutput.Text();
    const std::wstring templateFile = expandedTemplate.Text();
    // The counter lives in the run's data and moves on with each use, also when a later step
    // fails. Starting at 1, two runs with "list.txt" write "list1.txt" and "list2.txt".
    if (useCounter != 0)
        output = NumberedPath(output, data.fileCounter++);
    // The value is the final path, number included. It is set before WriteOutput expands the
    // template with this same handler.
    handler.SetRuntimeValue(fileNameVariable, CString(output.c_str()));
    m_owner->refresh = true;

    // Writing the template over itself would destroy it.
    if (EqualsNoCase(FullPath(output), FullPath(templateFile))) {
        // The comparison uses full paths and ignores case, so a relative path or other spelling of
        // the template's name is caught too.
        ShowCommandFailure(data, GenerateTitle().GetString() + templateFile);
        return false;
    }
    if (!vault)
        return false;

    // Serves the messages with two placeholders, the path first and the error text second. A
    // format with other placeholders, like that of the user id failure, is filled directly.
    auto showFailure = [&](int id, const wchar_t* format, const std::wstring& path, HRESULT code) {
        ShowCommandFailure(data, FillPlaceholders(TsText(id, format), {path, ErrorText(vault, code)}));
    };
    // Fills the state for one file, or shows the failure box itself and returns false, so callers
    // just return.
    auto getState = [&](IQorFile* file, IQorFolder* folder, const std::wstring& path, CheckOutState& state) {
        ComPtr<IQorUserMgr> users = QueryAs<IQorUserMgr>(vault);
        ComPtr<IQorUser> user;
        long userId = 0;
        HRESULT result = users ? users->GetLoggedInUser(&user) : E_NOINTERFACE;
        if (SUCCEEDED(result))
            result = user ? user->GetId(&userId) : E_POINTER;
        // A user id below 2 is treated as no usable user; the same limit decides below whether a
        // file counts as checked out.
        if (SUCCEEDED(result) && userId < 2)
            result = E_FAIL;
        if (FAILED(result)) {
            ShowCommandFailure(data, FillPlaceholders(TsText(129, L"Error generating parameter file.\n\n Failed to "
                                                                  L"get id of current user.\n\n%s"),
                                                      {ErrorText(vault, result)}));
            return false;
        }
        long folderId = 0;
        long checkedOutFolderId = 0;
        long checkedOutUserId = 0;
        result = folder ? folder->GetId(&folderId) : E_POINTER;
        if (SUCCEEDED(result))
            result = file->GetCheckedOutFolderId(&checkedOutFolderId);
        if (SUCCEEDED(result))
            result = file->GetCheckedOutUserId(&checkedOutUserId);
        state.checkedOut = SUCCEEDED(result) && checkedOutUserId >= 2;
        state.heldHere = false;
        // User, folder and computer must all match. With user 5 and folder 12, a check-out by 5 in
        // folder 14 gives checkedOut true and heldHere false. The computer is asked for only when
        // the first two match.
        if (state.checkedOut && checkedOutUserId == userId && checkedOutFolderId == folderId) {
            _bstr_t computer;
            result = file->GetCheckedOutComputer(computer.GetAddress());
            state.heldHere = SUCCEEDED(result) && IsLocalComputerName(TextOf(computer).c_str());
        }
        // Catches a failure of any call since the user id was found, because each later call is
        // skipped once result holds a failure.
        if (FAILED(result)) {
            showFailure(124, L"Error generating parameter file.\n\n Failed to check if the file '%s' is checked out.\n\n%s",
                        path, result);
            return false;
        }
        return true;
    };

    // The template: its latest version unless it is held here.
    {
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        // A template that the vault does not find is not an error here: the file on disk is used
        // as it is, and WriteOutput reports it if it cannot be read.
        if (vault->GetFileFromPath(_bstr_t(templateFile.c_str()), &file, &folder) == S_OK && file) {
            CheckOutState state;
            if (!getState(file.Get(), folder.Get(), templateFile, state))
                return false;
            // A template held here may carry changes not yet checked in, so the local file is used
            // and no copy is fetched over it.
            if (!state.heldHere) {
                const HRESULT result =
                    file->GetLocalCopy(window, _variant_t(0L), _variant_t(templateFile.c_str()), 1, nullptr);
                if (FAILED(result)) {
                    showFailure(125, L"Error generating parameter file.\n\n Failed getting latest version of file "
                                     L"'%s'.\n\n%s",
                                templateFile, result);
                    return false;
                }
            }
        }
    }

    // The output: written locally, added when new, checked out and in when it is a vault file.
    bool addAfterWriting = false;
    bool checkInAfterWriting = false;
    {
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        const HRESULT lookup = vault->GetFileFromPath(_bstr_t(output.c_str()), &file, &folder);
        if (lookup == S_FALSE) {
            // S_FALSE means that the vault does not know the path. The file can be added only once
            // it exists on disk, so the wish is noted for later.
            addAfterWriting = true;
        } else if (lookup == S_OK && file) {
            CheckOutState state;
            if (!getState(file.Get(), folder.Get(), output, state))
                return false;
            if (!state.heldHere) {
                // Checked out but not held here means another user, folder or computer has it, so
                // the run stops before anything is written.
                if (state.checkedOut) {
                    ShowCommandFailure(data, FillPlaceholders(TsText(122, L"Error generating parameter file.\n\n The "
                                                                          L"file '%s' is checked out by someone else "
                                                                          L"or in a different folder."),
                                                              {output}));
                    return false;
                }
                long folderId = 0;
                HRESULT result = folder ? folder->GetId(&folderId) : E_POINTER;
                if (SUCCEEDED(result))
                    result = file->CheckOut(folderId, window, 0);
                if (FAILED(result)) {
                    showFailure(126, L"Error generating parameter file.\n\n Failed to check out the file '%s'.\n\n%s",
                                output, result);
                    return false;
                }
                // Set only when this run made the check-out. An output that was already held here
                // is written and stays checked out.
                checkInAfterWriting = true;
            }
        }
    }

    DWORD error = ERROR_SUCCESS;
    if (!WriteOutput(templateFile, output, append != 0, handler, error)) {
        ShowCommandFailure(data, GenerateTitle().GetString() + SystemMessage(error).substr(0, kMaxReasonLength));
        return false;
    }

    if (addAfterWriting) {
        ComPtr<IQorFolder> folder;
        const std::wstring folderPath = SplitPath(output).folder;
        const HRESULT lookup = vault->GetFolderFromPath(_bstr_t(folderPath.c_str()), &folder);
        // The output's folder lies outside the vault, so the file just written stays a plain local
        // file and the run has succeeded.
        if (lookup == S_FALSE)
            return true;
        HRESULT result = lookup;
        if (lookup == S_OK)
            result = folder ? folder->AddFile(window, _bstr_t(output.c_str()),
                                              _bstr_t(SplitPath(output).name.c_str()), 0)
                            : E_POINTER;
        if (FAILED(result)) {
            showFailure(127, L"Error generating parameter file.\n\n Failed to add the file '%s' to vault.\n\n%s",
                        output, result);
            return false;
        }
        // A newly added file takes the same check-in step as one checked out above.
        checkInAfterWriting = true;
    }
    if (checkInAfterWriting) {
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        // The file is looked up again because the earlier pointer ended with its block, and a file
        // added just now had none.
        HRESULT result = vault->GetFileFromPath(_bstr_t(output.c_str()), &file, &folder);
        if (result == S_OK && !file)
            result = E_POINTER;
        if (result == S_OK) {
            result = file->CheckIn(window, _bstr_t(TsText(131, L"Checked in by Velmar Vell.").GetString()),
                                   CheckIn_Generate, 0);
            // Other success codes of CheckIn are folded into S_OK, so the test below reports only
            // failures and a lookup that did not find the file.
            if (SUCCEEDED(result))
                result = S_OK;
        }
        if (result != S_OK) {
            showFailure(128, L"Error generating parameter file.\n\n Failed to check in the file '%s'.\n\n%s", output,
                        result);
            return false;
        }
    }
    return true;
}
