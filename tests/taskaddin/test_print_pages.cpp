// The print task's setup pages in the test host's setup frame: printer, paper size and orientation, margins and
// files; what they show, enable and save, the printer cells' editor, the printers offered, the log-folder browse
// and the macro settings.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include "CAtlDllModule.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "SetupFixture.h"
#include "VaultErrorText.h"
#include "print/FocusEdit.h"
#include "print/PaperSizes.h"
#include "print/PrintIds.h"
#include "print/PrinterNames.h"
#include "run/VaultRelativeFolder.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// The printers that the test's fixture puts in the prefix's registry.
const wchar_t* const SeededPrinters[] = {L"Plotter A0", L"Office Laser"};

// The pages after the menu command page.
enum PageIndex { PrinterPage = 1, PaperSizePage = 2, MarginsPage = 3, FilesPage = 4 };

// An index here is a row of the printer list, so row 8 is A3 and row 10 is Default. The stored
// value names follow the same order, but the last one ends in DEF and not in Default.
const wchar_t* const PaperRowNames[] = {L"A", L"B", L"C", L"D", L"E", L"A0", L"A1", L"A2", L"A3", L"A4", L"Default"};

// Empties the thread's message queue and returns without waiting, since PeekMessageW gives FALSE
// once nothing is left. The tests call it where the effect of an action arrives as a posted
// message and not within the SendMessageW itself.
void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Lets time pass while messages are still dispatched. A plain Sleep would not do, because WM_TIMER
// reaches a window only when its thread reads the queue.
void PumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        Pump();
        // The loop's unsigned subtraction stays right when the tick count wraps: a start of
        // 0xFFFFFFF0 and a present count of 0x10 give 32 milliseconds.
        Sleep(5);
    } while (GetTickCount() - start < milliseconds);
    // Handles what arrived during the last Sleep, after which the loop may have ended without
    // another round.
    Pump();
}

