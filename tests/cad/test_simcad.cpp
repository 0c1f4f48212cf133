// The simulated CAD application as the task add-in meets it: registration, start, running-object table,
// macros with their events in order, documents, printing, and the failures a test can ask for.
#include "SimCad.h"
#include "SimCadDriver.h"
#include <gtest/gtest.h>
#include <psapi.h>
#include <map>
#include <thread>

namespace {

class SimCadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override { CoUninitialize(); }
};

std::wstring Text(const ScopedBstr& b) { return b.Text(); }

// Runs the macro text as the add-in does: written to a file in the ANSI code page, module "DVMacro1".
HRESULT RunMacroText(SimCadProcess& cad, const std::wstring& text, long* errorCode, VARIANT_BOOL* success,
                     const wchar_t* procedure = L"main")
{
    std::wstring file = cad.Dir() + L"\\macro.dvb";
    WriteAnsiFile(file, text);
    ScopedBstr path(file), module(L"DVMacro1"), proc(procedure);
    return cad.App()->RunMacroFileReportingError(path.get(), module.get(), proc.get(), 0, errorCode, success);
}

std::wstring WriteDocument(const std::wstring& dir, const std::wstring& name, const std::wstring& content)
{
    std::wstring path = dir + L"\\" + name;
    WriteAnsiFile(path, content);
    return path;
}

HWND FindProcessWindow(DWORD pid, const std::wstring& title)
{
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        wchar_t text[260] = {};
        GetWindowTextW(w, text, 260);
        if (owner == pid && title == text)
            return w;
    }
    return nullptr;
}

TEST_F(SimCadTest, RegisteredWhereTheManagerLooksItUp)
{
    CLSID plain = {}, versioned = {};
    ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(SIMCAD_PROGID, &plain));
    ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(SIMCAD_VERSIONED_PROGID, &versioned));
    EXPECT_TRUE(IsEqualCLSID(plain, CLSID_DravexaApplication));
    EXPECT_TRUE(IsEqualCLSID(versioned, CLSID_DravexaApplication));

    wchar_t clsid[40];
    StringFromGUID2(CLSID_DravexaApplication, clsid, 40);
    std::wstring classKey = std::wstring(L"SOFTWARE\\Classes\\CLSID\\") + clsid;
    wchar_t value[MAX_PATH] = {};
    DWORD size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_LOCAL_MACHINE, (classKey + L"\\ProgID").c_str(), nullptr, RRF_RT_REG_SZ,
                                          nullptr, value, &size));
    EXPECT_STREQ(SIMCAD_VERSIONED_PROGID, value) << "the number after the last dot plus 1992 is the year";

    size = sizeof value;
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_LOCAL_MACHINE, SIMCAD_SETUP_KEY, L"Dravex Folder", RRF_RT_REG_SZ, nullptr,
                                          value, &size));
    std::wstring exe = std::wstring(value) + L"\\DRAVEXA.EXE";
    EXPECT_TRUE(FileExists(exe)) << "the installation folder holds DRAVEXA.EXE";

    DWORD handle = 0;
    DWORD bytes = GetFileVersionInfoSizeW(exe.c_str(), &handle);
    ASSERT_GT(bytes, 0u);
    std::vector<BYTE> info(bytes);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, bytes, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(static_cast<DWORD>(SIMCAD_MAJOR), HIWORD(fixed->dwFileVersionMS));
    EXPECT_EQ(static_cast<DWORD>(SIMCAD_MINOR), LOWORD(fixed->dwFileVersionMS));
}

