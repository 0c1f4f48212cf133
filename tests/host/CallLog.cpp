// CallLog: recording and selecting host calls.
#include "CallLog.h"

namespace testhost {

// Keeps host calls in the order they arrive and selects them by full or bare method name, with one
// matching rule that the failure table uses as well.
bool MethodMatches(const std::wstring& qualified, const std::wstring& wanted)
{
    if (qualified == wanted)
        return true;
    size_t sep = qualified.rfind(L"::");
    // In "IQorTaskInstance::SetValue" the last "::" is at 16, so the whole rest from 18 must equal
    // the wanted name: "SetValue" matches, "Value" does not.
    return sep != std::wstring::npos && qualified.compare(sep + 2, std::wstring::npos, wanted) == 0;
}

void CallLog::Record(const wchar_t* method, std::vector<std::wstring> args)
{
    m_calls.push_back(HostCall{method, std::move(args)});
}

std::vector<HostCall> CallLog::CallsTo(const std::wstring& method) const
{
    std::vector<HostCall> found;
    for (const HostCall& call : m_calls)
        if (MethodMatches(call.method, method))
            found.push_back(call);
    return found;
}

} // namespace testhost
