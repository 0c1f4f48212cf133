// The texts of section "TS". Until the library's string file is consulted, every text is its English default.
#include "VellText.h"

CString TsText(int, const wchar_t* defaultText)
{
    return CString(defaultText);
}
