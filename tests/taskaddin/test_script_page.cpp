// The script page of a task's setup and its modal form "Advanced Scripting Options": what they show, the
// templates, the kind change, Reset, Insert Macro and what they save.
#include <gtest/gtest.h>
#include <functional>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "PopupMenuAnswers.h"
#include "SetupFixture.h"
#include "macro/ScriptTemplates.h"
#include "setup/CScriptPageDlg.h"
#include "setup/DravexVersions.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;

namespace {

// Built during static initialisation, so it exists before the first test creates a dialog and
// outlives the last one.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// Compared in full with the box shown by the page form and by the modal form, so both must use
// exactly this wording.
const wchar_t ChangedKindMessage[] = L"You must restart the task property dialog box in order to see the new user interface.";

// Two installed versions, 2018 and 2020.
const wchar_t* const ProductNames[] = {L"DRAVEX 2018 SP1", L"DRAVEX 2020 x64 Edition SP2"};

// Has the shape of MsiEnumProducts: the caller counts up from 0 until it gets ERROR_NO_MORE_ITEMS.
UINT WINAPI EnumProducts(DWORD index, wchar_t* product)
{
    // The limit must equal the number of entries in ProductNames, because GetProductInfo indexes
    // that array without a check of its own.
    if (index >= 2)
        return ERROR_NO_MORE_ITEMS;
    // 39 characters hold a braced GUID of 38 and its terminator. The index becomes the last digit,
    // so index 1 gives {00000000-0000-0000-0000-000000000001}.
    swprintf(product, 39, L"{00000000-0000-0000-0000-00000000000%lu}", index);
    return ERROR_SUCCESS;
}

// Answers every property with the product's name, since the property asked for is ignored. On
// entry *size is the buffer's capacity in characters; on return it is the length without the
// terminator.
UINT WINAPI GetProductInfo(const wchar_t* product, const wchar_t*, wchar_t* value, DWORD* size)
{
    // Position 36 is the last digit before the closing brace, the one EnumProducts wrote: '1' -
    // '0' selects the 2020 entry. Only codes made by EnumProducts are valid here.
    const wchar_t* name = ProductNames[product[36] - L'0'];
    wcscpy_s(value, *size, name);
    *size = static_cast<DWORD>(wcslen(name));
    return ERROR_SUCCESS;
}

// Expected texts come from the same loader that supplies the templates, so the tests check which
// template is chosen and stay valid when its wording changes.
std::wstring Template(int kind)
{
    return LoadScriptTemplate(ScriptTemplateForKind(kind));
}

// A text as the rich edit gives it back: each line feed that no carriage return precedes becomes both.
std::wstring AsShown(const std::wstring& text)
{
    std::wstring shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks back in the source text, not in the result: "a\nb" becomes "a\r\nb", while
        // "a\r\nb" stays as it is. The test for i == 0 keeps text[i - 1] inside the string.
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            shown += L'\r';
        shown += text[i];
    }
    return shown;
}

std::wstring ControlText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    // One extra character leaves room for the terminator that GetWindowTextW writes. The resize to
    // the count it returns drops the terminator again, so an empty control gives an empty string.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, &text[0], static_cast<int>(text.size()))));
    return text;
}

