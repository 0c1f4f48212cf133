// The launch of a task on files (44) and the close of its launch dialog (45) through the test vault host's launch
// frame, and the kinds of document among the chosen files.
#include <gtest/gtest.h>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "CommandItems.h"
#include "HostTestFixture.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"
#include "TaskLaunchFrame.h"
#include "addin/CDVTaskAddIn.h"
#include "run/SelectedDocKinds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

// Constructed before the tests run, and so before SetUp makes the first add-in object.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// Runs a real add-in object against the test host, with a folder of two files to launch on. Tests
// use TaskLaunchFrame for a complete launch and close, or build a bare command with Command and
// run it directly when a field has to be wrong or the host's window absent.
class Launch : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&addIn), S_OK);
        // CreateInstance hands out an object with a reference count of zero. This reference keeps
        // it alive for the fixture and is given back in TearDown.
        addIn->AddRef();
        hosted = std::make_unique<testhost::HostedAddIn>(host, ComPtr<IQorAddIn5>(addIn));
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
        frame = host.Model().AddFile(parts, L"frame.dvxasm", "assembly");
    }
    void TearDown() override
    {
        // The host's wrapper goes first, while the fixture's own reference still keeps the add-in
        // alive.
        hosted.reset();
        addIn->Release();
    }

    // An instance of a task of the kind (0: a task without "__type").
    TaskRecord& Instance(long kind)
    {
        // The kinds used below are 1 for a convert task, 2 for a print task and 3 for a script
        // task; 0 stores no kind at all.
        TaskRecord& setup = host.AddTask(L"Release parts");
        if (kind)
            setup.values[L"__type"] = HostVariant::Int(kind);
        return host.AddTaskInstance(setup);
    }

    // Fills a command for a direct run without a launch frame. Callers may still change the fields
    // of the returned copy, for example to swap the task object.
    testhost::HostCommand Command(long type, TaskRecord& instance, std::vector<long> fileIds)
    {
        testhost::HostCommand command;
        command.type = type;
        // No window made by the fixture has this value, so a convert task launched with it cannot
        // make its page.
        command.window = 0x2468;
        command.taskObject = host.TaskInstanceObject(instance);
        for (long id : fileIds) {
            command.items.push_back(testhost::FileItem(host, type, id));
            command.items.back().extraValue = 1;
        }
        return command;
    }

    // Only the items, for TaskLaunchFrame, which is given the task instance on its own.
    std::vector<testhost::CommandItem> Files(std::vector<long> fileIds)
    {
        std::vector<testhost::CommandItem> items;
        for (long id : fileIds) {
            items.push_back(testhost::FileItem(host, LaunchCommand, id));
            items.back().extraValue = 1;
        }
        return items;
    }

    // Sends the close without any launch frame. The flag and the text are separate, so a command
    // with no caption can be told from one with another caption.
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
        // The list is read through the add-in's own reader, so the tests do not depend on how it
        // is stored. Each record becomes one text, which makes a failed comparison readable.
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
    // File 7 in folder 3 at C:\V\a.dvxprt with version 1 gives "7 3 C:\V\a.dvxprt 1".
    static std::wstring Entry(long fileId, long folderId, const std::wstring& path, long version)
    {
        return std::to_wstring(fileId) + L" " + std::to_wstring(folderId) + L" " + path + L" " +
               std::to_wstring(version);
    }
    std::wstring Entry(long fileId)
    {
        // Folder and path come from the vault's model, independent of the add-in. Version 1 is
        // expected for files chosen directly and for those found through a folder.
        return Entry(fileId, host.Model().File(fileId).folderId, host.Model().FilePath(fileId), 1);
    }

    CComObject<CDVTaskAddIn>* addIn = nullptr;
    std::unique_ptr<testhost::HostedAddIn> hosted;
    long parts = 0, bracket = 0, frame = 0;
};