std::wstring WindowText(HWND window)
{
    // The extra character is room for the terminator, which GetWindowTextW counts in its buffer
    // size but not in its result. The second resize cuts the string to the characters really
    // copied, so a window without text gives an empty string.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::wstring ControlText(HWND page, int id)
{
    return WindowText(GetDlgItem(page, id));
}

bool Checked(HWND page, int id)
{
    return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Enabled(HWND page, int id)
{
    // IsWindowEnabled looks at the control's own disabled style and not at visibility, so the
    // answer also holds for a page that the frame is not showing.
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

// A click as the user makes it: the button checks itself and tells the page.
void Click(HWND page, int id)
{
    // The message is sent, not posted, so the page has handled the click when this returns. If the
    // button opens a modal dialog, the call comes back after that dialog has closed, so whatever
    // answers the dialog must be set up beforehand.
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

void Type(HWND page, int id, const wchar_t* text)
{
    // Replaces the whole text in one step, without keystrokes or focus. The cell editor test sends
    // WM_CHAR instead where the typing itself matters.
    SetWindowTextW(GetDlgItem(page, id), text);
}

std::wstring SelectedText(HWND page, int id)
{
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected. It has to be ruled out
    // before the cast to size_t, which would turn it into a huge index.
    const LRESULT index = SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? L"(none)" : DialogDriver::ComboEntries(page, id)[static_cast<size_t>(index)];
}

std::wstring CellText(HWND list, int row, int column)
{
    // Zeroed, so a request that copies nothing reads as an empty cell. At most 260 characters and
    // the terminator fit; a longer cell text comes back cut.
    wchar_t text[261] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 261;
    // The row travels in wParam; the structure supplies just the column, the buffer and its size,
    // so no mask needs to be set.
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// The value written last under the name, as the host describes it ("VT_I4:2"), or "(none)".
std::wstring Stored(const testhost::TaskRecord& task, const wchar_t* name)
{
    // A name without a value gives a null pointer. Turning it into a text lets the tests compare
    // with one string in both cases, for example to prove that a cancelled dialog stored no macro.
    const HostVariant* value = task.Value(name);
    return value ? value->Describe() : L"(none)";
}

bool IsPrintValue(const std::wstring& name)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. ErrorLogPath is the one value of these pages without the prefix. Other task values,
    // such as __type and __script, are left out, which keeps the expected lists to the print
    // pages' own values.
    return name.rfind(L"__printer_", 0) == 0 || name == L"ErrorLogPath";
}

class PrintPages : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // Short enough that a test can wait for the editor's timer: PrinterCellEditorKeys pumps
        // for 100 milliseconds and expects the text to be stored by then.
        FocusEdit::SetUpdateDelay(20);
    }
    // The delay and the printer enumeration are set through functions outside the fixture object,
    // so they would outlast the test. Without the reset, the enumeration that finds no printers
    // would also apply to whichever test runs next in the process.
    void TearDown() override
    {
        FocusEdit::SetUpdateDelay(500);
        SetPrinterEnumeration(nullptr);
    }

    // The pages load their values while the frame opens, so a test must put further values into
    // the returned record before it calls Open. The task's name matters too: the default log
    // folder is made from it, here \Logs\Print A3.
    testhost::TaskRecord& PrintTask(const wchar_t* name = L"Print A3")
    {
        testhost::TaskRecord& task = host.AddTask(name);
        // The kind of task: the macro dialog opened from the files page must show kind 2 for it.
        task.values[L"__type"] = HostVariant::Int(2);
        return task;
    }
    // The print values that the last close wrote, in order, as "name=VT_...:value".
    std::vector<std::wstring> Written() const
    {
        std::vector<std::wstring> written;
        // The host records the calls, not their success, so a write that was made to fail is
        // listed as well; AFailedReadOrWriteStopsItsPage relies on that. Calls pile up until
        // ClearCalls, which is why the tests clear them just before Close.
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::SetValue"))
            if (call.args.size() == 2 && IsPrintValue(call.args[0]))
                written.push_back(call.args[0] + L"=" + call.args[1]);
        return written;
    }
    // The print values read, in order, by name.
    std::vector<std::wstring> Read() const
    {
        std::vector<std::wstring> read;
        // As with the writes, a read that was made to fail is still in the list. The tests use
        // this to find the place where a page stopped.
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::GetValue"))
            if (!call.args.empty() && IsPrintValue(call.args[0]))
                read.push_back(call.args[0]);
        return read;
    }
};

// What a new task's save writes, in order.
std::vector<std::wstring> NewTaskValues(const std::wstring& logFolder)
{
    // The result is compared as a whole vector, so the order here is part of the expectation:
    // printer page, paper page, margins page, files page. A new value has to be inserted where its
    // page writes it.
    std::vector<std::wstring> values = {L"__printer_prseltype=VT_I4:0", L"__printer_prname=VT_BSTR:",
                                        L"__printer_prnamelist=VT_BSTR:"};
    // The rows as the value names spell them, so the last is DEF where the list shows Default.
    for (const wchar_t* row : {L"A", L"B", L"C", L"D", L"E", L"A0", L"A1", L"A2", L"A3", L"A4", L"DEF"})
        values.push_back(std::wstring(L"__printer_papsize_") + row + L"=VT_BSTR:");
    // A VT_BOOL of -1 is VARIANT_TRUE. The default paper size 10 is A4's stored id and not its
    // place in the combo box, where A4 is entry 9 counted from 0. The margins, header and footer
    // types of 1 are the prompt buttons, and orientation 1 is landscape.
    for (const wchar_t* v : {L"__printer_usedrwnfo=VT_BOOL:-1", L"__printer_defpapsize=VT_I4:10",
                             L"__printer_usersizechange=VT_BOOL:-1", L"__printer_deforientation=VT_I4:1",
                             L"__printer_userorientchange=VT_BOOL:-1", L"__printer_margintype=VT_I4:1",
                             L"__printer_headertype=VT_I4:1", L"__printer_footertype=VT_I4:1",
                             L"__printer_margintop=VT_R4:0", L"__printer_marginbottom=VT_R4:0",
                             L"__printer_marginleft=VT_R4:0", L"__printer_marginright=VT_R4:0",
                             L"__printer_headerleft=VT_BSTR:", L"__printer_headercenter=VT_BSTR:",
                             L"__printer_headerright=VT_BSTR:", L"__printer_footerleft=VT_BSTR:",
                             L"__printer_footercenter=VT_BSTR:", L"__printer_footerright=VT_BSTR:",
                             L"__printer_showprintdlg=VT_BOOL:-1", L"__printer_autoselectrefstype=VT_I4:1",
                             L"__printer_refversiontype=VT_I4:2"})
        values.push_back(v);
    values.push_back(L"ErrorLogPath=VT_BSTR:" + logFolder);
    return values;
}

// Opens the setup for a task with no print values, checks each page's defaults, then closes with
// OK and expects the full list of values, including those that the user did not touch.
TEST_F(PrintPages, NewTaskShowsTheDefaultsAndSavesEveryValue)
{
    testhost::TaskRecord& task = PrintTask();
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    // An ASSERT and not an EXPECT, because the loop below indexes the pages and would run past the
    // end of a shorter list.
    ASSERT_EQ(frame->Pages().size(), 5u);
    const wchar_t* const captions[] = {L"Menu Command", L"Printer", L"Paper Size and Orientation", L"Margins", L"Files"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(frame->Pages()[i].caption, captions[i]);
        EXPECT_EQ(GetParent(frame->PageWindow(i)), frame->Frame()) << captions[i];
    }

    HWND printer = frame->PageWindow(PrinterPage);
    EXPECT_TRUE(Checked(printer, IDC_PRINTER_FIXED));
    EXPECT_EQ(ControlText(printer, IDC_PRINTER_NAME), L"");
    // The fixture's printers are named in the opposite order, Plotter A0 first, so this comparison
    // would fail if the page showed them unsorted.
    EXPECT_EQ(DialogDriver::ComboEntries(printer, IDC_PRINTER_NAME),
              (std::vector<std::wstring>{L"Office Laser", L"Plotter A0"}))
        << "the printers of the registry, sorted";
    EXPECT_EQ(ControlText(printer, IDC_PRINTER_NAME_LIST), L"");
    HWND list = GetDlgItem(printer, IDC_PRINTER_PAPER_SIZES);
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 11);
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(CellText(list, row, 0), PaperRowNames[row]) << "row " << row;
        EXPECT_EQ(CellText(list, row, 1), L"") << "row " << row;
    }
    EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES);

    HWND paper = frame->PageWindow(PaperSizePage);
    EXPECT_TRUE(Checked(paper, IDC_PAPER_USE_DRAWING));
    EXPECT_EQ(DialogDriver::ComboEntries(paper, IDC_PAPER_DEFAULT_SIZE),
              (std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"E", L"A0", L"A1", L"A2", L"A3", L"A4"}));
    EXPECT_EQ(SelectedText(paper, IDC_PAPER_DEFAULT_SIZE), L"A4");
    EXPECT_FALSE(Checked(paper, IDC_PAPER_PORTRAIT));
    EXPECT_TRUE(Checked(paper, IDC_PAPER_LANDSCAPE));
    EXPECT_TRUE(Checked(paper, IDC_PAPER_ALLOW_SIZE));
    EXPECT_TRUE(Checked(paper, IDC_PAPER_ALLOW_ORIENTATION));

    HWND margins = frame->PageWindow(MarginsPage);
    // In the prompt mode the page's edits are disabled, yet they hold values: the top margin shows
    // 0, and the save below writes all of them.
    for (int id : {IDC_MARGINS_PROMPT, IDC_HEADER_PROMPT, IDC_FOOTER_PROMPT})
        EXPECT_TRUE(Checked(margins, id)) << id;
    for (int id : {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_HEADER_LEFT,
                   IDC_HEADER_CENTER, IDC_HEADER_RIGHT, IDC_FOOTER_LEFT, IDC_FOOTER_CENTER, IDC_FOOTER_RIGHT})
        EXPECT_FALSE(Enabled(margins, id)) << id;
    EXPECT_EQ(ControlText(margins, IDC_MARGIN_TOP), L"0");

    HWND files = frame->PageWindow(FilesPage);
    EXPECT_TRUE(Checked(files, IDC_FILES_SHOW_DIALOG));
    EXPECT_TRUE(Checked(files, IDC_FILES_REFS_DRAWINGS));
    EXPECT_TRUE(Checked(files, IDC_FILES_VERSION_PROMPT));
    EXPECT_EQ(ControlText(files, IDC_FILES_LOG_FOLDER), L"\\Logs\\Print A3");

    const std::vector<std::wstring> read = Read();
    ASSERT_FALSE(read.empty());
    // The first and last names show that the printer page loads first and the files page last.
    EXPECT_EQ(read.front(), L"__printer_prseltype") << "the pages load in their order";
    EXPECT_EQ(read.back(), L"ErrorLogPath");

    // Forgets the calls made while opening, so that Written sees just what the close does.
    host.ClearCalls();
    const testhost::CommandOutcome closed = frame->Close(L"OK");
    EXPECT_EQ(closed.result, S_OK);
    EXPECT_EQ(closed.cancel, 0);
    // Comparing the whole vector catches a missing, repeated or reordered write as well as a wrong
    // value.
    EXPECT_EQ(Written(), NewTaskValues(L"\\Logs\\Print A3"));
    EXPECT_TRUE(task.menuCommandsSet);
}

