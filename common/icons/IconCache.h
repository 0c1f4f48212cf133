// IconCache: logical indexes of image lists, one list per icon size, for file types, single files and the
// vault client's own icons, each optionally with an overlay.
#pragma once
#include <windows.h>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "GdiplusSession.h"
#include "IconData.h"
#include "IconImageList.h"

class IconCache {
public:
    // Overlays: none, shared, link, ignore previous state.
    enum Overlay { NoOverlay = 0, SharedOverlay = 1, LinkOverlay = 2, IgnorePreviousStateOverlay = 3 };
    using PathMap = std::unordered_map<std::wstring, IconData*>;

    // Raises the system error as a COM failure when the lock cannot be made.
    IconCache();
    IconCache(const IconCache&) = delete;
    IconCache& operator=(const IconCache&) = delete;
    // Frees the icon library, releases every entry (the indexes of file entries that nobody holds any more
    // give up their slots), the lists, GDI+ when the cache started it, and the lock.
    ~IconCache();

    // The logical index of the vault icon with the overlay (0 to 3), or -1. With a PNG resource name the
    // icon comes from the named image at the size code and code 4; without, from the number (400 to 950:
    // PNG images, others icon resources of the icon library beside this module, which is repaired through
    // Windows Installer when it cannot be loaded). Both sizes must load.
    int GetVaultIcon(UINT number, int overlay, const wchar_t* pngName, int sizeCode);
    // The logical index of the file's icon with the overlay (0 to 3), or -1: the entry of its extension,
    // that of the path in any view, or a new one resolved from the registry and the shell. Types with an
    // icon per file (attributes 2 or 16) are kept per path in the view; a file without an icon gets the
    // vault's unknown-file icon. The description, when asked for, is the type's display name.
    int GetFileIcon(const wchar_t* key, const wchar_t* path, int overlay, int view, std::wstring* description);
    // The plain index of what the cache already holds for the lower-case extension or for the path in the
    // view, or -1.
    int FindFileIcon(const wchar_t* extension, const wchar_t* path, int view);
    // A new icon of the logical index at the size in pixels (the size's list is made when missing), or
    // null; the caller destroys it. The attributes are the index's, 16 for an index the cache never gave.
    HICON GetIcon(int index, int size, DWORD* attributes);

    // The default size code: the small icons.
    int DefaultSizeCode() const { return m_defaultSizeCode; }

private:
    class Lock;

    int VaultIconLocked(UINT number, int overlay, const wchar_t* pngName, int sizeCode);
    void RegisterBuiltIns();
    bool LoadIconLibrary();
    IconImageList& ListOfSize(int size);
    int ScreenDepth();
    int NewIndex(DWORD attributes);
    // Adds the icons under the index: the large one at the large size, the small one at the small size,
    // each standing in for the other when missing.
    bool AddIcons(int index, HICON small, HICON large);
    // The entry's index with the overlay, made now when missing.
    int WantedIndex(IconData& entry, int overlay);
    // The same for a file entry: one without an icon takes the unknown-file icon's indexes.
    int FileEntryIndex(IconData& entry, int overlay);
    int OverlayVariant(IconData& entry, int overlay);
    int SmallSize() const;
    int LargeSize() const;
    void Release(IconData* entry);

    CRITICAL_SECTION m_lock;
    std::vector<DWORD> m_attributes;
    std::unordered_map<std::wstring, IconData*> m_extensions;
    std::unordered_map<std::wstring, IconData*> m_keys;
    std::unordered_map<int, PathMap> m_views;
    std::map<int, std::shared_ptr<IconImageList>> m_sizes;
    std::unordered_map<UINT, IconData*> m_vaultIcons;
    HMODULE m_library = nullptr;
    int m_screenDepth = 0;
    int m_defaultSizeCode = 3;
    bool m_builtInsRegistered = false;
    GdiplusSession m_gdiplus;
};
