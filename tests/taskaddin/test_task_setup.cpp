// Task setup through the test host's setup frame: the pages handed over for each kind (40), the menu command
// page's load, show, validation and save, and what the close of the frame (41) saves.
#include <gtest/gtest.h>
#include <functional>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "MessageBoxAnswers.h"
#include "SetupFixture.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskMenuCommand;

namespace {

// Opens the setup pages in the test host's frame, works the real controls of the menu command page
// and compares what reaches the task record. The usual path is a record from Task, a frame around
// it, Open, which loads the page from the record, and Close with a button text, which validates
// and saves on "OK". Values must therefore be stored in the record before Open, and controls can
// be used only after it. A refused Close leaves the frame open for another try. Some tests bypass
// Open or Close and run a hand-made command to reach cases that the frame would not produce.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

const wchar_t ConvertStatus[] = L"Converts DRAVEX files from one format to another";

// Helpers that read and change the controls of the first page through ordinary window messages, so
// the page reacts as it would to a user.
class TaskSetup : public SetupFixture {
protected:

    // Looks on page 0, which is the menu command page for each kind tested here.
    static HWND Control(const testhost::TaskSetupFrame& frame, int id) { return GetDlgItem(frame.PageWindow(0), id); }
    static std::wstring Text(const testhost::TaskSetupFrame& frame, int id)
    {
        wchar_t text[1100] = {};
        GetWindowTextW(Control(frame, id), text, 1100);
        return text;
    }
    // Replaces the whole text of the control at once, without single key strokes.
    static void Type(const testhost::TaskSetupFrame& frame, int id, const wchar_t* text)
    {
        SetWindowTextW(Control(frame, id), text);
    }
    static bool Ticked(const testhost::TaskSetupFrame& frame)
    {
        return SendMessageW(Control(frame, IDC_MENUCMD_DISPLAY), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // BM_CLICK acts like a mouse click and notifies the page, so its handler for the box runs.
    // Setting the check state directly would change the tick without that notice and leave the
    // edits as they were.
    static void Click(const testhost::TaskSetupFrame& frame)
    {
        SendMessageW(Control(frame, IDC_MENUCMD_DISPLAY), BM_CLICK, 0, 0);
    }
    // Answers for the caption edit and also expects the status edit to be in the same state, so a
    // page that switches just one of them fails here.
    static bool EditsEnabled(const testhost::TaskSetupFrame& frame)
    {
        const bool caption = IsWindowEnabled(Control(frame, IDC_MENUCMD_CAPTION));
        EXPECT_EQ(caption, IsWindowEnabled(Control(frame, IDC_MENUCMD_STATUS) ) != FALSE);
        return caption;
    }
    static bool SavedNothing(const testhost::TaskRecord& task)
    {
        // Both traces of a save have to be missing: the command list handed to the host and the
        // stored state of the box. An empty command list alone would not do, since a save with the
        // box cleared gives one too.
        return !task.menuCommandsSet && !task.Value(L"__menucmd_display");
    }

};

TEST_F(TaskSetup, EachKindGetsItsPagesOnTheFrame)
{
    for (long kind : {1L, 2L, 3L, 7L}) {
        testhost::TaskRecord& task = Task(kind);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << "kind " << kind;
        EXPECT_EQ(task.options, 23) << "kind " << kind;
        // The menu command page plus the pages of the kind: 1 + 3 for kind 1, 1 + 4 for kind 2, 1
        // + 1 for kind 3. Kind 7 is expected to get two pages as well.
        ASSERT_EQ(frame->Pages().size(), kind == 1 ? 4u : kind == 2 ? 5u : 2u)
            << "kind " << kind
            << ": the menu command page for every kind, the conversion settings, data card and output file details "
               "pages for convert tasks, the four print pages for print tasks, the script page for script tasks";
        const testhost::TaskPage& page = frame->Pages()[0];
        EXPECT_EQ(page.caption, L"Menu Command");
        EXPECT_EQ(GetParent(frame->PageWindow(0)), frame->Frame()) << "the page is a child of the host's window";
        // IsWindowVisible also depends on the parents, so the page can be asked to be visible only
        // if the frame is. The style bit in the next check holds for a hidden frame too.
        EXPECT_TRUE(IsWindowVisible(frame->PageWindow(0)) || !IsWindowVisible(frame->Frame()));
        EXPECT_TRUE(GetWindowLongW(frame->PageWindow(0), GWL_STYLE) & WS_VISIBLE) << "the first page is shown";
        ComPtr<IUnknown> addInUnknown;
        // COM guarantees a stable pointer for IUnknown alone, so the add-in's interface is first
        // turned into it; comparing other interface pointers would not prove that they belong to
        // one object.
        addInInterface.As(&addInUnknown);
        EXPECT_EQ(page.callback.Get(), addInUnknown.Get()) << "the callback is the add-in's IUnknown";
    }
}

TEST_F(TaskSetup, PageLaysItsControlsInsideItselfWithoutOverlaps)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND page = frame->PageWindow(0);
    RECT pageRect;
    GetClientRect(page, &pageRect);
    const RECT area = frame->PageArea();
    EXPECT_LE(pageRect.right, area.right - area.left) << "the page fits the host's page area";
    std::vector<RECT> controls;
    // Visits the direct children of the page one after the other.
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        // Takes the rectangle as two points and maps it from the screen to the page's client area,
        // whose origin is (0, 0).
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= pageRect.right && r.bottom <= pageRect.bottom)
            << "control " << GetDlgCtrlID(child) << " lies inside the page";
        // Compares with the controls visited before, so each pair is tested once. IntersectRect
        // reports an empty overlap as false, and controls that merely touch pass.
        for (const RECT& other : controls) {
            RECT both;
            EXPECT_FALSE(IntersectRect(&both, &r, &other)) << "control " << GetDlgCtrlID(child) << " overlaps another";
        }
        controls.push_back(r);
        // A caption fits its control at the control's font (a check box's box takes about a line's height).
        wchar_t text[256] = {};
        // Edits that scroll sideways are left out, since their text may rightly be longer than the
        // control.
        if (GetWindowTextW(child, text, 256) > 0 && (GetWindowLongW(child, GWL_STYLE) & ES_AUTOHSCROLL) == 0) {
            HDC dc = GetDC(child);
            // A fresh device context has the system font selected, so the control's own font must
            // be put in before measuring. The previous font goes back before the context is
            // released.
            HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
            SIZE extent{};
            GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &extent);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, previous);
            ReleaseDC(child, dc);
            const bool checkBox = (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX;
            // A check box needs room for its box beside the text: with a line height of 13 the
            // allowance is 13 + 4 = 17 pixels.
            EXPECT_LE(extent.cx + (checkBox ? metrics.tmHeight + 4 : 0), r.right - r.left)
                << "the caption of control " << GetDlgCtrlID(child) << " is not cut off";
            EXPECT_LE(extent.cy, r.bottom - r.top) << "control " << GetDlgCtrlID(child);
        }
        EXPECT_GE(GetDlgCtrlID(child), IDC_SETUP_FIRST);
        EXPECT_LE(GetDlgCtrlID(child), IDC_SETUP_LAST);
    }
    // Also makes sure that the loop found the controls at all; with none, the checks above would
    // pass unseen.
    EXPECT_EQ(controls.size(), 5u);
}

