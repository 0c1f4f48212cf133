// HostedAddIn: creating an add-in, describing it and running its commands with the host's ownership
// rules for the command record and the items array.
#include "HostedAddIn.h"
#include <utility>
#include "ComOwners.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

std::wstring TakeText(BSTR& text)
{
    ScopedBstr taken;
    *taken.put() = std::exchange(text, nullptr);
    return taken.Text();
}

SAFEARRAY* MakeItems(const std::vector<CommandItem>& items)
{
    SAFEARRAY* array = NewRecordArray(__uuidof(CommandFileRecord), static_cast<ULONG>(items.size()));
    auto* records = static_cast<CommandFileRecord*>(array->pvData);
    try {
        for (size_t i = 0; i < items.size(); ++i) {
            const CommandItem& item = items[i];
            records[i].objectId = item.objectId;
            records[i].folderId = item.folderId;
            records[i].thirdId = item.thirdId;
            records[i].path = AllocText(item.path);
            records[i].secondText = AllocText(item.secondText);
            records[i].objectKind = item.objectKind;
            records[i].extraValue = item.extraValue;
        }
    } catch (...) {
        SafeArrayDestroy(array);
        throw;
    }
    return array;
}

// Reads and destroys the array the items slot holds after a call; false for an array the host cannot
// take over (still locked, or of another record), which is left alone when it is locked.
bool TakeItems(SAFEARRAY* array, std::vector<CommandItem>& items)
{
    items.clear();
    if (!array)
        return true;
    try {
        TakeRecordArray<CommandFileRecord>(array, L"CommandFileRecord", [&](const CommandFileRecord& record) {
            items.push_back(CommandItem{record.objectId, record.folderId, record.thirdId, TextOf(record.path),
                                        TextOf(record.secondText), record.objectKind, record.extraValue});
        });
    } catch (const HostFault&) {
        return false;
    }
    return true;
}

} // namespace

HRESULT HostedAddIn::Create(TestHost& host, const wchar_t* progId, std::unique_ptr<HostedAddIn>& out)
{
    out.reset();
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr))
        return hr;
    Microsoft::WRL::ComPtr<IQorAddIn5> addIn;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IQorAddIn5,
                          reinterpret_cast<void**>(addIn.GetAddressOf()));
    if (FAILED(hr))
        return hr;
    out = std::make_unique<HostedAddIn>(host, std::move(addIn));
    return S_OK;
}

AddInDescription HostedAddIn::Describe()
{
    QorAddInInfo info = {};
    Microsoft::WRL::ComPtr<IQorVault> vault = m_host.Vault();
    Microsoft::WRL::ComPtr<IQorCommandRegistrar> registrar = m_host.Registrar();
    AddInDescription description;
    description.result = m_addIn->DescribeAddIn(&info, vault.Get(), registrar.Get());
    description.name = TakeText(info.name);
    description.company = TakeText(info.company);
    description.description = TakeText(info.description);
    description.version = info.version;
    description.hostMajor = info.hostMajor;
    description.hostMinor = info.hostMinor;
    return description;
}

CommandOutcome HostedAddIn::Run(const HostCommand& command)
{
    Microsoft::WRL::ComPtr<IQorVault> vault = m_host.Vault();
    ScopedBstr text;
    if (command.hasText)
        *text.put() = AllocText(command.text);
    QorCmd record = {};
    record.type = command.type;
    record.window = command.window;
    record.folderId = command.folderId;
    record.menuId = command.menuId;
    record.vault = command.noVault ? nullptr : vault.Get();
    record.text = text.get();
    record.taskObject = command.taskObject.Get();
    record.cancel = command.cancel;
    SAFEARRAY* items = MakeItems(command.items);

    SAFEARRAY* original = items;
    CommandOutcome outcome;
    outcome.result = m_addIn->HandleCommand(command.noCommandRecord ? nullptr : &record,
                                            command.noItemsPointer ? nullptr : &items);

    outcome.window = record.window;
    outcome.refreshFlags = record.refreshFlags;
    outcome.cancel = record.cancel;
    outcome.hasText = record.text != nullptr;
    outcome.text = TextOf(record.text);
    ScopedBstr written;
    if (record.text != text.get())
        *written.put() = record.text;
    // The add-in added a reference to a task object it wrote; the host keeps it in the outcome.
    outcome.taskObjectReplaced = record.taskObject != command.taskObject.Get();
    if (outcome.taskObjectReplaced)
        *outcome.taskObject.ReleaseAndGetAddressOf() = record.taskObject;
    else
        outcome.taskObject = command.taskObject;
    // A replaced array is the add-in's to have destroyed; whatever the slot holds now is the host's.
    outcome.itemsReplaced = items != original;
    outcome.itemsFault = !TakeItems(items, outcome.items);
    return outcome;
}

} // namespace testhost
