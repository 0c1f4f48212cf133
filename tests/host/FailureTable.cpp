// FailureTable: matching injected failures against host calls.
#include "FailureTable.h"
#include "CallLog.h"

namespace testhost {

void FailureTable::FailNext(const std::wstring& method, HRESULT code, int count)
{
    if (count > 0)
        m_entries.push_back(Entry{method, code, count});
}

void FailureTable::FailAlways(const std::wstring& method, HRESULT code)
{
    m_entries.push_back(Entry{method, code, -1});
}

bool FailureTable::Take(const std::wstring& qualified, HRESULT& code)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!MethodMatches(qualified, it->method))
            continue;
        code = it->code;
        if (it->remaining > 0 && --it->remaining == 0)
            m_entries.erase(it);
        return true;
    }
    return false;
}

} // namespace testhost
