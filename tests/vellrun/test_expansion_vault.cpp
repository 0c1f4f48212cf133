// Variable expansion against the test vault host: every built-in of the current file, folder, vault and user,
// card values of each kind, and "N/A" when the vault cannot give a value.
#include <memory>
#include <string>
#include "model/Action.h"
#include "model/ActionData.h"
#include "HostTestFixture.h"
#include "expand/VarHandler.h"

namespace {

// Builds one vault file with known properties and an ActionData that names it as the current file.
// Values are chosen so that a mix-up shows: the creator isn't the logged-in user, and the two
// versions differ in date and revision.
class VaultExpansion : public HostTestFixture {
protected:
    // The model is filled first, because the lists and positions below need the ids it hands out.
    void SetUp() override
    {
        testhost::VaultModel& model = host.Model();
        model.FindUser(model.loggedInUserId)->name = L"Ann";
        creator = model.AddUser(L"Bob");
        folder = model.AddFolder(testhost::VaultModel::RootFolderId, L"Proj");
        file = model.AddFile(folder, L"part.dvxprt", "v1");
        model.AddVersion(file, "v2", L"second");
        testhost::FileRecord& record = model.File(file);
        // Bob made the first version while Ann is logged in, so %NameOfUserCreatedFile% can't pass
        // by returning the current user.
        record.versions[0].userId = creator;
        record.versions[0].date = 45366.5;  // 2024-03-15 12:00:00
        // The whole part counts days and the fraction is the time of day: .25 is 06:00, and 5.0 /
        // 86400 adds five seconds. The 5.0 matters, since an integer division would give 0.
        record.versions[1].date = 45367.25 + 5.0 / 86400;  // 2024-03-16 06:00:05
        record.versions[1].revision = L"B";
        const long workflow = model.AddWorkflow(L"Release");
        record.stateId = model.AddState(workflow, L"Approved");
        // The value contains parentheses, a comma and its own marker, so a result that was parsed
        // or expanded again would differ.
        model.SetCardValue(file, L"Title", L"", testhost::HostVariant::Text(L"Bracket (left), %Title%"));
        model.SetCardValue(file, L"Count", L"", testhost::HostVariant::Int(42));
        model.SetCardValue(file, L"Weight", L"", testhost::HostVariant::Real8(2.5));
        // A kind the expansion has no text form for; the table expects "Unknown format" from it.
        model.SetCardValue(file, L"Flag", L"", testhost::HostVariant::Bool(true));
        // The same card variable under a named configuration. An action variable has to name "Big"
        // to reach it, while a plain %Title% reads the one stored under the empty name.
        model.SetCardValue(file, L"Title", L"Big", testhost::HostVariant::Text(L"Big bracket"));
        model.vaultName = L"Works";

        names.AddTail(L"part.dvxprt");
        ids.AddTail(file);
        parents.AddTail(folder);
        data.SetVault(vault.Get());
        data.names = &names;
        data.ids = &ids;
        data.flags = &flags;
        data.parents = &parents;
        data.selectedFolders = &selected;
        // Positions are taken after the lists are filled. All three point at the same entry, so
        // name, id and parent describe one file.
        data.namesPosition = names.GetHeadPosition();
        data.idsPosition = ids.GetHeadPosition();
        data.parentsPosition = parents.GetHeadPosition();
        data.folderId = folder;
        data.action = &action;
    }
    void AddVariable(const wchar_t* name, int type, const wchar_t* value, const wchar_t* extra = L"")
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        variable->SetExtra(extra);
        action.variables.AddTail(std::move(variable));
    }
    // A new handler for each text. A handler keeps the file object it has fetched, so sharing one
    // would let a case succeed without the host call that the failure test wants to break.
    std::wstring Expand(const wchar_t* text) { return VarHandler(data).Expand(text, false).Text(); }

    // Initialized when the fixture is constructed, so it is ready for SetUp. This pointer keeps a
    // reference for as long as data uses the vault.
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
    Action action;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selected;
    ActionData data;
    long creator = 0;
    long folder = 0;
    long file = 0;
};

struct Case {
    const char* reason;
    const wchar_t* text;
    // Holds its own string, unlike the table in the test without a vault, because some expected
    // paths are put together at run time.
    std::wstring expected;
};

}  // namespace

