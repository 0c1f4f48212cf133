// The texts of section "TS", looked up through Lexicon.
#include "VellText.h"
#include "Lexicon.h"

CString TsText(int id, const wchar_t* defaultText)
{
    return CString(TSS_internal(id, L"TS", nullptr, defaultText));
}
