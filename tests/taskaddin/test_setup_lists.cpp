// Tests of the lists that the setup pages fill: the insert menu's groups of variable names, the installed
// DRAVEX versions of the script page and the output formats of the conversion settings page.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "formats/OutputFormats.h"
#include "setup/DravexVersions.h"
#include "setup/VarMenuHelper.h"

namespace {

// Checks three sources of list content against tables of cases: menu paths for variable names,
// list items for installed versions, and the captions and choices of output formats. In the
// version test two fakes stand in for the installer functions; they read the current case through
// a global pointer and log the properties asked for, so the pointer must be set and the log
// cleared before DravexVersionItems runs. Format rows are matched by index, which ties the table
// to the order of OutputFormats.
TEST(VarMenuHelper, RunsOfNamesByInitialGetTheirSubMenu)
{
    // A label joins the first three letters of the first and last name of a run: Alpha, apple,
    // Axis give "Alp - Axi". A run needs two neighbours with the same initial, so Beta between
    // Axis and Amy forms none.
    const struct {
        std::vector<std::wstring> names;
        std::vector<std::wstring> paths;  // each name's menu path, in list order
        const char* reason;
    } cases[] = {
        {{L"Alpha", L"apple", L"Axis", L"Beta"},
         {L"Variables\\Alp - Axi\\Alpha", L"Variables\\Alp - Axi\\apple", L"Variables\\Alp - Axi\\Axis",
          L"Variables\\Beta"},
         "one run whatever the letter case; a single name goes directly under Variables"},
        {{L"Alpha", L"Axis", L"Beta", L"Bob", L"Anna", L"Avery"},
         {L"Variables\\Ann - Ave\\Alpha", L"Variables\\Ann - Ave\\Axis", L"Variables\\Bet - Bob\\Beta",
          L"Variables\\Bet - Bob\\Bob", L"Variables\\Ann - Ave\\Anna", L"Variables\\Ann - Ave\\Avery"},
         "a later run of the same initial replaces the earlier label"},
        {{L"Alpha", L"Axis", L"Beta", L"Amy"},
         {L"Variables\\Alp - Axi\\Alpha", L"Variables\\Alp - Axi\\Axis", L"Variables\\Beta",
          L"Variables\\Alp - Axi\\Amy"},
         "a later single name keeps the label and goes under it"},
        {{L"Al", L"ab", L"X"},
         {L"Variables\\Al - ab\\Al", L"Variables\\Al - ab\\ab", L"Variables\\X"},
         "names shorter than three characters give what they have"},
        {{L"\u00e9t\u00e9", L"\u00c9cole"},
         {L"Variables\\\u00e9t\u00e9 - \u00c9co\\\u00e9t\u00e9", L"Variables\\\u00e9t\u00e9 - \u00c9co\\\u00c9cole"},
         "initials beyond ASCII are upper-cased too"},
        {{}, {}, "no names"},
    };
    for (const auto& c : cases) {
        // The helper gets the whole list before a path is asked for, because a label can depend on
        // later names: in the second case Alpha lands under "Ann - Ave", the label of the run at
        // the end.
        VarMenuHelper helper(&c.names);
        std::vector<std::wstring> paths;
        for (const std::wstring& name : c.names)
            paths.push_back(helper.MenuPath(name));
        EXPECT_EQ(paths, c.paths) << c.reason;
    }
}

// The installed products as a test lists them; a null name cannot be read.
struct Product {
    const wchar_t* name;
};
// Global because the fakes are plain functions without a context argument. It points into the case
// table of the running test.
const std::vector<Product>* g_products = nullptr;
std::vector<std::wstring> g_properties;

UINT WINAPI EnumProducts(DWORD index, wchar_t* product)
{
    // The caller counts the index up from zero until this code ends the enumeration; with an empty
    // product list it comes at once.
    if (index >= g_products->size())
        return ERROR_NO_MORE_ITEMS;
    // The index is written into the last twelve digits of the product code, so product 1 becomes
    // {00000000-0000-0000-0000-000000000001}. That is 38 characters, and 39 with the terminating
    // null.
    swprintf(product, 39, L"{00000000-0000-0000-0000-%012lu}", index);
    return ERROR_SUCCESS;
}

UINT WINAPI GetProductInfo(const wchar_t* product, const wchar_t* property, wchar_t* value, DWORD* size)
{
    // Logged before the name is looked at, so products that cannot be read are counted too.
    g_properties.push_back(property);
    // Skips 25 characters, the brace and four groups with their dashes (1 + 9 + 5 + 5 + 5), to
    // reach the index digits. The number ends at the closing brace.
    const Product& p = (*g_products)[wcstoul(product + 25, nullptr, 10)];
    if (!p.name)
        return ERROR_UNKNOWN_PROPERTY;
    // The caller must pass a size of 260 and the name must leave room for its null; otherwise the
    // read fails as it would for a short buffer.
    if (*size != 260 || wcslen(p.name) >= *size)
        return ERROR_MORE_DATA;
    // The size returned leaves out the terminating null, as Windows Installer reports it: "DRAVEX
    // 2018 SP1" gives 15.
    wcscpy(value, p.name);
    *size = static_cast<DWORD>(wcslen(p.name));
    return ERROR_SUCCESS;
}

TEST(DravexVersionItems, InstalledProductsToListItems)
{
    using Items = std::vector<DravexVersionItem>;
    // Its year is 0, but it is not marked as selected even in the cases where the task's year is 0
    // as well.
    const DravexVersionItem useDefault{L"<Use default>", 0, false};
    // A name is taken word by word: DRAVEX, the year, perhaps "x64 Edition", then a release word.
    // "DRAVEX 2018 x64 SP1" yields no item, since SP1 stands where Edition belongs and no release
    // word follows.
    const struct {
        std::vector<Product> products;
        int currentYear;
        Items expected;
        const char* reason;
    } cases[] = {
        {{}, 0, {useDefault}, "nothing installed: the default alone"},
        {{{L"DRAVEX 2018 SP1"}, {L"DRAVEX 2020 SP0.1"}}, 2020,
         {{L"DRAVEX 2018", 2018, false}, {L"DRAVEX 2020", 2020, true}, useDefault},
         "each version once, the task's one selected"},
        {{{L"DRAVEX 2016 x64 Edition SP3"}}, 0, {{L"DRAVEX 2016", 2016, false}, useDefault},
         "the 64-bit edition's two words are passed over"},
        {{{L"DRAVEX 2019 X64 Edition Beta 2"}, {L"DRAVEX 2021 Alpha"}, {L"DRAVEX 2022 PreRelease"}}, 0,
         {{L"DRAVEX 2019", 2019, false}, {L"DRAVEX 2021", 2021, false}, {L"DRAVEX 2022", 2022, false}, useDefault},
         "service packs, alpha, beta and pre-release versions"},
        {{{L"DRAVEX 2018 sp1"}, {L"DRAVEX 2018 Service Pack 1"}, {L"DRAVEX 2018"}, {L"DRAVEX 2018 x64 Edition"},
          {L"DRAVEX 2018 x64 SP1"}},
         0, {useDefault}, "no release word (compared in its letter case) where one is due"},
        {{{L"DRAVEX 2007 SP5"}, {L"DRAVEX 2008 SP0"}}, 2007, {{L"DRAVEX 2008", 2008, false}, useDefault},
         "2007 and earlier are not offered, even as the task's version"},
        {{{L"DRAVEX 2018 SP1"}, {L"DRAVEX 2018 x64 Edition SP5"}}, 2018, {{L"DRAVEX 2018", 2018, true}, useDefault},
         "two products of one year give one item"},
        {{{nullptr}, {L"DRAVEX 2019 SP2"}}, 0, {{L"DRAVEX 2019", 2019, false}, useDefault},
         "a product whose name cannot be read is passed over"},
        {{{L"Dravex 2019 SP2"}, {L"DRAVEXPRO 2019 SP2"}, {L"Other 2019 SP2"}, {L"DRAVEX"}}, 0,
         {{L"DRAVEX 2019", 2019, false}, useDefault}, "the first word is DRAVEX in any letter case"},
        {{{L"DRAVEX 2018 SP1"}}, 2017, {{L"DRAVEX 2018", 2018, false}, useDefault},
         "a version that is not installed selects nothing"},
    };
    const InstalledProducts scripted{EnumProducts, GetProductInfo};
    SetInstalledProducts(&scripted);
    for (const auto& c : cases) {
        g_products = &c.products;
        g_properties.clear();
        const Items items = DravexVersionItems(c.currentYear);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(items.size(), c.expected.size()) << c.reason;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, c.expected[i].text) << c.reason;
            EXPECT_EQ(items[i].year, c.expected[i].year) << c.reason;
            EXPECT_EQ(items[i].selected, c.expected[i].selected) << c.reason;
        }
        // One read of ProductName for each product, also for those that end up without an item.
        EXPECT_EQ(g_properties, std::vector<std::wstring>(c.products.size(), L"ProductName")) << c.reason;
    }
    SetInstalledProducts(nullptr);
}

