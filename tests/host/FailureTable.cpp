// FailureTable: matching injected failures against host calls.
#include "FailureTable.h"
#include "CallLog.h"

namespace testhost {

// Holds injected failures in the order they were added and hands out the first that fits a call,
// so an earlier permanent entry hides later ones for the same calls. HostState::Run asks Take
// before it runs a method's body.
void FailureTable::FailNext(const std::wstring& method, HRESULT code, int count)
{
    if (count > 0)
        m_entries.push_back(Entry{method, code, count, true, {}});
}

void FailureTable::FailNextFor(const std::wstring& method, const std::wstring& argument, HRESULT code)
{
    m_entries.push_back(Entry{method, code, 1, false, argument});
}

void FailureTable::FailAlways(const std::wstring& method, HRESULT code)
{
    m_entries.push_back(Entry{method, code, -1, true, {}});
}

bool FailureTable::Take(const std::wstring& qualified, const std::vector<std::wstring>& args, HRESULT& code)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!MethodMatches(qualified, it->method))
            continue;
        if (!it->anyArgument && (args.empty() || args[0] != it->argument))
            continue;
        code = it->code;
        // With a count of 2, the first match leaves 1 and the second erases the entry; an entry at
        // -1 is not counted down and stays until Clear.
        if (it->remaining > 0 && --it->remaining == 0)
            m_entries.erase(it);
        return true;
    }
    return false;
}

} // namespace testhost
