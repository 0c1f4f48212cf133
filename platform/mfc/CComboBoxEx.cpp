// The text of one item of an extended combo box, whatever its length.
#include "CComboBoxEx.h"
#include <cwchar>
#include <vector>

CString CComboBoxEx::GetItemText(int index) const
{
    // The control copies at most the buffer's size less one and does not tell the length; a text that
    // fills the buffer may be longer.
    for (int size = 256;; size *= 2) {
        std::vector<wchar_t> buffer(size);
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT;
        item.iItem = index;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        if (!SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
            return CString();
        const size_t length = std::wcslen(buffer.data());
        if (length < static_cast<size_t>(size - 1))
            return CString(buffer.data(), static_cast<int>(length));
    }
}
