// CopySystemSmallImageList and SystemSmallIconIndex.
#include "SystemImageList.h"
#include <shellapi.h>

namespace {

// The shell's small system image list, with the icon of the path's file type in `info`.
HIMAGELIST LookUpSmallIcon(const wchar_t* path, SHFILEINFOW& info)
{
    info = SHFILEINFOW{};
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(path, FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                                       SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
}

}  // namespace

BOOL CopySystemSmallImageList(CImageList& copy)
{
    copy.DeleteImageList();
    SHFILEINFOW info;
    HIMAGELIST shared = LookUpSmallIcon(L".txt", info);
    if (!shared)
        return FALSE;
    copy.m_hImageList = ImageList_Duplicate(shared);
    return copy.m_hImageList != nullptr;
}

int SystemSmallIconIndex(const wchar_t* path)
{
    SHFILEINFOW info;
    return LookUpSmallIcon(path, info) ? info.iIcon : -1;
}