TEST_F(SimCadTest, StartedByCreateProcessFoundInTheTableAndQuits)
{
    SimCadProcess cad;
    ASSERT_TRUE(cad.App()) << "the application is registered under Dravex_PID_<pid>";

    ScopedBstr revision;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->RevisionNumber(revision.put()));
    EXPECT_EQ(SIMCAD_REVISION, Text(revision));
    ScopedBstr first, second, third;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->VersionTexts(first.put(), second.put(), third.put()));
    EXPECT_EQ(SIMCAD_VERSION_TEXT, Text(first));

    ComPtr<IDravexaFrame> frame;
    LONG handle = 0;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->get_Frame(&frame));
    ASSERT_HRESULT_SUCCEEDED(frame->FrameWindowHandle(&handle));
    HWND window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    EXPECT_EQ(cad.Pid(), owner) << "the frame names the application's main window";
    ASSERT_HRESULT_SUCCEEDED(cad.App()->put_Visible(VARIANT_FALSE));
    EXPECT_FALSE(IsWindowVisible(window));

    std::vector<std::wstring> log = cad.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(0u, log[0].rfind(L"start ", 0));
    EXPECT_NE(std::wstring::npos, log[0].find(L" /B")) << "the switch of the command line reaches the application";

    frame.Reset();
    ASSERT_HRESULT_SUCCEEDED(cad.App()->QuitApplication());
    EXPECT_EQ(0u, cad.WaitForExit());
    EXPECT_FALSE(FindInRunningObjectTable(cad.Pid())) << "a quit application leaves the table";
}

// Attaches a sink to every open document it does not know yet whenever the application reports an opened
// or activated document, as the task add-in's manager does; records every event in arrival order.
class AttachingListener
{
public:
    explicit AttachingListener(IDravexaApp* app) : m_app(app)
    {
        m_appSink = new EventSink(DIID_DDravexaEvents, [this](DISPID id, const std::vector<std::wstring>& args) {
            Record(L"app", id, args);
            AttachOpenDocuments();
        });
        m_appCookie = m_appSink->Advise(app);
    }
    ~AttachingListener()
    {
        m_appSink->Unadvise(m_app, m_appCookie);
        m_appSink->Release();
        for (auto& [identity, attached] : m_documents) {
            if (attached.cookie)
                attached.sink->Unadvise(attached.document.Get(), attached.cookie);
            attached.sink->Release();
        }
    }
    bool Subscribed() const { return m_appCookie != 0; }
    const std::vector<std::wstring>& Events() const { return m_events; }

private:
    struct Attached
    {
        ComPtr<IDravexaModelDoc> document;
        EventSink* sink = nullptr;
        DWORD cookie = 0;
    };

    void Record(const wchar_t* source, DISPID id, const std::vector<std::wstring>& args)
    {
        std::wstring line = std::wstring(source) + L"." + std::to_wstring(id);
        for (const std::wstring& arg : args)
            line += L" " + arg;
        m_events.push_back(line);
    }

    void AttachOpenDocuments()
    {
        ComPtr<IDravexaModelDoc> document;
        m_app->FirstOpenDocument(&document);
        while (document) {
            ComPtr<IUnknown> identity = QueryAs<IUnknown>(document);
            if (!m_documents.count(identity.Get())) {
                LONG type = 0;
                document->GetType(&type);
                REFIID events = type == dvDocAssembly ? DIID_DAssemblyDocEvents
                                : type == dvDocDrawing ? DIID_DDrawingDocEvents : DIID_DPartDocEvents;
                IUnknown* key = identity.Get();
                Attached& attached = m_documents[key];
                attached.document = document;
                attached.sink = new EventSink(events, [this, key](DISPID id, const std::vector<std::wstring>& args) {
                    OnDocumentEvent(key, id, args);
                });
                attached.cookie = attached.sink->Advise(document.Get());
                m_identities.push_back(identity);
            }
            ComPtr<IDravexaModelDoc> next;
            document->NextOpenDocument(&next);
            document = next;
        }
    }

    void OnDocumentEvent(IUnknown* key, DISPID id, const std::vector<std::wstring>& args)
    {
        Record(L"doc", id, args);
        if (!args.empty() && FileExists(args[0]))
            m_events.back() += L" (already written)";
        Attached& attached = m_documents[key];
        if (id == 2 && attached.cookie) {   // the document goes away: unsubscribe inside its own event
            attached.sink->Unadvise(attached.document.Get(), attached.cookie);
            attached.cookie = 0;
        }
    }

