// AppendFileTypeIcon: the extension of the path, the cache's entry or a new one, and the small icon appended.
#include "FileTypeIcon.h"
#include <algorithm>
#include <cwctype>
#include <string>
#include "DPIHelper.h"
#include "IconCache.h"
#include "IconHandle.h"

namespace {

constexpr int kSmallSizeCode = 3;

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// The extension after the last dot, when at least one character follows it and no backslash; else empty.
std::wstring ExtensionOf(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot + 1 == path.size() || path.find(L'\\', dot) != std::wstring::npos)
        return std::wstring();
    return path.substr(dot);
}

}  // namespace

int AppendFileTypeIcon(HIMAGELIST images, const wchar_t* path)
{
    const std::wstring pathText = Lower(path ? path : L"");
    const std::wstring extension = ExtensionOf(pathText);
    IconCache cache;
    int index;
    if (!extension.empty()) {
        index = cache.FindFileIcon(extension.c_str(), pathText.c_str(), 0);
        if (index < 0)
            index = cache.GetFileIcon(extension.c_str(), pathText.c_str(), 0, 0, nullptr);
    } else {
        index = cache.GetVaultIcon(851, 0, L"PNG_UNKNOWN", cache.DefaultSizeCode());
    }
    IconHandle icon(cache.GetIcon(index, CDPIHelper::get()->getDesiredBitmapImageSz(kSmallSizeCode), nullptr));
    if (images && icon.Get())
        ImageList_AddIcon(images, icon.Get());
    return images ? ImageList_GetImageCount(images) : 0;
}
