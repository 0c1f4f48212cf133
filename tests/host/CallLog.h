// CallLog: the host calls that tests read back, in the order they arrived, with their key arguments.
#pragma once
#include <string>
#include <vector>

namespace testhost {

struct HostCall {
    std::wstring method;             // qualified, as "IQorTaskInstance::SetValue"
    std::vector<std::wstring> args;  // key arguments as texts (numbers in decimal, VARIANTs described)
};

// True when a method name given by a test ("SetValue" or "IQorTaskInstance::SetValue") names the
// qualified method of a call.
bool MethodMatches(const std::wstring& qualified, const std::wstring& wanted);

class CallLog {
public:
    void Record(const wchar_t* method, std::vector<std::wstring> args);
    const std::vector<HostCall>& Calls() const { return m_calls; }
    // The calls of one method (bare or qualified name), in order.
    std::vector<HostCall> CallsTo(const std::wstring& method) const;
    void Clear() { m_calls.clear(); }

private:
    std::vector<HostCall> m_calls;
};

} // namespace testhost
