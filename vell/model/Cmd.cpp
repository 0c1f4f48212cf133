// Cmd: the base part of every command: its texts by type, its archive part and its vault reference.
#include "model/Cmd.h"
#include "QorHost.h"
#include "VellText.h"

namespace {
struct CmdTexts {
    int nameId;
    const wchar_t* name;
    int descriptionId;  // 0: no description
    const wchar_t* description;
};

// Indexed by CmdType.
const CmdTexts kTexts[] = {
    {47, L"Set variables", 48, L"User defined variables used in this action"},
    {26, L"Edit box", 27, L"User defined editbox"},
    {38, L"Label", 39, L"Label defined by user"},
    {40, L"OK MessageBox", 41, L"User defined MessageBox"},
    {19, L"For all documents", 20, L"Start of block action"},
    {28, L"End for all documents", 29, L"End of block action"},
    {21, L"Combo Box", 21, L"Multiple choice selection"},
    {77, L"Yes-No MessageBox", 78, L"Yes-No options"},
    {33, L"Jump", 34, L"Conditional jump"},
    {42, L"Write registry value", 43, L"Writes a value to the windows registry"},
    {67, L"Wait", 68, L"Wait until condition is true"},
    {23, L"Delete file", 24, L"Deletes a file"},
    {65, L"Shell Execute", 66, L"Execute with shell"},
    {31, L"Generate parameter file", 32, L"Generate file based on template"},
    {94, L"Create folder", 0, nullptr},
    {96, L"Move folder", 0, nullptr},
    {98, L"Move file", 0, nullptr},
    {103, L"Check out file", 0, nullptr},
    {106, L"Check in file", 0, nullptr},
    {108, L"Copy file", 0, nullptr},
    {136, L"For all configurations", 20, L"Start of block action"},
    {137, L"End for all configurations", 29, L"End of block action"},
    {139, L"Cancel Velmar Command", 0, nullptr},
    {140, L"Get file", 0, nullptr},
    {156, L"Send Message", 0, nullptr},
    {158, L"Set card variables", 159, L"Sets file and folder variables"},
};

const CmdTexts* TextsOf(int type)
{
    return type >= 0 && type < static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0])) ? &kTexts[type] : nullptr;
}
}

CString Cmd::GetName() const
{
    const CmdTexts* texts = TextsOf(m_type);
    return texts ? TsText(texts->nameId, texts->name) : CString();
}

CString Cmd::GetDescription() const
{
    const CmdTexts* texts = TextsOf(m_type);
    return texts && texts->description ? TsText(texts->descriptionId, texts->description) : CString();
}

bool Cmd::Edit(HWND)
{
    return false;
}

void Cmd::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_type << m_content;
    else
        ar >> m_content;
}

bool Cmd::Execute(ActionData&)
{
    return true;
}
