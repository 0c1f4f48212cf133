// FailureTable: failures that tests inject into host methods, once, a number of times or always.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testhost {

class FailureTable {
public:
    // The next `count` calls of the method (bare or qualified name) fail with `code`.
    void FailNext(const std::wstring& method, HRESULT code, int count = 1);
    // Every call of the method fails with `code` until Clear.
    void FailAlways(const std::wstring& method, HRESULT code);
    // The next call of the method whose first key argument is `argument` (a value's name, say) fails.
    void FailNextFor(const std::wstring& method, const std::wstring& argument, HRESULT code);
    void Clear() { m_entries.clear(); }

    // True, with the code, when this call of the qualified method is to fail; uses up one failure.
    bool Take(const std::wstring& qualified, const std::vector<std::wstring>& args, HRESULT& code);

private:
    struct Entry {
        std::wstring method;
        HRESULT code;
        int remaining;  // -1: always
        bool anyArgument;
        std::wstring argument;  // the first argument the call must have, unless anyArgument
    };
    std::vector<Entry> m_entries;
};

} // namespace testhost
