// VarHandler's expansion of markers and resolution of one marker by action variables, built-ins and card values.
#include "expand/VarHandler.h"
#include "model/Action.h"
#include "model/ActionData.h"

namespace {
const wchar_t kNotAvailable[] = L"N/A";

// The built-in marker names and the variable type whose value each one gives.
struct BuiltIn {
    const wchar_t* name;
    int type;
};
const BuiltIn kBuiltIns[] = {
    {L"NameOfLoggedInUser", Variable::LoggedInUser},
    {L"NameOfSelectedFile", Variable::SelectedFileName},
    {L"PathToSelectedFile", Variable::SelectedFilePath},
    {L"NameOfCurrentFolder", Variable::CurrentFolderName},
    {L"CurrentFolderPath", Variable::CurrentFolderPath},
    {L"RootFolderPath", Variable::VaultRootPath},
    {L"SelectedFileCurrentWorkflowState", Variable::WorkflowState},
    {L"NameOfUserCreatedFile", Variable::CreatorName},
    {L"CurrentVersionOfFile", Variable::CurrentVersion},
    {L"CurrentRevisionOfFile", Variable::CurrentRevision},
    {L"TimeFileCreated", Variable::CreationTime},
    {L"TimeFileModified", Variable::ModificationTime},
    {L"DirOfSelectedFile", Variable::SelectedFileDirectory},
    {L"CurrentConfig", Variable::CurrentConfiguration},
    {L"NameOfCurrentVault", Variable::VaultName},
};

// A value read from outside; the expander's own "N/A" counts as written.
ExpandedText OutsideValue(const std::wstring& value)
{
    return value == kNotAvailable ? ExpandedText(value) : ExpandedText::Outside(value);
}

std::wstring TextOf(const CString& text)
{
    return std::wstring(text.GetString(), text.GetLength());
}
}

VarHandler::VarHandler(ActionData& context) : m_context(context) {}

ExpandedText VarHandler::Expand(const CString& text, bool doubleAmpersands)
{
    m_resolutions = 0;
    return ExpandAt(TextOf(text), doubleAmpersands, 0);
}

ExpandedText VarHandler::Resolve(const CString& marker)
{
    return ResolveAt(TextOf(marker), 0);
}

ExpandedText VarHandler::ExpandAt(const std::wstring& text, bool doubleAmpersands, int depth)
{
    // The markers are searched in the text as written; the replacements go into the copy, so a
    // marker's closing percent sign never opens the next marker.
    ExpandedText expanded(text);
    for (size_t from = 0;;) {
        const size_t first = text.find(L'%', from);
        if (first == std::wstring::npos)
            break;
        const size_t second = text.find(L'%', first + 1);
        if (second == std::wstring::npos)
            break;
        if (second == first + 1) {
            expanded = expanded.ReplacedWritten(L"%%", ExpandedText(L"%"));
        } else {
            const std::wstring marker = text.substr(first, second - first + 1);
            if (expanded.FindWritten(marker) >= 0) {
                ExpandedText replaced = expanded.ReplacedWritten(marker, MarkerValue(marker, doubleAmpersands, depth));
                if (replaced.GetLength() > kMaxLength)
                    replaced = expanded.ReplacedWritten(marker, ExpandedText(kNotAvailable));
                expanded = std::move(replaced);
            }
        }
        from = second + 1;
    }
    return EvaluateFunction(expanded);
}

ExpandedText VarHandler::MarkerValue(const std::wstring& marker, bool doubleAmpersands, int depth)
{
    if (++m_resolutions > kMaxResolutions)
        return ExpandedText(kNotAvailable);
    ExpandedText value = ResolveAt(marker, depth);
    // Only written values (static variables) are expanded again. Their own markers' values are
    // not doubled there, so that every "&" is doubled exactly once below.
    if (!value.HasOutside())
        value = depth + 1 > kMaxDepth ? ExpandedText(kNotAvailable) : ExpandAt(value.Text(), false, depth + 1);
    return doubleAmpersands ? value.AmpersandsDoubled() : value;
}

ExpandedText VarHandler::ResolveAt(const std::wstring& marker, int depth)
{
    const size_t start = marker.find_first_not_of(L'%');
    const std::wstring name =
        start == std::wstring::npos ? std::wstring() : marker.substr(start, marker.find_last_not_of(L'%') - start + 1);
    if (m_context.action) {
        VariableList& variables = m_context.action->variables;
        for (POSITION position = variables.GetHeadPosition(); position;) {
            const Variable& variable = *variables.GetNext(position);
            if (TextOf(variable.GetName()) != name)
                continue;
            if (variable.GetType() != Variable::NoType)
                return TypeValue(variable, name, depth);
            break;
        }
    }
    for (const BuiltIn& builtIn : kBuiltIns)
        if (name == builtIn.name)
            return OutsideValue(BuiltInValue(builtIn.type));
    return OutsideValue(GetCardValue(name, std::wstring()));
}

ExpandedText VarHandler::TypeValue(const Variable& variable, const std::wstring& name, int depth)
{
    const int type = variable.GetType();
    const std::wstring value = TextOf(variable.GetValue());
    switch (type) {
    case Variable::StaticString:
        return ExpandedText(value);
    case Variable::RuntimeValue:
        return OutsideValue(value);
    case Variable::CardValue:
        return OutsideValue(GetCardValue(value, TextOf(variable.GetExtra())));
    case Variable::EnvironmentValue:
        return OutsideValue(EnvironmentValue(value, depth));
    case Variable::RegistryValue:
        return OutsideValue(ReadRegistryValue(value));
    default:
        break;
    }
    for (const BuiltIn& builtIn : kBuiltIns)
        if (builtIn.type == type)
            return OutsideValue(BuiltInValue(type));
    return OutsideValue(GetCardValue(name, std::wstring()));
}

void VarHandler::SetRuntimeValue(const CString& name, const CString& value)
{
    if (!m_context.action)
        return;
    VariableList& variables = m_context.action->variables;
    for (POSITION position = variables.GetHeadPosition(); position;) {
        Variable& variable = *variables.GetNext(position);
        if (variable.GetName() == name) {
            variable.SetValue(value);
            return;
        }
    }
}
