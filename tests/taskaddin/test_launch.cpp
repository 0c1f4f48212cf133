// The launch of a task on files (44) and the close of its launch dialog (45) through the test vault host, and the
// kinds of document among the chosen files.
#include <gtest/gtest.h>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "CommandItems.h"
#include "HostTestFixture.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"
#include "RecordArrays.h"
#include "addin/CDVTaskAddIn.h"
#include "run/SelectedDocKinds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

class Launch : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&addIn), S_OK);
        addIn->AddRef();
        hosted = std::make_unique<testhost::HostedAddIn>(host, ComPtr<IQorAddIn5>(addIn));
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
        frame = host.Model().AddFile(parts, L"frame.dvxasm", "assembly");
    }
    void TearDown() override
    {
        hosted.reset();
        addIn->Release();
    }

    // An instance of a task of the kind (0: a task without "__type").
    TaskRecord& Instance(long kind)
    {
        TaskRecord& setup = host.AddTask(L"Release parts");
        if (kind)
            setup.values[L"__type"] = HostVariant::Int(kind);
        return host.AddTaskInstance(setup);
    }

    testhost::HostCommand Command(long type, TaskRecord& instance, std::vector<long> fileIds)
    {
        testhost::HostCommand command;
        command.type = type;
        command.window = 0x2468;
        command.taskObject = host.TaskInstanceObject(instance);
        for (long id : fileIds) {
            command.items.push_back(testhost::FileItem(host, type, id));
            command.items.back().extraValue = 1;
        }
        return command;
    }

    testhost::CommandOutcome Closed(TaskRecord& instance, bool hasText, const wchar_t* text)
    {
        testhost::HostCommand command = Command(LaunchClosedCommand, instance, {});
        command.hasText = hasText;
        command.text = text;
        return hosted->Run(command);
    }

    // The files of the instance's selection list as the add-in reads it back: id, folder, path and version.
    std::vector<std::wstring> Selection(TaskRecord& instance)
    {
        ComPtr<IQorTaskInstance> object;
        EXPECT_EQ(host.TaskInstanceObject(instance).As(&object), S_OK);
        TaskFileList list;
        std::vector<TaskFileRecord> files;
        EXPECT_EQ(list.ReadList(object.Get(), files, false), S_OK);
        std::vector<std::wstring> entries;
        for (const TaskFileRecord& file : files)
            entries.push_back(Entry(file.fileId, file.folderId, file.path, file.version));
        return entries;
    }
    static std::wstring Entry(long fileId, long folderId, const std::wstring& path, long version)
    {
        return std::to_wstring(fileId) + L" " + std::to_wstring(folderId) + L" " + path + L" " +
               std::to_wstring(version);
    }
    std::wstring Entry(long fileId)
    {
        return Entry(fileId, host.Model().File(fileId).folderId, host.Model().FilePath(fileId), 1);
    }

    CComObject<CDVTaskAddIn>* addIn = nullptr;
    std::unique_ptr<testhost::HostedAddIn> hosted;
    long parts = 0, bracket = 0, frame = 0;
};

TEST_F(Launch, AScriptTaskOnFilesRecordsThemAsItsSelection)
{
    for (long kind : {3L, 0L, 7L}) {
        SCOPED_TRACE(kind);
        TaskRecord& instance = Instance(kind);
        testhost::HostCommand command = Command(LaunchCommand, instance, {bracket, frame});
        testhost::CommandItem noExtension = testhost::FileItem(host, LaunchCommand, bracket);
        noExtension.path = root.Path() + L"\\Parts\\README";
        command.items.push_back(noExtension);
        const testhost::CommandOutcome outcome = hosted->Run(command);
        EXPECT_EQ(outcome.result, S_OK);
        EXPECT_EQ(outcome.cancel, 0);
        EXPECT_EQ(outcome.window, 0x2468) << "no page is handed to the host";
        EXPECT_FALSE(outcome.hasText);
        EXPECT_FALSE(outcome.taskObjectReplaced);
        EXPECT_FALSE(outcome.itemsReplaced);
        EXPECT_EQ(Selection(instance), (std::vector<std::wstring>{Entry(bracket), Entry(frame)}))
            << "a file without an extension is left out";

        for (const wchar_t* text : {L"OK", L"Cancel"}) {
            const testhost::CommandOutcome closed = Closed(instance, true, text);
            EXPECT_EQ(closed.result, S_OK) << "a script task has no launch page to save";
            EXPECT_EQ(closed.cancel, 0);
        }
    }
}

TEST_F(Launch, AFolderGivesTheFilesInItAndBelow)
{
    const long drawings = host.Model().AddFolder(parts, L"Drawings");
    const long sheet = host.Model().AddFile(drawings, L"sheet.dvxdrw", "drawing");
    TaskRecord& instance = Instance(3);
    testhost::HostCommand command = Command(LaunchCommand, instance, {});
    command.items.push_back(testhost::FolderItem(host, LaunchCommand, parts));
    ASSERT_EQ(hosted->Run(command).result, S_OK);
    std::vector<std::wstring> expected;
    for (long file : {bracket, frame, sheet})
        expected.push_back(Entry(file));
    EXPECT_EQ(Selection(instance), expected) << "the files of a folder before those of its sub-folders";
}

