// Markedit's pattern edit on a dialog: highlighting after each kind of change and out of the undo, the change
// callback, the insert menu and its insertion.
#include <gtest/gtest.h>
#include <richedit.h>
#include <string>
#include <vector>
#include "CDataExchange.h"
#include "CDialog.h"
#include "CRichEditCtrl.h"
#include "Markedit.h"
#include "MarkeditTestIds.h"
#include "PopupMenuAnswers.h"

namespace {

// The test's dialog: two pattern edits, both telling this dialog of their changes.
class CPatternDialog : public CDialog, public BlobCallback {
public:
    CPatternDialog() : CDialog(IDD_PATTERN_TEST) {}

    // Both start with id 0 and have no control until DoDataExchange binds them while the dialog is
    // being created.
    Blob first{0};
    Blob second{0};
    std::vector<std::wstring> told;   // "first: <text>" or "second: <text>", one per callback
    // Null means that the callback only records. It is a plain function pointer, so a lambda
    // assigned to it cannot capture.
    std::wstring (*rewrite)(const std::wstring&) = nullptr;   // run by the callback on the first edit

    // The text is recorded before the rewrite, so a second call caused by mvSetText would leave a
    // second entry in told. ChangeMadeByTheCallbackIsNotToldAgain depends on that.
    void mvTextChanged(Blob* blob) override
    {
        const std::wstring text = blob->moGetText().GetString();
        told.push_back((blob == &first ? L"first: " : L"second: ") + text);
        if (rewrite && blob == &first)
            first.mvSetText(rewrite(text).c_str());
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        first.mvDDX_Control(pDX, IDC_PATTERN_FIRST);
        second.mvDDX_Control(pDX, IDC_PATTERN_SECOND);
    }
};

// The members are public because the table in CallbackIsToldOnceForEveryKindOfChange reaches them
// through a PatternEdit reference from its lambdas, which protected access would not allow.
class PatternEdit : public ::testing::Test {
public:
    void SetUp() override
    {
        // The rich edit window class has to be registered before Create, or the controls of the
        // dialog cannot be made.
        ASSERT_TRUE(AfxInitRichEdit2());
        ASSERT_TRUE(dialog.Create(IDD_PATTERN_TEST));
        dialog.ShowWindow(SW_SHOW);
        // The messages below go straight to this window, past the Blob, as a user's input would.
        edit = dialog.first.mroGetCtrl().GetSafeHwnd();
        ASSERT_EQ(edit, dialog.GetDlgItem(IDC_PATTERN_FIRST)) << "bound to the dialog's control";
        // The second argument separates the kinds: false for placeholders such as <Path>, true for
        // variable markers such as %Name%. The two kinds are highlighted in different colours. The
        // last argument is the place in the insert menu. Only the first edit gets patterns here;
        // the second one stays empty for the menu test.
        dialog.first.mvAddPattern(L"<Path>", false, L"Source Folder Path", nullptr, L"Source Folder Path");
        dialog.first.mvAddPattern(L"<Filename>", false, L"Source File Name", nullptr, L"Source File Name");
        dialog.first.mvAddPattern(L"%Name%", true, L"Name", L"Name", L"Variables\\Name");
        dialog.first.mvRegisterCallback(&dialog);
        dialog.second.mvRegisterCallback(&dialog);
    }

