// CVellAddIn through the test vault host: what DescribeAddIn registers, and what HandleCommand runs for every
// command and hook, with the actions stored in the host's dictionary.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "model/ActionData.h"
#include "store/ActionStore.h"
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "addin/CVellAddIn.h"
#include "commands/ControlCommands.h"
#include "triggers/FolderFiles.h"
#include "HostTestFixture.h"
#include "AfxModuleState.h"
#include "AdminAnswers.h"
#include "DialogDriver.h"
#include "FileDialogAnswers.h"
#include "MessageBoxAnswers.h"
#include "admin/AdminIds.h"
#include "editors/EditorIds.h"
#include "QorHostTypeLib.h"
#include "RecordArrays.h"

namespace {

// The add-in's class needs a module to lock; this program has no object map.
CAtlDllModule testModule(nullptr, LIBID_VellLib);

// Added to a loaded action: records, per run, the action's name, the context's folder and its files as
// name(id,parent,flag), the current one marked with "*".
class ProbeCmd : public Cmd {
public:
    ProbeCmd(Action* owner, std::vector<std::wstring>& log, std::function<void()> during)
        : Cmd(CmdLabelType, owner), m_log(log), m_during(std::move(during))
    {
    }
    bool Execute(ActionData& data) override
    {
        std::wstring line = std::wstring(m_owner->GetName().GetString()) + L" folder=" + std::to_wstring(data.folderId);
        POSITION flag = data.flags->GetHeadPosition();
        POSITION id = data.ids->GetHeadPosition();
        POSITION parent = data.parents->GetHeadPosition();
        for (POSITION name = data.names->GetHeadPosition(); name && id && parent;) {
            line += name == data.namesPosition ? L" *" : L" ";
            line += data.names->GetNext(name).GetString();
            line += L"(" + std::to_wstring(data.ids->GetNext(id)) + L"," + std::to_wstring(data.parents->GetNext(parent));
            if (flag)
                line += data.flags->GetNext(flag) ? L",T" : L",F";
            line += L")";
        }
        m_log.push_back(line);
        if (m_during)
            m_during();
        return true;
    }

private:
    std::vector<std::wstring>& m_log;
    std::function<void()> m_during;
};

// One affected item as the host fills it.
struct Item {
    long objectId = 0;
    long folderId = 0;
    long thirdId = 0;
    std::wstring path{};
    std::wstring secondText{};
    long extraValue = 0;
};

struct StoredAction {
    const wchar_t* name;
    int menuId;
    int activation;
    const wchar_t* cancel = nullptr;  // content of a cancel command, none when null
    std::function<void(Action&)> set = nullptr;
    const wchar_t* menuText = L"";
};

class VellCommands : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        // The dialog templates are linked into the test program.
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
        ASSERT_EQ(CComObject<CVellAddIn>::CreateInstance(&m_object), S_OK);
        m_object->AddRef();
        folder = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Proj");
        fileA = host.Model().AddFile(folder, L"a.dvxprt", "a");
        fileB = host.Model().AddFile(folder, L"b.txt", "b");
    }
    void TearDown() override
    {
        if (m_object)
            m_object->Release();
    }

    // Writes the actions into the host's dictionary through the store.
    void Store(const std::vector<StoredAction>& stored)
    {
        // Loaded first, so that the save replaces the stored list instead of merging with it.
        ActionStore store;
        store.LoadActions(host.Vault().Get());  // false while the vault has no dictionary yet
        store.actions.RemoveAll();
        for (const StoredAction& s : stored) {
            std::unique_ptr<Action> action(new Action);
            action->SetName(s.name);
            action->SetMenuId(s.menuId);
            action->SetActivation(s.activation);
            action->SetMenuText(s.menuText);
            if (s.cancel) {
                std::unique_ptr<Cmd> cancel = CreateCmd(CmdCancelType, action.get());
                cancel->SetContent(s.cancel);
                action->commands.AddTail(std::move(cancel));
            }
            if (s.set)
                s.set(*action);
            store.actions.AddTail(std::move(action));
        }
        ASSERT_TRUE(store.SaveActions(host.Vault().Get()));
    }

    // Describes the add-in (which loads the actions) and puts a probe in front of every loaded action.
    HRESULT Describe(std::function<void()> during = nullptr)
    {
        QorAddInInfo info{};
        const HRESULT hr = m_object->DescribeAddIn(&info, host.Vault().Get(), host.Registrar().Get());
        SysFreeString(info.name);
        SysFreeString(info.company);
        SysFreeString(info.description);
        for (POSITION position = m_object->Actions().GetHeadPosition(); position;) {
            Action& action = *m_object->Actions().GetNext(position);
            action.commands.AddHead(std::unique_ptr<Cmd>(new ProbeCmd(&action, log, during)));
        }
        return hr;
    }

    HRESULT Command(QorCmd& cmd, const std::vector<Item>& items)
    {
        SAFEARRAY* array = testhost::NewRecordArray(__uuidof(CommandFileRecord), static_cast<ULONG>(items.size()));
        CommandFileRecord* records = static_cast<CommandFileRecord*>(array->pvData);
        for (size_t i = 0; i < items.size(); ++i) {
            records[i].objectId = items[i].objectId;
            records[i].folderId = items[i].folderId;
            records[i].thirdId = items[i].thirdId;
            records[i].path = SysAllocString(items[i].path.c_str());
            records[i].secondText = SysAllocString(items[i].secondText.c_str());
            records[i].objectKind = 1;
            records[i].extraValue = items[i].extraValue;
        }
        if (!cmd.vault)
            cmd.vault = vault.Get();
        const HRESULT hr = m_object->HandleCommand(&cmd, &array);
        SafeArrayDestroy(array);
        return hr;
    }

    QorCmd MakeCmd(long type, long menuId = 0)
    {
        QorCmd cmd{};
        cmd.type = type;
        cmd.menuId = menuId;
        cmd.folderId = folder;
        return cmd;
    }

    std::wstring PathOf(long fileId) { return host.Model().FilePath(fileId); }

    // The menu ids that the next describe registers, in their order.
    std::vector<long> MenuIdsOfNextDescribe()
    {
        const size_t registered = host.MenuCommands().size();
        EXPECT_EQ(Describe(), S_OK);
        std::vector<long> ids;
        for (size_t i = registered; i < host.MenuCommands().size(); ++i)
            ids.push_back(host.MenuCommands()[i].menuId);
        return ids;
    }

    // The probe's line of the first action that the menu command runs on file a.
    std::wstring FirstRunOf(long menuId)
    {
        log.clear();
        QorCmd run = MakeCmd(MenuCommand, menuId);
        EXPECT_EQ(Command(run, {{fileA, 0, folder, PathOf(fileA)}}), S_OK);
        return log.empty() ? std::wstring(L"<nothing ran>") : log[0];
    }

    CComObject<CVellAddIn>* m_object = nullptr;
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();  // the vault of the command records
    std::vector<std::wstring> log;
    long folder = 0;
    long fileA = 0;
    long fileB = 0;
};

