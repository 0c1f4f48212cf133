// TaskScriptContext: the per-run and per-file expansion of the macro template.
#include "macro/TaskScriptContext.h"
#include <cstdlib>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "macro/ScriptText.h"
#include "Str.h"
#include "run/TaskPaths.h"
#include "macro/VaultDate.h"

using Microsoft::WRL::ComPtr;

namespace {

// Turns a macro template into the script for one file, in two stages. Init fills in the task's own
// values once per run and gathers the vault data; SetFile then records the current file, and
// BuildFileScript replaces the file placeholders in a copy of the template. The calls must come in
// that order, because SetFile uses the vault and the needsRevision flag from Init, and
// BuildFileScript uses the fields that both have set.
void ReplaceAll(std::wstring& text, const std::wstring& find, const std::wstring& with)
{
    // The search resumes behind the inserted text. Doubling a quote would otherwise find its own
    // result again and never end.
    for (size_t at = text.find(find); at != std::wstring::npos; at = text.find(find, at + with.size()))
        text.replace(at, find.size(), with);
}

}  // namespace

TaskScriptContext::TaskScriptContext()
{
    // The variant must be valid before the first VariantClear. Until BuildFileScript stores a
    // boolean, it would be written as "0".
    VariantInit(&supported2017);
    supported2017.vt = VT_I4;
    supported2017.lVal = 0;
}

TaskScriptContext::~TaskScriptContext() { VariantClear(&supported2017); }

void TaskScriptContext::Init(IQorVault* newVault, IQorTaskInstance* newInstance, const std::wstring& templateText)
{
    scriptTemplate = templateText;
    instance = newInstance;
    vault = newVault;
    if (!instance || !vault)
        ThrowComError(E_POINTER, L"The run has no task instance or vault.");
    // Braces name task variables, read with GetVariable; the square brackets of the next pass name
    // instance values, read with GetValue and prepared for a VBA literal.
    ExpandTaskValues(scriptTemplate, L'{', L'}', instance.Get(), false);
    ExpandTaskValues(scriptTemplate, L'[', L']', instance.Get(), true);

    ScopedBstr root, name, id;
    ThrowIfFailed(vault->GetRootFolderPath(root.put()), L"Could not read the vault root.");
    ThrowIfFailed(vault->GetName(name.put()), L"Could not read the vault name.");
    ThrowIfFailed(instance->GetInstanceId(id.put()), L"Could not read the task instance id.");
    const std::wstring outputPath = ReadInstanceText(instance.Get(), L"OutputPath");
    const std::wstring outputPath2 = ReadInstanceText(instance.Get(), L"OutputPath2");
    // The version values cost several vault calls per file, so SetFile reads them only if one of
    // the two output paths uses a revision or workflow state.
    needsRevision = false;
    for (const std::wstring* path : {&outputPath, &outputPath2}) {
        if (path->find(L"<Revision>") != std::wstring::npos || path->find(L"<WorkflowState>") != std::wstring::npos)
            needsRevision = true;
    }
    vaultRoot = root.Text();
    // Placeholders are followed by their own separator in a path, so "C:\Vault\" is kept as
    // "C:\Vault".
    while (!vaultRoot.empty() && vaultRoot.back() == L'\\')
        vaultRoot.pop_back();
    instanceId = id.Text();
    // Taken once, so every file of the run gets the same date even if the run passes midnight.
    today = TodayInVaultStyle(name.Text());
}

void TaskScriptContext::ExpandTaskValues(std::wstring& text, wchar_t opening, wchar_t closing,
                                         IQorTaskInstance* instance, bool literal)
{
    size_t start = text.find(opening);
    while (start != std::wstring::npos) {
        // An opening character without a closing one ends the pass and leaves the rest of the text
        // as it is.
        const size_t end = text.find(closing, start);
        if (end == std::wstring::npos)
            break;
        const std::wstring token = text.substr(start, end - start + 1);
        // Repeated delimiters are stripped too: "{{a}" gives "a". For "{}" first is 1 and last is
        // 0, so the name is empty.
        const size_t first = token.find_first_not_of(opening);
        const size_t last = token.find_last_not_of(closing);
        const std::wstring name =
            first == std::wstring::npos || last == std::wstring::npos || last < first
                ? std::wstring()
                : token.substr(first, last - first + 1);

        ScopedVariant value;
        HRESULT hr;
        if (literal) {
            ScopedBstr key(name);
            hr = instance->GetValue(key.get(), value.put());
        } else {
            VARIANT key;
            VariantInit(&key);
            if (!name.empty() && name[0] == L'#') {
                key.vt = VT_I4;
                // "#" and its repeats lead the number; a lone "#" is variable 0.
                const size_t digits = name.find_first_not_of(L'#');
                // "{#5}" has the name "#5", its digits start at 1, and the key becomes the number
                // 5 instead of a text.
                key.lVal = digits == std::wstring::npos ? 0 : _wtoi(name.c_str() + digits);
            } else {
                key.vt = VT_BSTR;
                key.bstrVal = SysAllocStringLen(name.c_str(), static_cast<UINT>(name.size()));
            }
            hr = instance->GetVariable(key, value.put());
            // Frees the BSTR of a text key; a numeric key owns nothing.
            VariantClear(&key);
        }
        // S_FALSE is accepted and gives an empty text. Any other success code is turned into
        // E_UNEXPECTED, since ThrowComError needs a failure here.
        if (hr != S_OK && hr != S_FALSE)
            ThrowComError(FAILED(hr) ? hr : E_UNEXPECTED, L"Could not read a task value for the macro.");

        std::wstring inserted = hr == S_OK ? VariantToText(value.get()) : std::wstring();
        // A quote of the value's own text is doubled, so that a value inside a literal of the
        // macro can never end that literal and run as code.
        if (literal)
            ReplaceAll(inserted, L"\"", L"\"\"");
        // A line break leaves the literal, adds vbLf and reopens it: the macro sees a line feed.
        if (hr == S_OK && value.get().vt == VT_BSTR)
            ReplaceAll(inserted, L"\r\n", L"\"+vbLf+\"");
        // This must follow the doubling of quotes, because the quotes it writes around ChrW terms
        // have to stay single.
        if (literal)
            inserted = VbaStringLiteral(inserted);

        // Equal tokens are all replaced at once, so one read serves them all.
        ReplaceAll(text, token, inserted);
        start = text.find(opening, start + inserted.size());
    }
}

