// Copying actions to the clipboard and pasting them, with the boxes that report the failures.
#include "store/ActionClipboard.h"
#include <cwchar>
#include "store/ArchiveForms.h"
#include "store/HexStringFile.h"
#include "CArchive.h"
#include "MessageBoxSeam.h"
#include "VellMessageBox.h"
#include "VellText.h"
#include "UniqueHandle.h"

const wchar_t VelmarVellActionFormat[] = L"VelmarVellActionFormat";

namespace {
void ShowClipboardFailure(HWND window)
{
    VellMessageBox(window, TsText(5, L"Error in clipboard handling"), MB_ICONERROR);
}

// The payload as hexadecimal text; false when it could not be written.
bool PayloadText(const std::vector<Action*>& actions, CString& text)
{
    try {
        HexStringFile file;
        CArchive ar(&file, CArchive::store);
        WriteActionPayload(ar, actions);
        ar.Close();
        text = file.ToHexString();
        return true;
    } catch (const CFileException&) {
    } catch (const CArchiveException&) {
    }
    return false;
}

// A movable block holding the text and its terminating zero; empty when memory runs out.
GlobalMemory TextBlock(const CString& text)
{
    const SIZE_T bytes = (static_cast<SIZE_T>(text.GetLength()) + 1) * sizeof(wchar_t);
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* data = block ? GlobalLock(block.get()) : nullptr;
    if (!data)
        return GlobalMemory();
    memcpy(data, text.GetString(), bytes);
    GlobalUnlock(block.get());
    return block;
}

// The text of a block: at most its size, up to its first zero. False when it cannot be locked or
// holds no zero.
bool BlockText(HANDLE block, CString& text)
{
    const SIZE_T units = GlobalSize(block) / sizeof(wchar_t);
    const wchar_t* data = static_cast<const wchar_t*>(GlobalLock(block));
    if (!data)
        return false;
    const wchar_t* end = wmemchr(data, L'\0', units);
    if (end)
        text = CString(data, static_cast<int>(end - data));
    GlobalUnlock(block);
    return end != nullptr;
}
}

bool ClipboardOffersActions()
{
    const UINT format = RegisterClipboardFormatW(VelmarVellActionFormat);
    return format && IsClipboardFormatAvailable(format);
}

bool CopyActionsToClipboard(HWND window, const std::vector<Action*>& actions)
{
    CString text;
    if (!PayloadText(actions, text)) {
        ShowMessageBox(window, TsText(4, L"Error creating archive"), L"", MB_ICONERROR);
        return false;
    }
    GlobalMemory block = TextBlock(text);
    if (!block || !OpenClipboard(window)) {
        ShowClipboardFailure(window);
        return false;
    }
    EmptyClipboard();
    const UINT format = RegisterClipboardFormatW(VelmarVellActionFormat);
    const bool taken = format && SetClipboardData(format, block.get());
    // The clipboard owns the block only when it took it.
    if (taken)
        block.release();
    CloseClipboard();
    if (!taken)
        ShowClipboardFailure(window);
    return taken;
}

PasteResult PasteActionsFromClipboard(HWND window, const ActionImport& import)
{
    const UINT format = RegisterClipboardFormatW(VelmarVellActionFormat);
    if (!format || !OpenClipboard(window)) {
        ShowClipboardFailure(window);
        return PasteResult::Failed;
    }
    if (!IsClipboardFormatAvailable(format)) {
        CloseClipboard();
        VellMessageBox(window, TsText(6, L"There is no available action in clipboard"), MB_ICONERROR);
        return PasteResult::NoActions;
    }
    CString text;
    HANDLE block = GetClipboardData(format);
    const bool read = block && BlockText(block, text);
    CloseClipboard();
    HexStringFile file;
    if (!read || !file.FromHexString(text))
        return PasteResult::Pasted;
    try {
        CArchive ar(&file, CArchive::load);
        ReadActionPayload(ar, ActionArchiveVersion, import);
    } catch (const CFileException&) {
    } catch (const CArchiveException&) {
    }
    return PasteResult::Pasted;
}
