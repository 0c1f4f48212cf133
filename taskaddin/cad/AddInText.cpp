// AddInText: the task add-in's general texts through Lexicon.
#include "cad/AddInText.h"
#include "Lexicon.h"

std::wstring AddInText(int id, const wchar_t* defaultText)
{
    return TSS_internal(id, L"TS", L"DVTaskAddIn", defaultText);
}