    std::wstring Text() const { return Text(dialog.first); }
    static std::wstring Text(const Blob& blob) { return blob.moGetText().GetString(); }
    // Positions count from 0 and the end is exclusive, so 1 to 7 covers the marker in a%Name%b.
    // Equal values place the caret.
    void Select(LONG start, LONG end) const
    {
        CHARRANGE range{start, end};
        ::SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    }
    // Equal positions insert and a range is replaced. TRUE makes the replacement undoable, which
    // the undo tests need.
    void Type(LONG start, LONG end, const wchar_t* text) const
    {
        Select(start, end);
        ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    void Undo() const { ::SendMessageW(edit, EM_UNDO, 0, 0); }
    // Reading a format moves the selection and does not restore it, so a test has to select again
    // before it pastes or cuts.
    CHARFORMAT2W FormatOf(LONG start, LONG end) const
    {
        Select(start, end);
        CHARFORMAT2W format{};
        // The control tells the version of the structure by its size, so this must be set before
        // the message is sent.
        format.cbSize = sizeof(format);
        ::SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    // One letter per character: "." plain, and a letter per distinct highlight ("A" the first met, "B" the next),
    // so that a pattern's characters share a letter and its neighbours have another; colours are only compared.
    std::wstring Highlights() const
    {
        // Letters follow the order of appearance, not the kind of pattern. %Name%\<Path> gives
        // AAAAAA.BBBBBB, but <Path> alone gives A as well, so letters can be compared within one
        // text only.
        std::vector<COLORREF> seen;
        std::wstring letters;
        // Text indexes serve as control positions here. That holds for the single-line texts of
        // these tests, whereas a line break could count differently in the two.
        const LONG length = static_cast<LONG>(Text().size());
        for (LONG i = 0; i < length; ++i) {
            const CHARFORMAT2W format = FormatOf(i, i + 1);
            // Bold decides whether a character is highlighted at all; the colour only tells
            // highlights apart.
            if (!(format.dwEffects & CFE_BOLD)) {
                letters += L'.';
                continue;
            }
            size_t kind = 0;
            // When no known colour matches, the search ends at seen.size(), which is the index the
            // new colour receives below.
            while (kind < seen.size() && seen[kind] != format.crTextColor)
                ++kind;
            if (kind == seen.size())
                seen.push_back(format.crTextColor);
            letters += static_cast<wchar_t>(L'A' + kind);
        }
        return letters;
    }
    // A highlighted range shares one format: its mask keeps bold and colour (a mixed range clears them).
    bool Uniform(LONG start, LONG end) const
    {
        const CHARFORMAT2W format = FormatOf(start, end);
        // A range that is plain throughout passes too. This tells that a range is not mixed, while
        // Highlights tells that it is highlighted.
        return (format.dwMask & (CFM_BOLD | CFM_COLOR)) == (CFM_BOLD | CFM_COLOR);
    }
    static void PutOnClipboard(const wchar_t* text)
    {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        // The terminating null is part of the data: %Name% needs 7 units, or 14 bytes.
        const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        // The clipboard requires movable memory. Once SetClipboardData has succeeded the system
        // owns the block, so it is not freed here.
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(::GlobalLock(memory), text, bytes);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
        ::CloseClipboard();
    }

    CPatternDialog dialog;
    HWND edit = nullptr;
};

TEST_F(PatternEdit, SetTextHighlightsEveryOccurrenceOfThePatterns)
{
    const struct {
        const wchar_t* text;
        const wchar_t* highlights;
        const char* reason;
    } cases[] = {
        {L"x<Path>y", L".AAAAAA.", "a pattern between plain characters"},
        {L"<Path><Filename>", L"AAAAAAAAAAAAAAAA", "two placeholders side by side share their highlight"},
        {L"%Name%\\<Path>", L"AAAAAA.BBBBBB", "a variable marker has a highlight of its own"},
        {L"<path>\\%name%", L".............", "patterns match with their letter case"},
        {L"<Pat<Path>", L"....AAAAAA", "a broken pattern is plain"},
        {L"", L"", "an empty text"},
    };
    // One control takes all the texts in turn, so a highlight left over from the previous case
    // would show as well. In <Pat<Path> the match begins at index 4, after the unfinished start.
    for (const auto& c : cases) {
        dialog.first.mvSetText(c.text);
        EXPECT_EQ(Text(), c.text) << c.reason;
        EXPECT_EQ(Highlights(), c.highlights) << c.reason;
    }
    dialog.first.mvSetText(L"a%Name%b");
    // The marker takes positions 1 to 6, with a at 0 and b at 7, so each of the next two ranges
    // adds exactly one plain neighbour.
    EXPECT_TRUE(Uniform(1, 7));
    EXPECT_FALSE(Uniform(0, 7)) << "the neighbour before does not share the highlight";
    EXPECT_FALSE(Uniform(1, 8)) << "the neighbour after does not share the highlight";

    dialog.second.mvSetText(L"<Path>");
    EXPECT_EQ(Text(dialog.second), L"<Path>");
    EXPECT_EQ(Text(), L"a%Name%b") << "each Blob has its own control";
}

TEST_F(PatternEdit, HighlightFollowsTypingPasteCutAndUndoAndStaysOutOfTheUndo)
{
    dialog.first.mvSetText(L"ab");
    Type(1, 1, L"<Path>");
    EXPECT_EQ(Text(), L"a<Path>b");
    EXPECT_EQ(Highlights(), L".AAAAAA.") << "typed pattern";
    // Position 2 is the P, so the text becomes a<Xath>b and no longer contains the pattern.
    Type(2, 3, L"X");
    EXPECT_EQ(Text(), L"a<Xath>b");
    EXPECT_EQ(Highlights(), L"........") << "a pattern broken by typing loses its highlight";
    // If the highlighting had been recorded, this step would only take back a format and the text
    // would still read a<Xath>b.
    Undo();
    EXPECT_EQ(Text(), L"a<Path>b") << "the undo takes back the typing, not a format";
    EXPECT_EQ(Highlights(), L".AAAAAA.") << "the undone text is highlighted again";
    Undo();
    EXPECT_EQ(Text(), L"ab") << "each typing is one undo step: no highlighting was recorded between them";
    // The b is replaced to give a<Path>, then the same pattern goes in at 1, between a and the
    // existing one. The inserted characters must not keep the plain look of the a before them. Two
    // undo steps lead back to ab.
    Type(1, 2, L"<Path>");
    Type(1, 1, L"<Path>");
    EXPECT_EQ(Highlights(), L".AAAAAAAAAAAA") << "a pattern typed before the same pattern, after plain text";
    Undo();
    Undo();

    PutOnClipboard(L"%Name%");
    // Highlights has moved the selection, so the caret is set to the end of ab again.
    Select(2, 2);
    ::SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L"ab%Name%");
    EXPECT_EQ(Highlights(), L"..AAAAAA") << "pasted marker";
    // Cutting ab% takes the marker's first character along and leaves Name%, which matches
    // nothing.
    Select(0, 3);
    ::SendMessageW(edit, WM_CUT, 0, 0);
    EXPECT_EQ(Text(), L"Name%");
    EXPECT_EQ(Highlights(), L".....") << "a cut that breaks the marker";
    Undo();
    EXPECT_EQ(Text(), L"ab%Name%");
    EXPECT_EQ(Highlights(), L"..AAAAAA");

    // The text is 8 characters long, so this types at its end. Without its closing bracket the
    // word matches no pattern until the next line registers it.
    Type(8, 8, L"<Filename");
    dialog.first.mvAddPattern(L"<Filename", false, L"Prefix", nullptr, nullptr);
    EXPECT_EQ(Highlights(), L"..AAAAAABBBBBBBBB") << "a pattern added later is highlighted in the text there is";
    // Registering must leave the undo list usable too. The Undo that follows has to remove the
    // typed word and not a highlight.
    EXPECT_TRUE(::SendMessageW(edit, EM_CANUNDO, 0, 0));
    Undo();
    EXPECT_EQ(Text(), L"ab%Name%") << "the registration added no undo step";
}

// The cases form a chain, each working on the text the one before has left: ab, abc, <Path>abc,
// abc, <Path>abc, set, %Name%. Moving or removing one changes what the later ones expect.
TEST_F(PatternEdit, CallbackIsToldOnceForEveryKindOfChange)
{
    dialog.first.mvSetText(L"ab");
    PutOnClipboard(L"<Path>");
    const struct {
        const char* kind;
        void (*change)(PatternEdit&);
        const wchar_t* text;
    } cases[] = {
        {"typing", [](PatternEdit& t) { t.Type(2, 2, L"c"); }, L"abc"},
        {"paste", [](PatternEdit& t) {
             t.Select(0, 0);
             ::SendMessageW(t.edit, WM_PASTE, 0, 0);
         }, L"<Path>abc"},
        {"cut", [](PatternEdit& t) {
             t.Select(0, 6);
             ::SendMessageW(t.edit, WM_CUT, 0, 0);
         }, L"abc"},
        {"undo", [](PatternEdit& t) { t.Undo(); }, L"<Path>abc"},
        {"set", [](PatternEdit& t) { t.dialog.first.mvSetText(L"set"); }, L"set"},
        {"caller's replacement", [](PatternEdit& t) {
             t.Select(0, 3);
             // The replacement goes to the control itself, not through mvSetText, and must be
             // noticed all the same.
             t.dialog.first.mroGetCtrl().ReplaceSel(L"%Name%");
         }, L"%Name%"},
    };
    for (const auto& c : cases) {
        dialog.told.clear();
        c.change(*this);
        // Comparing the whole list also catches a second call for the same change.
        EXPECT_EQ(dialog.told, std::vector<std::wstring>{std::wstring(L"first: ") + c.text}) << c.kind;
    }

    dialog.told.clear();
    dialog.first.mvAddPattern(L"set", false, L"set", nullptr, nullptr);
    EXPECT_TRUE(dialog.told.empty()) << "registering and highlighting are no change";

    dialog.second.mvSetText(L"other");
    EXPECT_EQ(dialog.told, std::vector<std::wstring>{L"second: other"});
}

TEST_F(PatternEdit, ChangeMadeByTheCallbackIsNotToldAgain)
{
    // C:\Parts becomes <Path>\Parts: substr(2) drops the drive and its colon but keeps the
    // backslash. Other texts are returned as they are.
    dialog.rewrite = [](const std::wstring& text) { return text.find(L"C:\\") == 0 ? L"<Path>" + text.substr(2) : text; };
    dialog.first.mvSetText(L"C:\\Parts");
    EXPECT_EQ(dialog.told, std::vector<std::wstring>{L"first: C:\\Parts"}) << "set: told once, not for the rewrite";
    EXPECT_EQ(Text(), L"<Path>\\Parts");
    EXPECT_EQ(Highlights(), L"AAAAAA......") << "the rewritten text is highlighted";

    dialog.told.clear();
    dialog.first.mvSetText(L"");
    // Emptying the edit is a change that gets told, so the list is cleared once more before the
    // typing.
    dialog.told.clear();
    Type(0, 0, L"C:\\X");
    EXPECT_EQ(dialog.told, std::vector<std::wstring>{L"first: C:\\X"}) << "typing: told once";
    EXPECT_EQ(Text(), L"<Path>\\X");
}

TEST_F(PatternEdit, InsertMenuHasTheMenuPathsAndInsertsTheChoiceAsOneUndoStep)
{
    Blob& blob = dialog.second;
    HWND second = blob.mroGetCtrl().GetSafeHwnd();
    PopupMenuAnswers menus;
    // SetUp gives the second edit no patterns, so there is nothing to build a menu from yet.
    EXPECT_FALSE(blob.mbShowMenu(IDC_PATTERN_INSERT, nullptr)) << "no items: no menu is shown";

    // Backslashes in the last argument separate the levels of the menu. <Hidden> has a null path:
    // it is a pattern but gets no item, which is why six paths lead to only three entries at the
    // top.
    blob.mvAddPattern(L"<Filename>", false, L"Source File Name", nullptr, L"Source File Name");
    blob.mvAddPattern(L"<Hidden>", false, L"Hidden", nullptr, nullptr);
    blob.mvAddPattern(L"%Alpha%", true, L"Alpha", L"Alpha", L"Variables\\Alp - Axi\\Alpha");
    blob.mvAddPattern(L"%apple%", true, L"apple", L"apple", L"Variables\\Alp - Axi\\apple");
    blob.mvAddPattern(L"%Beta%", true, L"Beta", L"Beta", L"Variables\\Beta");
    blob.mvAddPattern(L"<Path>", false, L"Source Folder Path", nullptr, L"Source Folder Path");
    // Added after Beta and <Path>, it must still join the Alp - Axi sub-menu made earlier.
    blob.mvAddPattern(L"%Axis%", true, L"Axis", L"Axis", L"Variables\\Alp - Axi\\Axis");

    // An answer of 0 stands for a menu closed without a choice.
    menus.Answer(0);
    EXPECT_FALSE(blob.mbShowMenu(IDC_PATTERN_INSERT, nullptr)) << "dismissed";
    ASSERT_EQ(menus.Shown().size(), 1u);
    const std::vector<ShownMenuItem>& top = menus.Shown()[0];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].text, L"Source File Name");
    EXPECT_EQ(top[1].text, L"Variables") << "the sub-menu where it was first added";
    EXPECT_EQ(top[2].text, L"Source Folder Path");
    ASSERT_EQ(top[1].items.size(), 2u);
    EXPECT_EQ(top[1].items[0].text, L"Alp - Axi");
    EXPECT_EQ(top[1].items[1].text, L"Beta");
    std::vector<std::wstring> group;
    for (const ShownMenuItem& item : top[1].items[0].items)
        group.push_back(item.text);
    EXPECT_EQ(group, (std::vector<std::wstring>{L"Alpha", L"apple", L"Axis"})) << "a repeated part is one sub-menu";

