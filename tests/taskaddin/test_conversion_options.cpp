// The output formats' option pages and their host: the keys, types and defaults of every format through the silent
// store and through "&Reset All", reading stored values, the write order, failures, the enable rules, the combo
// boxes and the host's title and size.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "CAtlDllModule.h"
#include "DPIHelper.h"
#include "DialogDriver.h"
#include "HostTestFixture.h"
#include "MessageBoxAnswers.h"
#include "OptionKeyTable.h"
#include "addin/CDVTaskAddIn.h"
#include "formats/CAdvancedConvOpDlg.h"
#include "formats/FormatIds.h"

using testhost::HostVariant;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// The option page inside the host dialog.
HWND PageOfHost(HWND host)
{
    // The class #32770 is the system's dialog class, and FindWindowExW looks at direct children
    // only. The host's buttons are of another class, so the match is the embedded page; a host
    // without one gives null.
    return FindWindowExW(host, nullptr, L"#32770", nullptr);
}

void Click(HWND dialog, int id)
{
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::wstring SelectedText(HWND dialog, int id)
{
    // A combo box without a selection answers CB_ERR, which is -1. It has to be caught before the
    // cast to size_t, where it would turn into a huge index into the entries.
    const LRESULT index = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return L"(none)";
    return DialogDriver::ComboEntries(dialog, id)[static_cast<size_t>(index)];
}

class ConversionOptions : public HostTestFixture {
protected:
    testhost::TaskRecord& task = host.AddTask(L"Convert");

    // Stores the format's options silently, as every save of the conversion settings does.
    void Store(int code)
    {
        CAdvancedConvOpDlg options(host.TaskSetupObject(task).Get(), static_cast<OutputFormatCode>(code), L"", nullptr,
                                   false);
        options.StoreFormatDefaults();
    }
    // Runs the host of the format modally; the answer gets the host and its page and closes the dialog.
    INT_PTR RunOptions(int code, const wchar_t* caption, std::function<void(HWND host, HWND page)> answer)
    {
        CAdvancedConvOpDlg options(host.TaskSetupObject(task).Get(), static_cast<OutputFormatCode>(code), caption, nullptr,
                                   true);
        DialogDriver driver;
        // The step is queued before DoModal, which does not return until the dialog is closed. A
        // step that never ran would leave its expectations unchecked without a word, hence the
        // check that nothing is pending afterwards.
        driver.Then([&](HWND dialog) { answer(dialog, PageOfHost(dialog)); });
        const INT_PTR result = options.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        return result;
    }
    long Stored(const wchar_t* key) const
    {
        const auto found = task.values.find(key);
        // -100 stands for an absent key. No expected number written out in these tests is -100, so
        // a missing key shows as a failed comparison and the end iterator is not dereferenced.
        return found == task.values.end() ? -100 : StoredNumber(found->second);
    }
    std::vector<std::wstring> WrittenKeys() const
    {
        // The keys come from the host's call log since the last ClearCalls, in call order and with
        // repeats. An attempt that failed is logged as well, which is why the failure test counts
        // 1 write and not 0.
        std::vector<std::wstring> keys;
        for (const testhost::HostCall& call : host.CallsTo(L"SetValue"))
            keys.push_back(call.args.at(0));
        return keys;
    }
};

TEST_F(ConversionOptions, TheSilentStoreWritesEveryKeyWithItsTypeAndConstructionValue)
{
    for (int code : OptionFormats)
        Store(code);
    for (const OptionKey& option : OptionKeys) {
        SCOPED_TRACE(option.key);
        const auto found = task.values.find(option.key);
        ASSERT_NE(found, task.values.end()) << "stored by the format " << option.code;
        EXPECT_EQ(found->second.Type(), option.type);
        EXPECT_EQ(StoredNumber(found->second), option.constructed);
    }
    // The loop has shown that each key of the table is present, so equal counts leave no room for
    // an extra one. An option added to a page therefore needs its row in OptionKeys, or this line
    // fails.
    EXPECT_EQ(task.values.size(), std::size(OptionKeys)) << "nothing but the option keys";
}

TEST_F(ConversionOptions, ResetAllThenOkWritesTheResetValues)
{
    // The record is refilled with 7 in each round because the round before has written its page's
    // reset values. As the 7 goes in as a VT_I4, a BOOL key also starts with the wrong type, so
    // the type check below shows that the key was really rewritten.
    for (int code : OptionFormats) {
        SCOPED_TRACE(code);
        // Values unlike any default, which Reset All discards.
        for (const OptionKey& option : OptionKeys)
            task.values[option.key] = HostVariant::Int(7);
        EXPECT_EQ(RunOptions(code, L"Format (*.x)", [](HWND dialog, HWND) {
                      Click(dialog, IDC_CONVOP_RESET_ALL);
                      DialogDriver::Press(dialog, IDOK);
                  }),
                  IDOK);
        for (const OptionKey& option : OptionKeys) {
            // PageOf gives the code under which the table lists the keys of a page. Formats 6 and
            // 20, for example, show the same page, so both rounds check the same rows; the keys of
            // other pages still hold 7 and are skipped.
            if (option.code != PageOf(code))
                continue;
            SCOPED_TRACE(option.key);
            EXPECT_EQ(task.values[option.key].Type(), option.type);
            EXPECT_EQ(Stored(option.key), option.reset);
        }
    }
}

TEST_F(ConversionOptions, ResetAllThenCancelWritesNothing)
{
    // False is the opposite of what the reset gives. The tick seen after Reset All can then only
    // come from the reset, and the 0 at the end only from the value stored here.
    task.values[L"PdfInColor"] = HostVariant::Bool(false);
    host.ClearCalls();
    EXPECT_EQ(RunOptions(5, L"Adobe PDF (*.pdf)", [](HWND dialog, HWND page) {
                  Click(dialog, IDC_CONVOP_RESET_ALL);
                  EXPECT_EQ(IsDlgButtonChecked(page, IDC_PDF_IN_COLOR), BST_CHECKED) << "the page shows the reset";
                  DialogDriver::Press(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(host.CallsTo(L"SetValue").empty());
    EXPECT_EQ(Stored(L"PdfInColor"), 0);
}

TEST_F(ConversionOptions, StoredValuesAreKeptAndConvertedToTheKeysTypes)
{
    // The expected column uses the numbers that StoredNumber gives, where a true BOOL is 1
    // although VARIANT_TRUE itself is -1. So the 5 under PdfHighQuality is stored as VARIANT_TRUE
    // and reads back as 1.
    const struct {
        const wchar_t* key;
        HostVariant stored;
        VARTYPE type;
        long expected;
        const char* reason;
    } cases[] = {
        {L"PdfInColor", HostVariant::Int(0), VT_BOOL, 0, "a BOOL stored as the number 0 is false"},
        {L"PdfHighQuality", HostVariant::Int(5), VT_BOOL, 1, "any other number converts to VARIANT_TRUE"},
        {L"PdfEmbedFonts", HostVariant::Bool(false), VT_BOOL, 0, "a stored BOOL is kept"},
        {L"PdfPrintHeaderFooter", HostVariant::Text(L"True"), VT_BOOL, 1, "a text that converts to true"},
        {L"AcisVersion", HostVariant::Text(L"12"), VT_I4, 12, "a number stored as text"},
        {L"StlQuality", HostVariant::Int(5), VT_I4, 5, "a value no radio stands for is kept"},
    };
    for (const auto& c : cases)
        task.values[c.key] = c.stored;
    // Formats 5, 3 and 19 own the Pdf, Acis and Stl keys of the table. A row for another format
    // needs its code here, or its value would stay unconverted.
    for (int code : {5, 3, 19})
        Store(code);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(task.values[c.key].Type(), c.type);
        EXPECT_EQ(Stored(c.key), c.expected);
    }
}

TEST_F(ConversionOptions, KeysAreReadAndWrittenInOrdinalOrder)
{
    for (int code : OptionFormats) {
        SCOPED_TRACE(code);
        host.ClearCalls();
        Store(code);
        std::vector<std::wstring> expected = KeysOf(code);
        // std::wstring compares code units, so this sort is ordinal and does not depend on the
        // locale: StlCheckForInterferences comes before StlComponentsIntoOneFile because 'h' is
        // less than 'o'. The order in which KeysOf lists the keys does not matter.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(WrittenKeys(), expected);
        std::vector<std::wstring> read;
        for (const testhost::HostCall& call : host.CallsTo(L"GetValue"))
            read.push_back(call.args.at(0));
        EXPECT_EQ(read, expected);
    }
}

TEST_F(ConversionOptions, AFailureShowsOneBoxAndEndsThatPass)
{
    // A value that cannot become the key's type fails the reading at that key.
    task.values[L"IgesRepresentation"] = HostVariant::Text(L"not a number");
    {
        // The inner block ends this object before the second MessageBoxAnswers is made. The answer
        // is queued ahead of Store because a message box is modal and holds the call until it is
        // closed.
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        Store(13);
        EXPECT_EQ(boxes.Shown().size(), 1u);
        std::vector<std::wstring> read;
        for (const testhost::HostCall& call : host.CallsTo(L"GetValue"))
            read.push_back(call.args.at(0));
        EXPECT_EQ(read.back(), L"IgesRepresentation") << "no key after the failing one is read";
        EXPECT_EQ(WrittenKeys().size(), 10u) << "the writing is a pass of its own";
    }

    // A failing write ends the writing.
    host.ClearCalls();
    // Only the next SetValue fails; later ones would succeed. The count of 1 below therefore means
    // that the pass stopped by itself, not that more writes failed.
    host.FailNext(L"SetValue", E_ACCESSDENIED);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    Store(5);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].flags & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(WrittenKeys().size(), 1u) << "nothing is written after the failure";
}

TEST_F(ConversionOptions, TheHostIsTitledWithTheFormatAndHoldsThePage)
{
    RunOptions(5, L"Adobe PDF (*.pdf)", [](HWND dialog, HWND page) {
        wchar_t title[128] = {};
        GetWindowTextW(dialog, title, 128);
        EXPECT_STREQ(title, L"Advanced Scripting Options (Adobe PDF)");

        ASSERT_NE(page, nullptr);
        // IsWindowVisible is false while a window further up is hidden. In that case the page's
        // own WS_VISIBLE bit decides.
        EXPECT_TRUE(IsWindowVisible(page) || (GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE));
        RECT client = {}, placed = {}, ok = {}, help = {}, reset = {};
        GetClientRect(dialog, &client);
        GetWindowRect(page, &placed);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, 0);
        EXPECT_EQ(placed.top, 0);
        RECT window = {};
        GetWindowRect(dialog, &window);
        EXPECT_GE(window.right - window.left, CDPIHelper::get()->scaleX(480)) << "a narrow page";

        // The buttons follow the bottom and right edges, below the page.
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
        GetWindowRect(GetDlgItem(dialog, IDC_CONVOP_RESET_ALL), &reset);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&reset), 2);
        EXPECT_GE(ok.top, placed.bottom);
        EXPECT_LE(ok.bottom, client.bottom);
        GetWindowRect(GetDlgItem(dialog, IDHELP), &help);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&help), 2);
        EXPECT_LE(help.right, client.right);
        // With the line above, the right edge must lie from client.right - 19 to client.right: in
        // a client area 480 wide, from 461 to 480.
        EXPECT_GT(help.right, client.right - 20) << "Help keeps its margin to the right edge";
        EXPECT_GE(reset.top, placed.bottom);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    // A caption without a file pattern is its own name.
    RunOptions(3, L"  ACIS  ", [](HWND dialog, HWND) {
        wchar_t title[128] = {};
        GetWindowTextW(dialog, title, 128);
        EXPECT_STREQ(title, L"Advanced Scripting Options (ACIS)");
        DialogDriver::Press(dialog, IDCANCEL);
    });
}