TEST_F(VaultExpansion, BuiltInsAndCardValues)
{
    // For a card variable the value is the name on the card and the extra text is the
    // configuration. The action's name for it, Card, needn't match either.
    AddVariable(L"Card", Variable::CardValue, L"Title", L"Big");
    AddVariable(L"Path", Variable::SelectedFilePath, L"");
    const std::wstring folderPath = host.Model().FolderPath(folder);
    // %Title% and %Missing% are neither action variables nor built-ins, so they are looked up on
    // the file's card. A missing value gives the empty text here, since the card could be read;
    // "N/A" is for a card that can't be. In LEFT(%Title%, 7) the value's own comma and parentheses
    // don't count, and its first seven letters are "Bracket".
    const Case cases[] = {
        {"the logged-in user", L"%NameOfLoggedInUser%", L"Ann"},
        {"the file's name", L"%NameOfSelectedFile%", L"part.dvxprt"},
        {"the file's full path", L"%PathToSelectedFile%", folderPath + L"\\part.dvxprt"},
        {"a variable of the path type", L"%Path%", folderPath + L"\\part.dvxprt"},
        {"the folder of the file", L"%DirOfSelectedFile%", folderPath},
        {"the context's folder name", L"%NameOfCurrentFolder%", L"Proj"},
        {"the context's folder path", L"%CurrentFolderPath%", folderPath},
        {"the vault's root", L"%RootFolderPath%", host.Model().RootPath()},
        {"the workflow state", L"%SelectedFileCurrentWorkflowState%", L"Approved"},
        {"the first version's user", L"%NameOfUserCreatedFile%", L"Bob"},
        {"the current version", L"%CurrentVersionOfFile%", L"2"},
        {"the current revision", L"%CurrentRevisionOfFile%", L"B"},
        {"the first version's date", L"%TimeFileCreated%", L"20240315 12:00:00"},
        {"the current version's date", L"%TimeFileModified%", L"20240316 06:00:05"},
        {"the vault's name", L"%NameOfCurrentVault%", L"Works"},
        {"a card value is not expanded again", L"%Title%", L"Bracket (left), %Title%"},
        {"a card value's characters are no function syntax", L"LEFT(%Title%, 7)", L"Bracket"},
        {"an integer card value", L"%Count%", L"42"},
        {"a double card value", L"%Weight%", L"2.5"},
        {"another kind of value", L"%Flag%", L"Unknown format"},
        {"a card value of a named configuration", L"%Card%", L"Big bracket"},
        {"a card variable without a value is empty", L"%Missing%", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.text), c.expected) << c.reason;
}

// Breaks one host call at a time and checks that the failure stays inside its marker. The vault
// name is the exception: it gives the empty text instead of "N/A".
TEST_F(VaultExpansion, FailuresGiveNotAvailable)
{
    struct FailureCase {
        const char* reason;
        const wchar_t* method;
        const wchar_t* text;
        const wchar_t* expected;
    };
    const FailureCase cases[] = {
        {"no user", L"IQorUserMgr::GetLoggedInUser", L"%NameOfLoggedInUser%", L"N/A"},
        {"no root", L"IQorVault::GetRootFolderPath", L"%RootFolderPath%", L"N/A"},
        {"no vault name gives the empty text", L"IQorVault::GetName", L"[%NameOfCurrentVault%]", L"[]"},
        {"no file object", L"IQorVault::GetObject", L"%CurrentVersionOfFile%", L"N/A"},
        {"no revision", L"IQorFile::GetCurrentRevision", L"%CurrentRevisionOfFile%", L"N/A"},
        {"no card values", L"IQorFile::GetCardVariables", L"%Title%", L"N/A"},
        {"no state", L"IQorFile::GetCurrentState", L"%SelectedFileCurrentWorkflowState%", L"N/A"},
        {"no folder", L"IQorFolder::GetLocalPath", L"%DirOfSelectedFile%", L"N/A"},
    };
    for (const FailureCase& c : cases) {
        host.FailAlways(c.method, E_FAIL);
        EXPECT_EQ(Expand(c.text), c.expected) << c.reason;
        // Clears the failure before the next row. GetObject, for example, would otherwise keep
        // later rows from reaching the call they are meant to test.
        host.ClearFailures();
    }
    // The position has to be reset together with the list, because it would otherwise still refer
    // to a removed entry. A null position means that there is no current file.
    ids.RemoveAll();
    data.idsPosition = nullptr;
    EXPECT_EQ(Expand(L"%CurrentVersionOfFile%/%Title%"), L"N/A/N/A") << "no current file";
}

TEST_F(VaultExpansion, TheFileObjectIsFetchedOncePerFile)
{
    VarHandler handler(data);
    // Forgets the calls recorded so far, so the count below covers only this one expansion.
    host.ClearCalls();
    EXPECT_EQ(handler.Expand(L"%CurrentVersionOfFile% %CurrentRevisionOfFile% %Title%", false).Text(),
              L"2 B Bracket (left), %Title%");
    // Version, revision and card value all come from the file object, yet one fetch must serve all
    // three markers.
    EXPECT_EQ(host.CallsTo(L"IQorVault::GetObject").size(), 1u);
}
