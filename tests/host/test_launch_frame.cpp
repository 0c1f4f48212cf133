// TaskLaunchFrame: the host's launch dialog around commands 44 and 45, against an add-in the test supplies.
#include "HostTestFixture.h"
#include "CommandItems.h"
#include "FakeAddIn.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"
#include "TaskLaunchFrame.h"

using Microsoft::WRL::ComPtr;

namespace {

// What the add-in saw of one command.
struct Seen {
    // The fields are copied out of the command while the handler runs, so the tests can compare
    // them after the call has returned and the host has taken its command back.
    long type = 0;
    long window = 0;
    // Keeps this marker when the command carries a null text, which tells a null text apart from
    // an empty one.
    std::wstring text = L"(null)";
    bool instance = false;  // the task object answered IQorTaskInstance
    short cancel = 0;
    ULONG items = 0;
};

// Gives the tests a host with one task instance and a fake add-in whose handler records each
// command in seen. With handPage set the handler also plays an add-in that answers the launch with
// a page of its own. A test builds a TaskLaunchFrame on top of these and reads seen afterwards, in
// the order the commands arrived.
class LaunchFrame : public HostTestFixture {
protected:
    LaunchFrame()
    {
        RegisterQorHostTypeLib();
        fake = new testhost::FakeAddIn;
        // The pointer is written straight into the ComPtr, which stores it without an AddRef,
        // where a plain assignment would add a reference. The member fake stays a bare pointer,
        // used to set the handler.
        ComPtr<IQorAddIn5> addIn;
        *addIn.ReleaseAndGetAddressOf() = fake;
        hosted = std::make_unique<testhost::HostedAddIn>(host, addIn);
        instance = &host.AddTaskInstance(host.AddTask(L"Convert"));
        pageObject = host.TaskSetupObject(host.AddTask(L"Page object"));
        fake->handle = [this](QorCmd* cmd, SAFEARRAY** items) {
            Seen s;
            s.type = cmd->type;
            s.window = cmd->window;
            if (cmd->text)
                s.text = cmd->text;
            ComPtr<IQorTaskInstance> asInstance;
            // A null task object and one that refuses the interface both count as false. The
            // ComPtr gives back the reference that a successful query adds.
            s.instance = cmd->taskObject && SUCCEEDED(cmd->taskObject->QueryInterface(IID_PPV_ARGS(&asInstance)));
            s.cancel = cmd->cancel;
            // No array counts as 0 items. Otherwise the element count of the array's first
            // dimension is the number of items.
            s.items = *items ? (*items)->rgsabound[0].cElements : 0;
            // Recorded before the page is handed over, because the branch below overwrites window,
            // text and taskObject, and the tests want the values the host sent.
            seen.push_back(s);
            if (cmd->type == LaunchCommand && handPage) {
                // As a convert task does: a page made on the host's window, its caption and the add-in's object.
                HWND page = CreateWindowExW(0, L"STATIC", L"page", WS_CHILD, 0, 0, 100, 50,
                                            reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window)), nullptr,
                                            nullptr, nullptr);
                // Window handles carry 32 significant bits even in a 64-bit process, so a long
                // holds one. Going through LONG_PTR makes the narrowing explicit here and
                // sign-extends the value on the way back.
                cmd->window = static_cast<long>(reinterpret_cast<LONG_PTR>(page));
                cmd->text = SysAllocString(L"Conversion Settings");
                cmd->taskObject = pageObject.Get();
                // The command gets a raw pointer, so this reference is the one that passes to the
                // host. Without it the host's later release would take away the fixture's own.
                pageObject->AddRef();
            }
            return S_OK;
        };
    }

    // Release returns the count that is left, so the pair reads the current count and leaves it as
    // it was.
    ULONG References(IUnknown* object)
    {
        object->AddRef();
        return object->Release();
    }

    testhost::FakeAddIn* fake = nullptr;
    std::unique_ptr<testhost::HostedAddIn> hosted;
    testhost::TaskRecord* instance = nullptr;
    ComPtr<IDispatch> pageObject;
    // Has to be set before Launch, since the handler looks at it while the launch command runs.
    bool handPage = false;
    std::vector<Seen> seen;
};

TEST_F(LaunchFrame, APageHandedBackIsShownUntilTheClose)
{
    handPage = true;
    // Taken as a baseline because the fixture already holds a reference. The checks below compare
    // with it instead of with a fixed count.
    const ULONG before = References(pageObject.Get());
    testhost::TaskLaunchFrame frame(host, *hosted, *instance);
    HWND window = frame.Frame();
    ASSERT_TRUE(IsWindow(window));
    const long frameId = static_cast<long>(reinterpret_cast<LONG_PTR>(window));
    const long file = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"a.dvxprt", "a");
    EXPECT_EQ(frame.Launch({testhost::FileItem(host, LaunchCommand, file)}, -1).result, S_OK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, LaunchCommand);
    EXPECT_EQ(seen[0].window, frameId) << "the frame is the host's window";
    EXPECT_TRUE(seen[0].instance);
    EXPECT_EQ(seen[0].cancel, -1) << "the cancel field as given";
    EXPECT_EQ(seen[0].items, 1u);

    HWND page = frame.PageWindow();
    ASSERT_TRUE(IsWindow(page));
    EXPECT_EQ(GetParent(page), window);
    EXPECT_NE(GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE, 0) << "shown in the frame";
    EXPECT_EQ(frame.PageCaption(), L"Conversion Settings");
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_STREQ(title, L"Conversion Settings");
    EXPECT_EQ(frame.PageObject(), pageObject.Get());
    EXPECT_EQ(References(pageObject.Get()), before + 1) << "the host keeps the add-in's reference";

    EXPECT_EQ(frame.Close(L"OK").result, S_OK);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].type, LaunchClosedCommand);
    EXPECT_EQ(seen[1].text, L"OK");
    EXPECT_TRUE(seen[1].instance) << "45 gets the instance, not the page's object";
    EXPECT_FALSE(frame.IsOpen());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(page)) << "the page's window goes with the frame";
    EXPECT_EQ(frame.PageObject(), nullptr);
    EXPECT_EQ(References(pageObject.Get()), before) << "and the reference is released";
}

TEST_F(LaunchFrame, WithoutAPageTheFramesButtonsClose)
{
    // Each round opens a new frame, but seen goes on growing over both rounds, so the checks look
    // at its last entry and not at a fixed index.
    for (int button : {IDOK, IDCANCEL}) {
        testhost::TaskLaunchFrame frame(host, *hosted, *instance);
        EXPECT_EQ(frame.Launch({}).result, S_OK);
        EXPECT_EQ(frame.PageWindow(), nullptr);
        EXPECT_EQ(frame.PageCaption(), L"");
        EXPECT_EQ(frame.PageObject(), nullptr);
        // SendMessageW returns after the window procedure has handled the message, so the result
        // can be checked at once without a message loop. The low word of wParam is the button's id
        // and the high word 0 is BN_CLICKED.
        SendMessageW(frame.Frame(), WM_COMMAND, button, 0);
        EXPECT_FALSE(frame.IsOpen());
        ASSERT_EQ(seen.back().type, LaunchClosedCommand);
        EXPECT_EQ(seen.back().text, button == IDOK ? L"OK" : L"Cancel");
        // The close ran inside the message, where no caller receives its result, so the result is
        // read from the frame afterwards.
        EXPECT_EQ(frame.Closed().result, S_OK);
    }
}

}  // namespace