// Types into the rich edit as the user does: its change notification reaches the dialog.
void Type(HWND dialog, const wchar_t* text)
{
    HWND edit = GetDlgItem(dialog, IDC_SCRIPT_TEXT);
    // 0 and -1 select the whole text, so the typed text replaces everything instead of being
    // inserted at the caret.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

// BM_CLICK is sent, not posted, so the button's handler has finished on return, including any box
// or menu it opened. Answers for those must therefore be queued before the call.
void Click(HWND dialog, int id)
{
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// A missing button also reads as disabled, because IsWindowEnabled returns FALSE for a null
// window.
bool ResetEnabled(HWND dialog)
{
    return IsWindowEnabled(GetDlgItem(dialog, IDC_SCRIPT_RESET)) != FALSE;
}

// Gives each test the two fake products in place of the machine's own, so the version list and the
// default year don't depend on what is installed. Tests reach the form either through the setup
// frame or, with RunModal, as a modal dialog.
class ScriptPage : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        SetInstalledProducts(&installed);
    }
    // Takes the pointer back before the fixture, and with it the member it points to, is
    // destroyed.
    void TearDown() override { SetInstalledProducts(nullptr); }

    // Arguments left at their defaults store no value at all, so the form meets an absent setting
    // rather than an empty one. A version of 0 would be stored; only a negative one means none.
    testhost::TaskRecord& Task(long kind, const wchar_t* script = nullptr, long version = -1)
    {
        // The qualification is needed: a plain Task(kind) would pick this overload again and
        // recurse without end.
        testhost::TaskRecord& task = SetupFixture::Task(kind);
        if (script)
            task.values[L"__script"] = HostVariant::Text(script);
        if (version >= 0)
            task.values[L"__dv_version"] = HostVariant::Int(version);
        return task;
    }
    ComPtr<IQorTaskProperties> Properties(testhost::TaskRecord& task)
    {
        ComPtr<IQorTaskProperties> properties;
        host.TaskSetupObject(task).As(&properties);
        return properties;
    }
    // The modal form over the task: loaded, run with the answer, saved on OK; the button that closed it.
    INT_PTR RunModal(testhost::TaskRecord& task, int fallbackKind, DialogDriver::Answer answer)
    {
        ComPtr<IQorTaskProperties> properties = Properties(task);
        // The fallback kind counts only when the task holds no __type.
        // TemplatePerKindAndTheDiffersRule passes 3 for each row, yet a stored 1 or 2 still gets
        // its own template.
        CScriptPageDlg dialog(false, fallbackKind);
        EXPECT_EQ(dialog.LoadSettings(properties.Get()), S_OK);
        DialogDriver driver;
        // Must be queued before DoModal, which does not return until the answer has closed the
        // dialog.
        driver.Then(std::move(answer));
        const INT_PTR result = dialog.DoModal();
        // Saving is left to the caller of DoModal, so a cancelled form leaves the task as it was.
        if (result == IDOK) {
            EXPECT_EQ(dialog.SaveSettings(properties.Get()), S_OK);
        }
        // Proves that the answer ran; otherwise the expectations inside it would be skipped
        // unnoticed.
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_FALSE(dialog.mbIsStrWndInitialized()) << "the binding is released before the dialog ends";
        return result;
    }
    // Gives "(none)" for a value that is absent or not a string, which keeps it distinct from a
    // stored empty script.
    static std::wstring Stored(const testhost::TaskRecord& task, const wchar_t* name)
    {
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_BSTR ? std::wstring(value->get().bstrVal, SysStringLen(value->get().bstrVal))
                                                 : L"(none)";
    }
    // Gives -1 for a value that is absent or not a VT_I4, because 0 is a real stored version: the
    // default entry's.
    static long StoredInt(const testhost::TaskRecord& task, const wchar_t* name)
    {
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_I4 ? value->get().lVal : -1;
    }

    const InstalledProducts installed{EnumProducts, GetProductInfo};
};

