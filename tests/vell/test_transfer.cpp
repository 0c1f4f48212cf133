// Action files and the clipboard: the bytes of an export, round trips with fresh ids and paste renaming, failed
// exports that keep the old file, and malformed files and clipboard blocks.
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include "admin/ActionAdministration.h"
#include "store/ActionClipboard.h"
#include "store/ActionFile.h"
#include "store/ArchiveForms.h"
#include "ArchiveTestBytes.h"
#include "MessageBoxAnswers.h"
#include "commands/ControlCommands.h"

namespace {

// The description is derived from the name, so L"Deploy" gets L"about Deploy". With no menuId
// given, the id is 0.
std::unique_ptr<Action> NamedAction(const wchar_t* name, int menuId = 0)
{
    std::unique_ptr<Action> action(new Action);
    action->SetName(name);
    action->SetDescription((std::wstring(L"about ") + name).c_str());
    action->SetMenuId(menuId);
    return action;
}

// An action with one label command, so that its record ends with the command's type, its content and the
// variable count.
std::unique_ptr<Action> ActionWithLabel(const wchar_t* name)
{
    std::unique_ptr<Action> action = NamedAction(name);
    // The command keeps a raw pointer to its owner. Returning the unique_ptr moves only the
    // pointer, so the action stays at the same address and the owner stays valid.
    action->commands.AddTail(CreateCmd(CmdLabelType, action.get()));
    return action;
}

// The expected bytes come from the action's own Serialize. Comparisons with them therefore check
// what the export puts around and between records, not the layout inside a record.
Bytes RecordOf(Action& action)
{
    return StoreBytes([&](CArchive& ar) { action.Serialize(ar, ActionArchiveVersion); });
}

// The text takes 4 bytes of prefix and 18 UTF-16 units, 40 bytes in all. The version follows at
// offset 40 and the count at 44, so a head is 48 bytes long.
Golden FileHead(int version, int count)
{
    return Golden().Text(L"Velmar Vell Action").Int(version).Int(count);
}

// The first argument is taken by value, so a caller's record can be joined several times without
// being changed.
Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::wstring HexOf(const Bytes& bytes)
{
    Golden g;
    g.bytes = bytes;
    return g.Hex();
}

// A command whose record cannot be written: the disk fills up while the file is written.
class DiskFullCmd : public Cmd {
public:
    // Passing the label type lets the command sit in an action's list like any other; only its
    // Serialize differs.
    explicit DiskFullCmd(Action* owner) : Cmd(CmdLabelType, owner) {}
    void Serialize(CArchive&) override { throw CFileException(CFileException::diskFull, ERROR_DISK_FULL); }
};

// A folder of its own under the temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        // GetTempPathW ends its result with a backslash, so none is added. The process id keeps
        // test programs running at the same time apart. Within one process the name repeats, so
        // one TempFolder must be gone before the next is made.
        m_path = std::wstring(base) + L"vell_transfer_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~TempFolder()
    {
        // RemoveDirectoryW removes only an empty folder, so the files go first. Names() has closed
        // its search by the time the loop starts deleting.
        for (const std::wstring& name : Names()) {
            // DeleteFileW refuses a read-only file, hence the reset of the attributes.
            SetFileAttributesW(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(Path(name).c_str());
        }
        RemoveDirectoryW(m_path.c_str());
    }
    std::wstring Path(const std::wstring& name) const { return m_path + L"\\" + name; }
    // Lists files only: "." and ".." carry the directory attribute and drop out with any
    // subfolder. The order is the file system's, so an exact comparison suits a folder with a
    // single file.
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(Path(L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

private:
    std::wstring m_path;
};

// A file that cannot be opened gives empty Bytes, the same as an empty file. Binary mode keeps
// line-end bytes from being translated.
Bytes ReadFileBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream closes when the function returns, so the bytes are on file before a caller hands the
// path to the loader.
void WriteFileBytes(const std::wstring& path, const Bytes& bytes)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::wstring> RowNames(const ActionAdministration& rows)
{
    std::vector<std::wstring> names;
    for (const Action* action : rows.Rows())
        names.push_back(action->GetName().GetString());
    return names;
}

std::vector<int> RowIds(const ActionAdministration& rows)
{
    std::vector<int> ids;
    for (const Action* action : rows.Rows())
        ids.push_back(action->GetMenuId());
    return ids;
}

}  // namespace

TEST(ActionFile, ExportBytesAndRoundTripWithFreshIds)
{
    TempFolder folder;
    const std::wstring path = folder.Path(L"one.acn");
    std::unique_ptr<Action> deploy = ActionWithLabel(L"Deploy");
    deploy->SetMenuId(140);
    ASSERT_TRUE(SaveActionFile(nullptr, path.c_str(), {deploy.get()}));
    const Bytes head{0xFF, 0xFE, 0xFF, 0x12};
    const Bytes bytes = ReadFileBytes(path);
    // Stops the test here if the file is shorter than a head, because the iterators below reach up
    // to offset 48.
    ASSERT_GE(bytes.size(), 48u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), head);
    // Both integers are little-endian: 1801 is 0x0709, stored as 09 07 00 00, and the count of one
    // follows.
    EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.begin() + 48), (Bytes{0x09, 0x07, 0, 0, 0x01, 0, 0, 0}));
    EXPECT_EQ(bytes, Join(FileHead(1801, 1).bytes, RecordOf(*deploy)));
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"one.acn"}) << "no temporary file is left";

    std::unique_ptr<Action> check = NamedAction(L"Check", 150);
    // Exports over the existing file and passes the same action twice, so a repeated entry must be
    // written twice and not merged.
    ASSERT_TRUE(SaveActionFile(nullptr, path.c_str(), {check.get(), deploy.get(), deploy.get()}));
    ActionList list;
    ActionAdministration rows(list);
    // Imported rows take the next values of this counter: 121, 122 and 123 instead of the stored
    // 150, 140 and 140.
    rows.menuIdCounter = 120;
    LoadActionFile(nullptr, path.c_str(), [&](std::unique_ptr<Action> a) { rows.ImportLoaded(std::move(a)); });
    EXPECT_EQ(RowNames(rows), (std::vector<std::wstring>{L"Check", L"Deploy", L"Deploy"})) << "names as stored";
    EXPECT_EQ(RowIds(rows), (std::vector<int>{121, 122, 123})) << "the file's ids are replaced";
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_TRUE(list.GetHead()->modified);
    EXPECT_EQ(list.GetTail()->commands.GetCount(), 1);

    // An export of no actions still succeeds and leaves just the 48-byte head with a count of 0.
    ASSERT_TRUE(SaveActionFile(nullptr, path.c_str(), {}));
    EXPECT_EQ(ReadFileBytes(path), FileHead(1801, 0).bytes);
    LoadActionFile(nullptr, path.c_str(), [&](std::unique_ptr<Action> a) { rows.ImportLoaded(std::move(a)); });
    EXPECT_EQ(list.GetCount(), 3) << "an empty export adds nothing";
}

