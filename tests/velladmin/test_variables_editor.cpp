// The variables editor driven headless through CmdSetVar::Edit: its rows, the group by type, the card variables,
// the name checks, Cancel, and the "->" menus; the variable combo box's filling.
#include <gtest/gtest.h>
#include "commands/CmdSetVar.h"
#include "editors/CVariableComboBox.h"
#include "editors/EditorIds.h"
#include "AdminDialogFixture.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "PopupMenuAnswers.h"

namespace {
struct VariablesFixture : AdminDialogFixture {
    VariablesFixture() : setVar(&action)
    {
        AddVariable(L"Count", Variable::StaticString, L"3");
        AddVariable(L"Home", Variable::EnvironmentValue, L"HOMEPATH");
        host.Model().AddVariable(L"Description", 1, 0);
        host.Model().AddVariable(L"Number", 1, 0);
        setVar.SetVault(host.Vault().Get());
    }
    void AddVariable(const wchar_t* name, int type, const wchar_t* value)
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        action.variables.AddTail(std::move(variable));
    }
    std::vector<std::wstring> Stored()
    {
        std::vector<std::wstring> stored;
        for (POSITION position = action.variables.GetHeadPosition(); position;) {
            Variable& variable = *action.variables.GetNext(position);
            stored.push_back(std::wstring(variable.GetName()) + L":" + std::to_wstring(variable.GetType()) + L":" +
                             variable.GetValue().GetString());
        }
        return stored;
    }
    // The type box's entry of the type's text.
    int TypeEntry(HWND dialog, int type)
    {
        const std::vector<std::wstring> entries = DialogDriver::ComboEntries(dialog, IDC_VAR_TYPE);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == setVar.typeTexts.at(type).GetString())
                return static_cast<int>(i);
        return -1;
    }
    CmdSetVar setVar;
};

std::vector<std::wstring> Row(HWND dialog, int row)
{
    return {CellText(dialog, IDC_VAR_LIST, row, 0), CellText(dialog, IDC_VAR_LIST, row, 1),
            CellText(dialog, IDC_VAR_LIST, row, 2)};
}

std::vector<std::wstring> Texts(const std::vector<ShownMenuItem>& items)
{
    std::vector<std::wstring> texts;
    for (const ShownMenuItem& item : items)
        texts.push_back(item.text);
    return texts;
}
}  // namespace

TEST(VariablesEditor, RowsFollowTheGroupByTypeAndOkChecksTheNames)
{
    VariablesFixture fixture;
    DialogDriver driver;
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    std::vector<std::wstring> firstRow, added;
    bool nameBoxAtOpening = true;
    std::wstring valueLabel, cutName;
    bool menuShownForStatic = false, valueEnabledForUser = true, menuShownForUser = true;
    bool cardShown = false, valueShownForCard = true, extraEnabledForCard = false;
    std::wstring extraLabel, cardValue;
    std::vector<std::wstring> cardEntries;
    std::vector<std::wstring> storedAfterRefusal;
    driver.Then([&](HWND dialog) {
        firstRow = Row(dialog, 0);
        nameBoxAtOpening = Enabled(dialog, IDC_VAR_NAME);
        DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {0});
        valueLabel = DialogDriver::Text(dialog, IDC_VAR_VALUE_LABEL);
        menuShownForStatic = Visible(dialog, IDC_VAR_MENU);
        Choose(dialog, IDC_VAR_TYPE, fixture.TypeEntry(dialog, Variable::LoggedInUser));
        valueEnabledForUser = Enabled(dialog, IDC_VAR_VALUE);
        menuShownForUser = Visible(dialog, IDC_VAR_MENU);
        const std::vector<std::wstring> userRow = Row(dialog, 0);
        EXPECT_EQ(userRow[2], L"") << "the value of a type without one is emptied";
        Choose(dialog, IDC_VAR_TYPE, fixture.TypeEntry(dialog, Variable::CardValue));
        cardShown = Visible(dialog, IDC_VAR_CARD);
        valueShownForCard = Visible(dialog, IDC_VAR_VALUE);
        extraEnabledForCard = Enabled(dialog, IDC_VAR_EXTRA);
        extraLabel = DialogDriver::Text(dialog, IDC_VAR_EXTRA_LABEL);
        cardEntries = DialogDriver::ComboEntries(dialog, IDC_VAR_CARD);
        Choose(dialog, IDC_VAR_CARD, 1);
        cardValue = Row(dialog, 0)[2];
        DialogDriver::Click(dialog, IDC_VAR_ADD);
        added = Row(dialog, 2);
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, std::wstring(300, L'x').c_str());
        cutName = Row(dialog, 2)[0];
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, L"count");
        DialogDriver::Click(dialog, IDOK);
        storedAfterRefusal = fixture.Stored();
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, L"currentconfig");
        DialogDriver::Click(dialog, IDOK);
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, L"Size");
        DialogDriver::Press(dialog, IDOK);
    });
    ASSERT_TRUE(fixture.setVar.Edit(nullptr));
    EXPECT_EQ(fixture.setVar.GetContent(), L"Variables ...");
    EXPECT_EQ(firstRow, (std::vector<std::wstring>{L"Count", L"Static string", L"3"}));
    EXPECT_FALSE(nameBoxAtOpening);
    EXPECT_EQ(valueLabel, L"Value :");
    EXPECT_TRUE(menuShownForStatic);
    EXPECT_FALSE(valueEnabledForUser);
    EXPECT_FALSE(menuShownForUser);
    EXPECT_TRUE(cardShown);
    EXPECT_FALSE(valueShownForCard);
    EXPECT_TRUE(extraEnabledForCard);
    EXPECT_EQ(extraLabel, L"Configuration");
    EXPECT_EQ(cardEntries, (std::vector<std::wstring>{L"Description", L"Number"}));
    EXPECT_EQ(cardValue, L"Number");
    EXPECT_EQ(added, (std::vector<std::wstring>{L"New variable", L"Static string", L"New value"}));
    EXPECT_EQ(cutName, std::wstring(255, L'x'));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, L"The variable name 'count' already exists, please rename it.");
    EXPECT_EQ(boxes.Shown()[1].text,
              L"The variable name 'currentconfig' already exists as a standard variable, please rename it.");
    EXPECT_EQ(storedAfterRefusal, (std::vector<std::wstring>{L"Count:100:3", L"Home:114:HOMEPATH"}))
        << "a refused OK stores nothing";
    EXPECT_EQ(fixture.Stored(), (std::vector<std::wstring>{L"Count:108:Number", L"Home:114:HOMEPATH", L"Size:100:New value"}));
}

