// The version numbers and texts that both add-ins describe themselves with.
#include "AddInDescription.h"
#include <cwchar>

namespace {

const LONG AddInVersion = 2018010065;
const LONG RequiredHostMajor = 18;
const LONG RequiredHostMinor = 0;

}  // namespace

std::wstring AddInVersionText()
{
    wchar_t text[64];
    swprintf(text, sizeof(text) / sizeof(text[0]), L"Version %d, SP%d, Build %d", 2018, 1, 65);
    return text;
}

HRESULT DescribeAddInTo(QorAddInInfo& info, const wchar_t* name, const std::wstring& description)
{
    info.name = SysAllocString(name);
    info.company = SysAllocString(L"Dravex Corporation");
    info.description = SysAllocString(description.c_str());
    if (!info.name || !info.company || !info.description) {
        for (BSTR* text : {&info.name, &info.company, &info.description}) {
            SysFreeString(*text);
            *text = nullptr;
        }
        return E_OUTOFMEMORY;
    }
    info.version = AddInVersion;
    info.hostMajor = RequiredHostMajor;
    info.hostMinor = RequiredHostMinor;
    return S_OK;
}