TEST_F(Launch, WhatAStartNeedsAndWhatStopsIt)
{
    const struct {
        long kind;
        bool files;
        const wchar_t* failing;  // the host method that fails once, or null
        HRESULT expected;
        const char* reason;
    } cases[] = {
        {3, false, nullptr, E_NOTIMPL, "without files the file selection is needed, which is not built yet"},
        {1, true, nullptr, E_NOTIMPL, "a convert task needs its run-time conversion page, not built yet"},
        {2, true, nullptr, E_NOTIMPL, "a print task needs the print dialog, not built yet"},
        {3, true, L"IQorTaskInstance::GetValue", E_ACCESSDENIED, "the task kind cannot be read"},
        {3, true, L"IQorTaskInstance::GetName", E_OUTOFMEMORY, "the task's name cannot be read"},
        {3, true, L"IQorTaskInstance::SetValue", E_ACCESSDENIED, "the selection list cannot be written"},
    };
    for (const auto& c : cases) {
        TaskRecord& instance = Instance(c.kind);
        if (c.failing)
            host.FailNext(c.failing, c.expected);
        const testhost::CommandOutcome outcome =
            hosted->Run(Command(LaunchCommand, instance, c.files ? std::vector<long>{bracket} : std::vector<long>{}));
        EXPECT_EQ(outcome.result, c.expected) << c.reason;
        EXPECT_EQ(outcome.cancel, 0) << c.reason;
        EXPECT_EQ(outcome.window, 0x2468) << c.reason;
        EXPECT_FALSE(instance.Value(L"__selection_list")) << c.reason;
        host.ClearFailures();
    }
}

TEST_F(Launch, TheTaskObjectMustBeAnInstance)
{
    TaskRecord& instance = Instance(3);
    testhost::HostCommand command = Command(LaunchCommand, instance, {bracket});
    command.taskObject = host.TaskSetupObject(instance);
    EXPECT_EQ(hosted->Run(command).result, E_NOINTERFACE) << "the setup object answers no instance interface";
    command.taskObject.Reset();
    EXPECT_EQ(hosted->Run(command).result, E_POINTER) << "no task object";
    EXPECT_FALSE(instance.Value(L"__selection_list"));
}

TEST_F(Launch, ALaunchCancelledBeforeWritesNoSelection)
{
    // A cancel already in the command (a cancelled file selection) ends the launch of a script or print task
    // without the print dialog and without a selection list.
    for (long kind : {3L, 2L}) {
        TaskRecord& instance = Instance(kind);
        ComPtr<IDispatch> object = host.TaskInstanceObject(instance);
        SAFEARRAY* items = testhost::NewRecordArray(__uuidof(CommandFileRecord), 1);
        CommandFileRecord* records = nullptr;
        ASSERT_EQ(SafeArrayAccessData(items, reinterpret_cast<void**>(&records)), S_OK);
        records[0].objectId = bracket;
        records[0].folderId = parts;
        records[0].path = SysAllocString(host.Model().FilePath(bracket).c_str());
        records[0].objectKind = QorObject_File;
        SafeArrayUnaccessData(items);
        ComPtr<IQorVault> vault = host.Vault();
        QorCmd cmd{};
        cmd.type = LaunchCommand;
        cmd.vault = vault.Get();
        cmd.taskObject = object.Get();
        cmd.cancel = -1;
        EXPECT_EQ(addIn->HandleCommand(&cmd, &items), S_OK) << kind;
        EXPECT_EQ(cmd.cancel, -1) << kind;
        EXPECT_FALSE(instance.Value(L"__selection_list")) << kind;
        SafeArrayDestroy(items);
    }
}

TEST_F(Launch, ClosingSavesOnlyAfterOKAndOnlyTheConversionPage)
{
    TaskRecord& convert = Instance(1);
    EXPECT_EQ(hosted->Run(Command(LaunchCommand, convert, {bracket})).result, E_NOTIMPL);
    const struct {
        bool hasText;
        const wchar_t* text;
        HRESULT expected;
        const char* reason;
    } cases[] = {
        {true, L"OK", E_NOTIMPL, "a convert task saves its run-time conversion page, not built yet"},
        {true, L"Cancel", S_OK, "any other button saves nothing"},
        {true, L"ok", S_OK, "the button's caption must be exactly OK"},
        {false, L"", S_OK, "no caption saves nothing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Closed(convert, c.hasText, c.text).result, c.expected) << c.reason;

    testhost::HostCommand command = Command(LaunchClosedCommand, convert, {});
    command.hasText = true;
    command.text = L"OK";
    command.taskObject = host.TaskSetupObject(convert);
    EXPECT_EQ(hosted->Run(command).result, E_POINTER) << "after OK the task object must be an instance";
}

TEST(SelectedDocKinds, EachFileAddsTheBitOfItsKind)
{
    const struct {
        std::vector<std::pair<const wchar_t*, bool>> files;  // path and whether it is native
        int expected;
        const char* reason;
    } cases[] = {
        {{}, 0, "no file"},
        {{{L"C:\\V\\a.dvxasm", true}}, 4, "an assembly"},
        {{{L"C:\\V\\a.DVXPRT", true}}, 8, "a part, the extension in any letter case"},
        {{{L"C:\\V\\a.dvxdrw", true}}, 16, "a drawing is another file"},
        {{{L"C:\\V\\a.step", false}}, 16, "a file that is not native"},
        {{{L"C:\\V\\a.dvxprt", false}}, 16, "a part's extension on a file not marked native"},
        {{{L"C:\\V\\a.dvxprt", true}, {L"C:\\V\\b.dvxprt", true}, {L"C:\\V\\c.dvxasm", true}}, 12, "bits combine"},
        {{{L"C:\\V\\a.dvxasm", true}, {L"C:\\V\\b.dvxprt", true}, {L"C:\\V\\c.igs", false}}, 28, "all three"},
    };
    for (const auto& c : cases) {
        TaskSourceFiles files;
        for (const auto& file : c.files) {
            files.push_back(std::make_unique<TaskFileRecord>());
            files.back()->path = file.first;
            files.back()->isNative = file.second;
        }
        EXPECT_EQ(SelectedDocKinds(files), c.expected) << c.reason;
    }
}

}  // namespace
