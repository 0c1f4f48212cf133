// DVManager: switching the CAD application's per-user start-up add-ins off for a run and back on after it.
#include "cad/DVManager.h"
#include "Registry.h"

namespace {

const wchar_t* const AddInLists[] = {L"Software\\Dravex\\AddInsStartup", L"Software\\Dravex\\Startup\\Applications"};

}  // namespace

// A restore has to come before the next switch-off: switching off clears the remembered values,
// and add-ins that are already off hold 0 or an empty text and would not be remembered again.
void DVManager::DisableCadAddIns(bool restore)
{
    if (!restore) {
        disabledAddIns.clear();
        for (const wchar_t* list : AddInLists)
            DisableAddInsUnder(list);
        return;
    }
    for (const auto& [path, oldValue] : disabledAddIns) {
        Registry key;
        // An add-in whose key can no longer be opened is skipped; the others are still restored.
        if (!key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_SET_VALUE, false))
            continue;
        if (_wcsicmp(oldValue.c_str(), L"1") == 0) {
            DWORD one = 1;
            RegSetValueExW(key.GetKey(), nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
        } else {
            // The size is in bytes and includes the closing null: a text of 5 characters is
            // written as 12 bytes.
            RegSetValueExW(key.GetKey(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(oldValue.c_str()),
                           static_cast<DWORD>((oldValue.size() + 1) * sizeof(wchar_t)));
        }
    }
}

// Each sub-key whose default value is the DWORD 1 gets 0, each whose default value is a non-empty text gets
// the empty text; the old values are remembered for the restore.
void DVManager::DisableAddInsUnder(const std::wstring& keyPath)
{
    Registry list;
    if (!list.Open(HKEY_CURRENT_USER, keyPath.c_str(), KEY_READ, false))
        return;
    wchar_t name[261];
    // Ends at the first error, which includes the normal end of the list. Only values change in
    // the loop, no sub-keys, so the index stays valid.
    for (DWORD index = 0;; ++index) {
        // Must be set anew each time, because the call replaces it with the length of the name it
        // returned.
        DWORD nameLength = 261;
        if (RegEnumKeyExW(list.GetKey(), index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        Registry addIn;
        if (!addIn.Open(list.GetKey(), name, KEY_READ | KEY_WRITE, false))
            continue;
        std::wstring path = keyPath + L"\\" + name;
        // One character larger than the size offered to the query and filled with zeros, so a text
        // stored without its null still ends, and the memcpy below reads defined bytes from a
        // shorter value.
        BYTE data[261 * sizeof(wchar_t)] = {};
        DWORD type = 0, size = 260 * sizeof(wchar_t);
        if (RegQueryValueExW(addIn.GetKey(), nullptr, nullptr, &type, data, &size) == ERROR_SUCCESS) {
            DWORD dword = 0;
            memcpy(&dword, data, sizeof dword);
            if (type == REG_DWORD && size == sizeof dword && dword == 1) {
                DWORD zero = 0;
                // The old value is remembered only after the write succeeded, so the restore
                // touches nothing that was not changed here.
                if (RegSetValueExW(addIn.GetKey(), nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), sizeof zero) ==
                    ERROR_SUCCESS)
                    disabledAddIns[path] = L"1";
            } else if ((type == REG_SZ || type == REG_EXPAND_SZ) && size >= sizeof(wchar_t) &&
                       reinterpret_cast<const wchar_t*>(data)[0] != 0) {
                std::wstring text(reinterpret_cast<const wchar_t*>(data));
                if (RegSetValueExW(addIn.GetKey(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t)) ==
                    ERROR_SUCCESS)
                    disabledAddIns[path] = text;
            }
        }
    }
}