std::vector<long> HookTypes(const testhost::TestHost& host)
{
    std::vector<long> types;
    for (const testhost::HookRegistration& hook : host.Hooks())
        types.push_back(hook.type);
    return types;
}

}  // namespace

TEST_F(VellCommands, DescribeRegistersTheAdministrationCommandByUserAndHostVersion)
{
    struct Case {
        const char* reason;
        const wchar_t* user;
        long major;
        long minor;
        std::vector<long> flags;
    };
    const Case cases[] = {
        {"the administrator's name in lower case on 6.4", L"chief", 6, 4, {0x200}},
        {"the administrator on 6.3", L"Chief", 6, 3, {0x20040}},
        {"the administrator on 7.0", L"Chief", 7, 0, {0x20040, 0x200}},
        {"another user on 6.3", L"Worker", 6, 3, {}},
    };
    for (const Case& c : cases) {
        testhost::TempFolder root;
        testhost::TestHost vault(root.Path());
        vault.Model().FindUser(vault.Model().loggedInUserId)->name = c.user;
        vault.Model().versionMajor = c.major;
        vault.Model().versionMinor = c.minor;
        CComObject<CVellAddIn>* object = nullptr;
        ASSERT_EQ(CComObject<CVellAddIn>::CreateInstance(&object), S_OK);
        object->AddRef();
        QorAddInInfo info{};
        EXPECT_EQ(object->DescribeAddIn(&info, vault.Vault().Get(), vault.Registrar().Get()), S_OK);
        EXPECT_EQ(std::wstring(info.name), L"Vell");
        EXPECT_EQ(std::wstring(info.company), L"Dravex Corporation");
        EXPECT_EQ(std::wstring(info.description), L"Version 2018, SP1, Build 65");
        EXPECT_EQ(info.version, 2018010065);
        EXPECT_EQ(info.hostMajor, 18);
        EXPECT_EQ(info.hostMinor, 0);
        SysFreeString(info.name);
        SysFreeString(info.company);
        SysFreeString(info.description);
        std::vector<long> flags;
        for (const testhost::MenuCommandRegistration& menu : vault.MenuCommands()) {
            EXPECT_EQ(menu.menuId, 100);
            EXPECT_EQ(menu.menuText, L"\u00a7(8,TS,Vell)Administrate Actions...");
            EXPECT_EQ(menu.secondText, L"\u00a7(9,TS,Vell)Administrate Actions");
            flags.push_back(menu.flags);
        }
        EXPECT_EQ(flags, c.flags) << c.reason;
        object->Release();
    }
}