// Measures the real windows instead of trusting the templates. Each child of a page must lie
// within the page, must not overlap a sibling unless it is a group box, and must be wide enough
// for its caption in its own font.
TEST_F(PrintPages, EachPageLaysItsControlsInsideItselfWithoutOverlaps)
{
    testhost::TaskRecord& task = PrintTask();
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    const RECT area = frame->PageArea();
    for (size_t index : {PrinterPage, PaperSizePage, MarginsPage, FilesPage}) {
        HWND page = frame->PageWindow(index);
        RECT pageRect;
        GetClientRect(page, &pageRect);
        EXPECT_LE(pageRect.right, area.right - area.left) << "page " << index << " fits the host's page area";
        EXPECT_LE(pageRect.bottom, area.bottom - area.top) << "page " << index;
        std::vector<std::pair<HWND, RECT>> controls;
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            RECT r;
            GetWindowRect(child, &r);
            // GetWindowRect gives screen coordinates; a null source window means the screen. Both
            // corners are converted in one call, which brings the rectangle into the page's client
            // coordinates.
            MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= pageRect.right && r.bottom <= pageRect.bottom)
                << "control " << id << " lies inside page " << index;
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            // A group box surrounds other controls by design, so it is neither checked for
            // overlaps nor remembered for the controls after it. It must still lie inside the page
            // and have room for its caption.
            const bool groupBox = (style & BS_TYPEMASK) == BS_GROUPBOX && WindowText(child) != L"" &&
                                  id >= IDC_PRINT_FIRST;
            wchar_t className[32] = {};
            GetClassNameW(child, className, 32);
            const bool comboList = wcscmp(className, L"ComboBox") == 0;
            if (!groupBox) {
                for (const auto& other : controls) {
                    RECT both;
                    RECT mine = r;
                    if (comboList)
                        mine.bottom = mine.top + 24;  // the drop-down's list is not on the page
                    // IntersectRect reports a common area, not a common edge: a control that ends
                    // at x = 100 and one that starts at x = 100 pass.
                    EXPECT_FALSE(IntersectRect(&both, &mine, &other.second))
                        << "control " << id << " overlaps " << GetDlgCtrlID(other.first) << " on page " << index;
                }
                // The combo box is cut to its closed height here as well as above, so a pair is
                // judged alike whichever of the two comes first. Adding the control after its own
                // check means each pair is compared once.
                controls.push_back({child, comboList ? RECT{r.left, r.top, r.right, r.top + 24} : r});
            }
            // A caption fits its control at the control's font (a radio's or check box's box takes about a
            // line's height).
            const std::wstring text = WindowText(child);
            if (!text.empty() && !comboList && wcscmp(className, L"Edit") != 0) {
                HDC dc = GetDC(child);
                // A fresh device context has the system font selected, so the control's own font
                // must be selected before measuring. The previous font goes back before the
                // context is released.
                HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
                SIZE extent{};
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
                TEXTMETRICW metrics{};
                GetTextMetricsW(dc, &metrics);
                SelectObject(dc, previous);
                ReleaseDC(child, dc);
                const LONG type = style & BS_TYPEMASK;
                const bool boxed = wcscmp(className, L"Button") == 0 &&
                                   (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON);
                // For a check box or radio button the caption shares the width with the box. With
                // a font 16 pixels high, a caption 100 pixels wide needs a control at least 120
                // wide.
                EXPECT_LE(extent.cx + (boxed ? metrics.tmHeight + 4 : 0), r.right - r.left)
                    << "the caption of control " << id << " on page " << index << " is not cut off";
            }
        }
    }
}

// A round trip through the setup with nothing edited. Most values must come back as they were;
// those stored in another type are converted to the page's type, for example the text "1" to
// VT_I4:1 and the integer 7 in a printer row to VT_BSTR:7.
TEST_F(PrintPages, StoredValuesAreShownAndSavedBack)
{
    testhost::TaskRecord& task = PrintTask();
    // One table serves as input and as expectation. Where saved is null, the value's own
    // description is expected; otherwise the type changes: an integer 1 becomes VT_BOOL:-1, an
    // integer or double margin becomes VT_R4.
    const struct {
        const wchar_t* name;
        HostVariant value;
        const wchar_t* saved;  // null: saved as stored
    } stored[] = {
        {L"__printer_prseltype", HostVariant::Text(L"1"), L"VT_I4:1"},
        {L"__printer_prname", HostVariant::Text(L"Office Laser"), nullptr},
        {L"__printer_prnamelist", HostVariant::Text(L"Plotter A0\r\n\r\nOffice Laser"), nullptr},
        {L"__printer_papsize_A3", HostVariant::Text(L"Plotter A0"), nullptr},
        {L"__printer_papsize_DEF", HostVariant::Int(7), L"VT_BSTR:7"},
        {L"__printer_usedrwnfo", HostVariant::Bool(false), nullptr},
        {L"__printer_defpapsize", HostVariant::Int(9), nullptr},
        {L"__printer_usersizechange", HostVariant::Bool(false), nullptr},
        {L"__printer_deforientation", HostVariant::Int(0), nullptr},
        {L"__printer_userorientchange", HostVariant::Int(1), L"VT_BOOL:-1"},
        {L"__printer_margintype", HostVariant::Int(2), nullptr},
        {L"__printer_headertype", HostVariant::Int(0), nullptr},
        {L"__printer_footertype", HostVariant::Int(2), nullptr},
        {L"__printer_margintop", HostVariant::Real4(12.5f), nullptr},
        {L"__printer_marginbottom", HostVariant::Int(10), L"VT_R4:10"},
        {L"__printer_marginleft", HostVariant::Real8(7.25), L"VT_R4:7.25"},
        {L"__printer_marginright", HostVariant::Real4(3), nullptr},
        {L"__printer_headerleft", HostVariant::Text(L"kept while off"), nullptr},
        {L"__printer_footercenter", HostVariant::Text(L"Page"), nullptr},
        {L"__printer_showprintdlg", HostVariant::Bool(false), nullptr},
        {L"__printer_autoselectrefstype", HostVariant::Int(3), nullptr},
        {L"__printer_refversiontype", HostVariant::Int(0), nullptr},
        {L"ErrorLogPath", HostVariant::Text(L"\\Errors\\"), nullptr},
    };
    for (const auto& s : stored)
        task.values[s.name] = s.value;
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);

    HWND printer = frame->PageWindow(PrinterPage);
    EXPECT_TRUE(Checked(printer, IDC_PRINTER_PROMPT));
    EXPECT_EQ(ControlText(printer, IDC_PRINTER_NAME), L"Office Laser");
    EXPECT_EQ(ControlText(printer, IDC_PRINTER_NAME_LIST), L"Plotter A0\r\n\r\nOffice Laser");
    HWND list = GetDlgItem(printer, IDC_PRINTER_PAPER_SIZES);
    // Rows 8 and 10 are A3 and Default, filled from the values ending in A3 and DEF.
    EXPECT_EQ(CellText(list, 8, 1), L"Plotter A0");
    EXPECT_EQ(CellText(list, 10, 1), L"7");
    HWND paper = frame->PageWindow(PaperSizePage);
    EXPECT_FALSE(Checked(paper, IDC_PAPER_USE_DRAWING));
    // The stored size 9 is the id of A3, which stands at index 8 in the combo box; the two
    // numberings differ because some ids have no entry.
    EXPECT_EQ(SelectedText(paper, IDC_PAPER_DEFAULT_SIZE), L"A3");
    EXPECT_TRUE(Checked(paper, IDC_PAPER_PORTRAIT));
    HWND margins = frame->PageWindow(MarginsPage);
    EXPECT_TRUE(Checked(margins, IDC_MARGINS_ALWAYS));
    EXPECT_TRUE(Checked(margins, IDC_HEADER_NONE));
    EXPECT_EQ(ControlText(margins, IDC_MARGIN_TOP), L"12.5");
    EXPECT_TRUE(Enabled(margins, IDC_MARGIN_TOP));
    // Header type 0 disables the header's edits, but the stored left header is still expected back
    // unchanged by the loop at the end.
    EXPECT_FALSE(Enabled(margins, IDC_HEADER_LEFT));
    EXPECT_TRUE(Enabled(margins, IDC_FOOTER_CENTER));
    HWND files = frame->PageWindow(FilesPage);
    EXPECT_FALSE(Checked(files, IDC_FILES_SHOW_DIALOG));
    EXPECT_TRUE(Checked(files, IDC_FILES_REFS_ALL));
    EXPECT_TRUE(Checked(files, IDC_FILES_VERSION_BUILT));
    // A stored folder is shown as it is, with its closing backslash, and is not replaced by the
    // default made from the task's name.
    EXPECT_EQ(ControlText(files, IDC_FILES_LOG_FOLDER), L"\\Errors\\");

    EXPECT_EQ(frame->Close(L"OK").result, S_OK);
    for (const auto& s : stored)
        EXPECT_EQ(Stored(task, s.name), s.saved ? std::wstring(s.saved) : s.value.Describe()) << s.name;
}

