// Out-parameter texts of the test host.
#include "HostObjects.h"

namespace testhost {

BSTR AllocText(const std::wstring& text)
{
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!copy)
        Fail(E_OUTOFMEMORY, L"Out of memory.");
    return copy;
}

} // namespace testhost
