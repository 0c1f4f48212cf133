// CommandRun: a test that builds an action of commands and runs it through Action::Run against the test host.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "model/Action.h"
#include "model/ActionData.h"
#include "HostTestFixture.h"
#include "MessageBoxAnswers.h"
#include "OwnerWindow.h"
#include "model/Variable.h"
#include "expand/VarHandler.h"

// A command of the tests: runs a function at its place in the action. Its type is the one that no
// archive holds, so the loops and jumps never take it for one of theirs.
class FnCmd : public Cmd {
public:
    FnCmd(Action* owner, std::function<void(ActionData&)> fn) : Cmd(CmdSetVarType, owner), m_fn(std::move(fn)) {}
    bool Execute(ActionData& data) override
    {
        m_fn(data);
        return true;
    }

private:
    std::function<void(ActionData&)> m_fn;
};

// The argument of a host method that carries the window, or -1 for a method without one.
inline int WindowArgument(const std::wstring& method)
{
    static const std::pair<const wchar_t*, int> windows[] = {
        {L"IQorFile::CheckOut", 1},       {L"IQorFile::CheckIn", 0},      {L"IQorFile::GetLocalCopy", 0},
        {L"IQorFile::Rename", 0},         {L"IQorFile::Move", 0},         {L"IQorFolder::DeleteFile", 0},
        {L"IQorFolder::AddFolder", 0},    {L"IQorFolder::AddFile", 0},    {L"IQorVault::BrowseForFolder", 0},
        {L"IQorVault::BrowseForFiles", 0},
    };
    for (const auto& entry : windows)
        if (method == entry.first)
            return entry.second;
    return -1;
}

// Every run has an owner window; after each test, every message box it showed and every host call that
// takes a window must have had that window.
class CommandRun : public HostTestFixture {
protected:
    void TearDown() override
    {
        for (const ShownMessageBox& box : boxes.Shown())
            EXPECT_EQ(box.owner, owner.Get()) << "the box \"" << testing::PrintToString(box.text) << "\"";
        const std::wstring window = std::to_wstring(HandleToLong(owner.Get()));
        for (const testhost::HostCall& call : host.Calls()) {
            const int at = WindowArgument(call.method);
            if (at >= 0) {
                EXPECT_EQ(call.args.at(at), window) << testing::PrintToString(call.method) << " gets the owner window";
            }
        }
    }

    // Appends a command of the class to the action.
    template <class C>
    C& Add()
    {
        std::unique_ptr<C> command(new C(&action));
        C& added = *command;
        action.commands.AddTail(std::move(command));
        return added;
    }
    // Appends a command that records the expansion of the text at its place in the run.
    void AddTrace(const wchar_t* text)
    {
        const CString written(text);
        action.commands.AddTail(std::unique_ptr<Cmd>(new FnCmd(&action, [this, written](ActionData& data) {
            trace.push_back(VarHandler(data).Expand(written, false).Text());
        })));
    }
    void AddFn(std::function<void(ActionData&)> fn)
    {
        action.commands.AddTail(std::unique_ptr<Cmd>(new FnCmd(&action, std::move(fn))));
    }
    Variable& AddVariable(const wchar_t* name, int type, const wchar_t* value, const wchar_t* extra = L"")
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        variable->SetExtra(extra);
        Variable& added = *variable;
        action.variables.AddTail(std::move(variable));
        return added;
    }
    // Selects a vault file as the host passes it (in the order of the calls).
    void Select(long fileId)
    {
        const testhost::FileRecord& file = host.Model().File(fileId);
        names.AddTail(CString(file.name.c_str()));
        ids.AddTail(fileId);
        flags.AddTail(true);
        parents.AddTail(file.folderId);
    }
    // Runs the action in a fresh run context on the selected files and the current folder.
    bool Run()
    {
        ActionData data;
        data.SetVault(host.Vault().Get());
        data.SetFileLists(&names, &ids, &flags, &parents);
        data.selectedFolders = &selectedFolders;
        data.folderId = folderId;
        data.action = &action;
        data.configuration = configuration;
        data.parentWindow = owner.Get();
        return action.Run(data);
    }

    // A path below the vault root.
    std::wstring InRoot(const std::wstring& relative) const { return root.Path() + L"\\" + relative; }
    static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    static std::string ReadFileBytes(const std::wstring& path)
    {
        std::string bytes;
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return "(missing)";
        char chunk[4096];
        DWORD read = 0;
        while (ReadFile(file, chunk, sizeof(chunk), &read, nullptr) && read > 0)
            bytes.append(chunk, read);
        CloseHandle(file);
        return bytes;
    }
    static void WriteFileBytes(const std::wstring& path, const std::string& bytes)
    {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot write the test file";
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    // The texts of the boxes shown so far.
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const ShownMessageBox& box : boxes.Shown())
            texts.push_back(box.text);
        return texts;
    }

    OwnerWindow owner;
    Action action;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selectedFolders;
    long folderId = testhost::VaultModel::RootFolderId;
    CString configuration;
    std::vector<std::wstring> trace;
    MessageBoxAnswers boxes;
};