// Each row opens the frame, checks what the page shows, types a script, optionally picks a version
// and saves with OK. Kinds 0 and 4 match no entry of the kind list, yet must come back unchanged.
TEST_F(ScriptPage, PageRoundTripInTheSetupFrame)
{
    const struct {
        const char* why;
        long kind;
        const wchar_t* script;
        long version;
        long shownKind;      // -1: no item selected
        long shownVersion;
        long chosenVersion;  // -1: left as shown
        long savedVersion;
        long savedKind;
    } cases[] = {
        {"a new script task: the general template, the default version, General", 3, nullptr, -1, 3, 0, 2020, 2020, 3},
        {"a stored script and version", 3, L"MsgBox 1\n", 2018, 3, 2018, -1, 2018, 3},
        {"a version not installed shows the first item and saves its year", 3, L"x", 2016, 3, 0, -1, 0, 3},
        {"kind 0 (mend): the page is saved and the kind kept", 0, L"x", 2018, -1, 2018, -1, 2018, 0},
        {"kind 4 (mend)", 4, nullptr, -1, -1, 0, 2018, 2018, 4},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(c.kind, c.script, c.version);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        ASSERT_EQ(frame->Pages().size(), 2u) << c.why;
        EXPECT_EQ(frame->Pages()[1].caption, L"Script") << c.why;
        HWND page = frame->PageWindow(1);
        EXPECT_EQ(GetParent(page), frame->Frame()) << c.why;
        EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), AsShown(c.script ? c.script : Template(3))) << c.why;
        EXPECT_EQ(DialogDriver::SelectedComboData(page, IDC_SCRIPT_KIND), c.shownKind) << c.why;
        EXPECT_EQ(DialogDriver::SelectedComboData(page, IDC_SCRIPT_VERSION), c.shownVersion) << c.why;
        // The default entry, whose data is 0, and the two fake products. A stored 2016 matches
        // none of them, so the default is selected and 0 is saved.
        EXPECT_EQ(DialogDriver::ComboEntries(page, IDC_SCRIPT_VERSION).size(), 3u) << c.why;

        Type(page, L"MsgBox \"typed\"");
        if (c.chosenVersion >= 0) {
            EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_SCRIPT_VERSION, c.chosenVersion));
        }
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why;
        EXPECT_EQ(Stored(task, L"__script"), L"MsgBox \"typed\"") << c.why;
        EXPECT_EQ(StoredInt(task, L"__dv_version"), c.savedVersion) << c.why;
        EXPECT_EQ(StoredInt(task, L"__type"), c.savedKind) << c.why;
    }
}

TEST_F(ScriptPage, ConvertAndPrintSetupsHaveNoScriptPage)
{
    for (long kind : {1L, 2L}) {
        testhost::TaskRecord& task = Task(kind);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK);
        for (const testhost::TaskPage& page : frame->Pages())
            EXPECT_NE(page.caption, L"Script") << "kind " << kind;
        EXPECT_EQ(frame->Close(L"OK").result, S_OK);
        // OK was accepted, so a null value here shows that these setups don't write a script at
        // all.
        EXPECT_EQ(task.Value(L"__script"), nullptr) << "kind " << kind;
    }
}

// The script page's window is destroyed behind the frame's back. OK must then fail before anything
// is written, including the menu commands of the first page.
TEST_F(ScriptPage, OkWithoutTheLiveScriptPageIsUnexpected)
{
    testhost::TaskRecord& task = Task(3);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    DestroyWindow(frame->PageWindow(1));
    EXPECT_EQ(frame->Close(L"OK").result, E_UNEXPECTED);
    EXPECT_EQ(task.Value(L"__script"), nullptr);
    EXPECT_FALSE(task.menuCommandsSet);
}

// In the page form each selection is compared with the kind loaded, 3, and not with the previous
// one. Choosing 1, 2, 3, 2 therefore gives boxes for 1, 2 and the last 2; going back to 3 gives
// none and leaves the text of template 2 in place.
TEST_F(ScriptPage, PageFormTakesAKindChangeAtOnce)
{
    testhost::TaskRecord& task = Task(3, L"my macro");
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND page = frame->PageWindow(1);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_SCRIPT_KIND, 1));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, ChangedKindMessage);
    EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), AsShown(Template(1))) << "the new kind's template";
    boxes.Answer(IDOK);
    EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_SCRIPT_KIND, 2));
    EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), AsShown(Template(2)));
    EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_SCRIPT_KIND, 3));
    EXPECT_EQ(boxes.Shown().size(), 2u) << "back to the kind loaded: nothing happens";
    EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), AsShown(Template(2)));
    boxes.Answer(IDOK);
    EXPECT_TRUE(DialogDriver::SelectComboData(page, IDC_SCRIPT_KIND, 2));
    EXPECT_EQ(frame->Close(L"OK").result, S_OK);
    EXPECT_EQ(boxes.Shown().size(), 3u) << "the change is told once, at the selection";
    EXPECT_EQ(StoredInt(task, L"__type"), 2);
    // The script is stored as the rich edit returns it, with both line end characters.
    EXPECT_EQ(Stored(task, L"__script"), AsShown(Template(2)));
}

