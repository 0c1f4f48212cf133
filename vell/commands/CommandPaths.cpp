// The current folder's local path, and the check of outside values in a path argument.
#include "commands/CommandPaths.h"
#include <windows.h>
#include <vector>
#include "model/ActionData.h"
#include "QorPtr.h"
#include "UniqueHandle.h"

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// A drive ("C:") or a UNC root ("\\server") at the start of the text.
bool StartsAbsolute(const std::wstring& text)
{
    if (text.size() >= 2 && text[1] == L':' && iswalpha(text[0]))
        return true;
    return text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
}

}  // namespace

bool GetCurrentFolderLocalPath(ActionData& data, std::wstring& path)
{
    IQorVault* vault = data.GetVault();
    ComPtr<IDispatch> object;
    if (!vault || FAILED(vault->GetObject(QorObject_Folder, data.folderId, &object)) || !object)
        return false;
    ComPtr<IQorFolder> folder = QueryAs<IQorFolder>(object);
    _bstr_t local;
    if (!folder || FAILED(folder->GetLocalPath(local.GetAddress())))
        return false;
    const wchar_t* text = local;
    path = text ? text : L"";
    return true;
}

bool IsSafePathArgument(const ExpandedText& path)
{
    const std::wstring& text = path.Text();
    for (const ExpandedText::Stretch& stretch : path.OutsideStretches()) {
        if (stretch.start > 0 && StartsAbsolute(text.substr(stretch.start, stretch.length)))
            return false;
    }
    // A ".." component that holds an outside character, whoever wrote the rest of it.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        if (end - start == 2 && text.compare(start, 2, L"..") == 0 &&
            (path.IsOutside(static_cast<int>(start)) || path.IsOutside(static_cast<int>(start) + 1)))
            return false;
        start = end + 1;
    }
    return true;
}

bool AnyEntryMatches(const std::wstring& pattern)
{
    WIN32_FIND_DATAW found;
    return static_cast<bool>(FindHandle(FindFirstFileW(pattern.c_str(), &found)));
}

std::wstring CurrentDirectory()
{
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    while (size > 0) {
        std::vector<wchar_t> buffer(size);
        const DWORD length = GetCurrentDirectoryW(size, buffer.data());
        if (length == 0)
            break;
        if (length < size)
            return std::wstring(buffer.data(), length);
        size = length + 1;  // the directory grew in between
    }
    return std::wstring();
}
