// The generate-file command inside action runs: numbering, writing, the template and output vault steps.
#include "CommandRun.h"
#include "commands/CmdGenerateFile.h"

namespace {

// Each test starts with a local template outside the vault and a selected vault file part.txt,
// whose name the template's placeholder expands to. Tests add a command, adjust its fields if
// needed, and run it as often as they like.
class GenerateFile : public CommandRun {
protected:
    GenerateFile()
    {
        sub = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Sub");
        templatePath = Local(L"template.txt");
        // One line ends in CRLF and the other in LF only, so the tests can see that the output
        // ends both with CRLF.
        WriteFileBytes(templatePath, "name=%NameOfSelectedFile%\r\nfixed\n");
        Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.txt", "p"));
    }
    std::wstring Local(const std::wstring& relative) const { return local.Path() + L"\\" + relative; }
    // Nothing is written before Run, so a test can still set the counter, append mode or variable
    // through the returned reference.
    CmdGenerateFile& AddGenerate(const std::wstring& output, const std::wstring& from)
    {
        CmdGenerateFile& command = Add<CmdGenerateFile>();
        command.outputPath = output.c_str();
        command.templatePath = from.c_str();
        return command;
    }
    CmdGenerateFile& AddGenerate(const std::wstring& output) { return AddGenerate(output, templatePath); }
    // For checks and failure messages; the stand-by text avoids reading the first entry of an
    // empty list.
    std::wstring FirstBox() const { return boxes.Shown().empty() ? L"(none)" : boxes.Shown()[0].text; }
    // Marks the vault file as checked out by the logged-in user, in its folder, on a computer.
    void CheckOutTo(long fileId, const std::wstring& computer)
    {
        testhost::FileRecord& record = host.Model().File(fileId);
        // User, folder and computer together say who holds the file and where. The tests that call
        // this vary only the computer, and that alone decides between a file held here and one
        // held elsewhere.
        record.checkedOutUserId = host.Model().loggedInUserId;
        record.checkedOutFolderId = record.folderId;
        record.checkedOutComputer = computer;
    }

    testhost::TempFolder local;
    long sub = 0;
    std::wstring templatePath;
};

TEST_F(GenerateFile, WritesEveryTemplateLineExpanded)
{
    AddGenerate(Local(L"out.txt"));
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "name=part.txt\r\nfixed\r\n");
    EXPECT_TRUE(action.refresh);
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox() << " (an output outside the vault is only written)";

    // The same command runs again, this time over an output that exists.
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "name=part.txt\r\nfixed\r\n") << "without append it is emptied";
    // The head is the only command in the action. With append set, the lines of the third run
    // follow those of the second, so the expected text appears twice.
    static_cast<CmdGenerateFile&>(*action.commands.GetHead()).append = 1;
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "name=part.txt\r\nfixed\r\nname=part.txt\r\nfixed\r\n");
}

// The number belongs to the run and not to a file name: the three commands get 0, 1 and 2,
// although the third writes another name in another folder.
TEST_F(GenerateFile, CounterGoesBeforeTheExtensionOfTheFileName)
{
    CreateDirectoryW(Local(L"dir.v1").c_str(), nullptr);
    AddVariable(L"Out", Variable::RuntimeValue, L"");
    CmdGenerateFile& first = AddGenerate(Local(L"param.txt"));
    first.useCounter = 1;
    first.fileNameVariable = L"Out";
    // Placed between the first and the second command, so it records the variable as the first one
    // left it.
    AddTrace(L"%Out%");
    CmdGenerateFile& second = AddGenerate(Local(L"param.txt"));
    second.useCounter = 1;
    // Its last dot is in the folder's name. Taking that for the start of the extension would give
    // dir2.v1\\param instead of dir.v1\\param2.
    CmdGenerateFile& dotted = AddGenerate(Local(L"dir.v1\\param"));
    dotted.useCounter = 1;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Exists(Local(L"param0.txt")));
    EXPECT_TRUE(Exists(Local(L"param1.txt")));
    EXPECT_TRUE(Exists(Local(L"dir.v1\\param2"))) << "a dot of a folder name is no extension";
    EXPECT_EQ(trace, std::vector<std::wstring>{Local(L"param0.txt")}) << "the variable gets the numbered path";
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Exists(Local(L"param0.txt"))) << "every run context counts from 0";
}