TEST(ActionFile, AFailedExportKeepsTheOldFile)
{
    TempFolder folder;
    MessageBoxAnswers boxes;
    // One answer for each expected failure: first the path that cannot be opened, then the write
    // that fails midway.
    boxes.Answer(IDOK).Answer(IDOK);
    std::unique_ptr<Action> deploy = NamedAction(L"Deploy");
    // The folder in the middle of the path does not exist, so the failure comes at opening.
    const std::wstring missing = folder.Path(L"no such folder\\x.acn");
    EXPECT_FALSE(SaveActionFile(nullptr, missing.c_str(), {deploy.get()}));

    const std::wstring kept = folder.Path(L"kept.acn");
    const Bytes old{1, 2, 3};
    WriteFileBytes(kept, old);
    std::unique_ptr<Action> broken = NamedAction(L"Broken");
    broken->commands.AddTail(std::unique_ptr<Cmd>(new DiskFullCmd(broken.get())));
    // The sound action stands before the broken one, so the failure comes in the middle of the
    // export, not at its first action.
    EXPECT_FALSE(SaveActionFile(nullptr, kept.c_str(), {deploy.get(), broken.get()}));
    EXPECT_EQ(ReadFileBytes(kept), old) << "the old file is intact";
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"kept.acn"}) << "the temporary file is gone";

    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Error opening file");
    EXPECT_EQ(boxes.Shown()[1].caption, L"CFileException");
    for (const ShownMessageBox& box : boxes.Shown()) {
        // The wording comes from the system and may vary with its language, so it is only required
        // to be there.
        EXPECT_FALSE(box.text.empty()) << "the system's description";
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_OK));
    }
}

