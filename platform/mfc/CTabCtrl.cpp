// CTabCtrl: the insertion that fills a TCITEM.
#include "CTabCtrl.h"

int CTabCtrl::InsertItem(int item, const wchar_t* text, int image)
{
    TCITEMW info = {};
    info.mask = TCIF_TEXT | (image >= 0 ? TCIF_IMAGE : 0);
    info.pszText = const_cast<wchar_t*>(text);
    info.iImage = image;
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, item, reinterpret_cast<LPARAM>(&info)));
}