// The expected bytes are worked out at run time from the machine's own code page, so the test does
// not depend on one setting. In the value of Size, the space before the 5 also ends the
// hexadecimal escape, which would otherwise take in the digit.
TEST_F(GenerateFile, CharactersOutsideTheCodePageBecomeItsDefaultCharacter)
{
    WriteFileBytes(templatePath, "size=%Size% mm\n");
    // A letter that a best fit would turn into "A", and one that no Western code page has.
    AddVariable(L"Size", Variable::RuntimeValue, L"\x0100\x4E00 5");
    AddGenerate(Local(L"out.txt"));
    EXPECT_TRUE(Run());
    CPINFOEXW codePage = {};
    ASSERT_TRUE(GetCPInfoExW(CP_ACP, 0, &codePage));
    const std::string missing = GetACP() == CP_UTF8 ? std::string("\xC4\x80\xE4\xB8\x80")
                                                    : std::string(2, static_cast<char>(codePage.DefaultChar[0]));
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "size=" + missing + " 5 mm\r\n");
}

TEST_F(GenerateFile, RefusesToWriteTheTemplateOverItself)
{
    AddGenerate(templatePath, templatePath);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error generating parameter file.\n\n" + templatePath});
    // Still with the placeholder and the lone LF, so the template was not even rewritten with the
    // same lines.
    EXPECT_EQ(ReadFileBytes(templatePath), "name=%NameOfSelectedFile%\r\nfixed\n");
}