TEST(ActionFile, MalformedFilesImportWhatCameBefore)
{
    std::unique_ptr<Action> good = ActionWithLabel(L"Good");
    const Bytes record = RecordOf(*good);
    Bytes type26 = record;
    // The record's last 12 bytes begin with the low byte of the command's type, followed by its
    // content and the variable count. A change to the size of either moves this index, here and in
    // the clipboard test.
    type26[type26.size() - 12] = 26;
    // After a zero integer comes an archive string: FF FE FF marks Unicode, FF and then FF FF each
    // switch to a wider length field, and the last four bytes give the length 0xFFFFFFFE. No
    // characters follow, so a reader must not trust the length.
    const Bytes hugeText = Join(Golden().Int(0).bytes, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF});
    const std::wstring standard = L"The command could not be completed.";
    const std::wstring invalid = L"This file is not a valid Velmar Action file";
    // An empty caption means that the caption is not checked. The imported count is the number of
    // whole actions before the damage: with a head that promises two and a second record cut to 20
    // bytes, it is 1.
    struct Case {
        const char* name;
        Bytes bytes;
        std::wstring text;
        std::wstring caption;
        int imported;
    } cases[] = {
        {"header in other letter case", Join(Golden().Text(L"velmar vell action").Int(1801).Int(1).bytes, record),
         invalid, L"Error loading data", 0},
        {"empty file", {}, invalid, L"Error loading data", 0},
        {"truncated second action",
         Join(Join(FileHead(1801, 2).bytes, record), Bytes(record.begin(), record.begin() + 20)), standard, L"", 1},
        {"command type 26", Join(Join(FileHead(1801, 2).bytes, record), type26), standard, L"", 1},
        {"huge count", FileHead(1801, 0x7FFFFFFF).bytes, standard, L"", 0},
        {"negative count", FileHead(1801, -1).bytes, standard, L"", 0},
        {"huge text length", Join(FileHead(1801, 1).bytes, hugeText), standard, L"", 0},
        {"no version", Golden().Text(L"Velmar Vell Action").bytes, standard, L"", 0},
    };
    TempFolder folder;
    const std::wstring path = folder.Path(L"bad.acn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, c.bytes);
        ActionList list;
        ActionAdministration rows(list);
        // A new object for each case, so that the size check below counts only this case's
        // message. Each bad file must show exactly one.
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        LoadActionFile(nullptr, path.c_str(), [&](std::unique_ptr<Action> a) { rows.ImportLoaded(std::move(a)); });
        EXPECT_EQ(list.GetCount(), c.imported);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, c.text);
        if (!c.caption.empty()) {
            EXPECT_EQ(boxes.Shown()[0].caption, c.caption);
        }
    }

    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    // The callback must not run at all. A file that is absent is reported as an opening error,
    // unlike the empty file above, which opens and then fails as invalid data.
    LoadActionFile(nullptr, folder.Path(L"absent.acn").c_str(), [](std::unique_ptr<Action>) { ADD_FAILURE(); });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Error opening file");
}

