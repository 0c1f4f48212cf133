// VarHandler: the expander of variable markers and functions in command arguments.
#pragma once
#include <windows.h>
#include <string>
#include "CString.h"
#include "expand/ExpandedText.h"
#include "QorPtr.h"

class ActionData;
class Variable;

class VarHandler {
public:
    // Bounds of one expansion. A marker whose value lies deeper than kMaxDepth (a variable that
    // refers to itself, directly, through other variables or through environment names), a
    // marker beyond the first kMaxResolutions of one expansion, and a value that would make the
    // text longer than kMaxLength characters (checked while the text is built, before the
    // value's own functions shorten it) each expand to "N/A".
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxResolutions = 4096;
    static constexpr int kMaxLength = 65536;

    // Made for one command execution; the context is not owned.
    explicit VarHandler(ActionData& context);
    VarHandler(const VarHandler&) = delete;
    VarHandler& operator=(const VarHandler&) = delete;
    virtual ~VarHandler() = default;

    // The text with every marker replaced and at most one function evaluated. The values of
    // static variables are expanded in turn; values from outside (the vault, the file system,
    // the registry, the environment, a user's answer) are not, and their characters never count
    // as markers, function names, parentheses or commas. With doubleAmpersands every "&" of a
    // marker's value is doubled (texts shown as prompts in run-time dialogs).
    ExpandedText Expand(const CString& text, bool doubleAmpersands);
    // The value of one marker (with or without its percent signs), not expanded.
    ExpandedText Resolve(const CString& marker);
    // The text with at most one function evaluated.
    ExpandedText EvaluateFunction(const ExpandedText& text);
    // Sets the value of the first action variable of that name (exact); nothing when there is none.
    void SetRuntimeValue(const CString& name, const CString& value);
    // The file object of the id, or null.
    ComPtr<IQorFile> GetSelectedFile(long fileId);
    // The current file's card value as text; an empty configuration is the context's.
    std::wstring GetCardValue(const std::wstring& name, const std::wstring& configuration);
    // Splits "ROOT\sub\key\value": false when the root is not one of the five root keys.
    static bool ParseRegistryPath(const std::wstring& path, HKEY& root, std::wstring& subKey,
                                  std::wstring& valueName);
    // The registry text at the path, or "N/A".
    static std::wstring ReadRegistryValue(const std::wstring& path);

private:
    // The text expanded at the depth; "N/A" when it would be longer than room characters.
    ExpandedText ExpandAt(const std::wstring& text, bool doubleAmpersands, int depth, int room);
    // The expanded value of one marker, at most room characters long unless it is "N/A".
    ExpandedText MarkerValue(const std::wstring& marker, bool doubleAmpersands, int depth, int room);
    ExpandedText ResolveAt(const std::wstring& marker, int depth);
    // The value of an action variable by its type (name: the marker's name).
    ExpandedText TypeValue(const Variable& variable, const std::wstring& name, int depth);
    // The value of a built-in marker, by the variable type that gives the same value.
    std::wstring BuiltInValue(int type);

    long CurrentFileId() const;
    long CurrentFolderId() const;
    ComPtr<IQorFile> CurrentFile();
    std::wstring CurrentFileName() const;
    std::wstring FolderText(long folderId, bool localPath);
    std::wstring VersionUserName();
    std::wstring VersionTimestamp(bool first);
    std::wstring EnvironmentValue(const std::wstring& name, int depth);

    ComPtr<IQorCardVariables> m_cardValues;
    ActionData& m_context;
    long m_cachedFileId = 0;
    ComPtr<IQorFile> m_file;
    int m_resolutions = 0;  // markers resolved in the current expansion
};

// The logged-in user's name, or "N/A" when it cannot be read.
std::wstring GetLoggedInUserName(IQorVault* vault);