    IDravexaApp* m_app;
    EventSink* m_appSink = nullptr;
    DWORD m_appCookie = 0;
    std::map<IUnknown*, Attached> m_documents;
    std::vector<ComPtr<IUnknown>> m_identities;   // keeps the map's keys alive
    std::vector<std::wstring> m_events;
};

TEST_F(SimCadTest, MacroOpensSavesAsAndClosesWithEventsInOrder)
{
    const struct { const wchar_t* file; const wchar_t* saveEvents; const char* reason; } cases[] = {
        {L"bracket.dvxprt", L"7,76", "a part fires the common and the part save-as events"},
        {L"frame.dvxasm", L"7,94", "an assembly fires the common and the assembly save-as events"},
        {L"frame.dvxdrw", L"7", "a drawing has no second save-as event"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SimCadProcess cad;
        ASSERT_TRUE(cad.App());
        std::wstring source = WriteDocument(cad.Dir(), c.file, L"configuration Default\r\nsheet Sheet1\r\n");
        std::wstring out1 = cad.Dir() + L"\\out1.pdf", out2 = cad.Dir() + L"\\out2.step";
        AttachingListener listener(cad.App());
        ASSERT_TRUE(listener.Subscribed());
        std::wstring macro =
            L"' Please look at at ui_MacroFileAuthorized if you modify this macro.\n"
            L"' Start Task Customization\n"
            L"Dim dvApp\n"
            L"Sub main()\n"
            L"    Set dvApp = Application.Dravexa\n"
            L"    Set doc = dvApp.OpenDoc(\"" + source + L"\", 3)\n"
            L"    Set again = dvApp.OpenDoc(\"" + source + L"\", 3)\n"
            L"    If Not doc.SaveAs(\"" + out1 + L"\") Then Sim.MacroResult 27\n"
            L"    doc.SaveAs \"" + out2 + L"\"\n"
            L"    dvApp.CloseDoc doc.GetTitle\n"
            L"End Sub\n"
            L"' End Task Customization";
        long errorCode = -1;
        VARIANT_BOOL success = VARIANT_FALSE;
        ASSERT_HRESULT_SUCCEEDED(RunMacroText(cad, macro, &errorCode, &success));
        EXPECT_EQ(0, errorCode);
        EXPECT_EQ(VARIANT_TRUE, success);

        std::vector<std::wstring> expected = {L"app.22 " + std::wstring(c.file) + L" " + source, L"app.7 " + source,
                                              L"app.12", L"app.12"};
        for (const std::wstring& out : {out1, out2}) {
            std::wstring ids = c.saveEvents;
            for (size_t start = 0; start < ids.size();) {
                size_t comma = ids.find(L',', start);
                expected.push_back(L"doc." + ids.substr(start, comma - start) + L" " + out);
                start = comma == std::wstring::npos ? ids.size() : comma + 1;
            }
        }
        expected.push_back(L"doc.2");
        EXPECT_EQ(expected, listener.Events()) << "save events come before the file is written; a document opened "
                                                  "twice is loaded once";
        EXPECT_TRUE(FileExists(out1));
        EXPECT_TRUE(FileExists(out2));
        ComPtr<IDravexaModelDoc> none;
        ASSERT_HRESULT_SUCCEEDED(cad.App()->FirstOpenDocument(&none));
        EXPECT_FALSE(none) << "the macro closed its document";
    }
}

TEST_F(SimCadTest, ConfigurationsSheetsAndNotesOfTheFile)
{
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    ScopedBstr part(WriteDocument(cad.Dir(), L"p.dvxprt", L"configuration Default\r\nconfiguration Big\r\n"));
    ComPtr<IDravexaModelDoc> doc;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->OpenDoc(part.get(), dvOpenReadOnly, &doc));
    ASSERT_TRUE(doc);
    auto activeName = [&] {
        ComPtr<IDravexaConfigurationManager> manager;
        ComPtr<IDravexaConfiguration> configuration;
        ScopedBstr name;
        doc->get_ConfigurationManager(&manager);
        if (manager)
            manager->get_ActiveConfiguration(&configuration);
        if (configuration)
            configuration->get_Name(name.put());
        return name.Text();
    };
    EXPECT_EQ(L"Default", activeName()) << "the first configuration of the file is the active one";
    VARIANT_BOOL shown = VARIANT_FALSE;
    ScopedBstr big(L"Big");
    ASSERT_HRESULT_SUCCEEDED(doc->ShowConfiguration(big.get(), &shown));
    EXPECT_EQ(VARIANT_TRUE, shown);
    EXPECT_EQ(L"Big", activeName());
    EXPECT_FALSE(QueryAs<IDravexaDrawingDoc>(doc)) << "only drawings answer the drawing interface";

    ScopedBstr drawing(WriteDocument(cad.Dir(), L"d.dvxdrw", L"sheet Front\r\nsheet Back\r\nnote Length 10|Length 1\r\n"));
    ComPtr<IDravexaModelDoc> drawingDoc;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->OpenDoc(drawing.get(), 0, &drawingDoc));
    ComPtr<IDravexaDrawingDoc> sheets = QueryAs<IDravexaDrawingDoc>(drawingDoc);
    ASSERT_TRUE(sheets);
    ComPtr<IDravexaSheet> sheet;
    ScopedBstr sheetName;
    ASSERT_HRESULT_SUCCEEDED(sheets->GetCurrentSheet(&sheet));
    ASSERT_HRESULT_SUCCEEDED(sheet->GetName(sheetName.put()));
    EXPECT_EQ(L"Front", sheetName.Text());

    ScopedVariant perSheet;
    ASSERT_HRESULT_SUCCEEDED(sheets->SheetViewArrays(perSheet.put()));
    ASSERT_EQ(VT_ARRAY | VT_VARIANT, perSheet.get().vt);
    ASSERT_EQ(2u, perSheet.get().parray->rgsabound[0].cElements) << "one array of views per sheet";
    LONG last = 1;
    ScopedVariant views;
    ASSERT_HRESULT_SUCCEEDED(SafeArrayGetElement(perSheet.get().parray, &last, views.put()));
    ASSERT_EQ(VT_ARRAY | VT_VARIANT, views.get().vt);
    LONG zero = 0;
    ScopedVariant viewItem;
    ASSERT_HRESULT_SUCCEEDED(SafeArrayGetElement(views.get().parray, &zero, viewItem.put()));
    ASSERT_EQ(VT_DISPATCH, viewItem.get().vt);
    ComPtr<IDravexaDrawingView> view = QueryAs<IDravexaDrawingView>(viewItem.get().pdispVal);
    ASSERT_TRUE(view) << "each element is a drawing view";
    ScopedVariant notes;
    ASSERT_HRESULT_SUCCEEDED(view->ViewAnnotations(notes.put()));
    ScopedVariant noteItem;
    ASSERT_HRESULT_SUCCEEDED(SafeArrayGetElement(notes.get().parray, &zero, noteItem.put()));
    ComPtr<IDravexaNote> note = QueryAs<IDravexaNote>(noteItem.get().pdispVal);
    ASSERT_TRUE(note) << "the last sheet's view holds the note";
    ScopedBstr firstText, secondText;
    ASSERT_HRESULT_SUCCEEDED(note->NoteTextFirst(firstText.put()));
    ASSERT_HRESULT_SUCCEEDED(note->NoteTextSecond(secondText.put()));
    EXPECT_EQ(L"Length 10", firstText.Text());
    EXPECT_EQ(L"Length 1", secondText.Text());
    ASSERT_HRESULT_SUCCEEDED(note->SetNoteTextSecond(firstText.get()));
    ASSERT_HRESULT_SUCCEEDED(note->NoteTextSecond(secondText.put()));
    EXPECT_EQ(L"Length 10", secondText.Text());
}

