// Variable: one named, typed variable of an action.
#pragma once
#include "CArchive.h"
#include "CString.h"

class Variable {
public:
    // Where the value comes from at run time.
    enum VariableType : int {
        StaticString = 100,
        LoggedInUser = 101,
        SelectedFileName = 102,
        SelectedFilePath = 103,
        CurrentFolderName = 104,
        CurrentFolderPath = 105,
        VaultRootPath = 106,
        WorkflowState = 107,
        CardValue = 108,
        CreatorName = 109,
        CurrentVersion = 110,
        CurrentRevision = 111,
        CreationTime = 112,
        ModificationTime = 113,
        EnvironmentValue = 114,
        RegistryValue = 115,
        RuntimeValue = 116,
        SelectedFileDirectory = 117,
        CurrentConfiguration = 118,
        NoType = 119,
        VaultName = 120
    };

    Variable() = default;
    virtual ~Variable() = default;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    CString GetValue() const { return m_value; }
    void SetValue(const CString& value) { m_value = value; }
    CString GetExtra() const { return m_extra; }
    void SetExtra(const CString& extra) { m_extra = extra; }

    // Name, type, value, extra.
    void Serialize(CArchive& ar);

private:
    CString m_name;
    int m_type = NoType;
    CString m_value;
    CString m_extra;
};