void TaskScriptContext::SetFile(const TaskFileRecord& record, const std::wstring& configuration, int /*fileId*/,
                                int newFolderId, int newVersion)
{
    filePath = record.path;
    folder = FolderOfPath(record.path);
    cfgOrSheet = configuration;
    folderId = newFolderId;
    version = newVersion;
    Str number;
    number.Format(L"%d", version);
    versionText = number.Text();
    // When no output path needs them, revision and workflowState are left untouched.
    if (!needsRevision)
        return;
    ComPtr<IQorFile> file = RequireFileFromPath(vault.Get(), filePath);
    ComPtr<IQorCardVariables> cards;
    ThrowIfFailed(file->GetCardVariables(nullptr, &cards), L"Could not read the card values.");
    ComPtr<IQorVersionValues> versionValues;
    // A call can succeed and still hand back no object, which has to be caught before cards is
    // used.
    if (!cards)
        ThrowComError(E_POINTER, L"The file has no card values.");
    ThrowIfFailed(cards.As(&versionValues), L"Could not read the version values.");
    VARIANT number4;
    VariantInit(&number4);
    number4.vt = VT_I4;
    number4.lVal = version;
    SAFEARRAY* values = nullptr;
    VersionInfoRecord info{};
    const HRESULT hr = versionValues->GetVersionValues(number4, folderId, &values, &info);
    // The array is not used, but the caller owns it and must destroy it even if the call failed.
    if (values)
        SafeArrayDestroy(values);
    // The strings are copied and freed before the result is checked, so a failure doesn't leak
    // them. Null pointers, as set by the zeroed record, count as empty texts.
    const std::wstring newRevision = info.revision ? std::wstring(info.revision) : std::wstring();
    const std::wstring newState = info.workflowState ? std::wstring(info.workflowState) : std::wstring();
    SysFreeString(info.revision);
    SysFreeString(info.workflowState);
    ThrowIfFailed(hr, L"Could not read the version values.");
    // Assigned only after success, so a failed read doesn't replace the earlier values.
    revision = newRevision;
    workflowState = newState;
}

std::wstring TaskScriptContext::BuildFileScript(const std::wstring& cadVersion)
{
    std::wstring year = cadVersion;
    // "dv2018" becomes "2018", which is above 2016 and gives True; "dv2016" gives False. Text
    // without a leading number counts as 0 and also gives False.
    ReplaceAll(year, L"dv", L"");
    VariantClear(&supported2017);
    supported2017.vt = VT_BOOL;
    supported2017.boolVal = _wtoi(year.c_str()) > 2016 ? VARIANT_TRUE : VARIANT_FALSE;

    // Work on a copy, since scriptTemplate must keep its placeholders for the next file.
    std::wstring script = scriptTemplate;
    ReplacePlaceholders(script);
    return L"' Please look at at ui_MacroFileAuthorized if you modify this macro.\n"
           L"' Start Task Customization\n" +
           script + L"\n' End Task Customization";
}

void TaskScriptContext::ReplacePlaceholders(std::wstring& text) const
{
    // Paths and names go through VbaStringLiteral because they can hold characters of 256 and
    // above; the instance id, version, date and flag are inserted unchanged.
    ReplaceAll(text, L"<Filepath>", VbaStringLiteral(filePath));
    ReplaceAll(text, L"<Path>", VbaStringLiteral(folder));
    ReplaceAll(text, L"<VaultPath>", VbaStringLiteral(vaultRoot));
    ReplaceAll(text, L"<TaskInstanceGuid>", instanceId);
    ReplaceAll(text, L"<SelCfgOrSheet>", VbaStringLiteral(cfgOrSheet));
    ReplaceAll(text, L"<Revision>", VbaStringLiteral(revision));
    ReplaceAll(text, L"<Version>", versionText);
    ReplaceAll(text, L"<WorkflowState>", VbaStringLiteral(workflowState));
    ReplaceAll(text, L"<Today>", today);
    ReplaceAll(text, L"<Supported_2017DV>", VariantToText(supported2017));
}