namespace {

// A window that opens the clipboard; the clipboard starts empty.
class ClipboardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clipboard needs an owner window: after OpenClipboard with a null window,
        // EmptyClipboard leaves no owner and SetClipboardData fails.
        window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window);
        Put(0, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    // Empties the clipboard and, with a block, sets it as the format's data.
    void Put(UINT format, HGLOBAL block)
    {
        // A failed ASSERT returns from Put only; the calling test is marked as failed but runs on.
        ASSERT_TRUE(OpenClipboard(window));
        EmptyClipboard();
        if (block) {
            // On success the system owns the block, so it is not freed here or by the callers.
            EXPECT_TRUE(SetClipboardData(format, block));
        }
        CloseClipboard();
    }
    // A movable block of the units as they are, with no terminator added.
    static HGLOBAL Block(const std::wstring& units)
    {
        // SetClipboardData requires memory allocated as movable.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, units.size() * sizeof(wchar_t));
        memcpy(GlobalLock(block), units.data(), units.size() * sizeof(wchar_t));
        GlobalUnlock(block);
        return block;
    }
    // Registering the same name again returns the same id, so the tests need no access to an id
    // held by the code under test.
    static UINT ActionFormat() { return RegisterClipboardFormatW(L"VelmarVellActionFormat"); }
    // Returns empty text both when the clipboard cannot be opened and when the format is absent.
    // It reads up to a terminator, so use it after CopyActionsToClipboard and not on a raw Block.
    // The block still belongs to the clipboard and is only unlocked.
    std::wstring ClipboardText()
    {
        std::wstring text;
        if (!OpenClipboard(window))
            return text;
        HANDLE block = GetClipboardData(ActionFormat());
        if (block) {
            text = static_cast<const wchar_t*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return text;
    }
    // Rows go in through ImportPasted, which renames on a clash, whereas the file tests use
    // ImportLoaded, which keeps the names.
    PasteResult Paste(ActionAdministration& rows)
    {
        return PasteActionsFromClipboard(window, [&](std::unique_ptr<Action> a) { rows.ImportPasted(std::move(a)); });
    }

    HWND window = nullptr;
};

}  // namespace

TEST_F(ClipboardFixture, CopyAndPasteWithRenaming)
{
    EXPECT_FALSE(ClipboardOffersActions());
    ASSERT_TRUE(CopyActionsToClipboard(window, {}));
    EXPECT_EQ(ClipboardText(), L"00000000") << "a count of zero";
    EXPECT_TRUE(ClipboardOffersActions());

    ActionList list;
    // The lower-case name is deliberate: pasting "Deploy" must clash with it, so the lookup has to
    // ignore case.
    list.AddTail(NamedAction(L"deploy", 102));
    ActionAdministration rows(list);
    rows.menuIdCounter = 110;
    EXPECT_EQ(Paste(rows), PasteResult::Pasted);
    EXPECT_EQ(list.GetCount(), 1) << "nothing to paste";

    std::unique_ptr<Action> deploy = ActionWithLabel(L"Deploy");
    ASSERT_TRUE(CopyActionsToClipboard(window, {deploy.get()}));
    // The clipboard holds the count and the records as hexadecimal text, without the header text
    // and version that a file has.
    EXPECT_EQ(ClipboardText(), HexOf(Join(Golden().Int(1).bytes, RecordOf(*deploy))));
    EXPECT_EQ(Paste(rows), PasteResult::Pasted);
    EXPECT_EQ(Paste(rows), PasteResult::Pasted);
    EXPECT_EQ(RowNames(rows), (std::vector<std::wstring>{L"deploy", L"Copy of Deploy", L"Copy of Deploy"}))
        << "the new name is not looked up again";
    // The existing row keeps 102. The earlier paste of zero actions used up no id, so the first
    // new one is 111.
    EXPECT_EQ(RowIds(rows), (std::vector<int>{102, 111, 112}));
    EXPECT_TRUE(list.GetTail()->modified);

    std::unique_ptr<Action> twin = NamedAction(L"Twin");
    // Both twins arrive in one paste. The first finds no clash and stays "Twin" at index 3; the
    // second then clashes with it.
    ASSERT_TRUE(CopyActionsToClipboard(window, {twin.get(), twin.get()}));
    EXPECT_EQ(Paste(rows), PasteResult::Pasted);
    EXPECT_EQ(RowNames(rows).back(), L"Copy of Twin") << "the first twin's row is already listed";
    EXPECT_EQ(RowNames(rows)[3], L"Twin");
}