TEST(VariablesEditor, CancelKeepsTheVariablesAndTheMenuButtonStoresTheRowsFirst)
{
    VariablesFixture fixture;
    DialogDriver driver;
    driver.Then([&](HWND dialog) {
        DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {0});
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, L"Total");
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(fixture.setVar.Edit(nullptr));
    EXPECT_EQ(fixture.Stored(), (std::vector<std::wstring>{L"Count:100:3", L"Home:114:HOMEPATH"}));

    // The first environment entry with a name.
    std::wstring firstEnvironmentName;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry && firstEnvironmentName.empty(); entry += wcslen(entry) + 1)
        if (entry[0] != L'=' && wcschr(entry, L'='))
            firstEnvironmentName.assign(entry, static_cast<size_t>(wcschr(entry, L'=') - entry));
    FreeEnvironmentStringsW(block);

    PopupMenuAnswers menus;
    menus.Answer(17).Answer(1);
    std::wstring templateValue, environmentValue;
    driver.Then([&](HWND dialog) {
        DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {0});
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, L"Total");
        ::SendDlgItemMessageW(dialog, IDC_VAR_VALUE, EM_SETSEL, 0, -1);
        DialogDriver::Click(dialog, IDC_VAR_MENU);
        templateValue = Row(dialog, 0)[2];
        DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {1});
        ::SendDlgItemMessageW(dialog, IDC_VAR_VALUE, EM_SETSEL, 0, -1);
        DialogDriver::Click(dialog, IDC_VAR_MENU);
        environmentValue = Row(dialog, 1)[2];
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(fixture.setVar.Edit(nullptr));
    EXPECT_EQ(templateValue, L"CurrentTime(%%Y-%%m-%%d %%H:%%M:%%S)") << "the selected range is replaced";
    EXPECT_EQ(environmentValue, firstEnvironmentName);
    ASSERT_EQ(menus.Shown().size(), 2u);
    const std::vector<ShownMenuItem>& variableMenu = menus.Shown()[0];
    EXPECT_EQ(Texts(variableMenu),
              (std::vector<std::wstring>{L"String Functions", L"Arithmetic Functions", L"", L"User Variables",
                                         L"Selected File", L"", L"Path to Velmar root folder",
                                         L"Path to current folder", L"Name of current folder",
                                         L"Name of current vault", L"", L"Name of logged-in user"}));
    EXPECT_EQ(Texts(variableMenu[3].items), (std::vector<std::wstring>{L"Total", L"Home"}))
        << "the rows as they stood, without Edit Variables in the variables editor";
    EXPECT_EQ(variableMenu[0].items.at(7).id, 17u);
    EXPECT_EQ(fixture.Stored(), (std::vector<std::wstring>{L"Total:100:3", L"Home:114:HOMEPATH"}))
        << "the rows stored by the button stay after Cancel";
}

TEST(VariableComboBox, FillByTypeSelectsTheEqualTextOrAppendsIt)
{
    Action action;
    for (const wchar_t* name : {L"Length", L"Name"}) {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(Variable::StaticString);
        action.variables.AddTail(std::move(variable));
    }
    struct Case {
        const wchar_t* text;
        int type;
        int markerForm;
        std::vector<std::wstring> entries;
        int selected;
    } cases[] = {
        {L"%Size%", Variable::StaticString, 1, {L"%Length%", L"%Name%", L"%Size%"}, 2},
        {L"", Variable::StaticString, 0, {L"Length", L"Name"}, 0},
        {L"Len", Variable::StaticString, 0, {L"Length", L"Name", L"Len"}, 2},
        {L"Name", Variable::StaticString, 0, {L"Length", L"Name"}, 1},
        {L"", Variable::RuntimeValue, 0, {}, CB_ERR},
    };
    for (const Case& c : cases) {
        const HWND box = ::CreateWindowW(L"COMBOBOX", L"", CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr, nullptr,
                                         nullptr, nullptr);
        ASSERT_TRUE(box);
        CVariableComboBox combo(box);
        combo.FillByType(action, c.text, c.type, c.markerForm);
        std::vector<std::wstring> entries;
        for (int i = 0; i < combo.GetCount(); ++i)
            entries.push_back(combo.GetLBText(i).GetString());
        EXPECT_EQ(entries, c.entries) << c.text;
        EXPECT_EQ(combo.GetCurSel(), c.selected) << c.text;
        ::DestroyWindow(box);
    }
}
