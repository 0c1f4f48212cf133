// CopySystemSmallImageList.
#include "SystemImageList.h"
#include <shellapi.h>

BOOL CopySystemSmallImageList(CImageList& copy)
{
    copy.DeleteImageList();
    SHFILEINFOW info{};
    auto shared = reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(
        L".txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
        SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
    if (!shared)
        return FALSE;
    copy.m_hImageList = ImageList_Duplicate(shared);
    return copy.m_hImageList != nullptr;
}
