// The text of one entry of a combo box, whatever its length.
#include "CComboBox.h"
#include <vector>

CString CComboBox::GetLBText(int index) const
{
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    if (length == CB_ERR)
        return CString();
    std::vector<wchar_t> buffer(length + 1);
    const LRESULT copied = SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return copied == CB_ERR ? CString() : CString(buffer.data(), static_cast<int>(copied));
}