TEST_F(TaskSetup, MenuCommandPageRoundTrip)
{
    const TaskMenuCommand stored{3, L"Run macro", 16385, L"Runs the macro"};
    // The command id saved equals the kind of the task. The flags are written anew on each save:
    // the stored command "Convert" has flags 0 and comes back with 16385. A cleared box expects
    // the texts to be loaded still, but an empty command list to be saved.
    const struct {
        const char* why;
        long kind;
        std::function<void(testhost::TaskRecord&)> given;
        bool ticked;
        std::wstring caption;
        std::wstring status;
        std::vector<TaskMenuCommand> saved;
    } cases[] = {
        {"a new convert task: ticked, the kind's defaults", 1, [](testhost::TaskRecord&) {}, true, L"Convert Files",
         ConvertStatus, {{1, L"Convert Files", 16385, ConvertStatus}}},
        {"a new print task", 2, [](testhost::TaskRecord&) {}, true, L"Print Files",
         L"Prints selected documents with DRAVEX",
         {{2, L"Print Files", 16385, L"Prints selected documents with DRAVEX"}}},
        {"a new script task: cleared, no command", 3, [](testhost::TaskRecord&) {}, false, L"Execute Script",
         L"Executes script on selected documents", {}},
        {"a stored command and choice, the choice read by its boolean word", 3,
         [&](testhost::TaskRecord& task) {
             task.menuCommands = {stored};
             // An integer on purpose: its low 16 bits, read as the variant's boolean, are 1 and
             // count as ticked. The save is expected to replace it with a real VT_BOOL.
             task.values[L"__menucmd_display"] = HostVariant::Int(1);
         },
         true, L"Run macro", L"Runs the macro", {stored}},
        {"a stored command with an empty status text keeps it empty", 1,
         [](testhost::TaskRecord& task) { task.menuCommands = {{1, L"Convert", 0, L""}}; }, true, L"Convert", L"",
         {{1, L"Convert", 16385, L""}}},
        {"the box stored off: no command", 1,
         [](testhost::TaskRecord& task) { task.values[L"__menucmd_display"] = HostVariant::Bool(false); }, false,
         L"Convert Files", ConvertStatus, {}},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(c.kind);
        // The record must be filled before the frame opens, as the page loads its values then.
        c.given(task);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        EXPECT_EQ(Ticked(*frame), c.ticked) << c.why;
        EXPECT_EQ(EditsEnabled(*frame), c.ticked) << c.why << ": the edits follow the box after a load";
        EXPECT_EQ(Text(*frame, IDC_MENUCMD_CAPTION), c.caption) << c.why;
        EXPECT_EQ(Text(*frame, IDC_MENUCMD_STATUS), c.status) << c.why;

        const testhost::CommandOutcome closed = frame->Close(L"OK");
        EXPECT_EQ(closed.result, S_OK) << c.why;
        EXPECT_EQ(closed.cancel, 0) << c.why;
        EXPECT_FALSE(frame->IsOpen()) << c.why;
        // Tells a save of an empty list from no save at all; the cases with the box cleared depend
        // on this difference.
        ASSERT_TRUE(task.menuCommandsSet) << c.why;
        // Stops on a different size, because the loop indexes the saved commands by the expected
        // ones.
        ASSERT_EQ(task.menuCommands.size(), c.saved.size()) << c.why;
        for (size_t i = 0; i < c.saved.size(); ++i) {
            EXPECT_EQ(task.menuCommands[i].commandId, c.saved[i].commandId) << c.why;
            EXPECT_EQ(task.menuCommands[i].caption, c.saved[i].caption) << c.why;
            EXPECT_EQ(task.menuCommands[i].flags, c.saved[i].flags) << c.why;
            EXPECT_EQ(task.menuCommands[i].statusText, c.saved[i].statusText) << c.why;
        }
        const HostVariant* display = task.Value(L"__menucmd_display");
        ASSERT_NE(display, nullptr) << c.why;
        EXPECT_EQ(display->Type(), VT_BOOL) << c.why;
        // The comparison is exact: VARIANT_TRUE is -1, so a stored 1 would fail although it reads
        // as true.
        EXPECT_EQ(display->get().boolVal, c.ticked ? VARIANT_TRUE : VARIANT_FALSE) << c.why;
        for (const testhost::TaskPage& page : task.pages)
            EXPECT_EQ(page.callback.Get(), nullptr) << c.why << ": the host released the page callbacks";
    }
}

