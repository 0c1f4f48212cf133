// ResolveFileIcon: registry class, icon handler, default icons and the shell's icon of an empty file.
#include "FileIconSource.h"
#include <shellapi.h>
#include <string>
#include "FileTypeExtensions.h"
#include "IconHandler.h"
#include "Registry.h"

namespace {

// The file types whose icon handler is never asked: the CAD application's own documents.
const wchar_t kCadExtensions[] = L"|dvxprt|prt|dvxasm|asm|dvxdrw|drw|mat|";

bool IsCadExtension(const std::wstring& extension)
{
    std::wstring word = L"|" + extension + L"|";
    CharLowerBuffW(&word[0], static_cast<DWORD>(word.size()));
    return !extension.empty() && std::wstring(kCadExtensions).find(word) != std::wstring::npos;
}

// The default value of HKEY_CLASSES_ROOT's key, or false.
bool ClassValue(const std::wstring& key, std::wstring& value)
{
    Registry registry;
    Str text;
    if (!registry.Open(HKEY_CLASSES_ROOT, key.c_str(), KEY_QUERY_VALUE, false) || !registry.QueryString(nullptr, text))
        return false;
    value = text.Text();
    return true;
}

bool ClassKeyExists(const std::wstring& key)
{
    Registry registry;
    return registry.Open(HKEY_CLASSES_ROOT, key.c_str(), KEY_QUERY_VALUE, false);
}

// The icons a "DefaultIcon" value names: "%1" the file's own first icon (attribute 2, one icon per file);
// otherwise a file with an optional comma and icon index (negative: a resource identifier), both sizes.
bool IconsOfDefaultIcon(const std::wstring& value, const wchar_t* path, FileIcons& icons)
{
    if (value == L"%1") {
        if (!path || ExtractIconExW(path, 0, icons.large.Put(), icons.small.Put(), 1) == 0 || !icons.Found())
            return false;
        icons.attributes |= 2;
        return true;
    }
    std::wstring file = value;
    int index = 0;
    size_t comma = value.find_last_of(L',');
    if (comma != std::wstring::npos) {
        file = value.substr(0, comma);
        index = _wtoi(value.c_str() + comma + 1);
    }
    if (file.size() >= 2 && file.front() == L'"' && file.back() == L'"')
        file = file.substr(1, file.size() - 2);
    if (file.empty())
        return false;
    ExtractIconExW(file.c_str(), index, icons.large.Put(), icons.small.Put(), 1);
    if (icons.large && icons.small)
        return true;
    icons.large.Reset();
    icons.small.Reset();
    return false;
}

bool IconsOfDefaultIconKey(const std::wstring& key, const wchar_t* path, FileIcons& icons)
{
    std::wstring value;
    return ClassValue(key + L"\\DefaultIcon", value) && IconsOfDefaultIcon(value, path, icons);
}

// What the shell shows for an empty file of the extension in the temporary folder, made under the first
// free name and deleted again.
bool IconsOfEmptyFile(const std::wstring& extension, FileIcons& icons)
{
    wchar_t folder[MAX_PATH + 1] = L"";
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH)
        return false;
    std::wstring name;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW takes the first free name in one step, so a file of another process is never touched.
    for (int number = 0; file == INVALID_HANDLE_VALUE; ++number) {
        name = std::wstring(folder) + std::to_wstring(number) + L"." + extension;
        file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    CloseHandle(file);
    SHFILEINFOW info{};
    if (SHGetFileInfoW(name.c_str(), 0, &info, sizeof(info), SHGFI_ICON | SHGFI_LARGEICON))
        icons.large.Reset(info.hIcon);
    info = SHFILEINFOW{};
    if (SHGetFileInfoW(name.c_str(), 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON))
        icons.small.Reset(info.hIcon);
    DeleteFileW(name.c_str());
    if (icons.large && icons.small)
        return true;
    icons.large.Reset();
    icons.small.Reset();
    return false;
}

}  // namespace

std::wstring PathExtension(const wchar_t* path)
{
    std::wstring text(path ? path : L"");
    size_t dot = text.find_last_of(L'.');
    size_t slash = text.find_last_of(L'\\');
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return std::wstring();
    return text.substr(dot + 1);
}

FileIcons ResolveFileIcon(const wchar_t* path)
{
    FileIcons icons;
    std::wstring extension = PathExtension(path);
    if (extension.empty())
        return icons;
    std::wstring className;
    if (!ClassValue(L"." + extension, className) || className.empty()) {
        icons.description = FileTypeDescription(extension.c_str()).GetString();
        IconsOfEmptyFile(extension, icons);
        return icons;
    }
    if (!ClassValue(className, icons.description) || icons.description.empty())
        icons.description = FileTypeDescription(extension.c_str()).GetString();

    std::wstring handlerId;
    if (path && !IsCadExtension(extension) && ClassKeyExists(className + L"\\shellex\\IconHandler")) {
        ClassValue(className + L"\\shellex\\IconHandler", handlerId);
        if (AskIconHandler(handlerId.c_str(), path, icons) && icons.Found())
            return icons;
    }
    std::wstring classId;
    if (IconsOfDefaultIconKey(className, path, icons) ||
        (ClassValue(className + L"\\CLSID", classId) && !classId.empty() &&
         IconsOfDefaultIconKey(L"CLSID\\" + classId, path, icons)))
        return icons;
    IconsOfEmptyFile(extension, icons);
    return icons;
}