TEST_F(Launch, AScriptTaskOnFilesRecordsThemAsItsSelection)
{
    // A missing kind and the kind 7 must behave just like 3, and either button must close the
    // launch without an error.
    const struct {
        long kind;
        const wchar_t* button;
    } cases[] = {{3, L"OK"}, {3, L"Cancel"}, {0, L"OK"}, {7, L"Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new instance for each case, so a selection list written by an earlier case cannot
        // satisfy this one.
        TaskRecord& instance = Instance(c.kind);
        testhost::TaskLaunchFrame launch(host, *hosted, instance);
        std::vector<testhost::CommandItem> items = Files({bracket, frame});
        // Keeps the id of the bracket and changes only the path. If the add-in let it through, a
        // third entry would show up in the selection.
        testhost::CommandItem noExtension = testhost::FileItem(host, LaunchCommand, bracket);
        noExtension.path = root.Path() + L"\\Parts\\README";
        items.push_back(noExtension);
        const testhost::CommandOutcome outcome = launch.Launch(items);
        EXPECT_EQ(outcome.result, S_OK);
        EXPECT_EQ(outcome.cancel, 0);
        // The field still holds the frame's own window, as it came in. The handle is cut to a long
        // for the comparison, which loses nothing because Windows handles carry 32 significant
        // bits.
        EXPECT_EQ(outcome.window, static_cast<long>(reinterpret_cast<LONG_PTR>(launch.Frame())))
            << "no page is handed to the host";
        EXPECT_FALSE(outcome.hasText);
        EXPECT_FALSE(outcome.taskObjectReplaced);
        EXPECT_FALSE(outcome.itemsReplaced);
        EXPECT_EQ(launch.PageWindow(), nullptr);
        EXPECT_EQ(Selection(instance), (std::vector<std::wstring>{Entry(bracket), Entry(frame)}))
            << "a file without an extension is left out";

        const testhost::CommandOutcome closed = launch.Close(c.button);
        EXPECT_EQ(closed.result, S_OK) << "a script task has no launch page to save";
        EXPECT_EQ(closed.cancel, 0);
        EXPECT_FALSE(launch.IsOpen());
    }
}

TEST_F(Launch, AFolderGivesTheFilesInItAndBelow)
{
    const long drawings = host.Model().AddFolder(parts, L"Drawings");
    const long sheet = host.Model().AddFile(drawings, L"sheet.dvxdrw", "drawing");
    TaskRecord& instance = Instance(3);
    testhost::TaskLaunchFrame launch(host, *hosted, instance);
    // Only the folder is passed, so every entry expected below has to be found by the add-in
    // itself.
    ASSERT_EQ(launch.Launch({testhost::FolderItem(host, LaunchCommand, parts)}).result, S_OK);
    std::vector<std::wstring> expected;
    // The vectors are compared element by element, so the order counts: both files of Parts first,
    // then the sheet from Drawings.
    for (long file : {bracket, frame, sheet})
        expected.push_back(Entry(file));
    EXPECT_EQ(Selection(instance), expected) << "the files of a folder before those of its sub-folders";
}

TEST_F(Launch, WhatAStartNeedsAndWhatStopsIt)
{
    const struct {
        long kind;
        bool files;
        short cancel;            // the cancel field as the launch comes in
        const wchar_t* failing;  // the host method that fails once, or null
        // Where a method is made to fail, this is also the code it fails with, so the case shows
        // that the add-in hands the host's error on unchanged.
        HRESULT expected;
        bool written;  // a selection list is written
        const char* reason;
    } cases[] = {
        {3, true, 0, L"IQorTaskInstance::GetValue", E_ACCESSDENIED, false, "the task kind cannot be read"},
        {3, true, 0, L"IQorTaskInstance::GetName", E_OUTOFMEMORY, false, "the task's name cannot be read"},
        {3, true, 0, L"IQorTaskInstance::SetValue", E_ACCESSDENIED, false, "the selection list cannot be written"},
        {3, true, -1, nullptr, S_OK, false, "a cancelled selection: a script task writes no selection list"},
        {2, true, -1, nullptr, S_OK, false, "a print task then shows no print dialog and writes no list"},
        {3, true, 0, nullptr, S_OK, true, "files given: no selection dialog, the list is written"},
    };
    for (const auto& c : cases) {
        TaskRecord& instance = Instance(c.kind);
        testhost::TaskLaunchFrame launch(host, *hosted, instance);
        // Set only after the instance and the frame exist, so that making them cannot use up the
        // failure meant for the launch.
        if (c.failing)
            host.FailNext(c.failing, c.expected);
        const testhost::CommandOutcome outcome =
            launch.Launch(c.files ? Files({bracket}) : std::vector<testhost::CommandItem>{}, c.cancel);
        EXPECT_EQ(outcome.result, c.expected) << c.reason;
        // The add-in must neither raise a cancel of its own on failure nor clear the one it was
        // given.
        EXPECT_EQ(outcome.cancel, c.cancel) << c.reason;
        EXPECT_EQ(outcome.window, static_cast<long>(reinterpret_cast<LONG_PTR>(launch.Frame()))) << c.reason;
        EXPECT_EQ(launch.PageWindow(), nullptr) << c.reason;
        // Only the presence of the value is checked; the tests above compare what it holds.
        EXPECT_EQ(instance.Value(L"__selection_list") != nullptr, c.written) << c.reason;
        // A failure that was never reached would otherwise hit the next case.
        host.ClearFailures();
    }
}

TEST_F(Launch, TheTaskObjectMustBeAnInstance)
{
    TaskRecord& instance = Instance(3);
    testhost::HostCommand command = Command(LaunchCommand, instance, {bracket});
    // Everything else in the command is valid, so the error can come only from the kind of task
    // object. A wrong object gives E_NOINTERFACE, a missing one E_POINTER.
    command.taskObject = host.TaskSetupObject(instance);
    EXPECT_EQ(hosted->Run(command).result, E_NOINTERFACE) << "the setup object answers no instance interface";
    command.taskObject.Reset();
    EXPECT_EQ(hosted->Run(command).result, E_POINTER) << "no task object";
    // Both refusals have to come before anything is written to the instance.
    EXPECT_FALSE(instance.Value(L"__selection_list"));
}

TEST_F(Launch, AConvertTaskHandsItsPageOnlyWhenASettingMayChange)
{
    const struct {
        const char* why;
        bool fixed;    // every setting fixed by the administrator
        short cancel;  // the cancel field as the launch comes in
    } cases[] = {
        {"a new task: the format and more are the user's", false, 0},
        {"everything fixed: no page", true, 0},
        {"a cancelled selection: the page is still made and the list written", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TaskRecord& instance = Instance(1);
        // These five values together leave the user nothing to choose, which is enough to keep the
        // page away.
        if (c.fixed) {
            instance.values[L"FileFormat"] = HostVariant::Text(L"STEP (*.step)");
            instance.values[L"SourceRefs"] = HostVariant::Int(1);
            instance.values[L"PromptOutput"] = HostVariant::Bool(false);
            for (const wchar_t* name : {L"OutputConfs", L"OutputSheets"})
                instance.values[name] = HostVariant::Int(2);
        }
        testhost::TaskLaunchFrame launch(host, *hosted, instance);
        const testhost::CommandOutcome outcome = launch.Launch(Files({bracket, frame}), c.cancel);
        ASSERT_EQ(outcome.result, S_OK);
        EXPECT_EQ(outcome.cancel, c.cancel);
        // Holds for the cancelled case too, in contrast to script and print tasks, which write no
        // list when the launch comes in cancelled.
        EXPECT_EQ(Selection(instance), (std::vector<std::wstring>{Entry(bracket), Entry(frame)}));
        if (c.fixed) {
            EXPECT_EQ(outcome.window, static_cast<long>(reinterpret_cast<LONG_PTR>(launch.Frame())))
                << "the command's fields stay the host's";
            EXPECT_FALSE(outcome.hasText);
            EXPECT_FALSE(outcome.taskObjectReplaced);
            EXPECT_EQ(launch.PageWindow(), nullptr);
        } else {
            // An ASSERT, because the parent and caption checks below make sense only for a live
            // window.
            ASSERT_TRUE(IsWindow(launch.PageWindow()));
            EXPECT_EQ(GetParent(launch.PageWindow()), launch.Frame()) << "made on the host's window";
            EXPECT_EQ(launch.PageCaption(), L"Conversion Settings");
            ComPtr<IDVTaskAddIn> self;
            ASSERT_TRUE(launch.PageObject());
            EXPECT_EQ(launch.PageObject()->QueryInterface(IID_PPV_ARGS(&self)), S_OK) << "the add-in's own object";
        }
        // The page is saved on OK, whether or not the host showed it.
        ASSERT_EQ(launch.Close(L"OK").result, S_OK);
        const HostVariant* format = instance.Value(L"FileFormat");
        ASSERT_TRUE(format);
        // A new task is saved with the page's default format, although nobody touched the page; a
        // fixed format must come through the save unchanged.
        EXPECT_EQ(std::wstring(format->get().bstrVal), c.fixed ? L"STEP (*.step)" : L"3D PDF - MBD (*.pdf)");
        // Written by the save in all three cases, even where the host was given no page.
        EXPECT_TRUE(instance.Value(L"UsedVariables"));
    }
}

TEST_F(Launch, ClosingSavesOnlyAfterOKAndOnlyTheConversionPage)
{
    // The same instance serves the whole test, so each check for a missing FileFormat covers all
    // the closes before it.
    TaskRecord& convert = Instance(1);
    // This failed launch must leave no page behind; the first case below relies on that when OK
    // gives E_UNEXPECTED.
    EXPECT_TRUE(FAILED(hosted->Run(Command(LaunchCommand, convert, {bracket})).result))
        << "no page without the host's window";
    const struct {
        bool hasText;
        const wchar_t* text;
        HRESULT expected;
        const char* reason;
    } cases[] = {
        {true, L"OK", E_UNEXPECTED, "a convert task without the page of a successful launch saves nothing"},
        {true, L"Cancel", S_OK, "any other button saves nothing"},
        {true, L"ok", S_OK, "the button's caption must be exactly OK"},
        {false, L"", S_OK, "no caption saves nothing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Closed(convert, c.hasText, c.text).result, c.expected) << c.reason;
    EXPECT_FALSE(convert.Value(L"FileFormat"));

    testhost::TaskLaunchFrame launch(host, *hosted, convert);
    // From here on there is a page that could be saved, so the errors that follow have other
    // causes than a missing launch.
    ASSERT_EQ(launch.Launch(Files({bracket})).result, S_OK);
    testhost::HostCommand command = Command(LaunchClosedCommand, convert, {});
    command.hasText = true;
    command.text = L"OK";
    // The setup object is the wrong kind here as well, but the close answers E_POINTER where the
    // launch gives E_NOINTERFACE.
    command.taskObject = host.TaskSetupObject(convert);
    EXPECT_EQ(hosted->Run(command).result, E_POINTER) << "after OK the task object must be an instance";

    // Destroyed behind the add-in's back. The close has to notice that the window is gone and must
    // not save settings from controls that no longer exist.
    DestroyWindow(launch.PageWindow());
    EXPECT_EQ(launch.Close(L"OK").result, E_UNEXPECTED) << "the page's window is gone";
    EXPECT_FALSE(convert.Value(L"FileFormat"));
}

// Needs no fixture, as the function works on file records alone and asks the host nothing.
TEST(SelectedDocKinds, EachFileAddsTheBitOfItsKind)
{
    // Bit 4 stands for an assembly, 8 for a part and 16 for anything else. The extension counts
    // only for a native file, so a.dvxprt not marked native gives 16. Kinds are combined as bits
    // and not added up: two parts and an assembly give 8 | 8 | 4 = 12, and one of each gives 4 | 8
    // | 16 = 28.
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
            // The list owns its records through unique pointers. Only the path and the native mark
            // are filled in, the two things the cases vary.
            files.push_back(std::make_unique<TaskFileRecord>());
            files.back()->path = file.first;
            files.back()->isNative = file.second;
        }
        EXPECT_EQ(SelectedDocKinds(files), c.expected) << c.reason;
    }
}

}  // namespace