// The two rows fail at opposite ends, one before there is any new text and one when the finished
// text should replace the old file. In both the old output has to stay and a box has to give the
// reason.
TEST_F(GenerateFile, AFailedWriteLeavesTheOldOutput)
{
    struct Case {
        const char* reason;
        const wchar_t* templateName;
        bool outputHeldOpen;  // by another program that lets others read it only
    };
    const Case cases[] = {
        {"a template that cannot be read", L"missing-template.txt", false},
        {"an output that cannot be replaced once the new text is written", L"template.txt", true},
    };
    // The length is given because the text has a null inside and would otherwise end after 5
    // bytes. The 12 bytes include the literal's own terminating null, so a change in either null
    // would be noticed.
    const std::string old("old\r\n\0bytes", 12);
    for (const Case& c : cases) {
        action.commands.RemoveAll();
        WriteFileBytes(Local(L"out.txt"), old);
        AddGenerate(Local(L"out.txt"), Local(c.templateName));
        HANDLE held = INVALID_HANDLE_VALUE;
        // Sharing for reading only keeps others from writing, deleting or replacing the file while
        // the handle is open, so the command's last step fails. The handle has to be opened after
        // out.txt is written and before the run.
        if (c.outputHeldOpen)
            held = CreateFileW(Local(L"out.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                               nullptr);
        const size_t before = boxes.Shown().size();
        boxes.Answer(IDOK);
        EXPECT_TRUE(Run());
        // Closed before the assert that follows, so a failed check cannot leave the file locked.
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        ASSERT_EQ(boxes.Shown().size(), before + 1) << c.reason;
        const std::wstring& text = boxes.Shown().back().text;
        EXPECT_EQ(text.rfind(L"Error generating parameter file.\n\n", 0), 0u) << c.reason;
        EXPECT_GT(text.size(), std::wstring(L"Error generating parameter file.\n\n").size()) << "with the reason";
        EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), old) << c.reason << ": the old output byte for byte";
        WIN32_FIND_DATAW found;
        // The question mark asks for something after the name, because out.txt itself exists and
        // must not be found. Only leftovers whose names begin with the output's name are noticed.
        HANDLE search = FindFirstFileW(Local(L"out.txt?*").c_str(), &found);
        EXPECT_EQ(search, INVALID_HANDLE_VALUE) << c.reason << ": no temporary file is left behind";
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
}

// Each failure of a vault step has its message, with the file concerned and the vault's name and
// description of the code; the box is answered and nothing else is shown.
TEST_F(GenerateFile, VaultStepMessagesCarryTheVaultsErrorText)
{
    // One row makes one host call fail. The two flags choose the files so that the run reaches
    // that call: a template in the vault for the template steps, and an existing output for
    // check-out and check-in.
    struct Case {
        const char* reason;
        bool vaultTemplate;
        bool existingOutput;    // a vault file param.txt, else a new file new.txt in a vault folder
        const wchar_t* failing;
        HRESULT code;
        const wchar_t* message;  // %s: the file concerned
        bool aboutTemplate;
        const wchar_t* errorText;
    };
    const Case cases[] = {
        {"the template's check-out state", true, false, L"IQorFile::GetCheckedOutUserId", E_QOR_PERMISSION_DENIED,
         L"Failed to check if the file '%s' is checked out.", true,
         L"E_QOR_PERMISSION_DENIED\nYou don't have permission to perform this action."},
        {"the template's latest version", true, false, L"IQorFile::GetLocalCopy", static_cast<HRESULT>(0x80040213),
         L"Failed getting latest version of file '%s'.", true, L"E_QOR_FILE_NOT_FOUND\nThe file could not be found."},
        {"the output's check-out", false, true, L"IQorFile::CheckOut", static_cast<HRESULT>(0x80040212),
         L"Failed to check out the file '%s'.", false,
         L"E_QOR_LOCKED_BY_ANOTHER_USER\nThe file is checked out by another user."},
        {"adding the new output", false, false, L"IQorFolder::AddFile", static_cast<HRESULT>(0x8004020F),
         L"Failed to add the file '%s' to vault.", false, L"E_QOR_NAME_ALREADY_EXISTS\nThe name already exists."},
        {"checking the output in", false, true, L"IQorFile::CheckIn", static_cast<HRESULT>(0x80040210),
         L"Failed to check in the file '%s'.", false,
         L"E_QOR_FILE_NOT_LOCKED_BY_YOU\nThe file is not checked out by you."},
        {"the current user", true, false, L"IQorUserMgr::GetLoggedInUser", E_FAIL,
         L"Failed to get id of current user.", false, L"E_FAIL\nAn unspecified error occurred."},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case in a vault folder of its own.
        const std::wstring name = L"Case" + std::to_wstring(++index);
        // A failed step can leave a file added or checked out, and a folder for each row keeps
        // that away from the next one.
        const long folder = host.Model().AddFolder(testhost::VaultModel::RootFolderId, name);
        std::wstring from = templatePath;
        if (c.vaultTemplate) {
            host.Model().AddFile(folder, L"template.txt", "line\n");
            from = InRoot(name + L"\\template.txt");
        }
        // This file is not in the vault yet, so the command has to add it; an existing param.txt
        // takes its place when the row asks for one.
        std::wstring output = InRoot(name + L"\\new.txt");
        if (c.existingOutput) {
            host.Model().AddFile(folder, L"param.txt", "old");
            output = InRoot(name + L"\\param.txt");
        }
        action.commands.RemoveAll();
        AddGenerate(output, from);
        host.FailNext(c.failing, c.code);
        const size_t before = boxes.Shown().size();
        boxes.Answer(IDOK);
        EXPECT_TRUE(Run());
        ASSERT_EQ(boxes.Shown().size(), before + 1) << c.reason;
        std::wstring message = c.message;
        const size_t at = message.find(L"%s");
        // The message about the current user names no file and has no placeholder, so the search
        // can find nothing.
        if (at != std::wstring::npos)
            message.replace(at, 2, c.aboutTemplate ? from : output);
        const ShownMessageBox& box = boxes.Shown().back();
        // For the check-out row, the third, the parts give the heading, an empty line, a space,
        // "Failed to check out the file '...\\Case3\\param.txt'.", another empty line, and then
        // the name and description of the code.
        EXPECT_EQ(box.text, L"Error generating parameter file.\n\n " + message + L"\n\n" + c.errorText) << c.reason;
        EXPECT_EQ(box.caption, L"Vell") << c.reason;
        // The flags also hold the buttons, so the mask leaves just the icon to compare.
        EXPECT_EQ(box.flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING)) << c.reason;
    }
}

TEST_F(GenerateFile, OutputThatIsAVaultFileIsCheckedOutWrittenAndCheckedIn)
{
    const long output = host.Model().AddFile(sub, L"param.txt", "old");
    AddGenerate(InRoot(L"Sub\\param.txt"));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
    const testhost::FileRecord& record = host.Model().File(output);
    // An assert, since the second version is read next. Version 0 is the "old" text and version 1
    // is the one checked in by the command.
    ASSERT_EQ(record.versions.size(), 2u);
    EXPECT_EQ(record.versions[1].content, "name=part.txt\r\nfixed\r\n");
    EXPECT_EQ(record.versions[1].comment, L"Checked in by Velmar Vell.");
    // Differs from the "40" that VaultCallsCarryTheirFlags expects when the unlock command checks
    // a file in.
    EXPECT_EQ(host.CallsTo(L"IQorFile::CheckIn").at(0).args.at(2), L"0");
    EXPECT_EQ(record.checkedOutUserId, 0);
}