// Unlike the page form, the modal form holds a kind change back until OK. The new kind's template
// then replaces even text the user has typed.
TEST_F(ScriptPage, ModalRoundTripAndTheKindChangeAtOk)
{
    const struct {
        const char* why;
        long kind;
        long chosenKind;  // -1: left
        int button;
        std::wstring savedScript;
        long savedKind;
        size_t boxes;
    } cases[] = {
        {"typed and OK", 1, -1, IDOK, L"typed", 1, 0},
        {"Cancel saves nothing", 1, 3, IDCANCEL, L"(none)", -1, 0},
        {"another kind: its template and the message at OK", 1, 3, IDOK, AsShown(Template(3)), 3, 1},
        {"print to convert", 2, 1, IDOK, AsShown(Template(1)), 1, 1},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(c.kind);
        // Without __type the form has to use the fallback kind. It also makes a -1 after Cancel
        // proof that no kind was written.
        task.values.erase(L"__type");
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        // A value no run can give, so the check for 0 below fails if the answer never ran.
        size_t boxesBeforeOk = 99;
        const INT_PTR result = RunModal(task, c.kind, [&](HWND dialog) {
            wchar_t caption[64] = {};
            GetWindowTextW(dialog, caption, 64);
            EXPECT_STREQ(caption, L"Advanced Scripting Options") << c.why;
            EXPECT_EQ(ControlText(dialog, IDC_SCRIPT_TEXT), AsShown(Template(c.kind))) << c.why << ": the kind given is the one used";
            EXPECT_FALSE(ResetEnabled(dialog)) << c.why << ": the template shown does not differ";
            EXPECT_EQ(DialogDriver::SelectedComboData(dialog, IDC_SCRIPT_KIND), c.kind) << c.why;
            Type(dialog, L"typed");
            EXPECT_TRUE(ResetEnabled(dialog)) << c.why << ": an edit enables Reset";
            if (c.chosenKind >= 0) {
                EXPECT_TRUE(DialogDriver::SelectComboData(dialog, IDC_SCRIPT_KIND, c.chosenKind));
            }
            EXPECT_EQ(ControlText(dialog, IDC_SCRIPT_TEXT), L"typed") << c.why << ": no change before OK";
            boxesBeforeOk = boxes.Shown().size();
            // Help must neither close the form nor change its text; the result checked below has
            // to come from the button pressed next.
            Click(dialog, IDHELP);
            DialogDriver::Press(dialog, c.button);
        });
        EXPECT_EQ(result, c.button) << c.why;
        EXPECT_EQ(boxesBeforeOk, 0u) << c.why;
        ASSERT_EQ(boxes.Shown().size(), c.boxes) << c.why;
        if (c.boxes) {
            EXPECT_EQ(boxes.Shown()[0].text, ChangedKindMessage) << c.why;
        }
        EXPECT_EQ(Stored(task, L"__script"), c.savedScript) << c.why;
        EXPECT_EQ(StoredInt(task, L"__type"), c.savedKind) << c.why;
        // No version was stored, so OK saves the default entry's 0, while Cancel leaves the value
        // absent.
        EXPECT_EQ(StoredInt(task, L"__dv_version"), c.button == IDOK ? 0 : -1) << c.why;
    }
}

