// TaskFileList: the data card values of the outputs ("FileCardData") and their references to the sources.
#include "run/TaskFileList.h"
#include <comdef.h>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "run/TaskPaths.h"
#include "run/VaultUtilities.h"

using Microsoft::WRL::ComPtr;

namespace {

struct CardRule {
    long destinationId = 0;
    long sourceId = 0;
    int kind = 0;
    std::wstring text;
};

// The vault's variable ids by name, from its variable manager.
long VariableId(IQorVariableMgr* manager, const std::wstring& name)
{
    ComPtr<IQorPosition> position;
    if (!manager || FAILED(manager->GetFirstVariablePosition(&position)))
        return 0;
    for (;;) {
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        if (!position || FAILED(position->IsNull(&atEnd)) || atEnd != VARIANT_FALSE)
            return 0;
        ComPtr<IQorVariable> variable;
        if (FAILED(manager->GetNextVariable(position.Get(), &variable)) || !variable)
            return 0;
        ScopedBstr variableName;
        long id = 0;
        if (SUCCEEDED(variable->GetName(variableName.put())) && variableName.Text() == name &&
            SUCCEEDED(variable->GetId(&id)))
            return id;
    }
}

// "FileCardData": one rule per line, "destination;kind;value".
std::vector<CardRule> ReadCardRules(IQorVault* vault, const std::wstring& data)
{
    std::vector<CardRule> rules;
    ComPtr<IQorVariableMgr> manager;
    if (vault)
        vault->QueryInterface(IID_IQorVariableMgr, reinterpret_cast<void**>(manager.GetAddressOf()));
    size_t start = 0;
    while (start <= data.size()) {
        size_t end = data.find(L'\n', start);
        if (end == std::wstring::npos)
            end = data.size();
        std::wstring line = data.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        const size_t first = line.find(L';');
        const size_t second = first == std::wstring::npos ? std::wstring::npos : line.find(L';', first + 1);
        if (line.empty() || second == std::wstring::npos)
            continue;
        CardRule rule;
        rule.destinationId = VariableId(manager.Get(), line.substr(0, first));
        rule.kind = _wtoi(line.substr(first + 1, second - first - 1).c_str());
        rule.text = line.substr(second + 1);
        if (rule.kind == 100) {
            rule.sourceId = VariableId(manager.Get(), rule.text);
            if (rule.sourceId == 0)
                continue;
        }
        rules.push_back(rule);
    }
    return rules;
}

// The card value of a source variable in one configuration; false when the source has none.
bool FindVersionValue(TypedSafeArray<VersionValueRecord>& values, long variableId, const std::wstring& configuration,
                      VARIANT& out)
{
    for (ULONG i = 0; i < values.Count(); ++i) {
        const VersionValueRecord& v = values[i];
        const std::wstring valueConfiguration = v.configuration ? v.configuration : L"";
        if (v.variableId == variableId && EqualsNoCase(valueConfiguration, configuration))
            return SUCCEEDED(VariantCopy(&out, const_cast<VARIANT*>(&v.value)));
    }
    return false;
}
}  // namespace

HRESULT TaskFileList::UpdateOutputCards(IQorTaskInstance* instance)
{
    try {
        const std::vector<CardRule> rules = ReadCardRules(vault.Get(), ReadInstanceText(instance, L"FileCardData"));
        if (rules.empty())
            return S_OK;
        HRESULT hr = S_OK;
        ComPtr<IQorBatchCardUpdate> update =
            CreateUtilityAs<IQorBatchCardUpdate>(vault.Get(), QorUtil_BatchCardUpdate, hr);
        if (FAILED(hr))
            return hr;
        for (const TaskFileRecord& record : records) {
            if (!record.toCheckIn || record.isLogFile || !record.source)
                continue;
            TaskFileRecord& source = *record.source;
            ComPtr<IQorFile> file = RequireFileFromPath(vault.Get(), source.path);
            ComPtr<IQorCardVariables> cards;
            ThrowIfFailed(file->GetCardVariables(nullptr, &cards));
            ComPtr<IQorVersionValues> versionValues;
            if (!cards)
                ThrowComError(E_POINTER, L"The file has no card values.");
            ThrowIfFailed(cards.As(&versionValues));
            VARIANT number;
            VariantInit(&number);
            number.vt = VT_I4;
            number.lVal = source.version;
            TypedSafeArray<VersionValueRecord> values = NoArray<VersionValueRecord>();
            VersionInfoRecord info{};
            hr = versionValues->GetVersionValues(number, source.folderId, values.GetOutParam(), &info);
            ScopedBstr infoRevision, infoState;
            *infoRevision.put() = info.revision;
            *infoState.put() = info.workflowState;
            ThrowIfFailed(hr, L"Could not read the version values.");
            source.latestVersion = info.version;
            source.revision = infoRevision.Text();
            source.workflowState = infoState.Text();

            for (const CardRule& rule : rules) {
                ScopedVariant value;
                VARIANT& v = value.get();
                switch (rule.kind) {
                case 1: v = MakeBstrVariant(source.path); break;
                case 2: v = MakeBstrVariant(FolderOfPath(source.path)); break;
                case 3: v = MakeBstrVariant(record.label); break;
                case 4: v = MakeBstrVariant(source.revision); break;
                case 5:
                    v.vt = VT_I4;
                    v.lVal = (source.version == 0 || source.version == -1) ? source.latestVersion : source.version;
                    break;
                case 6: v = MakeBstrVariant(source.workflowState); break;
                case 7: {
                    SYSTEMTIME now{};
                    GetLocalTime(&now);
                    v.vt = VT_DATE;
                    SystemTimeToVariantTime(&now, &v.date);
                    break;
                }
                case 8: v = MakeBstrVariant(rule.text); break;
                case 100: {
                    const std::wstring configuration = source.isNative ? record.label : std::wstring();
                    const bool found = FindVersionValue(values, rule.sourceId, configuration, v);
                    if (source.isNative && (!found || IsEmptyValue(v))) {
                        VariantClear(&v);
                        FindVersionValue(values, rule.sourceId, L"@", v);
                    }
                    break;
                }
                default: break;
                }
                if (v.vt == VT_EMPTY)
                    continue;
                hr = update->SetFileValue(record.fileId, rule.destinationId, v, nullptr, 1);
                if (FAILED(hr))
                    return hr;
            }
        }
        TypedSafeArray<CardUpdateErrorRecord> errors = NoArray<CardUpdateErrorRecord>();
        return update->Commit(errors.GetOutParam(), nullptr);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT TaskFileList::AddReferencesToSources(IQorTaskInstance* instance)
{
    try {
        if (!ReadInstanceBool(instance, L"RefToSource", false))
            return S_OK;
        HRESULT hr = S_OK;
        ComPtr<IQorBatchReferences> references =
            CreateUtilityAs<IQorBatchReferences>(vault.Get(), QorUtil_BatchReferences, hr);
        if (FAILED(hr))
            return hr;
        for (const TaskFileRecord& record : records) {
            if (!record.toCheckIn || record.isLogFile || !record.source)
                continue;
            TypedSafeArray<QorIdPairRecord> source = IdPairArray({{record.source->fileId, record.source->folderId}});
            hr = references->AddReferences(record.fileId, source.Array());
            if (FAILED(hr))
                return hr;
        }
        VARIANT_BOOL needsCommit = VARIANT_FALSE;
        hr = references->Prepare(0, &needsCommit);
        if (SUCCEEDED(hr) && needsCommit)
            hr = references->Commit();
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
