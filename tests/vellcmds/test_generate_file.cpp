// The generate-file command inside action runs: numbering, writing, the template and output vault steps.
#include "CommandRun.h"
#include "commands/VaultFileCommands.h"

namespace {

class GenerateFile : public CommandRun {
protected:
    GenerateFile()
    {
        sub = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Sub");
        templatePath = Local(L"template.txt");
        WriteFileBytes(templatePath, "name=%NameOfSelectedFile%\r\nfixed\n");
        Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.txt", "p"));
    }
    std::wstring Local(const std::wstring& relative) const { return local.Path() + L"\\" + relative; }
    CmdGenerateFile& AddGenerate(const std::wstring& output, const std::wstring& from)
    {
        CmdGenerateFile& command = Add<CmdGenerateFile>();
        command.outputPath = output.c_str();
        command.templatePath = from.c_str();
        return command;
    }
    CmdGenerateFile& AddGenerate(const std::wstring& output) { return AddGenerate(output, templatePath); }
    std::wstring FirstBox() const { return boxes.Shown().empty() ? L"(none)" : boxes.Shown()[0].text; }
    // Marks the vault file as checked out by the logged-in user, in its folder, on a computer.
    void CheckOutTo(long fileId, const std::wstring& computer)
    {
        testhost::FileRecord& record = host.Model().File(fileId);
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

    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "name=part.txt\r\nfixed\r\n") << "without append it is emptied";
    static_cast<CmdGenerateFile&>(*action.commands.GetHead()).append = 1;
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "name=part.txt\r\nfixed\r\nname=part.txt\r\nfixed\r\n");
}

TEST_F(GenerateFile, CounterGoesBeforeTheExtensionOfTheFileName)
{
    CreateDirectoryW(Local(L"dir.v1").c_str(), nullptr);
    AddVariable(L"Out", Variable::RuntimeValue, L"");
    CmdGenerateFile& first = AddGenerate(Local(L"param.txt"));
    first.useCounter = 1;
    first.fileNameVariable = L"Out";
    AddTrace(L"%Out%");
    CmdGenerateFile& second = AddGenerate(Local(L"param.txt"));
    second.useCounter = 1;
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

TEST_F(GenerateFile, CharactersOutsideTheCodePageLoseNoText)
{
    WriteFileBytes(templatePath, "size=%Size% mm\n");
    AddVariable(L"Size", Variable::RuntimeValue, L"\x03A9\x4E00 5");
    AddGenerate(Local(L"out.txt"));
    EXPECT_TRUE(Run());
    const std::string bytes = ReadFileBytes(Local(L"out.txt"));
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 5), "size=");
    EXPECT_EQ(bytes.substr(bytes.size() - 7), " 5 mm\r\n") << "the rest of the line is written";
}

TEST_F(GenerateFile, RefusesToWriteTheTemplateOverItself)
{
    AddGenerate(templatePath, templatePath);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error generating parameter file.\n\n" + templatePath});
    EXPECT_EQ(ReadFileBytes(templatePath), "name=%NameOfSelectedFile%\r\nfixed\n");
}

TEST_F(GenerateFile, AFailedWriteLeavesTheOldOutput)
{
    WriteFileBytes(Local(L"out.txt"), "old");
    AddGenerate(Local(L"out.txt"), Local(L"missing-template.txt"));
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(FirstBox().rfind(L"Error generating parameter file.\n\n", 0), 0u);
    EXPECT_GT(FirstBox().size(), std::wstring(L"Error generating parameter file.\n\n").size()) << "with the reason";
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "old");
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Local(L"*.part*").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "no partial file is left behind";
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

TEST_F(GenerateFile, OutputThatIsAVaultFileIsCheckedOutWrittenAndCheckedIn)
{
    const long output = host.Model().AddFile(sub, L"param.txt", "old");
    AddGenerate(InRoot(L"Sub\\param.txt"));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
    const testhost::FileRecord& record = host.Model().File(output);
    ASSERT_EQ(record.versions.size(), 2u);
    EXPECT_EQ(record.versions[1].content, "name=part.txt\r\nfixed\r\n");
    EXPECT_EQ(record.versions[1].comment, L"Checked in by Velmar Vell.");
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
    WriteFileBytes(InRoot(L"Sub\\param.txt"), "kept");
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error generating parameter file.\n\n The file '" +
                                                    InRoot(L"Sub\\param.txt") +
                                                    L"' is checked out by someone else or in a different folder."});
    EXPECT_EQ(ReadFileBytes(InRoot(L"Sub\\param.txt")), "kept");
}

TEST_F(GenerateFile, TemplateInTheVaultIsFetchedUnlessHeldHere)
{
    const long vaultTemplate = host.Model().AddFile(sub, L"template.txt", "latest\n");
    const std::wstring vaultTemplatePath = InRoot(L"Sub\\template.txt");
    WriteFileBytes(vaultTemplatePath, "local edit\n");
    AddGenerate(Local(L"out.txt"), vaultTemplatePath);
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"out.txt")), "latest\r\n") << "the latest version is fetched first";

    CheckOutTo(vaultTemplate, host.Model().computerName);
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
    EXPECT_EQ(ReadFileBytes(InRoot(L"Sub\\param.txt")), "old");

    host.FailNext(L"IQorUserMgr::GetLoggedInUser", E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text.rfind(L"Error generating parameter file.\n\n Failed to get id of current user.\n\n",
                                          0),
              0u);
}

}  // namespace