// Reset is enabled when the script differs from the template of the task's kind. Line ends don't
// count as a difference, but letter case does.
TEST_F(ScriptPage, TemplatePerKindAndTheDiffersRule)
{
    std::wstring changedCase = Template(1);
    const size_t letter = changedCase.find(L'D');
    // Without this stop, a template with no capital D would make the next line write outside the
    // string.
    ASSERT_NE(letter, std::wstring::npos);
    changedCase[letter] = L'd';
    const struct {
        const char* why;
        long kind;
        std::wstring script;  // empty: none stored
        std::wstring shown;
        bool differs;
    } cases[] = {
        {"convert", 1, L"", Template(1), false},
        {"print", 2, L"", Template(2), false},
        {"general", 3, L"", Template(3), false},
        {"another kind takes the general template", 9, L"", Template(3), false},
        {"the kind's template stored", 2, Template(2), Template(2), false},
        {"the kind's template as the page saved it, with the rich edit's line ends", 2, AsShown(Template(2)),
         Template(2), false},
        {"another kind's template stored", 1, Template(3), Template(3), true},
        {"the template in another letter case", 1, changedCase, changedCase, true},
        {"a macro of the administrator", 3, L"MsgBox 1", L"MsgBox 1", true},
    };
    // If these two templates were equal, the row that stores another kind's template could not
    // show a difference.
    ASSERT_NE(Template(1), Template(3));
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(c.kind, c.script.empty() ? nullptr : c.script.c_str());
        RunModal(task, 3, [&](HWND dialog) {
            EXPECT_EQ(ControlText(dialog, IDC_SCRIPT_TEXT), AsShown(c.shown)) << c.why;
            EXPECT_EQ(ResetEnabled(dialog), c.differs) << c.why;
            DialogDriver::Press(dialog, IDCANCEL);
        });
    }
}

// The stored kind is 2 and kind 1 is selected but not yet applied, which shows that Reset goes by
// the selection. Two boxes are due in each run: the question of Reset and the kind change message
// at OK.
TEST_F(ScriptPage, ResetAnsweredYesOrNo)
{
    for (int answer : {IDNO, IDYES}) {
        testhost::TaskRecord& task = Task(2, L"custom", 2020);
        MessageBoxAnswers boxes;
        boxes.Answer(answer);
        RunModal(task, 3, [&](HWND dialog) {
            EXPECT_EQ(DialogDriver::SelectedComboData(dialog, IDC_SCRIPT_VERSION), 2020);
            EXPECT_TRUE(DialogDriver::SelectComboData(dialog, IDC_SCRIPT_KIND, 1));
            Click(dialog, IDC_SCRIPT_RESET);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, L"Are you sure you want to discard any changes you have made to the script?");
            EXPECT_EQ(boxes.Shown()[0].caption, L"Reset");
            if (answer == IDYES) {
                EXPECT_EQ(ControlText(dialog, IDC_SCRIPT_TEXT), AsShown(Template(1))) << "the template of the kind selected";
                EXPECT_FALSE(ResetEnabled(dialog));
                Type(dialog, L"again");
                EXPECT_TRUE(ResetEnabled(dialog)) << "an edit enables it again";
            } else {
                EXPECT_EQ(ControlText(dialog, IDC_SCRIPT_TEXT), L"custom");
                EXPECT_TRUE(ResetEnabled(dialog));
            }
            // Queued only now, since the first answer belongs to the question of Reset.
            boxes.Answer(IDOK);
            DialogDriver::Press(dialog, IDOK);
        });
        EXPECT_EQ(Stored(task, L"__script"), AsShown(Template(1))) << "the kind change at OK takes the template in any case";
        EXPECT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(StoredInt(task, L"__type"), 1);
        EXPECT_EQ(StoredInt(task, L"__dv_version"), 2020);
    }
}