TEST_F(ConversionOptions, EnableRulesFollowTheClicks)
{
    // The clicks are applied in order to a page opened on an empty task. AcisGeometry is 0 for
    // solid geometry, 1 for curves and 2 for curves with sketches; curves, sketch, then solid
    // gives 0, so the sketch choice does not count once the geometry is solid. An empty list
    // leaves its side unchecked.
    const struct {
        int code;
        std::vector<int> clicks;
        std::vector<std::pair<int, bool>> enabled;  // control, whether it is enabled after the clicks
        std::vector<std::pair<const wchar_t*, long>> stored;  // after OK
        const char* reason;
    } cases[] = {
        {3, {}, {{IDC_ACIS_SKETCH, false}}, {{L"AcisGeometry", 0}}, "solid geometry has no sketch entities"},
        {3, {IDC_ACIS_CURVES}, {{IDC_ACIS_SKETCH, true}}, {{L"AcisGeometry", 1}}, "3D curves without sketches"},
        {3, {IDC_ACIS_CURVES, IDC_ACIS_SKETCH}, {{IDC_ACIS_SKETCH, true}}, {{L"AcisGeometry", 2}}, "with sketches"},
        {3, {IDC_ACIS_CURVES, IDC_ACIS_SKETCH, IDC_ACIS_SOLID}, {{IDC_ACIS_SKETCH, false}}, {{L"AcisGeometry", 0}},
         "back to solid geometry"},
        {18, {IDC_STEP_CURVES, IDC_STEP_SKETCH}, {{IDC_STEP_SKETCH, true}}, {{L"StepGeometry", 2}},
         "STEP's geometry as ACIS's"},
        {13, {}, {{IDC_IGES_REPRESENTATION, true}, {IDC_IGES_CURVE_REPRESENTATION, false}, {IDC_IGES_SYSTEM, true}},
         {}, "the lists follow their entity boxes"},
        {13, {IDC_IGES_SOLID_SURFACE, IDC_IGES_WIREFRAME},
         {{IDC_IGES_REPRESENTATION, false}, {IDC_IGES_CURVE_REPRESENTATION, true}, {IDC_IGES_SYSTEM, true}},
         {{L"IgesExportSolidSurface", 0}, {L"IgesExportWireframe", 1}}, "both boxes clicked"},
        {19, {}, {{IDC_STL_INTERFERENCES, false}}, {}, "no interference check without one file"},
        {19, {IDC_STL_ONE_FILE, IDC_STL_INTERFERENCES, IDC_STL_ONE_FILE}, {{IDC_STL_INTERFERENCES, false}},
         {{L"StlComponentsIntoOneFile", 0}, {L"StlCheckForInterferences", 1}}, "a disabled box keeps its tick"},
        {19, {IDC_STL_ASCII, IDC_STL_FINE}, {}, {{L"StlOutputAs", 0}, {L"StlQuality", 2}}, "the radios"},
        {10, {}, {{IDC_VTRL_ALL_CONFS, true}, {IDC_VTRL_LAST_CONF, true}, {IDC_VTRL_RECALC, true}}, {},
         "motion studies saved in the last configuration"},
        {10, {IDC_VTRL_ALL_CONFS}, {{IDC_VTRL_RECALC, false}}, {{L"VtrlSaveMotionStudiesToAllConfs", 1}},
         "every configuration is recalculated anyway"},
        {10, {IDC_VTRL_MOTION}, {{IDC_VTRL_ALL_CONFS, false}, {IDC_VTRL_LAST_CONF, false}, {IDC_VTRL_RECALC, false}},
         {{L"VtrlSaveMotionStudies", 0}}, "no motion studies"},
        {10, {IDC_VTRL_MOTION, IDC_VTRL_MOTION}, {{IDC_VTRL_RECALC, true}}, {{L"VtrlSaveMotionStudies", 1}},
         "motion studies again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // OK has written the values of the case before. Without the clear, the last case would
        // open with motion studies off, and its two clicks would end at off again instead of on.
        task.values.clear();
        RunOptions(c.code, L"", [&](HWND dialog, HWND page) {
            for (int id : c.clicks)
                Click(page, id);
            for (const auto& [id, enabled] : c.enabled)
                EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)) != FALSE, enabled) << "control " << id;
            DialogDriver::Press(dialog, IDOK);
        });
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(Stored(key), value) << key;
    }
}