TEST_F(TaskSetup, TypedValuesAndTheBoxDecideTheCommand)
{
    // In the second case the empty caption would be refused if the box were still ticked; clearing
    // it is what lets the page close and save no command.
    const struct {
        const char* why;
        bool clickBox;
        const wchar_t* caption;
        std::vector<TaskMenuCommand> saved;
    } cases[] = {
        {"a typed caption and status text", false, L"Convert to PDF", {{1, L"Convert to PDF", 16385, L"typed"}}},
        {"the box cleared allows an empty caption and gives no command", true, L"", {}},
        {"a caption with blanks around it is kept as typed", false, L" PDF ",
         {{1, L" PDF ", 16385, L"typed"}}},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(1);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        Type(*frame, IDC_MENUCMD_CAPTION, c.caption);
        Type(*frame, IDC_MENUCMD_STATUS, L"typed");
        // A new convert task starts with the box ticked, so a single click clears it.
        if (c.clickBox) {
            Click(*frame);
            EXPECT_FALSE(EditsEnabled(*frame)) << c.why << ": clearing the box disables the edits";
        }
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why;
        // For the case without a command this is the whole check, as the loop below then has
        // nothing to visit.
        ASSERT_EQ(task.menuCommands.size(), c.saved.size()) << c.why;
        for (size_t i = 0; i < c.saved.size(); ++i) {
            EXPECT_EQ(task.menuCommands[i].caption, c.saved[i].caption) << c.why;
            EXPECT_EQ(task.menuCommands[i].statusText, c.saved[i].statusText) << c.why;
        }
    }
}