    // The same menu through the platform's own calls, as the answerer received it.
    blob.mvSetText(L"ab");
    // The selection covers the b, so choosing %apple% turns ab into a%apple%.
    CHARRANGE selection{1, 2};
    ::SendMessageW(second, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    dialog.told.clear();
    // This is the id of apple from the first showing. The test relies on mbShowMenu giving the
    // same patterns the same ids when it builds the menu again.
    menus.Answer(top[1].items[0].items[1].id);
    EXPECT_TRUE(blob.mbShowMenu(IDC_PATTERN_INSERT, &dialog));
    EXPECT_EQ(Text(blob), L"a%apple%") << "the pattern replaces the selection";
    EXPECT_EQ(dialog.told, std::vector<std::wstring>{L"second: a%apple%"});
    // The edit must have the focus after the insertion, so that the user can go on typing.
    EXPECT_EQ(::GetFocus(), second);
    ::SendMessageW(second, EM_UNDO, 0, 0);
    EXPECT_EQ(Text(blob), L"ab") << "one undo step takes the insertion out";
}

// The first half uses a Blob that never had a control, the second one whose window is already
// gone. In both cases the text set is not kept and reads back empty.
TEST(PatternEditUnbound, CallsDoNothingWithoutAControl)
{
    Blob blob(0);
    PopupMenuAnswers menus;
    blob.mvAddPattern(L"<Path>", false, L"Source Folder Path", nullptr, L"Source Folder Path");
    blob.mvSetText(L"<Path>");
    EXPECT_TRUE(blob.moGetText().IsEmpty());
    EXPECT_FALSE(blob.mbShowMenu(IDC_PATTERN_INSERT, nullptr));
    EXPECT_EQ(blob.mroGetCtrl().GetSafeHwnd(), nullptr);

    // This test runs without the PatternEdit fixture, so it has to register the rich edit class
    // itself.
    ASSERT_TRUE(AfxInitRichEdit2());
    CPatternDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_PATTERN_TEST));
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.first.mroGetCtrl().GetSafeHwnd(), nullptr) << "the dialog's end unbinds its Blobs";
    dialog.first.mvSetText(L"gone");
    EXPECT_TRUE(dialog.first.moGetText().IsEmpty());
}

}  // namespace