TEST_F(ScriptPage, InsertMacroReplacesTheSelectionUndoably)
{
    const struct {
        UINT command;
        const wchar_t* placeholder;
    } entries[] = {{23, L"<Filename>"},   {24, L"<Extension>"},        {25, L"<Configuration>"}, {26, L"<Path>"},
                   {27, L"<VaultPath>"}, {88, L"<TaskInstanceGuid>"}, {160, L"<Filepath>"}};
    testhost::TaskRecord& task = Task(3, L"open X now");
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND page = frame->PageWindow(1);
    HWND edit = GetDlgItem(page, IDC_SCRIPT_TEXT);
    PopupMenuAnswers menus;
    for (const auto& e : entries) {
        SetWindowTextW(edit, L"open X now");
        // Empties the undo history left by setting the text, so the EM_UNDO below can only take
        // back the insertion.
        SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        // Characters 5 to 6 of "open X now" are the X, so the placeholder must replace it and keep
        // the spaces on both sides.
        SendMessageW(edit, EM_SETSEL, 5, 6);
        menus.Answer(e.command);
        Click(page, IDC_SCRIPT_INSERT_MACRO);
        EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), std::wstring(L"open ") + e.placeholder + L" now") << e.command;
        SendMessageW(edit, EM_UNDO, 0, 0);
        EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), L"open X now") << e.command << ": one undo takes it back";
    }
    // 0 stands for a menu closed without a choice, as TrackPopupMenu reports it when asked to
    // return the command.
    menus.Answer(0);
    Click(page, IDC_SCRIPT_INSERT_MACRO);
    EXPECT_EQ(ControlText(page, IDC_SCRIPT_TEXT), L"open X now") << "a dismissed menu inserts nothing";

    ASSERT_FALSE(menus.Shown().empty());
    const std::vector<ShownMenuItem>& items = menus.Shown()[0];
    // Order, ids and captions must all match. The captions differ from what is inserted: "Source
    // File Name" puts in <Filename>.
    const std::vector<std::pair<UINT, std::wstring>> expected = {
        {23, L"Source File Name"},   {24, L"Source File Extension"}, {25, L"Configuration Name"},
        {26, L"Source Folder Path"}, {27, L"Vault Root Folder Path"}, {88, L"Task Instance GUID"},
        {160, L"Source File Path"}};
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, expected[i].first);
        EXPECT_EQ(items[i].text, expected[i].second);
    }
}

TEST_F(ScriptPage, LoadAndSaveFailuresOfTheHost)
{
    const struct {
        const char* why;
        const wchar_t* failing;
        bool onLoad;
    } cases[] = {
        {"the script unreadable", L"IQorTaskProperties::GetValue", true},
        {"the script not written: nothing else is", L"IQorTaskProperties::SetValue", false},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(3, L"kept");
        ComPtr<IQorTaskProperties> properties = Properties(task);
        // The form is loaded and saved here without ever being run as a dialog, so only its
        // exchange with the host is tested.
        CScriptPageDlg page(false, 3);
        if (c.onLoad)
            host.FailNext(c.failing, E_ACCESSDENIED);
        EXPECT_EQ(page.LoadSettings(properties.Get()), c.onLoad ? E_ACCESSDENIED : S_OK) << c.why;
        // The kind must be usable even after a failed load.
        EXPECT_EQ(page.GetTaskKind(), 3) << c.why;
        if (!c.onLoad) {
            host.FailNext(c.failing, E_ACCESSDENIED);
            // Cleared after the load, which needs the values, and before the save, so anything the
            // failing save still writes would show up.
            task.values.clear();
            EXPECT_EQ(page.SaveSettings(properties.Get()), E_ACCESSDENIED) << c.why;
            EXPECT_TRUE(task.values.empty()) << c.why;
        }
        // Drops a failure that was armed but not used up, so it can't reach the next row.
        host.ClearFailures();
    }
}

}  // namespace
