// The action record with its version gates, the block check and the run over the command cursor.
#include "model/Action.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "Placeholders.h"
#include "VellMessageBox.h"
#include "VellText.h"

void Action::Serialize(CArchive& ar, int version)
{
    if (ar.IsStoring()) {
        ar << m_activation << m_menuText << m_name << m_description << m_menuId;
        ar << statePattern << checkOutPattern << addPattern << stateId << checkOutKind;
        SerializeFlag(ar, stateAfter);
        SerializeFlag(ar, checkOutAfter);
        SerializeFlag(ar, addAfter);
        ar << commands.GetCount();
        for (POSITION position = commands.GetHeadPosition(); position;)
            commands.GetNext(position)->Serialize(ar);
        ar << variables.GetCount();
        for (POSITION position = variables.GetHeadPosition(); position;)
            variables.GetNext(position)->Serialize(ar);
        return;
    }

    ar >> m_activation >> m_menuText >> m_name >> m_description >> m_menuId;
    ar >> statePattern >> checkOutPattern;
    if (version > 2)
        ar >> addPattern;
    ar >> stateId >> checkOutKind;
    stateAfter = checkOutAfter = addAfter = true;
    if (version >= 2) {
        SerializeFlag(ar, stateAfter);
        SerializeFlag(ar, checkOutAfter);
    }
    if (version >= 3)
        SerializeFlag(ar, addAfter);

    for (int count = ReadArchiveCount(ar); count > 0; --count) {
        int type;
        ar >> type;
        std::unique_ptr<Cmd> command = CreateCmd(type, this);
        if (!command)
            throw CArchiveException(CArchiveException::badIndex, L"");
        ar.SetObjectSchema(static_cast<UINT>(version));
        command->Serialize(ar);
        commands.AddTail(std::move(command));
    }
    for (int count = ReadArchiveCount(ar); count > 0; --count) {
        std::unique_ptr<Variable> variable(new Variable);
        variable->Serialize(ar);
        variables.AddTail(std::move(variable));
    }
}

bool Action::Run(ActionData& data)
{
    data.action = this;
    if (!CheckBlocks(data))
        return false;
    data.cursor = commands.GetHeadPosition();
    while (data.cursor)
        commands.GetNext(data.cursor)->Reset();
    // The cursor moves past a command before it executes, so a command that leaves the cursor
    // alone lets the next one run, and one that sets it chooses what runs next.
    data.cursor = commands.GetHeadPosition();
    while (data.cursor)
        commands.GetNext(data.cursor)->Execute(data);
    return true;
}

bool Action::CheckBlocks(ActionData& data)
{
    int starts = 0;
    int ends = 0;
    for (POSITION position = commands.GetHeadPosition(); position && ends <= starts;) {
        const int type = commands.GetNext(position)->GetType();
        if (type == CmdAllDocumentsType)
            ++starts;
        else if (type == CmdEndAllDocumentsType)
            ++ends;
    }
    if (starts == ends)
        return true;
    const std::wstring message =
        FillPlaceholders(TsText(157, L"Mismatch error.\n There are %d start blocks and %d end blocks in this action."),
                         {std::to_wstring(starts), std::to_wstring(ends)});
    VellMessageBox(data.parentWindow, message.c_str(), MB_ICONWARNING);
    return false;
}
