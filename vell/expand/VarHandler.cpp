// VarHandler's expansion of markers and resolution of one marker by action variables, built-ins and card values.
#include "expand/VarHandler.h"
#include <algorithm>
#include <climits>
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
    return ExpandAt(TextOf(text), doubleAmpersands, 0, INT_MAX);
}

ExpandedText VarHandler::Resolve(const CString& marker)
{
    return ResolveAt(TextOf(marker), 0);
}

ExpandedText VarHandler::ExpandAt(const std::wstring& text, bool doubleAmpersands, int depth, int room)
{
    if (depth > kMaxDepth)
        return ExpandedText(kNotAvailable);
    // Marker values never make the text pass the length bound, however much the text itself holds.
    const int bound = std::min(room, kMaxLength);
    // One pass over the text as written, each marker replaced where it stands, so that a marker's
    // closing percent sign never opens the next marker and the work grows with the text alone.
    ExpandedText expanded;
    size_t done = 0;
    for (;;) {
        const size_t first = text.find(L'%', done);
        const size_t second = first == std::wstring::npos ? first : text.find(L'%', first + 1);
        const size_t written = (second == std::wstring::npos ? text.size() : first) - done;
        if (written > static_cast<size_t>(room - expanded.GetLength()))
            return ExpandedText(kNotAvailable);
        expanded.Append(ExpandedText(text.substr(done, written)));
        if (second == std::wstring::npos)
            break;
        if (second == first + 1) {
            expanded.Append(ExpandedText(L"%"));
        } else {
            const int left = std::max(bound - expanded.GetLength(), 0);
            ExpandedText value = MarkerValue(text.substr(first, second - first + 1), doubleAmpersands, depth, left);
            expanded.Append(value.GetLength() > left ? ExpandedText(kNotAvailable) : value);
        }
        if (expanded.GetLength() > room)
            return ExpandedText(kNotAvailable);
        done = second + 1;
    }
    return EvaluateFunction(expanded);
}

ExpandedText VarHandler::MarkerValue(const std::wstring& marker, bool doubleAmpersands, int depth, int room)
{
    if (++m_resolutions > kMaxResolutions)
        return ExpandedText(kNotAvailable);
    ExpandedText value = ResolveAt(marker, depth);
    // Only written values (static variables) are expanded again, within the room the outer text
    // leaves. Their own markers' values are not doubled there, so that every "&" is doubled
    // exactly once below.
    if (!value.HasOutside())
        value = ExpandAt(value.Text(), false, depth + 1, room);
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