TEST_F(GenerateFile, NewOutputInAVaultFolderIsAddedAndCheckedIn)
{
    AddGenerate(InRoot(L"Sub\\new.txt"));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
    const long added = host.Model().FileIdFromPath(InRoot(L"Sub\\new.txt"));
    ASSERT_NE(added, 0);
    EXPECT_EQ(host.Model().File(added).versions.back().content, "name=part.txt\r\nfixed\r\n");
    // The copy command passes "1" in this place, as VaultCallsCarryTheirFlags checks; this command
    // passes "0" and checks the file in as a step of its own.
    EXPECT_EQ(host.CallsTo(L"IQorFolder::AddFile").at(0).args.at(3), L"0");
    EXPECT_EQ(host.Model().File(added).checkedOutUserId, 0) << "checked in";
}

TEST_F(GenerateFile, OutputCheckedOutHereIsOnlyWrittenAndElsewhereRefused)
{
    const long output = host.Model().AddFile(sub, L"param.txt", "old");
    CheckOutTo(output, host.Model().computerName);
    AddGenerate(InRoot(L"Sub\\param.txt"));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
    EXPECT_EQ(ReadFileBytes(InRoot(L"Sub\\param.txt")), "name=part.txt\r\nfixed\r\n");
    EXPECT_TRUE(host.CallsTo(L"IQorFile::CheckIn").empty()) << "a file held here stays checked out";

    CheckOutTo(output, L"ELSEWHERE");
    // The first run has just written the generated text here. Other content is put in its place,
    // because a second write of the same text could not be told from no write.
    WriteFileBytes(InRoot(L"Sub\\param.txt"), "kept");
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    // No error text follows the sentence: the refusal comes from the file's state and not from a
    // failed vault call.
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error generating parameter file.\n\n The file '" +
                                                    InRoot(L"Sub\\param.txt") +
                                                    L"' is checked out by someone else or in a different folder."});
    EXPECT_EQ(ReadFileBytes(InRoot(L"Sub\\param.txt")), "kept");
}

TEST_F(GenerateFile, TemplateInTheVaultIsFetchedUnlessHeldHere)
{
    const long vaultTemplate = host.Model().AddFile(sub, L"template.txt", "latest\n");
    const std::wstring vaultTemplatePath = InRoot(L"Sub\\template.txt");
    // The disk and the vault now hold different texts, so the output shows which of them was used
    // as the template.
    WriteFileBytes(vaultTemplatePath, "local edit\n");
    AddGenerate(Local(L"out.txt"), vaultTemplatePath);
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "latest\r\n") << "the latest version is fetched first";

    CheckOutTo(vaultTemplate, host.Model().computerName);
    // Written again because the first run's fetch replaced the local edit with the vault's text.
    WriteFileBytes(vaultTemplatePath, "local edit\n");
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "local edit\r\n") << "a template held here is used as it is";
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
}

TEST_F(GenerateFile, VaultStepFailuresAreReportedWithTheFileConcerned)
{
    host.Model().AddFile(sub, L"param.txt", "old");
    AddGenerate(InRoot(L"Sub\\param.txt"));
    host.FailNext(L"IQorFile::CheckOut", E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(FirstBox().rfind(L"Error generating parameter file.\n\n Failed to check out the file '" +
                                   InRoot(L"Sub\\param.txt") + L"'.\n\n",
                               0),
              0u)
        << FirstBox();
    // The check-out comes before the writing, so its failure leaves the file as it was.
    EXPECT_EQ(ReadFileBytes(InRoot(L"Sub\\param.txt")), "old");

    // The template is local here, so the output is the only vault file, and the user's id is
    // needed for it too. The message names no file, as the failure concerns none.
    host.FailNext(L"IQorUserMgr::GetLoggedInUser", E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text.rfind(L"Error generating parameter file.\n\n Failed to get id of current user.\n\n",
                                          0),
              0u);
}

}  // namespace