TEST_F(SimCadTest, PrintingFiresTheModelViewEvent)
{
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    ScopedBstr path(WriteDocument(cad.Dir(), L"p.dvxprt", L""));
    ComPtr<IDravexaModelDoc> doc;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->OpenDoc(path.get(), 0, &doc));
    ComPtr<IDravexaModelView> view, next;
    ASSERT_HRESULT_SUCCEEDED(doc->FirstModelView(&view));
    ASSERT_TRUE(view);
    ASSERT_HRESULT_SUCCEEDED(view->NextModelView(&next));
    EXPECT_FALSE(next) << "a document has one model view";
    std::vector<DISPID> printed;
    EventSink* sink = new EventSink(DIID_DModelViewEvents, [&](DISPID id, const std::vector<std::wstring>&) { printed.push_back(id); });
    DWORD cookie = sink->Advise(view.Get());
    ASSERT_NE(0u, cookie);
    ScopedBstr printer(L"Plotter A0");
    ASSERT_HRESULT_SUCCEEDED(doc->PrintOut(printer.get(), 2));
    EXPECT_EQ(std::vector<DISPID>{10}, printed);
    EXPECT_HRESULT_SUCCEEDED(sink->Unadvise(view.Get(), cookie));
    sink->Release();
}

TEST_F(SimCadTest, MacroFailuresReportTheirCode)
{
    const struct { const wchar_t* body; const wchar_t* procedure; const wchar_t* control; long code; const char* reason; } cases[] = {
        {L"Sub main()\n  Err.Raise 5\nEnd Sub", L"main", L"", 12, "an unhandled run-time error"},
        {L"Sub main()\nEnd Sub", L"other", L"", 6, "the procedure the call names does not exist"},
        {L"Sub main(\n", L"main", L"", 8, "the text does not compile"},
        {L"Sub main()\n  Sim.MacroResult 23\nEnd Sub", L"main", L"", 23, "the macro reports a code"},
        {L"Sub main()\nEnd Sub", L"main", L"macroerror 3\n", 3, "the control file sets the code"},
        {L"Sub main()\n  On Error Resume Next\n  Err.Raise 5\nEnd Sub", L"main", L"", 0, "a handled error is no failure"},
    };
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        cad.SetControl(c.control);
        long errorCode = -1;
        VARIANT_BOOL success = VARIANT_TRUE;
        ASSERT_HRESULT_SUCCEEDED(RunMacroText(cad, c.body, &errorCode, &success, c.procedure));
        EXPECT_EQ(c.code, errorCode);
        EXPECT_EQ(c.code == 0 ? VARIANT_TRUE : VARIANT_FALSE, success);
    }
}

