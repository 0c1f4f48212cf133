// CQorCardVariables: the card values of a file of the test vault, answering IQorCardVariables,
// IQorCardVariablesExtended and IQorVersionValues.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "ComOwners.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorCardVariables final : public DispatchStub<IQorCardVariablesExtended>, public DispatchStub<IQorVersionValues> {
public:
    CQorCardVariables(std::shared_ptr<HostState> host, long fileId) : m_host(std::move(host)), m_fileId(fileId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorCardVariables
    STDMETHODIMP GetValue(BSTR name, BSTR configuration, VARIANT* value) override;
    // IQorCardVariablesExtended
    STDMETHODIMP GetValueInFolder(BSTR name, BSTR configuration, long folderId, VARIANT* value) override;
    // IQorVersionValues
    STDMETHODIMP GetVersionValues(VARIANT versionNumber, long folderId, SAFEARRAY** values,
                                  VersionInfoRecord* info) override;

private:
    ~CQorCardVariables() = default;
    // The stored value, or VT_EMPTY when the card holds none: a card value may be empty.
    void ReadValue(const wchar_t* name, const wchar_t* configuration, VARIANT* value);

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_fileId;
};

HRESULT CQorCardVariables::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorCardVariables) ||
        IsEqualIID(riid, IID_IQorCardVariablesExtended))
        *out = static_cast<IQorCardVariablesExtended*>(this);
    else if (IsEqualIID(riid, IID_IQorVersionValues))
        *out = static_cast<IQorVersionValues*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorCardVariables::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

void CQorCardVariables::ReadValue(const wchar_t* name, const wchar_t* configuration, VARIANT* value)
{
    RequireOut(value);
    if (TextOf(name).empty())
        Fail(E_INVALIDARG, L"A card value needs a variable name.");
    const HostVariant* stored = m_host->model.CardValue(m_fileId, TextOf(name), TextOf(configuration));
    if (stored)
        stored->CopyTo(value);
}

HRESULT CQorCardVariables::GetValue(BSTR name, BSTR configuration, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorCardVariables::GetValue", Args(name, configuration), [&] {
        ReadValue(name, configuration, value);
        return S_OK;
    });
}

HRESULT CQorCardVariables::GetValueInFolder(BSTR name, BSTR configuration, long folderId, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorCardVariablesExtended::GetValueInFolder", Args(name, configuration, folderId), [&] {
        if (m_host->model.File(m_fileId).folderId != folderId)
            Fail(E_INVALIDARG, L"The file is not in folder " + ArgNumber(folderId) + L".");
        ReadValue(name, configuration, value);
        return S_OK;
    });
}

// The file's card values as of a version (the test vault keeps one set of values for all versions),
// one element per value whose variable the vault defines, and the version's number, revision and
// workflow state name. The caller destroys the array and frees the record's texts.
HRESULT CQorCardVariables::GetVersionValues(VARIANT versionNumber, long folderId, SAFEARRAY** values,
                                            VersionInfoRecord* info)
{
    ResetOut(values);
    if (info)
        *info = VersionInfoRecord{};
    return m_host->Run(L"IQorVersionValues::GetVersionValues", Args(versionNumber, folderId), [&] {
        RequireOut(values);
        RequireOut(info);
        VaultModel& model = m_host->model;
        FileRecord& file = model.File(m_fileId);
        if (file.folderId != folderId)
            Fail(E_INVALIDARG, L"The file is not in folder " + ArgNumber(folderId) + L".");
        long version = VersionArgument(versionNumber);
        if (version <= 0)
            version = static_cast<long>(file.versions.size());
        if (version > static_cast<long>(file.versions.size()))
            Fail(E_INVALIDARG, L"The file " + file.name + L" has no version " + ArgNumber(version) + L".");
        std::vector<const CardValueRecord*> known;
        for (const CardValueRecord& value : file.cardValues)
            if (model.FindVariableByName(value.variable))
                known.push_back(&value);
        SAFEARRAY* array = NewRecordArray(__uuidof(VersionValueRecord), static_cast<ULONG>(known.size()));
        auto* records = static_cast<VersionValueRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < known.size(); ++i) {
                records[i].variableId = model.FindVariableByName(known[i]->variable)->id;
                records[i].configuration = AllocText(known[i]->configuration);
                known[i]->value.CopyTo(&records[i].value);
            }
            const StateRecord* state = model.FindState(file.stateId);
            ScopedBstr revision;
            *revision.put() = AllocText(file.versions[version - 1].revision);
            info->workflowState = AllocText(state ? state->name : std::wstring());
            info->revision = revision.release();
            info->version = version;
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        *values = array;
        return S_OK;
    });
}

} // namespace

IQorCardVariablesExtended* NewCardVariables(std::shared_ptr<HostState> host, long fileId)
{
    return new CQorCardVariables(std::move(host), fileId);
}

} // namespace testhost