TEST_F(TaskSetup, ClickingTheBoxSwitchesTheEdits)
{
    // A new script task starts with the box cleared, so the first click ticks it and the second
    // clears it again.
    testhost::TaskRecord& task = Task(3);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    EXPECT_FALSE(EditsEnabled(*frame));
    Click(*frame);
    EXPECT_TRUE(Ticked(*frame));
    EXPECT_TRUE(EditsEnabled(*frame));
    Click(*frame);
    EXPECT_FALSE(EditsEnabled(*frame));
}

TEST_F(TaskSetup, AnEmptyCaptionWithTheBoxOnIsRefusedAndNothingSaved)
{
    // Two cases spoil a good caption by typing. The third stores a command whose caption is empty,
    // to see that loading it does not fill in the kind's default caption.
    const struct {
        const char* why;
        const wchar_t* typed;  // null: the caption as loaded
    } cases[] = {
        {"the caption cleared", L""},
        {"a caption of blanks", L"   "},
        {"a stored command without caption: no default takes its place", nullptr},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(1);
        if (!c.typed)
            task.menuCommands = {{1, L"", 16385, L"Converts"}};
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        // Reset after Open, so that SavedNothing speaks for the Close that follows and for nothing
        // earlier.
        task.menuCommandsSet = false;
        if (c.typed)
            Type(*frame, IDC_MENUCMD_CAPTION, c.typed);
        EXPECT_TRUE(Ticked(*frame)) << c.why;
        MessageBoxAnswers boxes;
        // The answer has to be queued before Close, because the box appears and waits while Close
        // is running.
        boxes.Answer(IDOK);
        const testhost::CommandOutcome closed = frame->Close(L"OK");
        EXPECT_EQ(closed.result, S_OK) << c.why;
        EXPECT_EQ(closed.cancel, -1) << c.why << ": the host keeps its dialog open";
        EXPECT_EQ(closed.text, L"Menu Command") << c.why << ": on the refusing page";
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.why;
        EXPECT_EQ(boxes.Shown()[0].text, L"Please enter menu command.") << c.why;
        // GetFocus reports the focus of the calling thread, which works here because the page's
        // window belongs to the test's own thread.
        EXPECT_EQ(GetFocus(), Control(*frame, IDC_MENUCMD_CAPTION)) << c.why << ": the caption edit has the focus";
        EXPECT_TRUE(frame->IsOpen()) << c.why;
        EXPECT_EQ(frame->ShownPage(), 0u) << c.why;
        EXPECT_TRUE(SavedNothing(task)) << c.why;

        // Goes on with the same frame and page without another Open, so the refusal must have left
        // the page alive and able to save.
        Type(*frame, IDC_MENUCMD_CAPTION, L"Convert");
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why << ": the same page saves once corrected";
        EXPECT_EQ(task.menuCommands.size(), 1u) << c.why;
    }
}

TEST_F(TaskSetup, OnlyExactlyOkSaves)
{
    // The texts close to "OK" differ in letter case or by a trailing blank, so a comparison that
    // ignores either would save and fail the test.
    for (const wchar_t* button : {L"Cancel", L"ok", L"OK ", L"", L"Ok"}) {
        testhost::TaskRecord& task = Task(1);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK);
        EXPECT_EQ(frame->Close(button).result, S_OK);
        EXPECT_TRUE(SavedNothing(task));
        EXPECT_FALSE(frame->IsOpen());
    }
    // Run without a frame, and with hasText left unset, as a close through the frame hands over a
    // button text.
    testhost::HostCommand noText;
    noText.type = SetupClosedCommand;
    noText.taskObject = host.TaskSetupObject(Task(1));
    EXPECT_EQ(hosted->Run(noText).result, S_OK) << "a missing text saves nothing, with or without pages";
}

