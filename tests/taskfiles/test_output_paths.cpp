// Tests of the output path texts: the example line of a template and the rewrite of a typed vault root.
#include "TaskFixture.h"
#include "run/OutputPathExample.h"
#include "run/VaultRootPrefix.h"

namespace {

class OutputPathExample : public TaskFixture {
protected:
    // The example line with the vault's root written as "%ROOT%" and today's date as "%TODAY%".
    std::wstring Example(const wchar_t* pathTemplate, int formatCode, const wchar_t* caption)
    {
        std::wstring line = MakeOutputPathExample(pathTemplate, vault.Get(), formatCode, caption);
        ReplaceAll(line, Root(), L"%ROOT%");
        ReplaceAll(line, TodayInDefaultStyle(), L"%TODAY%");
        return line;
    }
};

TEST_F(OutputPathExample, SampleValuesAndTheFormatsExtension)
{
    const wchar_t pdf[] = L"Adobe Portable Document Format (*.pdf)";
    const struct {
        const wchar_t* pathTemplate;
        int formatCode;
        const wchar_t* caption;
        const wchar_t* expected;
        const char* reason;
    } cases[] = {
        {L"<Path>\\<Filename>_<Today>", 3, pdf, L"Example: %ROOT%\\Part_%TODAY%.pdf", "the folder, name and date"},
        {L"<VaultPath>\\Out\\<Filename>.<Extension>_<Configuration>_<Revision>_<Version>_<WorkflowState>", 3, pdf,
         L"Example: %ROOT%\\Out\\Part.dvxprt_Default_A1_1_Approved.pdf", "every other placeholder"},
        {L"<Filename><Filename>", 3, pdf, L"Example: PartPart.pdf", "every occurrence"},
        {L"%Project%_<Filename>", 3, pdf, L"Example: %Project%_Part.pdf", "variable markers stay as written"},
        {L"<filename>_<PATH>", 3, pdf, L"Example: <filename>_<PATH>.pdf", "placeholders match letter case exactly"},
        {L"", 3, pdf, L"Example: ", "an empty template gets no extension"},
        {L"<Filename>", 0, L"<Prompt the user>", L"Example: Part.pdf", "a format chosen at run time shows .pdf"},
        {L"<Filename>", 5, L"ACIS (*.sat)", L"Example: Part.sat", "the pattern ends before the parenthesis"},
        {L"<Filename>", 7, L"Vistrel (*.vprt;*.vasm;*.vtrl)", L"Example: Part.vprt", "the first of several patterns"},
        {L"<Filename>", 8, L"Plain text", L"Example: Part", "a caption without a pattern adds nothing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Example(c.pathTemplate, c.formatCode, c.caption), c.expected) << c.reason;
}

TEST_F(OutputPathExample, FailedVaultCallsLeaveTheirTextsEmpty)
{
    host.FailNext(L"IQorVault::GetRootFolderPath", E_FAIL);
    EXPECT_EQ(Example(L"<Path>\\<Filename>", 0, L""), L"Example: \\Part.pdf");
    host.FailNext(L"IQorVault::GetName", E_FAIL);
    EXPECT_EQ(Example(L"<Today>", 0, L""), L"Example: %TODAY%.pdf") << "a vault without a name has the default style";

    EXPECT_EQ(RaisedCode([] { MakeOutputPathExample(L"<Filename>", nullptr, 0, L""); }), E_POINTER) << "no vault";
}

TEST(ReplaceVaultRootPrefix, OnlyPathsInsideTheRootAreRewritten)
{
    const struct {
        const wchar_t* text;
        const wchar_t* root;
        const wchar_t* expected;
        const char* reason;
    } cases[] = {
        {L"C:\\Vault\\Parts", L"C:\\Vault", L"<VaultPath>\\Parts", "a path inside the root"},
        {L"c:\\VAULT\\Parts\\A", L"C:\\Vault", L"<VaultPath>\\Parts\\A", "letter case is ignored"},
        {L"C:\\Vault\\", L"C:\\Vault", L"<VaultPath>\\", "as soon as the separator is typed"},
        {L"C:\\Vault", L"C:\\Vault", L"C:\\Vault", "the root alone, still being typed, stays"},
        {L"C:\\Vault2\\X", L"C:\\Vault", L"C:\\Vault2\\X", "a sibling folder with a longer name is outside"},
        {L"C:\\Vaul", L"C:\\Vault", L"C:\\Vaul", "a text shorter than the root"},
        {L"D:\\Vault\\Parts", L"C:\\Vault", L"D:\\Vault\\Parts", "another drive"},
        {L"C:\\Vault\\Parts", L"C:\\Vault\\", L"<VaultPath>\\Parts", "a root with a trailing separator keeps it"},
        {L"C:\\Parts", L"C:\\", L"<VaultPath>\\Parts", "a drive root"},
        {L"<VaultPath>\\Parts", L"C:\\Vault", L"<VaultPath>\\Parts", "already rewritten"},
        {L"C:\\Vault\\Parts", L"", L"C:\\Vault\\Parts", "no root"},
        {L"\\Parts", L"\\", L"\\Parts", "a root of separators alone names no folder"},
    };
    for (const auto& c : cases) {
        std::wstring text = c.text;
        const bool changed = ReplaceVaultRootPrefix(text, c.root);
        EXPECT_EQ(text, c.expected) << c.reason;
        EXPECT_EQ(changed, text != c.text) << c.reason;
    }
}

}  // namespace