// Runs without the fakes, so the result depends on the machine. Installed versions may put items
// in front, and therefore just the last item is checked.
TEST(DravexVersionItems, WindowsInstallerWithoutDravexOffersTheDefault)
{
    const std::vector<DravexVersionItem> items = DravexVersionItems(2018);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().text, L"<Use default>");
    EXPECT_EQ(items.back().year, 0);
}

TEST(OutputFormats, EachCodeHasItsCaptionAndChoices)
{
    // Code, caption, option page, multi-configuration choice, multi-sheet choice.
    const struct {
        int code;
        const wchar_t* caption;
        bool options, multiConfiguration, multiSheet;
    } rows[] = {
        {0, L"<Prompt the user>", false, true, true},
        {1, L"3D PDF - MBD (*.pdf)", false, false, false},
        {2, L"Lumora (*.lumx)", false, false, false},
        {3, L"ACIS (*.sat)", true, false, false},
        {4, L"Adobe Illustrator (*.ai)", false, false, false},
        {5, L"Adobe PDF (*.pdf)", true, false, true},
        {6, L"Adobe Photoshop (*.psd)", true, false, false},
        {7, L"Ombrix Graphics (*.ogx)", false, false, false},
        {8, L"AutoCAD DXF (*.dxf)", false, false, false},
        {9, L"AutoCAD DWG (*.dwg)", false, false, false},
        {10, L"Vistrel (*.vprt; *.vasm; *.vtrl)", true, true, true},
        {11, L"HCG-File (*.hcg)", false, false, false},
        {12, L"HOOPS HSF (*.hsf)", false, false, false},
        {13, L"IGES (*.igs)", true, false, false},
        {14, L"JPEG (*.jpg)", false, false, false},
        {15, L"Microsoft XAML (*.xaml)", false, false, false},
        {16, L"Parasolid (*.x_t)", true, false, false},
        {17, L"Parasolid Binary (*.x_b)", true, false, false},
        {18, L"STEP (*.step)", true, false, false},
        {19, L"STL (*.stl)", true, false, false},
        {20, L"TIF (*.tif)", true, false, false},
        {21, L"VDAFS (*.vda)", false, false, false},
        {22, L"VRML (*.wrl)", true, false, false},
    };
    // Stops on a different number of entries, 23 here for codes 0 to 22, since the loop reads both
    // tables with the same index.
    ASSERT_EQ(std::size(rows), std::size(OutputFormats));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(OutputFormats[i].code, rows[i].code) << "the list is in code order";
        EXPECT_EQ(OutputFormatCaption(OutputFormats[i].code), rows[i].caption);
        EXPECT_EQ(HasOptionPage(rows[i].code), rows[i].options);
        EXPECT_EQ(AllowsMultiConfiguration(rows[i].code), rows[i].multiConfiguration);
        EXPECT_EQ(AllowsMultiSheet(rows[i].code), rows[i].multiSheet);
    }
    // -1 and 23 lie directly outside the range of codes 0 to 22.
    for (int code : {-1, 23, 31, 40})
        EXPECT_FALSE(HasOptionPage(code)) << code << " is no format";
}

}  // namespace