TEST_F(TaskSetup, ASecondSetupReplacesThePages)
{
    testhost::TaskRecord& task = Task(1);
    // The first frame stays alive while the second opens, so the old page has to be destroyed by
    // the new setup and not by the end of its frame.
    auto first = Frame(task);
    ASSERT_EQ(first->Open().result, S_OK);
    HWND firstPage = first->PageWindow(0);
    auto second = Frame(task);
    ASSERT_EQ(second->Open().result, S_OK);
    // A handle that is no longer a window proves the destruction, while the first frame still
    // exists.
    EXPECT_FALSE(IsWindow(firstPage)) << "the old page is destroyed first";
    EXPECT_NE(second->PageWindow(0), firstPage);
    EXPECT_EQ(GetParent(second->PageWindow(0)), second->Frame());
    // The save has to read the new page; the old one has no window left to read.
    EXPECT_EQ(second->Close(L"OK").result, S_OK);
    EXPECT_EQ(task.menuCommands.size(), 1u);
}

TEST_F(TaskSetup, FailuresOfTheSetupCommand)
{
    // A case either spoils the command through the change function or names a host call that is to
    // fail; the unused half is an empty function or null.
    const struct {
        const char* why;
        std::function<void(testhost::HostCommand&)> change;
        const wchar_t* failing;
        HRESULT expected;
    } cases[] = {
        {"no task object", [](testhost::HostCommand& c) { c.taskObject.Reset(); }, nullptr, E_POINTER},
        {"no window", [](testhost::HostCommand& c) { c.window = 0; }, nullptr, E_INVALIDARG},
        {"the options refused", [](testhost::HostCommand&) {}, L"IQorTaskProperties::SetOptions", E_ACCESSDENIED},
        {"the task kind unreadable", [](testhost::HostCommand&) {}, L"IQorTaskProperties::GetValue", E_ACCESSDENIED},
        {"the pages refused", [](testhost::HostCommand&) {}, L"IQorTaskProperties::SetSetupPages", E_ACCESSDENIED},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(1);
        // The frame supplies a host window but is not opened. The command is built by hand below,
        // so that a case can take away its task object or window.
        testhost::TaskSetupFrame frame(host, *hosted, task);
        testhost::HostCommand command;
        command.type = SetupPagesCommand;
        // The command carries the window as a long. Windows keeps handles within 32 significant
        // bits, so the handle survives the narrowing in a 64-bit process.
        command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(frame.Frame()));
        command.taskObject = host.TaskSetupObject(task);
        c.change(command);
        if (c.failing)
            host.FailNext(c.failing, c.expected);
        EXPECT_EQ(hosted->Run(command).result, c.expected) << c.why;
        // "#32770" is the window class of dialogs, so a null result means that no setup page is
        // left as a child of the frame, even if some were made before the failure.
        EXPECT_EQ(FindWindowExW(frame.Frame(), nullptr, L"#32770", nullptr), nullptr)
            << c.why << ": no page is left on the host's window";
        // Drops a scripted failure that may not have been used up, so that it cannot strike during
        // the Close below.
        host.ClearFailures();

        // Mend: a save after a failed setup has no page to save.
        EXPECT_EQ(frame.Close(L"OK").result, E_UNEXPECTED) << c.why;
        EXPECT_TRUE(SavedNothing(task)) << c.why;
    }
}

TEST_F(TaskSetup, OkWithoutALivePageIsUnexpected)
{
    testhost::TaskRecord& task = Task(1);
    // One OK command built by hand serves both halves: first with no setup before it, then with a
    // page whose window is gone.
    testhost::HostCommand ok;
    ok.type = SetupClosedCommand;
    ok.hasText = true;
    ok.text = L"OK";
    ok.taskObject = host.TaskSetupObject(task);
    EXPECT_EQ(hosted->Run(ok).result, E_UNEXPECTED) << "no setup command came first";

    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    // Takes the windows away without a closing command, so the add-in is not told and has to
    // notice by itself that its page has no window.
    frame->Destroy();
    EXPECT_EQ(hosted->Run(ok).result, E_UNEXPECTED) << "the host destroyed the page's window";
    EXPECT_TRUE(SavedNothing(task));
}

TEST_F(TaskSetup, PagesSendTheirPrivateMessagesToTheFrame)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    // Sent to the frame's window by the test itself. SendMessageW returns once the frame has
    // handled the message, so the record can be read at once.
    SendMessageW(frame->Frame(), 0x467, 1, 0);
    // Exactly one entry, so opening the frame recorded none of its own.
    ASSERT_EQ(frame->Messages().size(), 1u);
    EXPECT_EQ(frame->Messages()[0].message, 0x467u);
}

}  // namespace