// Size ids without an entry in the combo box leave the default A4 selected, so saving turns 1, 11,
// 12 and 99 into 10. Id 0 is a real size and must not be taken for a missing value.
TEST_F(PrintPages, PaperSizesAndOrientationsOutsideTheLists)
{
    const struct {
        const char* why;
        long size;
        long orientation;
        const wchar_t* shown;
        const wchar_t* savedSize;
        const wchar_t* savedOrientation;
    } cases[] = {
        {"AVertical is not listed: A4 stays", 1, 1, L"A4", L"VT_I4:10", L"VT_I4:1"},
        {"A4Vertical", 11, 0, L"A4", L"VT_I4:10", L"VT_I4:0"},
        {"User Defined", 12, 1, L"A4", L"VT_I4:10", L"VT_I4:1"},
        {"an unknown id; an orientation outside the group checks no button and saves -1", 99, 5, L"A4",
         L"VT_I4:10", L"VT_I4:-1"},
        {"A listed size", 0, -1, L"A", L"VT_I4:0", L"VT_I4:-1"},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = PrintTask();
        task.values[L"__printer_defpapsize"] = HostVariant::Int(c.size);
        task.values[L"__printer_deforientation"] = HostVariant::Int(c.orientation);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        HWND paper = frame->PageWindow(PaperSizePage);
        EXPECT_EQ(SelectedText(paper, IDC_PAPER_DEFAULT_SIZE), c.shown) << c.why;
        // The expected state is worked out from the stored number: 0 checks portrait, 1 checks
        // landscape, and 5 or -1 checks neither. With neither checked, the save writes -1, so the
        // 5 does not survive.
        EXPECT_EQ(Checked(paper, IDC_PAPER_PORTRAIT), c.orientation == 0) << c.why;
        EXPECT_EQ(Checked(paper, IDC_PAPER_LANDSCAPE), c.orientation == 1) << c.why;
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why;
        EXPECT_EQ(Stored(task, L"__printer_defpapsize"), c.savedSize) << c.why;
        EXPECT_EQ(Stored(task, L"__printer_deforientation"), c.savedOrientation) << c.why;
    }
}

// Clicks through the radio groups and checks which controls each choice enables, then closes with
// OK and checks the numbers saved. What is saved follows from the last click in each group, so the
// order of the rows in the tables matters.
TEST_F(PrintPages, RadioClicksSetTheirGroupAndTheEnablingRules)
{
    testhost::TaskRecord& task = PrintTask();
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND printer = frame->PageWindow(PrinterPage);
    // Each choice enables one of the three ways to name a printer and disables the other two. The
    // first row starts from the new task's fixed printer; the last leaves the group on the choice
    // by size, which is saved as 2.
    const struct {
        int button;
        bool combo, edit, list;
        const wchar_t* saved;
    } printerCases[] = {
        {IDC_PRINTER_BY_SIZE, false, false, true, L"VT_I4:2"},
        {IDC_PRINTER_PROMPT, false, true, false, L"VT_I4:1"},
        {IDC_PRINTER_FIXED, true, false, false, L"VT_I4:0"},
        {IDC_PRINTER_BY_SIZE, false, false, true, L"VT_I4:2"},
    };
    for (const auto& c : printerCases) {
        Click(printer, c.button);
        EXPECT_EQ(Enabled(printer, IDC_PRINTER_NAME), c.combo) << c.button;
        EXPECT_EQ(Enabled(printer, IDC_PRINTER_NAME_LIST), c.edit) << c.button;
        EXPECT_EQ(Enabled(printer, IDC_PRINTER_PAPER_SIZES), c.list) << c.button;
    }

    HWND margins = frame->PageWindow(MarginsPage);
    const struct {
        int button;
        int edits[3];
        bool enabled;
    } marginCases[] = {
        {IDC_MARGINS_ALWAYS, {IDC_MARGIN_TOP, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT}, true},
        {IDC_HEADER_ALWAYS, {IDC_HEADER_LEFT, IDC_HEADER_CENTER, IDC_HEADER_RIGHT}, true},
        {IDC_FOOTER_ALWAYS, {IDC_FOOTER_LEFT, IDC_FOOTER_CENTER, IDC_FOOTER_RIGHT}, true},
        {IDC_HEADER_NONE, {IDC_HEADER_LEFT, IDC_HEADER_CENTER, IDC_HEADER_RIGHT}, false},
        {IDC_MARGINS_PRINTER, {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_RIGHT}, false},
    };
    for (const auto& c : marginCases) {
        // The text goes in while the header's edits are enabled, just before the click that
        // disables them. The check after the close then shows that a disabled edit's text is saved
        // too.
        if (c.button == IDC_HEADER_NONE)
            Type(margins, IDC_HEADER_CENTER, L"typed while on");
        Click(margins, c.button);
        for (int edit : c.edits)
            EXPECT_EQ(Enabled(margins, edit), c.enabled) << "button " << c.button << ", edit " << edit;
    }
    EXPECT_TRUE(Enabled(margins, IDC_FOOTER_LEFT)) << "another group's edits stay as they were";

    HWND paper = frame->PageWindow(PaperSizePage);
    // On the paper page no choice disables another. The clicks also change values: the drawing
    // check box goes from on to off and landscape gives way to portrait, which the saved 0 of both
    // confirms.
    for (int id : {IDC_PAPER_USE_DRAWING, IDC_PAPER_ALLOW_SIZE, IDC_PAPER_ALLOW_ORIENTATION, IDC_PAPER_PORTRAIT}) {
        Click(paper, id);
        for (int other : {IDC_PAPER_USE_DRAWING, IDC_PAPER_DEFAULT_SIZE, IDC_PAPER_ALLOW_SIZE, IDC_PAPER_PORTRAIT,
                          IDC_PAPER_LANDSCAPE, IDC_PAPER_ALLOW_ORIENTATION})
            EXPECT_TRUE(Enabled(paper, other)) << "a click on " << id << " disables nothing";
    }

    HWND files = frame->PageWindow(FilesPage);
    Click(files, IDC_FILES_REFS_PARTS);
    Click(files, IDC_FILES_VERSION_LATEST);

    EXPECT_EQ(frame->Close(L"OK").result, S_OK);
    EXPECT_EQ(Stored(task, L"__printer_prseltype"), L"VT_I4:2");
    EXPECT_EQ(Stored(task, L"__printer_margintype"), L"VT_I4:0");
    EXPECT_EQ(Stored(task, L"__printer_headertype"), L"VT_I4:0");
    EXPECT_EQ(Stored(task, L"__printer_footertype"), L"VT_I4:2");
    EXPECT_EQ(Stored(task, L"__printer_headercenter"), L"VT_BSTR:typed while on") << "saved whatever the mode";
    EXPECT_EQ(Stored(task, L"__printer_deforientation"), L"VT_I4:0");
    EXPECT_EQ(Stored(task, L"__printer_usedrwnfo"), L"VT_BOOL:0");
    EXPECT_EQ(Stored(task, L"__printer_autoselectrefstype"), L"VT_I4:2");
    EXPECT_EQ(Stored(task, L"__printer_refversiontype"), L"VT_I4:1");
}

