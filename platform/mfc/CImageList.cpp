// CImageList over the common controls' image lists.
#include "CImageList.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(Detach());
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

int CImageList::Add(HICON icon)
{
    return m_hImageList ? ImageList_ReplaceIcon(m_hImageList, -1, icon) : -1;
}

int CImageList::Replace(int index, HICON icon)
{
    return m_hImageList && index >= 0 ? ImageList_ReplaceIcon(m_hImageList, index, icon) : -1;
}

BOOL CImageList::Remove(int index)
{
    return m_hImageList ? ImageList_Remove(m_hImageList, index) : FALSE;
}

int CImageList::GetImageCount() const
{
    return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0;
}