TEST_F(ConversionOptions, CombosShowAndStoreTheirItemsData)
{
    // The stored number is matched with the item data, not with the text: 9 shows the entry 8.0. A
    // stored number must not be read as the version's name.
    task.values[L"AcisVersion"] = HostVariant::Int(9);
    task.values[L"AcisOutputAsUnit"] = HostVariant::Int(99);
    RunOptions(3, L"ACIS (*.sat)", [](HWND dialog, HWND page) {
        EXPECT_EQ(SelectedText(page, IDC_ACIS_VERSION), L"8.0") << "there is no 9.0";
        EXPECT_EQ(DialogDriver::SelectedComboData(page, IDC_ACIS_UNIT), -1) << "no item carries 99";
        const std::vector<std::wstring> units = DialogDriver::ComboEntries(page, IDC_ACIS_UNIT);
        EXPECT_EQ(units, (std::vector<std::wstring>{L"Millimeters", L"Centimeters", L"Meters", L"Inches", L"Feets"}));
        EXPECT_EQ(DialogDriver::ComboEntries(page, IDC_ACIS_VERSION).size(), 19u);
        // Only the version is chosen. The unit stays without a selection, to see that OK does not
        // turn the missing selection into a -1 in the task.
        EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_ACIS_VERSION, 3));
        DialogDriver::Press(dialog, IDOK);
    });
    EXPECT_EQ(Stored(L"AcisVersion"), 3);
    EXPECT_EQ(Stored(L"AcisOutputAsUnit"), 99) << "the member stays unchanged";

    RunOptions(13, L"IGES (*.igs)", [](HWND dialog, HWND page) {
        // This list keeps the order it is given, while the representation list is sorted by text,
        // so a row number cannot stand for a value. SelectComboData goes by item data: 3 is valid
        // for the representation although that list has only 2 rows.
        EXPECT_EQ(DialogDriver::ComboEntries(page, IDC_IGES_SYSTEM),
                  (std::vector<std::wstring>{L"STANDARD", L"NURBS", L"ALIAS", L"ALPHACAM", L"ANSYS", L"Nebulon",
                                             L"MASCAM", L"MULTICAM", L"SURFCAM", L"SMARTCAM", L"TEKSOFT"}))
            << "in the order given";
        EXPECT_EQ(DialogDriver::ComboEntries(page, IDC_IGES_REPRESENTATION),
                  (std::vector<std::wstring>{L"Manifold Solid B-rep Objectsurface (type 186)",
                                             L"Trimmed Surface (type 144)"}))
            << "sorted";
        EXPECT_EQ(DialogDriver::SelectedComboData(page, IDC_IGES_REPRESENTATION), 0);
        EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_IGES_SYSTEM, 10));
        EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_IGES_REPRESENTATION, 3));
        DialogDriver::Press(dialog, IDOK);
    });
    EXPECT_EQ(Stored(L"IgesSystem"), 10);
    EXPECT_EQ(Stored(L"IgesRepresentation"), 3);
}

TEST_F(ConversionOptions, FormatsThatShareAPageShareItsKeys)
{
    const struct {
        int first;
        int second;
        int combo;
        long value;
        const wchar_t* key;
    } cases[] = {
        {6, 20, IDC_TIF_IMAGE_TYPE, 2, L"TifImageType"},
        {17, 16, IDC_PARASOLID_VERSION, 9, L"ParasolidVersion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RunOptions(c.first, L"", [&](HWND dialog, HWND page) {
            EXPECT_TRUE(DialogDriver::SelectComboData(page, c.combo, c.value));
            DialogDriver::Press(dialog, IDOK);
        });
        // The second host opens on the same task and must find what the first one wrote. Closing
        // it with Cancel keeps it from writing, so the last check still sees the first format's
        // value.
        RunOptions(c.second, L"", [&](HWND dialog, HWND page) {
            EXPECT_EQ(DialogDriver::SelectedComboData(page, c.combo), c.value);
            DialogDriver::Press(dialog, IDCANCEL);
        });
        EXPECT_EQ(Stored(c.key), c.value);
    }
}

}  // namespace