// The margins are checked before any page saves. The printer and paper pages come before the
// margins page, yet a bad margin leaves them unsaved as well.
TEST_F(PrintPages, AMarginThatIsNoNumberKeepsTheSetupOpenAndSavesNoPage)
{
    const struct {
        const char* why;
        const wchar_t* top;
        bool refused;
        const wchar_t* saved;
    } cases[] = {
        {"letters", L"abc", true, nullptr},
        {"empty", L"", true, nullptr},
        {"a number with a fraction", L"12.5", false, L"VT_R4:12.5"},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = PrintTask();
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        HWND margins = frame->PageWindow(MarginsPage);
        Click(margins, IDC_MARGINS_ALWAYS);
        Type(margins, IDC_MARGIN_TOP, c.top);
        MessageBoxAnswers boxes;
        // The message box is modal and comes up inside Close, so its answer must be waiting before
        // that call. The valid case queues none.
        if (c.refused)
            boxes.Answer(IDOK);
        host.ClearCalls();
        const testhost::CommandOutcome closed = frame->Close(L"OK");
        EXPECT_EQ(closed.result, S_OK) << c.why;
        if (!c.refused) {
            EXPECT_EQ(Stored(task, L"__printer_margintop"), c.saved) << c.why;
            continue;
        }
        // The refusal travels in the cancel flag, -1 being VARIANT_TRUE, while the result stays
        // S_OK. The text that comes with it is the caption of the page to go back to.
        EXPECT_EQ(closed.cancel, -1) << c.why;
        EXPECT_EQ(closed.text, L"Margins") << c.why;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.why;
        EXPECT_EQ(boxes.Shown()[0].text, L"Please enter a number.") << c.why;
        // The user is taken to the mistake: the margins page is shown and the edit that holds the
        // bad text has the focus.
        EXPECT_EQ(GetFocus(), GetDlgItem(margins, IDC_MARGIN_TOP)) << c.why;
        EXPECT_TRUE(frame->IsOpen()) << c.why;
        EXPECT_EQ(frame->ShownPage(), static_cast<size_t>(MarginsPage)) << c.why;
        EXPECT_TRUE(Written().empty()) << c.why << ": none of the four pages saves anything";
        EXPECT_TRUE(task.menuCommandsSet) << c.why << ": the menu command is saved all the same";
    }
}

// Failed writes and failed reads act differently. After a failed write no later print value is
// written, not even by the pages that follow. After a failed read the page skips its remaining
// values, but the next page loads as usual.
TEST_F(PrintPages, AFailedReadOrWriteStopsItsPage)
{
    const struct {
        const char* why;
        const wchar_t* method;
        const wchar_t* value;
        const wchar_t* lastWritten;  // on a failed write: the value written last before it
    } cases[] = {
        {"a printer row's write", L"SetValue", L"__printer_papsize_C", L"__printer_papsize_B=VT_BSTR:"},
        {"the paper page's size", L"SetValue", L"__printer_defpapsize", L"__printer_usedrwnfo=VT_BOOL:-1"},
        {"a margin", L"SetValue", L"__printer_marginleft", L"__printer_marginbottom=VT_R4:0"},
        {"the log folder", L"SetValue", L"ErrorLogPath", L"__printer_refversiontype=VT_I4:2"},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = PrintTask();
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        host.ClearCalls();
        // Armed after Open and after the calls are cleared, so that it hits the save and the list
        // holds nothing from the loading.
        host.FailNextFor(c.method, c.value, E_ACCESSDENIED);
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why << ": the pages' results are not the command's";
        const std::vector<std::wstring> written = Written();
        ASSERT_GE(written.size(), 2u) << c.why;
        // The refused write is still recorded, so it must be the last entry. Comparing the name
        // and the equals sign alone leaves the value open, and the sign keeps a longer name with
        // the same start from matching.
        EXPECT_EQ(written.back().substr(0, wcslen(c.value) + 1), std::wstring(c.value) + L"=") << c.why;
        EXPECT_EQ(written[written.size() - 2], c.lastWritten) << c.why;
        EXPECT_EQ(task.Value(c.value), nullptr) << c.why;
        EXPECT_TRUE(task.menuCommandsSet) << c.why;
    }

    const struct {
        const char* why;
        const wchar_t* value;
        const wchar_t* nextRead;  // the read after it: the next page's first
    } reads[] = {
        {"a printer row", L"__printer_papsize_A0", L"__printer_usedrwnfo"},
        {"a margin", L"__printer_marginright", L"__printer_showprintdlg"},
        {"the orientation", L"__printer_deforientation", L"__printer_margintype"},
    };
    for (const auto& r : reads) {
        testhost::TaskRecord& task = PrintTask();
        task.values[L"__printer_headerleft"] = HostVariant::Text(L"stored");
        host.ClearCalls();
        // Armed before the frame opens, because that is when the pages read their values.
        host.FailNextFor(L"GetValue", r.value, E_ACCESSDENIED);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << r.why << ": the pages' results do not stop the command";
        const std::vector<std::wstring> read = Read();
        size_t at = 0;
        // Finds the failed read and looks at the one after it. If the row A0 fails, the next read
        // must be __printer_usedrwnfo from the paper page; the rows A1 to Default are not read.
        while (at < read.size() && read[at] != r.value)
            ++at;
        ASSERT_LT(at + 1, read.size()) << r.why;
        EXPECT_EQ(read[at + 1], r.nextRead) << r.why << ": the page stops at the failed read";
    }
}

