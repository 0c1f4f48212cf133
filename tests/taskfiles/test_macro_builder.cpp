// Tests of the macro builder: per-run expansion of task values, per-file placeholders, the built
// macros of the three templates against their golden texts, and the task log.
#include "TaskFixture.h"
#include <cstdio>
#include "ComOwners.h"
#include "macro/ScriptTemplates.h"
#include "run/TaskPaths.h"
#include "macro/TaskScriptContext.h"

using testhost::HostVariant;

namespace {

std::wstring Utf16(const std::string& bytes)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Compares a built macro with its golden file (UTF-8). With DV_UPDATE_GOLDEN set the golden
// file is rewritten instead.
void ExpectGolden(const wchar_t* name, const std::wstring& macro)
{
    const std::wstring path = std::wstring(GOLDEN_DIR) + L"/" + name;
    if (GetEnvironmentVariableW(L"DV_UPDATE_GOLDEN", nullptr, 0) > 0) {
        WriteFileBytes(path, Utf8(macro));
        return;
    }
    const std::string golden = ReadFileBytes(path);
    ASSERT_FALSE(golden.empty()) << "missing golden file";
    EXPECT_EQ(Utf16(golden), macro) << "built macro differs from " << Utf8(name);
}

class MacroBuilder : public TaskFixture {
protected:
    // The context set up on a template; host failures come back as the raised code.
    HRESULT InitWith(const std::wstring& templateText)
    {
        return RaisedCode([&] { context.Init(vault.Get(), instance.Get(), templateText); });
    }
    // The per-run expansion of one template text.
    std::wstring Expanded(const std::wstring& templateText)
    {
        EXPECT_EQ(InitWith(templateText), S_OK);
        return context.Template();
    }

    TaskScriptContext context;
};

}  // namespace

