// Out-parameter texts and version arguments of the test host.
#include "HostObjects.h"

namespace testhost {

// Converts between the host's values and COM's: texts go out as BSTRs and version arguments come
// in as numbers.
BSTR AllocText(const std::wstring& text)
{
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!copy)
        Fail(E_OUTOFMEMORY, L"Out of memory.");
    return copy;
}

long VersionArgument(const VARIANT& version)
{
    if (version.vt == VT_EMPTY || version.vt == VT_ERROR)
        return 0;
    VARIANT number;
    VariantInit(&number);
    // The result goes into a second VARIANT, so the caller's stays unchanged; the text "3" gives
    // 3.
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&version), 0, VT_I4)))
        Fail(E_INVALIDARG, L"The version must be a number.");
    return number.lVal;
}

} // namespace testhost
