// Writing and reading action files, with the boxes that report their failures.
#include "store/ActionFile.h"
#include "WindowBoundary.h"
#include <string>
#include "store/ArchiveForms.h"
#include "commands/CommandFailure.h"
#include "AfxMessageBox.h"
#include "CArchive.h"
#include "CFile.h"
#include "MessageBoxSeam.h"
#include "VellText.h"

// Saves and loads action files and turns the failures it meets into message boxes on the owner.
// SaveActionFile has WriteFile fill a temporary file in the target's folder and only then moves it
// over the target; a failed write or move deletes the temporary file. LoadActionFile checks the
// header, reads the version and lets ReadActionPayload hand over the actions one by one. Open and
// move failures go through ShowOpenFailure, later file errors through ShowFileFailure, archive
// errors through ShowCommandFailed.
const wchar_t ActionFileHeader[] = L"Velmar Vell Action";

namespace {
// The system's descriptions are shown cut to this many characters.
const size_t kDescriptionLimit = 1024;

std::wstring Description(DWORD osError)
{
    std::wstring text = SystemMessage(osError);
    if (text.empty())
        text = L"The file could not be read or written.";
    if (text.size() > kDescriptionLimit)
        text.resize(kDescriptionLimit);
    return text;
}

void ShowOpenFailure(HWND owner, DWORD osError)
{
    ShowMessageBox(owner, Description(osError).c_str(), TsText(2, L"Error opening file"), MB_OK);
}

void ShowFileFailure(HWND owner, const CFileException& failure)
{
    ShowMessageBox(owner, Description(static_cast<DWORD>(failure.m_lOsError)).c_str(), L"CFileException", MB_OK);
}

// What the dialog framework says when a command failed.
void ShowCommandFailed(HWND owner)
{
    ShowMessageBox(owner, FailedCommandText, AfxGetAppName(), MB_ICONEXCLAMATION);
}

// The folder part of a path, "." when it has none.
std::wstring FolderOf(const CString& path)
{
    const std::wstring text(path.GetString());
    const size_t slash = text.find_last_of(L"\\/");
    // The slash is dropped except at the very start: "dir\a.acn" gives "dir", while "\a.acn" keeps
    // "\", since an empty folder would no longer name the root.
    return slash == std::wstring::npos ? std::wstring(L".") : text.substr(0, slash == 0 ? 1 : slash);
}

// Writes the whole file; false after reporting a failure.
bool WriteFile(HWND owner, const wchar_t* path, const std::vector<Action*>& actions)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
        ShowOpenFailure(owner, static_cast<DWORD>(error.m_lOsError));
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        ar << CString(ActionFileHeader) << ActionArchiveVersion;
        WriteActionPayload(ar, actions);
        // Close writes out what the archive still buffers, so a full disk may show only here; it
        // must run inside the try and before the file is closed.
        ar.Close();
        file.Close();
    } catch (const CFileException& failure) {
        file.Abort();
        ShowFileFailure(owner, failure);
        return false;
    } catch (const CArchiveException&) {
        file.Abort();
        ShowCommandFailed(owner);
        return false;
    }
    return true;
}
}

bool SaveActionFile(HWND owner, const CString& path, const std::vector<Action*>& actions)
{
    wchar_t temporary[MAX_PATH];
    // The 0 makes the system pick a unique name and create the empty file, which is why the
    // failures below delete it. Using the target's folder keeps the later move on one volume,
    // where it is a rename.
    if (!GetTempFileNameW(FolderOf(path).c_str(), L"acn", 0, temporary)) {
        ShowOpenFailure(owner, GetLastError());
        return false;
    }
    if (!WriteFile(owner, temporary, actions)) {
        DeleteFileW(temporary);
        return false;
    }
    if (!MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Taken before DeleteFileW, which may overwrite the thread's last error.
        const DWORD osError = GetLastError();
        DeleteFileW(temporary);
        ShowOpenFailure(owner, osError);
        return false;
    }
    return true;
}

void LoadActionFile(HWND owner, const CString& path, const ActionImport& import)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ShowOpenFailure(owner, static_cast<DWORD>(error.m_lOsError));
        return;
    }
    try {
        CArchive ar(&file, CArchive::load);
        // A file too short for the header text is no action file either.
        CString header;
        bool valid = true;
        try {
            // Only an archive exception means a wrong kind of file here; a CFileException passes
            // to the outer handler and is shown as a file error.
            ar >> header;
        } catch (const CArchiveException&) {
            valid = false;
        }
        if (!valid || !(header == ActionFileHeader)) {
            ShowMessageBox(owner, TsText(1, L"This file is not a valid Velmar Action file"),
                           TsText(3, L"Error loading data"), MB_ICONERROR);
            return;
        }
        int version;
        ar >> version;
        ReadActionPayload(ar, version, import);
    } catch (const CFileException& failure) {
        ShowFileFailure(owner, failure);
    } catch (const CArchiveException&) {
        ShowCommandFailed(owner);
    }
}