TEST_F(SimCadTest, ControlFileFailsACall)
{
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    cad.SetControl(L"# the manager's start-up step fails\nfail SetUserPreferenceToggle 0x80004005\n");
    EXPECT_EQ(E_FAIL, cad.App()->SetUserPreferenceToggle(290, VARIANT_TRUE));
    EXPECT_HRESULT_SUCCEEDED(cad.App()->SetUserPreferenceIntegerValue(253, 0)) << "other calls are unaffected";
    cad.SetControl(L"");
    EXPECT_HRESULT_SUCCEEDED(cad.App()->SetUserPreferenceToggle(290, VARIANT_TRUE)) << "the file is read at every call";

    cad.SetControl(L"once fail AppSwitchA 0x80070005\nrevision 21.2.0\n");
    EXPECT_EQ(E_ACCESSDENIED, cad.App()->AppSwitchA(VARIANT_TRUE));
    EXPECT_HRESULT_SUCCEEDED(cad.App()->AppSwitchA(VARIANT_TRUE)) << "a once rule is gone after its call";
    ScopedBstr revision;
    ASSERT_HRESULT_SUCCEEDED(cad.App()->RevisionNumber(revision.put()));
    EXPECT_EQ(L"21.2.0", revision.Text()) << "the other rules of the file stay";
}

