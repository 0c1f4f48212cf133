// TestStringTable: the host's string-table class (IQorStringTable) with texts that a test defines,
// registered in the test process so that the add-ins' in-process CoCreateInstance finds it.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>

namespace testhost {

struct StringTableText {
    std::wstring module;   // "QorInterface", "Database", ...
    std::wstring section;  // "ErrorCodes", "Error Messages", ...
    short id = 0;
    std::wstring text;
};

// What the string-table objects share: the texts, the product they open for, and the opened modules.
struct StringTableData {
    std::wstring product = L"DRAVEX CORRIN";
    std::vector<StringTableText> texts;
    std::vector<std::wstring> openedModules;  // every Open that succeeded, in order
};

// Registers the class factory of CLSID_QorStringTable in this apartment (CoRegisterClassObject) for
// as long as it lives. Open succeeds for the product and for a module that has texts; GetText gives
// S_FALSE and a null text for an id it does not hold.
class StringTableRegistration {
public:
    explicit StringTableRegistration(std::vector<StringTableText> texts);
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;
    ~StringTableRegistration();

    const StringTableData& Data() const { return *m_data; }

private:
    std::shared_ptr<StringTableData> m_data;
    DWORD m_cookie = 0;
};

} // namespace testhost
