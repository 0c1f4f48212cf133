// HostedAddIn: an add-in as the test host loads and calls it: created in process, described with the
// host's vault and registrar, and given commands with the host's rules for the command record and the
// array of affected items.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <memory>
#include <string>
#include <vector>
#include "QorHost.h"
#include "TestHost.h"

namespace testhost {

// One affected item of a command (the fields of CommandFileRecord that the add-ins read or write).
struct CommandItem {
    long objectId = 0;
    long folderId = 0;
    long thirdId = 0;
    std::wstring path;
    std::wstring secondText;
    long objectKind = QorObject_File;
    long extraValue = 0;
};

// A command as the host sends it.
struct HostCommand {
    long type = 0;
    long window = 0;
    long folderId = 0;
    long menuId = 0;
    bool hasText = false;  // false: the text field is null
    std::wstring text;
    Microsoft::WRL::ComPtr<IDispatch> taskObject;
    std::vector<CommandItem> items;  // handed in as a record array (an empty one for no items)
    short cancel = 0;                // the cancel field as the record comes in
    bool noVault = false;            // the vault field is null
    bool noItemsPointer = false;     // HandleCommand gets a null items pointer
    bool noCommandRecord = false;    // HandleCommand gets a null command record
};

// What the command record and the items hold after the call.
struct CommandOutcome {
    HRESULT result = E_FAIL;
    long window = 0;
    bool hasText = false;
    std::wstring text;
    long refreshFlags = 0;
    short cancel = 0;
    Microsoft::WRL::ComPtr<IDispatch> taskObject;
    bool taskObjectReplaced = false;
    std::vector<CommandItem> items;
    bool itemsReplaced = false;
    // A fault of the add-in's array: the array it left in the slot is still locked (it stays undestroyed,
    // the host cannot take it over), or is not an array of CommandFileRecord.
    bool itemsFault = false;
};

struct AddInDescription {
    HRESULT result = E_FAIL;
    std::wstring name;
    std::wstring company;
    std::wstring description;
    long version = 0;
    long hostMajor = 0;
    long hostMinor = 0;
};

class HostedAddIn {
public:
    HostedAddIn(TestHost& host, Microsoft::WRL::ComPtr<IQorAddIn5> addIn) : m_host(host), m_addIn(std::move(addIn)) {}

    // Creates the add-in's class by ProgID, in process, and asks it for IQorAddIn5.
    static HRESULT Create(TestHost& host, const wchar_t* progId, std::unique_ptr<HostedAddIn>& out);

    IQorAddIn5* AddIn() const { return m_addIn.Get(); }

    // DescribeAddIn with a zero-filled record, the host's vault (as its IQorVault pointer) and a
    // registrar of the host; the registrations go to the host's Registrations().
    AddInDescription Describe();

    // HandleCommand with a command record built by the host: the cancel given (0), the host's vault, the text and
    // task object given, the items as a new array. Afterwards the host frees what the record and the
    // items slot hold, as it takes them over.
    CommandOutcome Run(const HostCommand& command);

private:
    TestHost& m_host;
    Microsoft::WRL::ComPtr<IQorAddIn5> m_addIn;
};

} // namespace testhost