TEST_F(VellCommands, DescribeRegistersMenuCommandsInMenuOrderAndTheHooksOnceInTheirOrder)
{
    host.Model().versionMajor = 6;
    host.Model().versionMinor = 0;
    host.Model().FindUser(host.Model().loggedInUserId)->name = L"Worker";
    Store({{L"plain B", 102, ActivateByMenuCommand, nullptr, nullptr, L"B"},
           {L"state before", 103, ActivateOnStateChange, nullptr, [](Action& a) { a.stateAfter = false; }},
           {L"add after", 104, ActivateOnAdd | ActivateByMenuCommand, nullptr, nullptr, L"a\\x"},
           {L"plain A", 105, ActivateByMenuCommand, nullptr, nullptr, L"A"},
           {L"second state before", 106, ActivateOnStateChange, nullptr, [](Action& a) { a.stateAfter = false; }}});
    ASSERT_EQ(Describe(), S_OK);
    std::vector<std::wstring> menus;
    for (const testhost::MenuCommandRegistration& menu : host.MenuCommands()) {
        menus.push_back(std::to_wstring(menu.menuId) + L" " + menu.menuText);
        EXPECT_EQ(menu.flags, 0x4000);
    }
    EXPECT_EQ(menus, (std::vector<std::wstring>{L"104 a\\x", L"102 B", L"105 A"}));
    EXPECT_EQ(HookTypes(host), (std::vector<long>{9, 12, 20}));

    testhost::TempFolder root;
    testhost::TestHost all(root.Path());
    host.ClearCalls();
    CComObject<CVellAddIn>* object = nullptr;
    ASSERT_EQ(CComObject<CVellAddIn>::CreateInstance(&object), S_OK);
    object->AddRef();
    {
        ActionStore store;
        const int kinds[][3] = {{ActivateOnStateChange, 0, 1}, {ActivateOnStateChange, 0, 0}, {ActivateOnCheckOut, 1, 1},
                                {ActivateOnCheckOut, 1, 0},    {ActivateOnCheckOut, 2, 1},    {ActivateOnCheckOut, 2, 0},
                                {ActivateOnCheckOut, 3, 1},    {ActivateOnCheckOut, 3, 0},    {ActivateOnCheckOut, 4, 0},
                                {ActivateOnAdd, 0, 0},         {ActivateOnAdd, 0, 1}};
        int id = 102;
        for (const auto& kind : kinds) {
            std::unique_ptr<Action> action(new Action);
            action->SetMenuId(id++);
            action->SetActivation(kind[0]);
            action->checkOutKind = kind[1];
            action->stateAfter = action->checkOutAfter = action->addAfter = kind[2] != 0;
            store.actions.AddTail(std::move(action));
        }
        ASSERT_TRUE(store.SaveActions(all.Vault().Get()));
    }
    QorAddInInfo info{};
    EXPECT_EQ(object->DescribeAddIn(&info, all.Vault().Get(), all.Registrar().Get()), S_OK);
    SysFreeString(info.name);
    SysFreeString(info.company);
    SysFreeString(info.description);
    EXPECT_EQ(HookTypes(all), (std::vector<long>{10, 4, 6, 8, 9, 3, 5, 7, 11, 19, 12, 20}))
        << "every hook once, in the fixed order; check-out kind 4 needs none";
    object->Release();
}

TEST_F(VellCommands, DescribeWithMissingArgumentsOrAFailingLoad)
{
    QorAddInInfo info{};
    EXPECT_EQ(m_object->DescribeAddIn(nullptr, host.Vault().Get(), host.Registrar().Get()), E_POINTER);
    EXPECT_TRUE(host.Registrations().empty());
    EXPECT_EQ(m_object->DescribeAddIn(&info, host.Vault().Get(), nullptr), E_POINTER);
    EXPECT_EQ(std::wstring(info.name), L"Vell") << "the record is filled before the registrar is missed";
    SysFreeString(info.name);
    SysFreeString(info.company);
    SysFreeString(info.description);

    Store({{L"menu", 102, ActivateByMenuCommand, nullptr, nullptr, L"Menu"}});
    host.FailAlways(L"IQorVault::GetDictionary", E_FAIL);
    host.Model().FindUser(host.Model().loggedInUserId)->name = L"Chief";
    host.Model().versionMajor = 7;
    EXPECT_EQ(Describe(), S_OK);
    ASSERT_EQ(host.MenuCommands().size(), 2u) << "only the administration command";
    EXPECT_EQ(host.MenuCommands()[0].menuId, 100);
    EXPECT_TRUE(host.Hooks().empty());
}