TEST_F(MacroBuilder, TaskValuesAreExpandedOncePerRun)
{
    SetValue(L"Name", HostVariant::Text(L"Pump"));
    SetValue(L"Quote", HostVariant::Text(L"a\"b"));
    SetValue(L"Lines", HostVariant::Text(L"one\r\ntwo"));
    SetValue(L"Count", HostVariant::Int(42));
    SetValue(L"Flag", HostVariant::Bool(true));
    SetValue(L"Scale", HostVariant::Real4(1.5f));
    SetValue(L"Wide", HostVariant::Text(L"x\u4e2d"));
    instanceRecord->numberedVariables[2] = HostVariant::Text(L"second");
    instanceRecord->numberedVariables[0] = HostVariant::Text(L"zeroth");
    instanceRecord->namedVariables[L"Code"] = HostVariant::Text(L"MsgBox \"hi\"");

    struct Case {
        const char* reason;
        const wchar_t* templateText;
        const wchar_t* expected;
    } cases[] = {
        {"a token twice gets the value in both places", L"s = \"[Name]\" & \"[Name]\"", L"s = \"Pump\" & \"Pump\""},
        {"an absent value is empty in every place", L"s = \"[Missing]\" & \"[Missing]\"", L"s = \"\" & \"\""},
        {"a quote of the value is doubled inside its literal", L"s = \"[Quote]\"", L"s = \"a\"\"b\""},
        {"a line break closes the literal, adds vbLf and reopens it", L"s = \"[Lines]\"",
         L"s = \"one\"+vbLf+\"two\""},
        {"numbers and flags go in as text", L"n = [Count]: b = [Flag]: f = [Scale]",
         L"n = 42: b = True: f = 1.500000"},
        {"wide characters leave the literal as ChrW", L"s = \"[Wide]\"", L"s = \"x\" & ChrW(20013) & \"\""},
        {"an opening bracket without a closing one stays as it is", L"a = \"[Name]\" & b(\"[x\"",
         L"a = \"Pump\" & b(\"[x\""},
        {"a brace token with # reads a numbered variable", L"v = \"{#2}\"", L"v = \"second\""},
        {"a lone # reads variable 0", L"v = \"{#}\"", L"v = \"zeroth\""},
        {"a brace token inserts a named variable raw", L"{Code}", L"MsgBox \"hi\""},
        {"an absent variable is empty", L"v = \"{Nobody}\"", L"v = \"\""},
        {"braces are expanded before brackets", L"{#9}[Name]", L"Pump"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expanded(c.templateText), c.expected) << c.reason;
}

TEST_F(MacroBuilder, AFailedValueReadEndsTheSetUp)
{
    host.FailNext(L"IQorTaskInstance::GetVariable", E_ACCESSDENIED);
    EXPECT_EQ(InitWith(L"{Any}"), E_ACCESSDENIED);
    host.FailNext(L"IQorTaskInstance::GetInstanceId", E_FAIL);
    EXPECT_EQ(InitWith(L"plain"), E_FAIL);
}

TEST_F(MacroBuilder, CadVersionDecidesThe2017Switch)
{
    struct Case {
        const wchar_t* version;
        const wchar_t* expected;
    } cases[] = {{L"dv2016", L"False"}, {L"dv2017", L"True"}, {L"2019", L"True"}, {L"", L"False"}};
    ASSERT_EQ(InitWith(L"#Const DV2017 = <Supported_2017DV>"), S_OK);
    for (const Case& c : cases) {
        const std::wstring macro = context.BuildFileScript(c.version);
        EXPECT_EQ(macro, std::wstring(L"' Please look at at ui_MacroFileAuthorized if you modify this macro.\n"
                                      L"' Start Task Customization\n#Const DV2017 = ") +
                             c.expected + L"\n' End Task Customization")
            << Utf8(c.version);
    }
}

TEST_F(MacroBuilder, RevisionIsReadOnlyWhenAnOutputPathNamesIt)
{
    const long folder = Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    const long file = AddVaultFile(folder, L"a.dvxprt");
    Model().File(file).versions[0].revision = L"B";
    TaskFileRecord record;
    record.path = Model().FilePath(file);

    ASSERT_EQ(InitWith(L"r = \"<Revision>\""), S_OK);
    host.ClearCalls();
    context.SetFile(record, L"", file, folder, 1);
    EXPECT_TRUE(host.CallsTo(L"IQorVault::GetFileFromPath").empty()) << "no output path names a revision";
    EXPECT_NE(context.BuildFileScript(L"dv2018").find(L"r = \"\"\n"), std::wstring::npos) << "the revision stays empty";

    SetValue(L"OutputPath2", HostVariant::Text(L"<Path>\\<Filename>_<Revision>"));
    ASSERT_EQ(InitWith(L"r = \"<Revision>\""), S_OK);
    context.SetFile(record, L"", file, folder, 1);
    EXPECT_NE(context.BuildFileScript(L"dv2018").find(L"r = \"B\"\n"), std::wstring::npos);

    // A source that left the vault since the launch is a COM failure, not a null call.
    TaskFileRecord gone;
    gone.path = Root() + L"\\Parts\\gone.dvxprt";
    EXPECT_EQ(RaisedCode([&] { context.SetFile(gone, L"", 0, folder, 1); }), E_QOR_FILE_NOT_FOUND);
}

TEST_F(MacroBuilder, ConvertMacroMatchesGolden)
{
    const long folder = Model().AddFolder(testhost::VaultModel::RootFolderId, L"Teile \u00e9\u6587");
    const long file = AddVaultFile(folder, L"Bracket.dvxprt");
    const long workflow = Model().AddWorkflow(L"Release");
    Model().File(file).stateId = Model().AddState(workflow, L"Approved");
    Model().File(file).versions[0].revision = L"C";
    SetValue(L"FileFormat", HostVariant::Text(L"Adobe PDF (*.pdf)"));
    SetValue(L"OutputPath", HostVariant::Text(L"<Path>\\<Filename>_<Revision>_<WorkflowState>_<Version>"));
    SetValue(L"OutputPath2", HostVariant::Text(L"<VaultPath>\\Export\\<Filename>_<Today>_%Project%"));
    SetValue(L"ErrorLogPath", HostVariant::Text(L"\\Logs\\Convert"));
    SetValue(L"OutputConfs", HostVariant::Int(9));
    SetValue(L"FileConfs", HostVariant::Int(4));
    SetValue(L"NamedConf", HostVariant::Text(L"Default \"A\""));
    SetValue(L"OutputSheets", HostVariant::Int(3));
    SetValue(L"FileSheets", HostVariant::Int(5));
    SetValue(L"PdfInColor", HostVariant::Bool(true));
    SetValue(L"PdfEmbedFonts", HostVariant::Bool(false));
    SetValue(L"AcisVersion", HostVariant::Int(18));
    SetValue(L"StlQuality", HostVariant::Int(2));
    SetValue(L"Asm3DPDFThemePath", HostVariant::Text(L"<VaultPath>\\Themes\\theme.xml"));
    instanceRecord->instanceId = L"{11111111-2222-3333-4444-555555555555}";

    ASSERT_EQ(InitWith(LoadScriptTemplate(ConvertScriptTemplate)), S_OK);
    TaskFileRecord record;
    record.path = Model().FilePath(file);
    context.SetFile(record, L"Default", file, folder, 1);
    std::wstring macro = context.BuildFileScript(L"dv2018");
    ReplaceAll(macro, Root(), L"%ROOT%");
    ReplaceAll(macro, TodayInDefaultStyle(), L"%TODAY%");
    ExpectGolden(L"convert.txt", macro);
}

TEST_F(MacroBuilder, PrintMacroMatchesGolden)
{
    const long folder = Model().AddFolder(testhost::VaultModel::RootFolderId, L"Drawings");
    const long file = AddVaultFile(folder, L"Frame.dvxdrw");
    SetValue(L"ErrorLogPath", HostVariant::Text(L"\\Logs\\Print"));
    SetValue(L"__printer_prseltype", HostVariant::Int(2));
    SetValue(L"__printer_prname", HostVariant::Text(L"Office"));
    SetValue(L"__printer_papsize_A4", HostVariant::Text(L"HP LaserJet \"4\""));
    SetValue(L"__printer_papsize_DEF", HostVariant::Text(L"Plotter"));
    SetValue(L"__printer_usedrwnfo", HostVariant::Bool(false));
    SetValue(L"__printer_defpapsize", HostVariant::Int(10));
    SetValue(L"__printer_deforientation", HostVariant::Int(1));
    SetValue(L"__printer_margintype", HostVariant::Int(2));
    SetValue(L"__printer_margintop", HostVariant::Real4(12.5f));
    SetValue(L"__printer_marginbottom", HostVariant::Real4(10.0f));
    SetValue(L"__printer_marginleft", HostVariant::Int(20));
    SetValue(L"__printer_marginright", HostVariant::Int(20));
    SetValue(L"__printer_headertype", HostVariant::Int(2));
    SetValue(L"__printer_headerleft", HostVariant::Text(L"Line 1\r\nLine 2"));
    SetValue(L"__printer_headercenter", HostVariant::Text(L"\"Draft\""));
    SetValue(L"__printer_footertype", HostVariant::Int(0));
    SetValue(L"__printer_footercenter", HostVariant::Text(L"Zeichnung \u4e2d"));
    SetValue(L"__printer_copycount", HostVariant::Int(2));
    instanceRecord->instanceId = L"{66666666-7777-8888-9999-000000000000}";

    ASSERT_EQ(InitWith(LoadScriptTemplate(PrintScriptTemplate)), S_OK);
    TaskFileRecord record;
    record.path = Model().FilePath(file);
    context.SetFile(record, L"Sheet1", file, folder, 3);
    std::wstring macro = context.BuildFileScript(L"dv2016");
    ReplaceAll(macro, Root(), L"%ROOT%");
    ExpectGolden(L"print.txt", macro);
}

TEST_F(MacroBuilder, GeneralMacroMatchesGolden)
{
    ASSERT_EQ(InitWith(LoadScriptTemplate(GeneralScriptTemplate)), S_OK);
    TaskFileRecord record;
    record.path = Root() + L"\\a.dvxprt";
    context.SetFile(record, L"", 0, 0, 0);
    ExpectGolden(L"general.txt", context.BuildFileScript(L"dv2020"));
}

TEST_F(MacroBuilder, LogPathAndEntries)
{
    ASSERT_EQ(InitWith(L""), S_OK);
    EXPECT_EQ(context.LogFilePath(), L"") << "a task without ErrorLogPath keeps no log";
    context.AppendLog(L"nothing to write");

    SetValue(L"ErrorLogPath", HostVariant::Text(L"\\Logs\\My Task"));
    const std::wstring log = Root() + L"\\Logs\\My Task\\" + instanceRecord->instanceId + L".log";
    EXPECT_EQ(context.LogFilePath(), log);
    EXPECT_FALSE(FileExists(log));

    context.AppendLog(L"first");
    context.AppendLog(L"second\r\n");
    context.AppendLog(L"a\nb");
    context.LogVaultError(E_QOR_NAME_ALREADY_EXISTS, L"Error adding a file to the vault.");
    ScopedBstr name, description;
    ASSERT_EQ(vault->GetErrorText(E_QOR_NAME_ALREADY_EXISTS, name.put(), description.put()), S_OK);
    const std::string expected = "first\r\nsecond\r\na\r\nb\r\nAn error occured: Error adding a file to the vault.\r\n\t" +
                                 Utf8(name.Text()) + "\r\n\t" + Utf8(description.Text()) + "\r\n";
    EXPECT_EQ(ReadFileBytes(log), expected) << "each entry ends in one CR LF";

    host.FailNext(L"IQorVault::GetErrorText", E_FAIL);
    context.LogVaultError(E_FAIL, L"not logged");
    EXPECT_EQ(ReadFileBytes(log), expected);
}

TEST_F(MacroBuilder, DirectoryChain)
{
    const std::wstring nested = Root() + L"\\one\\two\\three";
    EXPECT_TRUE(TaskScriptContext::CreateDirectoryChain(nested));
    EXPECT_EQ(GetFileAttributesW(nested.c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_FALSE(TaskScriptContext::CreateDirectoryChain(nested)) << "the last folder exists already";
}