TEST_F(SimCadTest, HangEndedByTerminationAndCrashFailTheMacroCall)
{
    {
        SimCadProcess cad;
        ASSERT_TRUE(cad.App());
        std::thread watchdog([&] {   // ends the hung application by its handle, as the add-in's watchdog does
            if (cad.WaitForLog(L"hang"))
                TerminateProcess(cad.Process(), 255);
        });
        long errorCode = 0;
        VARIANT_BOOL success = VARIANT_TRUE;
        HRESULT hr = RunMacroText(cad, L"Sub main()\n  Sim.Hang\nEnd Sub", &errorCode, &success);
        watchdog.join();
        EXPECT_TRUE(FAILED(hr)) << "the call returns a failure once the hung process is gone";
        EXPECT_EQ(255u, cad.WaitForExit());
    }
    {
        SimCadProcess cad;
        ASSERT_TRUE(cad.App());
        cad.SetControl(L"crash RunMacroFileReportingError\n");
        long errorCode = 0;
        VARIANT_BOOL success = VARIANT_TRUE;
        EXPECT_TRUE(FAILED(RunMacroText(cad, L"Sub main()\nEnd Sub", &errorCode, &success)));
        EXPECT_EQ(static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION), cad.WaitForExit());
    }
}

TEST_F(SimCadTest, DialogsAreAnsweredByTheKeysTheWatchdogPosts)
{
    const struct { const wchar_t* title; UINT message; WPARAM key; int answer; const char* reason; } cases[] = {
        {L"Dravex", WM_KEYDOWN, VK_RETURN, IDOK, "Enter answers the default button"},
        {L"Kestrimo", WM_KEYDOWN, VK_ESCAPE, IDCANCEL, "Escape cancels a dialog owned by the main window"},
        {L"Microsoft Visual Basic [break]", WM_CLOSE, 0, IDCANCEL, "a posted WM_CLOSE closes it"},
    };
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::wstring title = c.title;
        std::thread watchdog([&] {
            if (!cad.WaitForLog(L"dialog " + title))
                return;
            for (int i = 0; i < 600; ++i, Sleep(100)) {
                if (HWND w = FindProcessWindow(cad.Pid(), title)) {
                    if (c.message == WM_KEYDOWN) {
                        HWND owner = GetParent(w);
                        wchar_t ownerTitle[260] = {};
                        GetWindowTextW(owner, ownerTitle, 260);
                        EXPECT_STREQ(SIMCAD_FRAME_TITLE, ownerTitle) << "the main window owns the dialog";
                        PostMessageW(w, WM_KEYDOWN, c.key, 0);
                        PostMessageW(w, WM_KEYUP, c.key, 0);
                    } else {
                        PostMessageW(w, WM_CLOSE, 0, 0);
                    }
                    return;
                }
            }
        });
        long errorCode = -1;
        VARIANT_BOOL success = VARIANT_FALSE;
        HRESULT hr = RunMacroText(cad, L"Sub main()\n  Sim.MacroResult Sim.ShowDialog(\"" + title + L"\") - 1\nEnd Sub",
                                  &errorCode, &success);
        watchdog.join();
        ASSERT_HRESULT_SUCCEEDED(hr);
        EXPECT_EQ(c.answer - 1, errorCode);
        EXPECT_TRUE(cad.WaitForLog(L"dialog " + title + L" answered " + std::to_wstring(c.answer)));
    }
}

TEST_F(SimCadTest, GrowMemoryEnlargesTheWorkingSet)
{
    SimCadProcess cad;
    ASSERT_TRUE(cad.App());
    PROCESS_MEMORY_COUNTERS before = {}, after = {};
    before.cb = after.cb = sizeof before;
    ASSERT_TRUE(GetProcessMemoryInfo(cad.Process(), &before, sizeof before));
    long errorCode = -1;
    VARIANT_BOOL success = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(RunMacroText(cad, L"Sub main()\n  Sim.GrowMemory 300\nEnd Sub", &errorCode, &success));
    ASSERT_TRUE(GetProcessMemoryInfo(cad.Process(), &after, sizeof after));
    EXPECT_GE(after.WorkingSetSize, before.WorkingSetSize + (300u << 20));
}

} // namespace