TEST_F(VellCommands, EveryCommandTypeRunsTheActionsItSelects)
{
    // One action per event, each cancelling; the runs show which ran and on what.
    Store({{L"menu", 102, ActivateByMenuCommand, L"TRUE"},
           {L"checkout", 103, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 1; a.checkOutAfter = false; }},
           {L"checkout after", 104, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 1; }},
           {L"checkin", 105, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 2; a.checkOutAfter = false; }},
           {L"checkin after", 106, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 2; }},
           {L"undo", 107, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 3; a.checkOutAfter = false; }},
           {L"undo after", 108, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 3; }},
           {L"state", 109, ActivateOnStateChange, L"TRUE", [](Action& a) { a.stateAfter = false; a.stateId = 4; }},
           {L"state after", 110, ActivateOnStateChange, L"TRUE", [](Action& a) { a.stateId = 4; }},
           {L"add", 111, ActivateOnAdd, L"TRUE", [](Action& a) { a.addAfter = false; }},
           {L"add after", 112, ActivateOnAdd, L"TRUE"}});
    ASSERT_EQ(Describe(), S_OK);
    const std::wstring a = PathOf(fileA);
    const std::wstring f = std::to_wstring(folder);
    const std::wstring idA = std::to_wstring(fileA);
    struct Case {
        long type;
        long menuId;
        Item item;
        std::wstring run;  // the one probe line expected
        short cancel;
    };
    const Case cases[] = {
        {1, 102, {fileA, 0, folder, a}, L"menu folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
        {3, 0, {fileA, folder, 0, a}, L"checkout folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 1},
        {4, 0, {fileA, folder, 0, a}, L"checkout after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
        {5, 0, {fileA, folder, 0, a}, L"checkin folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 1},
        {6, 0, {fileA, folder, 0, a}, L"checkin after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
        {7, 0, {fileA, folder, 0, a}, L"undo folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 1},
        {8, 0, {fileA, folder, 0, a}, L"undo after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
        {9, 0, {fileA, folder, 0, a, L"", 4}, L"state folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L")", 1},
        {10, 0, {fileA, folder, 0, a, L"", 4}, L"state after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L")", 0},
        {11, 0, {folder, fileA, 0, a}, L"add folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 1},
        {12, 0, {folder, fileA, 0, a}, L"add after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
        {19, 0, {folder, 0, 0, L"", a}, L"add folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 1},
        {20, 0, {folder, 0, 0, L"", a}, L"add after folder=" + f + L" *a.dvxprt(" + idA + L"," + f + L",T)", 0},
    };
    for (const Case& c : cases) {
        log.clear();
        QorCmd cmd = MakeCmd(c.type, c.menuId);
        cmd.folderId = folder;
        cmd.cancel = 7;
        EXPECT_EQ(Command(cmd, {c.item}), S_OK) << "type " << c.type;
        EXPECT_EQ(log, std::vector<std::wstring>{c.run}) << "type " << c.type;
        EXPECT_EQ(cmd.cancel, c.cancel) << "type " << c.type << ": only a before event passes the cancel result";
    }
}

TEST_F(VellCommands, BeforeHooksReturnTheCancelResult)
{
    Store({{L"first", 102, ActivateOnCheckOut, L"TRUE", [](Action& a) { a.checkOutKind = 2; a.checkOutAfter = false; }},
           {L"second", 103, ActivateOnCheckOut, L"FALSE", [](Action& a) { a.checkOutKind = 2; a.checkOutAfter = false; }},
           {L"s1", 104, ActivateOnStateChange, L"FALSE", [](Action& a) { a.stateAfter = false; a.stateId = 4; }},
           {L"s2", 105, ActivateOnStateChange, L"TRUE", [](Action& a) { a.stateAfter = false; a.stateId = 4; }}});
    ASSERT_EQ(Describe(), S_OK);
    QorCmd checkIn = MakeCmd(BeforeCheckInCommand);
    ASSERT_EQ(Command(checkIn, {{fileA, folder, 0, PathOf(fileA)}}), S_OK);
    EXPECT_EQ(log.size(), 2u) << "both actions run";
    EXPECT_EQ(checkIn.cancel, 0) << "the second action's answer is returned";
    QorCmd state = MakeCmd(BeforeStateChangeCommand);
    ASSERT_EQ(Command(state, {{fileA, folder, 0, PathOf(fileA), L"", 4}}), S_OK);
    EXPECT_EQ(state.cancel, 1) << "one cancelling action cancels a state change";
}

TEST_F(VellCommands, AMenuCommandOnAFolderRunsOnEveryFileOfTheTree)
{
    const long sub = host.Model().AddFolder(folder, L"Sub");
    const long deep = host.Model().AddFile(sub, L"c.txt", "c");
    Store({{L"menu", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    QorCmd cmd = MakeCmd(MenuCommand, 102);
    ASSERT_EQ(Command(cmd, {{0, folder, 0, host.Model().FolderPath(folder)}}), S_OK);
    const std::wstring f = std::to_wstring(folder);
    EXPECT_EQ(log, std::vector<std::wstring>{L"menu folder=" + f + L" *a.dvxprt(" + std::to_wstring(fileA) + L"," + f +
                                             L",F) b.txt(" + std::to_wstring(fileB) + L"," + f + L",F) c.txt(" +
                                             std::to_wstring(deep) + L"," + std::to_wstring(sub) + L",F)"});
    EXPECT_EQ(cmd.refreshFlags, 0);
    EXPECT_EQ(GetParentFolderId(host.Vault().Get(), PathOf(deep).c_str()), sub);
    EXPECT_EQ(GetParentFolderId(host.Vault().Get(), L"C:\\elsewhere\\x.txt"), 0);
}

TEST_F(VellCommands, HookPatternsSelectThePaths)
{
    Store({{L"drawings", 102, ActivateOnAdd, nullptr, [](Action& a) { a.addPattern = L"%.txt"; }}});
    ASSERT_EQ(Describe(), S_OK);
    QorCmd cmd = MakeCmd(AfterAddCommand);
    ASSERT_EQ(Command(cmd, {{folder, fileA, 0, PathOf(fileA)}, {folder, fileB, 0, PathOf(fileB)}}), S_OK);
    ASSERT_EQ(log.size(), 1u) << "once, for the second path";
    EXPECT_NE(log[0].find(L" *a.dvxprt"), std::wstring::npos) << "the current file is the first of the event";
    log.clear();
    ASSERT_EQ(Command(cmd, {{folder, fileA, 0, PathOf(fileA)}}), S_OK);
    EXPECT_TRUE(log.empty());
}

TEST_F(VellCommands, FailuresOfTheCommandRecord)
{
    Store({{L"add", 102, ActivateOnAdd}});
    ASSERT_EQ(Describe(), S_OK);
    {
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        QorCmd cmd = MakeCmd(MenuCommand, 102);
        cmd.vault = nullptr;
        SAFEARRAY* none = nullptr;
        EXPECT_EQ(m_object->HandleCommand(&cmd, &none), E_FAIL);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, L"The command failed because this Add-In could not find the vault");
        EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    }
    QorCmd cmd = MakeCmd(AfterAddCommand);
    cmd.vault = vault.Get();
    EXPECT_EQ(m_object->HandleCommand(&cmd, nullptr), E_POINTER);
    QorCmd second = MakeCmd(AfterAddSecondCommand);
    EXPECT_EQ(Command(second, {{folder, 0, 0, L"", root.Path() + L"\\missing.txt"}}), E_INVALIDARG)
        << "a path that is no vault file";
    host.FailNext(L"IQorVault::GetFileFromPath", E_ACCESSDENIED);
    EXPECT_EQ(Command(second, {{folder, 0, 0, L"", PathOf(fileA)}}), E_ACCESSDENIED) << "the lookup's failure";
    EXPECT_TRUE(log.empty()) << "nothing ran";
}

TEST_F(VellCommands, ACommandWhileAnotherRunsDoesNothing)
{
    HRESULT nested = E_FAIL;
    size_t runsBefore = 0;
    Store({{L"menu", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe([&] {
                  if (log.size() > 1)
                      return;
                  runsBefore = log.size();
                  QorCmd inner = MakeCmd(MenuCommand, 102);
                  nested = Command(inner, {{fileB, 0, folder, PathOf(fileB)}});
              }),
              S_OK);
    QorCmd cmd = MakeCmd(MenuCommand, 102);
    ASSERT_EQ(Command(cmd, {{fileA, 0, folder, PathOf(fileA)}}), S_OK);
    EXPECT_EQ(nested, S_OK);
    EXPECT_EQ(log.size(), runsBefore) << "the nested command ran nothing";
}

namespace {
std::vector<std::wstring> NamesOf(ActionList& actions)
{
    std::vector<std::wstring> names;
    for (POSITION position = actions.GetHeadPosition(); position;)
        names.push_back(actions.GetNext(position)->GetName().GetString());
    return names;
}
}  // namespace

TEST_F(VellCommands, TheAdministrationCommandReloadsAndItsCancelKeepsTheRunningList)
{
    Store({{L"old", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    Store({{L"new", 103, ActivateByMenuCommand}, {L"other", 104, ActivateByMenuCommand}});
    host.ClearCalls();
    int lent = 0;
    m_object->administrationDialog = [&](ActionAdministration& rows, IQorVault*, HWND parent) {
        lent = rows.menuIdCounter;
        EXPECT_EQ(parent, reinterpret_cast<HWND>(1234));
        EXPECT_EQ(rows.Rows().size(), 2u) << "the dialog lists the stored list";
        rows.Rows()[0]->SetName(L"edited");
        rows.Insert(-1, rows.NewAction());
        rows.Remove({1});
        rows.PurgeDeleted();
        return false;
    };
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    cmd.window = 1234;
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(lent, 104) << "the counter of the reload is lent";
    EXPECT_EQ(NamesOf(m_object->Actions()), (std::vector<std::wstring>{L"new", L"other"}))
        << "reloaded, and nothing of the cancelled dialog reaches the running list";
    EXPECT_EQ(m_object->Store().menuIdCounter, 104) << "the counter is not taken back";
    ASSERT_EQ(host.CallsTo(L"ReportDialogWindows").size(), 1u);
    EXPECT_EQ(host.CallsTo(L"ReportDialogWindows")[0].args, (std::vector<std::wstring>{L"0", L"1234"}));
    EXPECT_TRUE(host.CallsTo(L"IQorDictionary::SetString").empty()) << "Cancel saves nothing";
    EXPECT_EQ(cmd.refreshFlags, 0);

    host.FailAlways(L"IQorVault::GetDictionary", E_FAIL);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(NamesOf(m_object->Actions()), (std::vector<std::wstring>{L"new", L"other"}))
        << "a failed reload keeps the list, and the cancelled dialog leaves it so";
}

TEST_F(VellCommands, TheAdministrationCommandsOkSavesAndTakesTheCounterBack)
{
    Store({{L"a", 102, ActivateByMenuCommand}, {L"b", 103, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    m_object->administrationDialog = [&](ActionAdministration& rows, IQorVault*, HWND) {
        std::unique_ptr<Action> added = rows.NewAction();
        added->SetName(L"added");
        added->SetMenuText(L"Added");
        added->SetActivation(ActivateByMenuCommand);
        rows.Insert(0, std::move(added));
        rows.NewAction();  // an Add that was cancelled uses up its id
        rows.Remove({2});
        rows.PurgeDeleted();
        return true;
    };
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(cmd.refreshFlags, 6);
    EXPECT_EQ(m_object->Store().menuIdCounter, 105);
    EXPECT_EQ(NamesOf(m_object->Actions()), (std::vector<std::wstring>{L"a", L"added"}));

    ActionStore stored;
    ASSERT_TRUE(stored.LoadActions(host.Vault().Get()));
    EXPECT_EQ(NamesOf(stored.actions), (std::vector<std::wstring>{L"a", L"added"}));
    EXPECT_EQ(stored.actions.GetTail()->GetMenuId(), 104);

    EXPECT_EQ(MenuIdsOfNextDescribe(), (std::vector<long>{AdminMenuCmdId, 104, 102}))
        << "registered at the next describe";
    EXPECT_EQ(FirstRunOf(104).substr(0, 6), L"added ") << "and runs";
}

TEST_F(VellCommands, AFailedSaveAfterOkIsReportedAndStillRefreshes)
{
    Store({{L"a", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    m_object->administrationDialog = [](ActionAdministration&, IQorVault*, HWND) { return true; };
    host.FailAlways(L"IQorDictionary::SetString", E_FAIL);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Error accessing database.");
    EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(cmd.refreshFlags, 6);
}

namespace {
bool Enabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

std::vector<int> TypesOf(Action& action)
{
    std::vector<int> types;
    for (POSITION position = action.commands.GetHeadPosition(); position;)
        types.push_back(action.commands.GetNext(position)->GetType());
    return types;
}
}  // namespace

TEST_F(VellCommands, AnActionMadeInTheEditorsIsStoredOnOkRegisteredAndRuns)
{
    Store({{L"a", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    DialogDriver driver;
    HWND admin = nullptr;
    HWND editor = nullptr;
    std::vector<std::wstring> pickerNames;
    bool conditionsEnabledAtOpening = true;
    driver.Then([&](HWND dialog) {
        admin = dialog;
        PostClick(dialog, IDC_ACTIONS_ADD);
    });
    driver.Then([&](HWND dialog) {
        editor = dialog;
        conditionsEnabledAtOpening = Enabled(dialog, IDC_CHECK_OUT_CONDITIONS) || Enabled(dialog, IDC_MENU_TEXT);
        ::SetDlgItemTextW(dialog, IDC_ACTION_NAME, L"Deploy");
        ::SetDlgItemTextW(dialog, IDC_ACTION_DESCRIPTION, L"Puts the part out");
        Check(dialog, IDC_MENU_COMMAND);
        ::SetDlgItemTextW(dialog, IDC_MENU_TEXT, L"Tools\\Deploy");
        Check(dialog, IDC_CHECK_OUT);
        PostClick(dialog, IDC_CHECK_OUT_CONDITIONS);
    });
    driver.Then([&](HWND conditions) {
        EXPECT_EQ(DialogDriver::ComboEntries(conditions, IDC_COND_CHOICE),
                  (std::vector<std::wstring>{L"Check out", L"Check in", L"Undo check out"}));
        ::SetDlgItemTextW(conditions, IDC_COND_PATH, L"*.dvxprt");
        ::SendDlgItemMessageW(conditions, IDC_COND_CHOICE, CB_SETCURSEL, 1, 0);
        ::CheckRadioButton(conditions, IDC_COND_AFTER, IDC_COND_BEFORE, IDC_COND_BEFORE);
        DialogDriver::Press(conditions, IDOK);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        pickerNames = DialogDriver::ComboEntries(picker, IDC_SELECT_TYPES);
        PickCommand(picker, CmdAllDocumentsType);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        PickCommand(picker, CmdCancelType);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        PickCommand(picker, CmdEndAllDocumentsType);
        PostClick(editor, IDC_VARIABLES);
    });
    driver.Then([&](HWND variables) {
        DialogDriver::Click(variables, IDC_VAR_ADD);
        EXPECT_EQ(DialogDriver::Text(variables, IDC_VAR_NAME), L"New variable");
        ::SetDlgItemTextW(variables, IDC_VAR_NAME, L"Target");
        DialogDriver::Press(variables, IDOK);
        DialogDriver::Press(editor, IDOK);
        DialogDriver::Press(admin, IDOK);
    });
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_FALSE(conditionsEnabledAtOpening) << "a new action opens with its partners disabled";
    ASSERT_EQ(pickerNames.size(), 25u);
    EXPECT_TRUE(std::is_sorted(pickerNames.begin(), pickerNames.end(), [](const std::wstring& x, const std::wstring& y) {
        return lstrcmpiW(x.c_str(), y.c_str()) < 0;
    }));
    EXPECT_EQ(cmd.refreshFlags, 6);

    ActionStore stored;
    ASSERT_TRUE(stored.LoadActions(host.Vault().Get()));
    ASSERT_EQ(NamesOf(stored.actions), (std::vector<std::wstring>{L"a", L"Deploy"}));
    Action& deploy = *stored.actions.GetTail();
    EXPECT_EQ(deploy.GetMenuId(), 103);
    EXPECT_EQ(deploy.GetDescription(), L"Puts the part out");
    EXPECT_EQ(deploy.GetMenuText(), L"Tools\\Deploy");
    EXPECT_EQ(deploy.GetActivation(), ActivateByMenuCommand | ActivateOnCheckOut);
    EXPECT_EQ(deploy.checkOutPattern, L"*.dvxprt");
    EXPECT_EQ(deploy.checkOutKind, 2);
    EXPECT_FALSE(deploy.checkOutAfter);
    EXPECT_EQ(TypesOf(deploy), (std::vector<int>{CmdAllDocumentsType, CmdCancelType, CmdEndAllDocumentsType}));
    ASSERT_EQ(deploy.variables.GetCount(), 1);
    EXPECT_EQ(deploy.variables.GetHead()->GetName(), L"Target");
    EXPECT_EQ(deploy.variables.GetHead()->GetValue(), L"New value");

    std::vector<long> ids = MenuIdsOfNextDescribe();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long>{AdminMenuCmdId, 102, 103})) << "registered at the next describe";
    EXPECT_EQ(FirstRunOf(103).substr(0, 7), L"Deploy ") << "and runs";
}

TEST_F(VellCommands, TheActionsDialogsCancelStoresNothingAndNothingOfItRuns)
{
    Store({{L"a", 102, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    host.ClearCalls();
    DialogDriver driver;
    HWND admin = nullptr;
    driver.Then([&](HWND dialog) {
        admin = dialog;
        DialogDriver::SelectRows(dialog, IDC_ACTIONS_LIST, {0});
        DialogDriver::Click(dialog, IDC_ACTIONS_REMOVE);
        PostClick(dialog, IDC_ACTIONS_ADD);
    });
    driver.Then([&](HWND editor) {
        ::SetDlgItemTextW(editor, IDC_ACTION_NAME, L"never");
        DialogDriver::Press(editor, IDOK);
        DialogDriver::Press(admin, IDCANCEL);
    });
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(host.CallsTo(L"IQorDictionary::SetString").empty());
    EXPECT_EQ(NamesOf(m_object->Actions()), (std::vector<std::wstring>{L"a"}));
    EXPECT_EQ(cmd.refreshFlags, 0);
}

TEST_F(VellCommands, TheActionsDialogMovesActionsThroughFilesAndTheClipboard)
{
    Store({{L"a", 102, ActivateByMenuCommand}, {L"b", 103, ActivateByMenuCommand}, {L"c", 104, ActivateByMenuCommand}});
    ASSERT_EQ(Describe(), S_OK);
    const std::wstring file = host.Model().RootPath() + L"\\export.acn";
    FileDialogAnswers files;
    files.Choose(file).Choose(file);
    DialogDriver driver;
    std::vector<bool> enabledBefore;
    std::vector<bool> enabledAfter;
    std::vector<std::wstring> rows;
    driver.Then([&](HWND dialog) {
        for (int id : {IDC_ACTIONS_SAVE, IDC_ACTIONS_COPY, IDC_ACTIONS_EDIT, IDC_ACTIONS_REMOVE})
            enabledBefore.push_back(Enabled(dialog, id));
        DialogDriver::SelectRows(dialog, IDC_ACTIONS_LIST, {1});
        for (int id : {IDC_ACTIONS_SAVE, IDC_ACTIONS_COPY, IDC_ACTIONS_EDIT, IDC_ACTIONS_REMOVE})
            enabledAfter.push_back(Enabled(dialog, id));
        DialogDriver::Click(dialog, IDC_ACTIONS_SAVE);
        DialogDriver::Click(dialog, IDC_ACTIONS_REMOVE);
        DialogDriver::Click(dialog, IDC_ACTIONS_LOAD);
        DialogDriver::SelectRows(dialog, IDC_ACTIONS_LIST, {0});
        DialogDriver::Click(dialog, IDC_ACTIONS_COPY);
        DialogDriver::Click(dialog, IDC_ACTIONS_PASTE);
        const HWND list = ::GetDlgItem(dialog, IDC_ACTIONS_LIST);
        const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            wchar_t text[64] = {};
            LVITEMW item = {};
            item.pszText = text;
            item.cchTextMax = 64;
            ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
            rows.push_back(text);
        }
        DialogDriver::Press(dialog, IDOK);
    });
    QorCmd cmd = MakeCmd(MenuCommand, AdminMenuCmdId);
    ASSERT_EQ(Command(cmd, {}), S_OK);
    EXPECT_EQ(enabledBefore, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(enabledAfter, (std::vector<bool>{true, true, true, true}));
    ASSERT_EQ(files.Shown().size(), 2u);
    EXPECT_FALSE(files.Shown()[0].open);
    EXPECT_EQ(files.Shown()[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER));
    EXPECT_TRUE(files.Shown()[1].open);
    EXPECT_EQ(files.Shown()[1].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER));
    EXPECT_EQ(files.Shown()[1].filter, L"Vell Actions (*.acn)|*.acn|All Files (*.*)|*.*||");
    EXPECT_EQ(files.Shown()[1].defaultExtension, L"acn");
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"a", L"c", L"b", L"Copy of a"}));

    ActionStore stored;
    ASSERT_TRUE(stored.LoadActions(host.Vault().Get()));
    EXPECT_EQ(NamesOf(stored.actions), (std::vector<std::wstring>{L"a", L"c", L"b", L"Copy of a"}));
    std::vector<int> ids;
    for (POSITION position = stored.actions.GetHeadPosition(); position;)
        ids.push_back(stored.actions.GetNext(position)->GetMenuId());
    EXPECT_EQ(ids, (std::vector<int>{102, 104, 105, 106})) << "imports get ids from the counter";
}