// Drives the in-place editor as a user would and follows one chain of edits, so each step starts
// from the row and texts that the step before left. A step put in or taken out changes the
// expectations of those after it.
TEST_F(PrintPages, PrinterCellEditorKeys)
{
    FocusEdit::SetUpdateDelay(60000);  // only the keys store text here
    testhost::TaskRecord& task = PrintTask();
    // Choice 2, the printer by paper size, is the one that enables the list.
    task.values[L"__printer_prseltype"] = HostVariant::Int(2);
    task.values[L"__printer_papsize_B"] = HostVariant::Text(L"Old B");
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    frame->ShowPage(PrinterPage);
    ShowWindow(frame->Frame(), SW_SHOW);
    HWND page = frame->PageWindow(PrinterPage);
    HWND list = GetDlgItem(page, IDC_PRINTER_PAPER_SIZES);
    // Looked up at every use instead of kept, because the window is gone once the editing ends;
    // the lookup then gives null.
    auto editor = [&] { return GetDlgItem(list, IDC_FOCUS_EDIT); };
    auto clickCell = [&](int row) {
        // The row must be in view first, or its rectangle would lie outside the list's client area
        // and the click would miss it.
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        RECT cell = {LVIR_BOUNDS, 1, 0, 0};
        cell.top = 1;
        cell.left = LVIR_BOUNDS;
        // The rectangle carries input as well as output: top holds the column, left the kind of
        // rectangle wanted. The message then overwrites it with the cell's coordinates, whose
        // centre is clicked.
        SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        Pump();
    };
    // Types at the end of the text, which the editor starts with all selected.
    auto type = [&](const wchar_t* text) {
        // Without this the first character would replace the selected text: typing P2 into the
        // cell with Old B would give P2 instead of the expected Old BP2.
        SendMessageW(editor(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
        for (const wchar_t* c = text; *c; ++c)
            SendMessageW(editor(), WM_CHAR, *c, 1);
    };
    // A sent WM_KEYDOWN does not change the keyboard state, so Shift has to be put there by hand;
    // 0x80 is the bit that marks a key as down. It is cleared again afterwards so that the next
    // Tab is not taken for Shift+Tab.
    auto key = [&](UINT virtualKey, bool shift = false) {
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        SendMessageW(editor(), WM_KEYDOWN, virtualKey, 1);
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
        Pump();
    };
    // Tells the row from where the editor really stands: its centre is converted to the list's
    // coordinates and hit-tested there. This also notices an editor that moved to the wrong place.
    // It gives -1 when there is no editor.
    auto editedRow = [&]() -> int {
        HWND edit = editor();
        if (!edit)
            return -1;
        RECT r;
        GetWindowRect(edit, &r);
        POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(list, &centre);
        LVHITTESTINFO hit = {};
        hit.pt = centre;
        return static_cast<int>(SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    };

    clickCell(0);
    ASSERT_NE(editor(), nullptr) << "a click on a printer cell opens the editor there";
    EXPECT_EQ(editedRow(), 0);
    EXPECT_EQ(GetFocus(), editor()) << "the editor takes the focus once the click is handled";
    // With this answer the dialog's keyboard handling leaves Tab, Enter, Escape and the arrows to
    // the editor.
    EXPECT_TRUE(SendMessageW(editor(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    RECT r;
    GetClientRect(editor(), &r);
    // The client area leaves out the border, so 2 pixels are added for its top and bottom: a
    // client height of 18 is just enough.
    EXPECT_GE(r.bottom + 2, 20) << "at least 20 pixels high with its border";

    // Traced through: P1 goes into row 0 and Tab moves to row 1, where P2 follows Old B. Shift+Tab
    // returns to row 0, 3 makes it P13, and Down and Up go to row 1 and back without a change.
    // Finally x makes it P13x, and Up has no row to go to.
    const struct {
        const char* why;
        const wchar_t* typed;
        UINT key;
        bool shift;
        int row;            // the row edited before the key
        int next;           // the row edited after it, -1 none
        const wchar_t* row0;  // the printer cells afterwards
        const wchar_t* row1;
    } steps[] = {
        {"Tab stores the text at once and edits the next row", L"P1", VK_TAB, false, 0, 1, L"P1", L"Old B"},
        {"Shift+Tab: the previous row", L"P2", VK_TAB, true, 1, 0, L"P1", L"Old BP2"},
        {"Down", L"3", VK_DOWN, false, 0, 1, L"P13", L"Old BP2"},
        {"Up", L"", VK_UP, false, 1, 0, L"P13", L"Old BP2"},
        {"Up on the first row only ends the editing", L"x", VK_UP, false, 0, -1, L"P13x", L"Old BP2"},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(editedRow(), s.row) << s.why;
        type(s.typed);
        key(s.key, s.shift);
        EXPECT_EQ(editedRow(), s.next) << s.why;
        EXPECT_EQ(CellText(list, 0, 1), s.row0) << s.why;
        EXPECT_EQ(CellText(list, 1, 1), s.row1) << s.why;
    }

    clickCell(1);
    type(L"typed");
    // The first part was typed under the 60 second delay. The exclamation mark comes after the
    // change to 20 milliseconds, so pumping for 100 gives the timer time to store the whole text.
    FocusEdit::SetUpdateDelay(20);
    type(L"!");
    PumpFor(100);
    EXPECT_EQ(CellText(list, 1, 1), L"Old BP2typed!") << "the timer stores the text that rested";
    // Escape takes back even what the timer has already stored in the cell. The name returned to
    // is Old BP2, which the cell held when this editing began, not the Old B of the task.
    key(VK_ESCAPE);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(CellText(list, 1, 1), L"Old BP2") << "Escape puts back the name the editing started with";
    EXPECT_TRUE(GetFocus() == page || IsChild(page, GetFocus())) << "the focus goes to the page";

    clickCell(10);
    type(L"Default printer");
    key(VK_DOWN);
    EXPECT_EQ(editor(), nullptr) << "Down on the last row only ends the editing";
    clickCell(9);
    type(L"A4 printer");
    // Enter is sent as a character and not as a key press, so the key helper is not used here.
    SendMessageW(editor(), WM_CHAR, L'\r', 1);
    EXPECT_EQ(editor(), nullptr) << "Enter ends the editing";
    clickCell(2);
    type(L"C printer");
    // Moving the focus ends the editing and keeps the text, unlike Escape: the save below expects
    // C printer in row C.
    SetFocus(page);
    EXPECT_EQ(editor(), nullptr) << "so does the loss of the focus";

    EXPECT_EQ(frame->Close(L"OK").result, S_OK);
    EXPECT_EQ(Stored(task, L"__printer_papsize_A"), L"VT_BSTR:P13x");
    EXPECT_EQ(Stored(task, L"__printer_papsize_B"), L"VT_BSTR:Old BP2");
    EXPECT_EQ(Stored(task, L"__printer_papsize_C"), L"VT_BSTR:C printer");
    EXPECT_EQ(Stored(task, L"__printer_papsize_A4"), L"VT_BSTR:A4 printer");
    EXPECT_EQ(Stored(task, L"__printer_papsize_DEF"), L"VT_BSTR:Default printer");
}

// Moves the editor down past the visible rows. Each name must land in its own row although the
// list scrolls under the editor meanwhile.
TEST_F(PrintPages, AScrolledListEditsTheRowItMovesTo)
{
    testhost::TaskRecord& task = PrintTask();
    task.values[L"__printer_prseltype"] = HostVariant::Int(2);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    frame->ShowPage(PrinterPage);
    ShowWindow(frame->Frame(), SW_SHOW);
    HWND list = GetDlgItem(frame->PageWindow(PrinterPage), IDC_PRINTER_PAPER_SIZES);
    // The test needs rows below the visible part. If the list were ever made tall enough for ten
    // rows, the assertion would stop the test instead of letting it pass without scrolling.
    const int perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_LT(perPage, 10) << "the list must scroll for this test";

    // Open the editor on the last row that shows, then go down row by row past the bottom.
    const int first = perPage - 1;
    RECT cell = {LVIR_BOUNDS, 1, 0, 0};
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(first), reinterpret_cast<LPARAM>(&cell));
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    Pump();
    // If 6 rows show, the editing starts on row 5, and five Down keys store rows 5 to 9 and leave
    // the editor on row 10.
    for (int row = first; row < 10; ++row) {
        HWND editor = GetDlgItem(list, IDC_FOCUS_EDIT);
        ASSERT_NE(editor, nullptr) << "row " << row;
        const std::wstring name = L"Printer " + std::to_wstring(row);
        SetWindowTextW(editor, name.c_str());
        SendMessageW(editor, WM_KEYDOWN, VK_DOWN, 1);
        Pump();
    }
    EXPECT_GT(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0) << "the list scrolled";
    for (int row = first; row < 10; ++row)
        EXPECT_EQ(CellText(list, row, 1), L"Printer " + std::to_wstring(row)) << "row " << row;
    // The last Down left the editor open on row 10; Escape ends that editing before the frame goes
    // away.
    SendMessageW(GetDlgItem(list, IDC_FOCUS_EDIT), WM_KEYDOWN, VK_ESCAPE, 1);
}

// The editor answers a registered message by writing its class name to an address given in wParam.
// Such an address means something only to the sender, so the answer depends on which thread asks.
TEST_F(PrintPages, TheEditorTellsItsClassNameOnlyToItsOwnThread)
{
    testhost::TaskRecord& task = PrintTask();
    task.values[L"__printer_prseltype"] = HostVariant::Int(2);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND list = GetDlgItem(frame->PageWindow(PrinterPage), IDC_PRINTER_PAPER_SIZES);
    RECT cell = {LVIR_BOUNDS, 1, 0, 0};
    SendMessageW(list, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    HWND editor = GetDlgItem(list, IDC_FOCUS_EDIT);
    ASSERT_NE(editor, nullptr);
    // Registering the same string gives the same message number throughout the session, so the
    // test and the editor agree on it without sharing a constant.
    const UINT message = RegisterWindowMessageW(L"WM_GET_HWNDCLASSNAME");

    const struct {
        const char* why;
        LPARAM size;
        const wchar_t* answer;
    } cases[] = {
        {"a buffer large enough", 32, L"FocusEdit"},
        {"a small buffer gets what fits, terminated", 4, L"Foc"},
        {"no room", 0, L"untouched"},
    };
    for (const auto& c : cases) {
        wchar_t buffer[32] = L"untouched";
        SendMessageW(editor, message, reinterpret_cast<WPARAM>(buffer), c.size);
        EXPECT_STREQ(buffer, c.answer) << c.why;
    }

    wchar_t buffer[32] = L"untouched";
    std::atomic<bool> done{false};
    LRESULT answered = -1;
    std::thread other([&] {
        // A message sent from another thread blocks the sender until the window's own thread takes
        // it, which happens inside the pumping below.
        answered = SendMessageW(editor, message, reinterpret_cast<WPARAM>(buffer), 32);
        done = true;
    });
    // Joining at once would deadlock: the other thread waits for this one to handle its message.
    // The wait ends on input or after 10 milliseconds, so the flag is looked at again even if
    // nothing arrives.
    while (!done) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    // After the join the plain variable and the buffer can be read without a race. The result
    // started as -1, so the 0 expected next proves that the message was answered.
    other.join();
    EXPECT_EQ(answered, 0);
    EXPECT_STREQ(buffer, L"untouched") << "another thread's address is never written";
}

// The enumeration seams: none, and a list that grows between the size call and the list call.
int s_enumerations = 0;

// Succeeds with nothing to list. The counter shows whether the caller still asks a second time.
BOOL WINAPI NoPrinters(DWORD, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD needed, LPDWORD returned)
{
    ++s_enumerations;
    *needed = 0;
    *returned = 0;
    return TRUE;
}

// Asks for 52 bytes more than it is offered, so no buffer is ever large enough: the size call with
// 0 bytes is told 52, and the call with 52 is told 104. The count of 2 in the test shows that the
// caller gives up then and does not keep retrying.
BOOL WINAPI GrowingPrinters(DWORD, LPWSTR, DWORD, LPBYTE, DWORD size, LPDWORD needed, LPDWORD returned)
{
    ++s_enumerations;
    *needed = size + 52;
    *returned = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
}

TEST_F(PrintPages, PrintersOfTheRegistryAndOfTheSeam)
{
    // No replacement is installed at this point, so this goes through the system's own
    // enumeration. The names are searched for one by one, which allows for further printers on the
    // machine.
    const std::vector<std::wstring> listed = LocalPrinterNames();
    for (const wchar_t* name : SeededPrinters)
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << "Wine lists the registry's printers";

    const struct {
        const char* why;
        EnumPrintersFunction enumerate;
        int calls;
    } cases[] = {
        {"none: the size call needs no bytes, no second call", NoPrinters, 1},
        {"the list grew after the size call: nothing", GrowingPrinters, 2},
    };
    for (const auto& c : cases) {
        // Must come before the frame opens, because the combo box has its entries by then.
        // TearDown takes the replacement out again.
        SetPrinterEnumeration(c.enumerate);
        s_enumerations = 0;
        testhost::TaskRecord& task = PrintTask();
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        EXPECT_TRUE(DialogDriver::ComboEntries(frame->PageWindow(PrinterPage), IDC_PRINTER_NAME).empty()) << c.why;
        EXPECT_EQ(s_enumerations, c.calls) << c.why;
    }
}

// Covers a chosen folder, a cancelled browse and a failure at each of three calls. After a cancel
// or a failure the edit keeps its default, and whatever it shows is what the close saves.
TEST_F(PrintPages, BrowseForTheLogFolder)
{
    const long logs = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Logs");
    const struct {
        const char* why;
        long answer;             // 0: cancelled
        const wchar_t* failing;  // the call that fails, or null
        const wchar_t* shown;
        size_t boxes;
    } cases[] = {
        {"the vault root", testhost::VaultModel::RootFolderId, nullptr, L"\\", 0},
        {"a folder below the root, with the closing backslash", logs, nullptr, L"\\Logs\\", 0},
        {"cancelled", 0, nullptr, L"\\Logs\\Print A3", 0},
        {"the browse fails", logs, L"BrowseForFolder", L"\\Logs\\Print A3", 1},
        {"the root cannot be read", logs, L"GetRootFolderPath", L"\\Logs\\Print A3", 1},
        {"the folder's path cannot be read", logs, L"GetLocalPath", L"\\Logs\\Print A3", 1},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = PrintTask();
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        HWND files = frame->PageWindow(FilesPage);
        host.AnswerBrowseForFolder(c.answer);
        // Armed after Open so that the failure meets the browse and not the loading of the pages.
        if (c.failing)
            host.FailNext(c.failing, E_ACCESSDENIED);
        MessageBoxAnswers boxes;
        if (c.boxes)
            boxes.Answer(IDOK);
        Click(files, IDC_FILES_BROWSE);
        EXPECT_EQ(ControlText(files, IDC_FILES_LOG_FOLDER), c.shown) << c.why;
        EXPECT_EQ(boxes.Shown().size(), c.boxes) << c.why;
        if (c.boxes == 1) {
            EXPECT_EQ(boxes.Shown()[0].text, static_cast<const wchar_t*>(GetVaultErrorText(E_ACCESSDENIED))) << c.why;
        }
        EXPECT_EQ(frame->Close(L"OK").result, S_OK) << c.why;
        EXPECT_EQ(Stored(task, L"ErrorLogPath"), std::wstring(L"VT_BSTR:") + c.shown) << c.why;
    }
}

// The relative form starts and ends with a backslash, and the root itself is a single one. Letter
// case and a closing backslash on either path make no difference.
TEST(VaultRelativeFolder, FoldersInsideAndOutsideTheRoot)
{
    // C:\Vault2\Logs begins with the characters of C:\Vault but is another folder, so a plain
    // prefix comparison is not enough. A parent of the root is outside, and an empty root contains
    // nothing.
    const struct {
        const wchar_t* root;
        const wchar_t* path;
        const wchar_t* relative;  // null: not inside
    } cases[] = {
        {L"C:\\Vault", L"C:\\Vault", L"\\"},
        {L"C:\\Vault\\", L"C:\\Vault\\", L"\\"},
        {L"C:\\Vault", L"c:\\vault\\Logs", L"\\Logs\\"},
        {L"C:\\Vault", L"C:\\Vault\\Logs\\Print\\", L"\\Logs\\Print\\"},
        {L"C:\\Vault", L"C:\\Vault2\\Logs", nullptr},
        {L"C:\\Vault", L"D:\\Other", nullptr},
        {L"C:\\Vault", L"C:\\", nullptr},
        {L"", L"C:\\Vault", nullptr},
    };
    for (const auto& c : cases) {
        std::wstring relative = L"untouched";
        EXPECT_EQ(VaultRelativeFolder(c.root, c.path, relative), c.relative != nullptr) << c.path;
        // When the folder is not inside, the output string must stay as the caller left it.
        EXPECT_EQ(relative, c.relative ? c.relative : L"untouched") << c.path;
    }
}

// The macro has its own OK and does not wait for the setup's: it is stored when the dialog closes,
// and cancelling the setup afterwards neither removes nor adds it.
TEST_F(PrintPages, AdvancedScriptingOptionsSaveTheMacroOnItsOk)
{
    const struct {
        const char* why;
        int button;
        const wchar_t* script;
    } cases[] = {
        {"OK writes the macro at once", IDOK, L"VT_BSTR:MsgBox \"print\""},
        {"Cancel writes nothing", IDCANCEL, L"(none)"},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = PrintTask();
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        DialogDriver driver;
        long shownKind = 0;
        // Queued before the click, because the dialog is modal and the click does not return until
        // it has closed.
        driver.Then([&](HWND dialog) {
            const LRESULT index = SendDlgItemMessageW(dialog, IDC_SCRIPT_KIND, CB_GETCURSEL, 0, 0);
            // The kind is read from the entry's item data and not from its position, so the check
            // does not depend on the order of the entries.
            shownKind = static_cast<long>(SendDlgItemMessageW(dialog, IDC_SCRIPT_KIND, CB_GETITEMDATA, index, 0));
            SetDlgItemTextW(dialog, IDC_SCRIPT_TEXT, L"MsgBox \"print\"");
            DialogDriver::Press(dialog, c.button);
        });
        Click(frame->PageWindow(FilesPage), IDC_FILES_ADVANCED);
        // Nothing pending means that the dialog did open and the step ran; otherwise the Cancel
        // case could pass without any dialog.
        EXPECT_EQ(driver.Pending(), 0u) << c.why;
        EXPECT_EQ(shownKind, 2) << c.why << ": a print task";
        EXPECT_EQ(Stored(task, L"__script"), c.script) << c.why;
        EXPECT_EQ(frame->Close(L"Cancel").result, S_OK) << c.why;
        EXPECT_EQ(Stored(task, L"__script"), c.script) << c.why << ": the setup's cancel does not undo it";
    }
}

TEST_F(PrintPages, TheFilesPageCannotStartWithoutTaskProperties)
{
    testhost::TaskRecord& task = PrintTask();
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    auto* addIn = static_cast<CDVTaskAddIn*>(hosted->AddIn());
    std::vector<SetupPage> pages;
    // Calls the page creation directly with a null pointer for the task properties. The printer,
    // paper and margins pages are made without them; the files page refuses, and the vector keeps
    // the three made before it.
    EXPECT_EQ(addIn->CreatePrintPages(frame->Frame(), host.Vault().Get(), nullptr, pages), E_POINTER);
    EXPECT_EQ(pages.size(), 3u) << "the pages before the files page were made";
}

}  // namespace
