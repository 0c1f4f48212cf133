// Tests of the built-in macro templates as the add-in loads them from its resources.
#include <gtest/gtest.h>
#include <windows.h>
#include <set>
#include <string>
#include "MessageBoxAnswers.h"
#include "macro/ScriptTemplates.h"

namespace {

// Every square-bracket token of a template, by name.
std::set<std::wstring> BracketTokens(const std::wstring& text)
{
    std::set<std::wstring> names;
    // The search resumes one character after the opening bracket, not after the closing one, so
    // "[a[b]" gives both "a[b" and "b".
    for (size_t open = text.find(L'['); open != std::wstring::npos; open = text.find(L'[', open + 1)) {
        const size_t close = text.find(L']', open);
        // When no closing bracket follows this opening one, none can follow a later one either, so
        // the scan is finished.
        if (close == std::wstring::npos)
            break;
        // For "[Rev]" at position 0 the closing bracket is at 4, and substr(1, 3) gives "Rev". The
        // set keeps a repeated token once, so the tests compare which names occur, not how often.
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

bool Holds(const std::wstring& text, const wchar_t* piece) { return text.find(piece) != std::wstring::npos; }

}  // namespace

TEST(ScriptTemplates, EachKindHasItsTemplate)
{
    // Kinds 0 and 7 lie on both sides of the known range 1 to 3 and show that the script template
    // is the fallback, not an error.
    const struct {
        int kind;
        ScriptTemplateId id;
        const char* reason;
    } kinds[] = {
        {1, ConvertScriptTemplate, "convert"},
        {2, PrintScriptTemplate, "print"},
        {3, GeneralScriptTemplate, "a script task"},
        {0, GeneralScriptTemplate, "any other kind is a script task"},
        {7, GeneralScriptTemplate, "any other kind is a script task"},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(ScriptTemplateForKind(k.kind), k.id) << k.reason;
    // The enumerators double as resource ids, which the last test here passes to MAKEINTRESOURCEW.
    // Renumbering them without the resources would still compile, so the numbers are pinned.
    EXPECT_EQ(ConvertScriptTemplate, 209);
    EXPECT_EQ(PrintScriptTemplate, 210);
    EXPECT_EQ(GeneralScriptTemplate, 211);

    const std::wstring convert = LoadScriptTemplate(ConvertScriptTemplate);
    const std::wstring print = LoadScriptTemplate(PrintScriptTemplate);
    const std::wstring general = LoadScriptTemplate(GeneralScriptTemplate);
    // These must stop the test, because the substr below subtracts 10 characters from the length
    // and would wrap around on an empty text.
    ASSERT_FALSE(convert.empty());
    ASSERT_FALSE(print.empty());
    ASSERT_FALSE(general.empty());
    EXPECT_NE(convert, print);
    for (const std::wstring* t : {&convert, &print, &general}) {
        EXPECT_TRUE(Holds(*t, L"\r\nSub main()\r\n"));
        // Braces would be read as task-instance variables.
        EXPECT_FALSE(Holds(*t, L"{"));
        // Only the last "\n" is added on loading; "End Sub\r\n" is the end of the stored resource,
        // as the comparison with the raw bytes in the last test shows.
        const std::wstring end = L"End Sub\r\n\n";
        EXPECT_EQ(t->substr(t->size() - end.size()), end) << "the text gets a line feed after its last line";
    }
    EXPECT_TRUE(Holds(general, L"Option Explicit"));
    // The general template has no square-bracket token, so it does not depend on any task value
    // named that way.
    EXPECT_TRUE(BracketTokens(general).empty());
}

TEST(ScriptTemplates, AMissingTemplateIsToldAndGivesNoText)
{
    MessageBoxAnswers boxes;
    // The answer is set before the load, because the message box comes up inside that call.
    boxes.Answer(IDOK);
    // 208 is one below the first template id.
    EXPECT_EQ(LoadScriptTemplate(208), L"");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Could not find Script resource!");
}

TEST(ScriptTemplates, ConvertNamesEveryValueItReads)
{
    const std::wstring convert = LoadScriptTemplate(ConvertScriptTemplate);
    // Names in angle brackets are only checked for presence, so an additional one in the template
    // would go unnoticed here.
    for (const wchar_t* placeholder : {L"<Filepath>", L"<VaultPath>", L"<TaskInstanceGuid>", L"<Supported_2017DV>",
                                       L"<Filename>", L"<Extension>", L"<Configuration>"})
        EXPECT_TRUE(Holds(convert, placeholder)) << placeholder;
    // This is compared as a whole set, so both a missing and an additional square-bracket name
    // fail. A value added to the convert template has to be added here too.
    const std::set<std::wstring> expected = {
        L"ErrorLogPath", L"FileFormat", L"OutputPath", L"OutputPath2", L"OutputSheets", L"FileSheets",
        L"NamedSheet", L"OutputConfs", L"FileConfs", L"NamedConf", L"Asm3DPDFThemePath", L"Part3DPDFThemePath",
        L"AsmThemeAndViewsChecks", L"PartThemeAndViewsChecks", L"AsmPrimaryViews", L"PartPrimaryViews",
        L"PdfInColor", L"PdfEmbedFonts", L"PdfHighQuality", L"PdfPrintHeaderFooter", L"PdfUsePrinterLineWeights",
        L"IgesExportSolidSurface", L"IgesRepresentation", L"IgesExportWireframe", L"IgesCurveRepresentation",
        L"IgesSystem", L"IgesExportFreeCurves", L"IgesExportSketchEntities", L"IgesHighCurveAccuracy",
        L"IgesComponentsIntoOneFile", L"IgesFlattenAssemblyHierarchy", L"AcisGeometry", L"AcisVersion",
        L"AcisOutputAsUnit", L"StepGeometry", L"StepVersion", L"ParasolidVersion", L"ParasolidFlattenHierarchy",
        L"VrmlOutputAsUnit", L"VrmlSaveAssemblyAsOneFile", L"StlOutputAs", L"StlOutputAsUnit", L"StlQuality",
        L"StlDontTranslatePositive", L"StlComponentsIntoOneFile", L"StlCheckForInterferences", L"TifImageType",
        L"TifCompressionScheme", L"VtrlOkayToMeasure", L"VtrlAllowExportOfSTL", L"VtrlSaveShadedData",
        L"VtrlSaveBOM", L"VtrlSaveMotionStudies", L"VtrlSaveMotionStudiesToAllConfs", L"VtrlRecalcMotionStudies",
    };
    EXPECT_EQ(BracketTokens(convert), expected);
}

TEST(ScriptTemplates, PrintNamesEveryPageSetupValue)
{
    const std::wstring print = LoadScriptTemplate(PrintScriptTemplate);
    for (const wchar_t* placeholder : {L"<Filepath>", L"<SelCfgOrSheet>", L"<VaultPath>", L"<TaskInstanceGuid>",
                                       L"<None>"})
        EXPECT_TRUE(Holds(print, placeholder)) << placeholder;
    // Paper sizes have one token each for A to E and A0 to A4 plus DEF, and header and footer each
    // have a type and three text positions. As with the convert template, the comparison is exact
    // in both directions.
    const std::set<std::wstring> expected = {
        L"ErrorLogPath", L"__printer_prseltype", L"__printer_prname", L"__printer_papsize_A",
        L"__printer_papsize_B", L"__printer_papsize_C", L"__printer_papsize_D", L"__printer_papsize_E",
        L"__printer_papsize_A0", L"__printer_papsize_A1", L"__printer_papsize_A2", L"__printer_papsize_A3",
        L"__printer_papsize_A4", L"__printer_papsize_DEF", L"__printer_usedrwnfo", L"__printer_defpapsize",
        L"__printer_deforientation", L"__printer_margintype", L"__printer_margintop", L"__printer_marginbottom",
        L"__printer_marginleft", L"__printer_marginright", L"__printer_headertype", L"__printer_headerleft",
        L"__printer_headercenter", L"__printer_headerright", L"__printer_footertype", L"__printer_footerleft",
        L"__printer_footercenter", L"__printer_footerright", L"__printer_copycount",
    };
    EXPECT_EQ(BracketTokens(print), expected);
}

TEST(ScriptTemplates, TheAddInCarriesTheSameTemplates)
{
    // Loading as a data file maps the add-in for resource access without running its DllMain or
    // resolving its imports, so the test needs none of its dependencies.
    HMODULE dll = LoadLibraryExW(TASKADDIN_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(dll, nullptr);
    for (int id : {ConvertScriptTemplate, PrintScriptTemplate, GeneralScriptTemplate}) {
        // The resource type is the custom name "Script", while the resource itself is found by its
        // integer id.
        HRSRC found = FindResourceW(dll, MAKEINTRESOURCEW(id), L"Script");
        ASSERT_NE(found, nullptr) << id;
        // Resource data has no terminating zero, so the length has to come from SizeofResource.
        // The string copies the bytes and no longer depends on the mapped module.
        const std::string bytes(static_cast<const char*>(LockResource(LoadResource(dll, found))),
                                SizeofResource(dll, found));
        // Each byte is widened to one wide character, which is exact for ASCII text. The added
        // "\n" stands for the line feed that LoadScriptTemplate appends.
        EXPECT_EQ(std::wstring(bytes.begin(), bytes.end()) + L"\n", LoadScriptTemplate(id))
            << "the test program links the add-in's resources";
    }
    FreeLibrary(dll);
}
