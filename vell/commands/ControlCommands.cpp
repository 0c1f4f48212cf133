// The control-flow commands: the jump's archived fields and the run of the loops, the conditional jump and cancel.
#include <cwchar>
#include <string>
#include "commands/ControlCommands.h"
#include "commands/CommandPaths.h"
#include "model/Action.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "QorPtr.h"
#include "expand/VarHandler.h"

// Runs the loops, the jump and cancel by steering data.cursor, the position of the command that
// runs next. A loop start either makes the next file or configuration current and lets the run go
// on into the block, or moves the cursor behind its matching end. A loop end puts the cursor back
// on its start, which then runs again and decides whether there is another pass. The progress of a
// loop lives in its start command between these runs, so Reset has to clear it before a new run.
void CmdJump::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    // Reading has to take the fields in the order in which they were written; the flag comes last
    // both ways.
    if (ar.IsStoring())
        ar << condition << label << left << right;
    else
        ar >> condition >> label >> left >> right;
    SerializeFlag(ar, ignoreCase);
}

namespace {

// A walk over the configuration names that the host never ends stops here.
constexpr int kMaxConfigurations = 65536;

std::wstring UpperCase(std::wstring text)
{
    if (!text.empty())
        CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

bool IsVaultFileOrFolder(IQorVault* vault, const std::wstring& path)
{
    // The path is tried as a file first, then as a folder. Only S_OK counts as found: S_FALSE is a
    // success code too, so SUCCEEDED would not do here.
    if (!vault)
        return false;
    ComPtr<IQorFile> file;
    ComPtr<IQorFolder> folder;
    if (vault->GetFileFromPath(_bstr_t(path.c_str()), &file, &folder) == S_OK)
        return true;
    ComPtr<IQorFolder> vaultFolder;
    return vault->GetFolderFromPath(_bstr_t(path.c_str()), &vaultFolder) == S_OK;
}

}  // namespace

bool CmdAllDocuments::Execute(ActionData& data)
{
    // Outside a pass position is -1, so the first run selects index 0. A null position in any of
    // the three lists ends the loop.
    ++position;
    data.MoveToFile(position);
    if (data.idsPosition && data.namesPosition && data.parentsPosition)
        return true;

    // The pass is over: back to the first file, and on after the matching end.
    data.MoveToFile(0);
    // With -1 the loop starts again at the first file if the run comes back to it, for example
    // inside another loop or after a jump.
    position = -1;
    CmdList& commands = m_owner->commands;
    // Counts nested starts still open. In "start, start, end, end" the outer search begins at the
    // second start: the count goes to 1, the first end takes it to 0, and the second end is the
    // match. GetNext has by then moved the cursor past it.
    int starts = 0;
    // The block check makes every start's end follow it; the bound only guards a list without one.
    for (int step = 0; step <= commands.GetCount(); ++step) {
        if (!data.cursor)
            data.cursor = commands.GetHeadPosition();
        const int type = commands.GetNext(data.cursor)->GetType();
        if (type == CmdAllDocumentsType) {
            ++starts;
        } else if (type == CmdEndAllDocumentsType) {
            if (starts == 0)
                return true;
            --starts;
        }
    }
    data.cursor = nullptr;
    return false;
}

bool CmdEndAllDocuments::Execute(ActionData& data)
{
    CmdList& commands = m_owner->commands;
    POSITION walk = data.cursor;
    // The cursor already stands on the command after this end, so one step back gives this end. A
    // null cursor means that this end is the last command.
    if (walk)
        commands.GetPrev(walk);
    else
        walk = commands.GetTailPosition();
    // The walk meets this end itself first, which raises the count from -1 to 0. A start found at
    // 0 is then the matching one.
    int ends = -1;
    for (int step = 0; step <= commands.GetCount(); ++step) {
        if (!walk)
            walk = commands.GetTailPosition();
        // GetPrev moves walk on, so the position is kept for the cursor before the call.
        const POSITION here = walk;
        const int type = commands.GetPrev(walk)->GetType();
        if (type == CmdEndAllDocumentsType) {
            ++ends;
        } else if (type == CmdAllDocumentsType) {
            if (ends == 0) {
                data.cursor = here;
                return true;
            }
            --ends;
        }
    }
    return false;
}

void CmdAllConfigs::Reset()
{
    configurations.RemoveAll();
    position = nullptr;
    savedConfiguration = CString();
}

bool CmdAllConfigs::Execute(ActionData& data)
{
    // An empty list marks the beginning of a pass: the run's configuration is saved and the names
    // of the current file are read. Later runs only step through the list.
    if (configurations.GetCount() == 0) {
        savedConfiguration = data.configuration;
        const long fileId = data.ids && data.idsPosition ? data.ids->GetAt(data.idsPosition) : 0;
        ComPtr<IQorFile> file = VarHandler(data).GetSelectedFile(fileId);
        ComPtr<IQorStringList> names;
        ComPtr<IQorPosition> walk;
        _variant_t version(0L);
        if (file && SUCCEEDED(file->GetConfigurations(version, &names)) && names &&
            SUCCEEDED(names->GetHeadPosition(&walk))) {
            for (int step = 0; step < kMaxConfigurations && !PositionAtEnd(walk.Get()); ++step) {
                _bstr_t name;
                if (SUCCEEDED(names->GetNext(walk.Get(), name.GetAddress())) && static_cast<const wchar_t*>(name))
                    configurations.AddTail(CString(static_cast<const wchar_t*>(name)));
            }
        }
        // Null when no name was read, which leads straight to leaving the block.
        position = configurations.GetHeadPosition();
    }
    if (position) {
        data.configuration = configurations.GetNext(position);
        return true;
    }

    // All configurations done, or none: restore the run's configuration and leave the block.
    configurations.RemoveAll();
    data.configuration = savedConfiguration;
    CmdList& commands = m_owner->commands;
    int starts = 0;
    // Unlike the document loop's search, this one does not wrap: it stops with false at the end of
    // the list.
    while (data.cursor) {
        const int type = commands.GetNext(data.cursor)->GetType();
        if (type == CmdAllConfigsType) {
            ++starts;
        } else if (type == CmdEndAllConfigsType) {
            if (starts < 1)
                return true;
            --starts;
        }
    }
    return false;
}

bool CmdEndAllConfigs::Execute(ActionData& data)
{
    CmdList& commands = m_owner->commands;
    POSITION walk = data.cursor;
    if (walk)
        commands.GetPrev(walk);
    else
        walk = commands.GetTailPosition();
    // walk stands on this end; the search starts with the command before it.
    if (walk)
        commands.GetPrev(walk);
    // Starts at 0, not at -1 as in the document loop, because this end has already been stepped
    // over.
    int ends = 0;
    while (walk) {
        const POSITION here = walk;
        const int type = commands.GetPrev(walk)->GetType();
        if (type == CmdEndAllConfigsType) {
            ++ends;
        } else if (type == CmdAllConfigsType) {
            if (ends <= 0) {
                data.cursor = here;
                return true;
            }
            --ends;
        }
    }
    return false;
}

bool CmdJump::Execute(ActionData& data)
{
    std::wstring leftText;
    std::wstring rightText;
    {
        VarHandler handler(data);
        leftText = handler.Expand(left, false).Text();
        rightText = handler.Expand(right, false).Text();
    }
    if (ignoreCase) {
        leftText = UpperCase(leftText);
        rightText = UpperCase(rightText);
    }

    bool jump = false;
    switch (condition) {
    case Always:
        jump = true;
        break;
    case Equal:
        jump = leftText == rightText;
        break;
    case NotEqual:
        jump = leftText != rightText;
        break;
    case Greater:
        // Compares numbers, not texts: "10" is greater than "9" here, though it sorts before it as
        // text. A text that does not begin with a number counts as 0.
        jump = std::wcstod(leftText.c_str(), nullptr) > std::wcstod(rightText.c_str(), nullptr);
        break;
    case GreaterOrEqual:
        jump = std::wcstod(leftText.c_str(), nullptr) >= std::wcstod(rightText.c_str(), nullptr);
        break;
    case ExistsAsFile:
        jump = AnyEntryMatches(leftText);
        break;
    case ExistsInVault:
        jump = IsVaultFileOrFolder(data.GetVault(), leftText);
        break;
    default:
        break;
    }
    // A condition that does not hold is no failure; the run goes on with the next command.
    if (!jump)
        return true;

    // The label's command, searched from the cursor on, wrapping once round the list.
    CmdList& commands = m_owner->commands;
    POSITION walk = data.cursor;
    for (int step = 0; step < commands.GetCount(); ++step) {
        if (!walk)
            walk = commands.GetHeadPosition();
        const Cmd& command = *commands.GetNext(walk);
        // The name must match exactly, since ignoreCase applies to the operands alone. If several
        // labels share the name, the first one after the cursor wins. GetNext has already moved
        // walk on, so the cursor lands behind the label.
        if (command.GetType() == CmdLabelType && command.GetContent() == label) {
            data.cursor = walk;
            return true;
        }
    }
    return false;
}

bool CmdCancel::Execute(ActionData&)
{
    m_owner->cancel = m_content == L"TRUE";
    return true;
}