TEST_F(ClipboardFixture, MalformedBlocksPasteNothing)
{
    std::unique_ptr<Action> good = ActionWithLabel(L"Good");
    const Bytes record = RecordOf(*good);
    Bytes type26 = record;
    type26[type26.size() - 12] = 26;
    const std::wstring valid = HexOf(Join(Golden().Int(1).bytes, record));
    const std::wstring two = HexOf(Join(Join(Golden().Int(2).bytes, record), record));
    const std::wstring withType26 = HexOf(Join(Golden().Int(1).bytes, type26));
    const std::wstring hugeText =
        HexOf(Join(Golden().Int(1).Int(0).bytes, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}));
    // Block adds no terminator, so the cases that need one append L'\0' themselves. In the
    // truncated case, 16 digits are 8 bytes, which cuts into the end of the second record and
    // leaves the first whole. In the last case only "00" counts, one byte where the count needs
    // four.
    struct Case {
        const char* name;
        std::wstring units;  // the block's contents
        int pasted;
    } cases[] = {
        {"valid, terminated", valid + L'\0', 1},
        {"valid text without terminator", valid, 0},
        {"odd length", valid.substr(1) + L'\0', 0},
        {"not hexadecimal", L"0G000000" + std::wstring(1, L'\0'), 0},
        {"truncated second action", two.substr(0, two.size() - 16) + L'\0', 1},
        {"command type 26", withType26 + L'\0', 0},
        {"huge count", Golden().Int(0x7FFFFFFF).Hex() + L'\0', 0},
        {"huge text length", hugeText + L'\0', 0},
        {"empty text", std::wstring(1, L'\0'), 0},
        {"text after the terminator is not read", L"00" + std::wstring(1, L'\0') + valid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(ActionFormat(), Block(c.units));
        ActionList list;
        ActionAdministration rows(list);
        // No answer is prepared, because no box may appear. The result is Pasted even when nothing
        // could be read, unlike a bad file, which shows a message.
        MessageBoxAnswers boxes;
        EXPECT_EQ(Paste(rows), PasteResult::Pasted);
        EXPECT_EQ(list.GetCount(), c.pasted);
        EXPECT_TRUE(boxes.Shown().empty()) << "a payload that cannot be read shows nothing";
    }

    // The text itself would be a valid count of zero, so the refusal rests on the format alone.
    HGLOBAL text = Block(L"00000000" + std::wstring(1, L'\0'));
    Put(CF_UNICODETEXT, text);
    ActionList list;
    ActionAdministration rows(list);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(Paste(rows), PasteResult::NoActions) << "another format only";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"There is no available action in clipboard");
    EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(ClipboardFixture, AClipboardHeldElsewhereIsReportedAndUntouched)
{
    std::unique_ptr<Action> deploy = NamedAction(L"Deploy");
    ASSERT_TRUE(CopyActionsToClipboard(window, {deploy.get()}));
    const std::wstring before = ClipboardText();
    // Another thread holds the clipboard open while this one copies and pastes.
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Both events are manual-reset and start unsignalled, so a signal set before the other thread
    // waits is not lost.
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        const BOOL open = OpenClipboard(nullptr);
        // Signalled even if the open failed, since the main thread would otherwise wait forever.
        SetEvent(opened);
        WaitForSingleObject(done, INFINITE);
        // The clipboard has to be closed by the thread that opened it, so this cannot move to the
        // main thread.
        if (open)
            CloseClipboard();
    });
    WaitForSingleObject(opened, INFINITE);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    std::unique_ptr<Action> other = NamedAction(L"Other");
    // Only EXPECT checks stand between starting the thread and joining it. An ASSERT would return
    // early and destroy a joinable std::thread, which ends the program.
    EXPECT_FALSE(CopyActionsToClipboard(window, {other.get()}));
    ActionList list;
    ActionAdministration rows(list);
    EXPECT_EQ(Paste(rows), PasteResult::Failed);
    // The holder must be released and joined before the handles are closed, as it waits on one of
    // them, and before ClipboardText can open the clipboard again.
    SetEvent(done);
    holder.join();
    CloseHandle(opened);
    CloseHandle(done);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Error in clipboard handling");
    EXPECT_EQ(boxes.Shown()[1].text, L"Error in clipboard handling");
    EXPECT_EQ(ClipboardText(), before);
    EXPECT_EQ(list.GetCount(), 0);
}
