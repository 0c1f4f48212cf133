// IconCache: the vault's built-in icons, file-type and per-file entries, overlay variants and the lists.
#include "IconCache.h"
#include <cwctype>
#include "ComFailure.h"
#include "DPIHelper.h"
#include "FileIconSource.h"
#include "IconHandle.h"
#include "IconLibraryRepair.h"
#include "IconOverlay.h"
#include "ModulePath.h"
#include "VaultIcons.h"

namespace {

// Hands out logical indexes for vault and file icons. An index is a position in m_attributes and
// names the same picture in the image list of each size that holds it. A lookup searches the maps
// first; on a miss it loads or resolves the icon and adds it to the lists. Overlay variants are
// composed on first demand and get an index of their own. The public lookups take the lock, and
// the private helpers count on it being held, so they call VaultIconLocked rather than
// GetVaultIcon. Entries are shared by reference count and released in the destructor.
struct VaultIconName {
    UINT number;
    const wchar_t* pngName;
};

// The icons every cache registers first, in this order.
const VaultIconName kBuiltIns[] = {
    {127, L"PNG_UNKNOWN"},          {121, L"PNG_FOLDER_VAULT"},       {126, L"PNG_FOLDER_VAULT"},
    {122, L"PNG_FOLDER_GRAY"},      {123, L"PNG_OPEN_FOLDER_GRAY"},   {125, L"PNG_FOLDER_OFFLINE"},
    {120, L"PNG_OPEN_OFFLINE"},     {124, L"PNG_OVERLAY_SHARED"},     {128, L"PNG_COMPUTER"},
    {130, L"PNG_LINK"},             {131, L"PNG_WORKFLOW"},           {314, L"PNG_IGNORE_PREV_STATE_PARAM"},
};

// The images drawn over an icon for overlays 1 to 3.
const VaultIconName kOverlays[] = {
    {124, L"PNG_OVERLAY_SHARED"}, {130, L"PNG_LINK"}, {314, L"PNG_IGNORE_PREV_STATE_PARAM"}};

// The icon of a file without one.
const VaultIconName kUnknownFile = {851, L"PNG_UNKNOWN"};

constexpr UINT kFirstPngNumber = 400;
constexpr UINT kLastPngNumber = 950;
constexpr int kSmallSizeCode = 3;
constexpr int kLargeSizeCode = 4;
// Attributes of the icon sources: one icon per file (GIL_PERINSTANCE, GIL_DONTCACHE).
constexpr DWORD kPerFile = 2 | 16;

// An overlay number subscripts IconData::index, which has four places, so values such as -1 or 4
// must be turned away before use.
bool ValidOverlay(int overlay)
{
    return overlay >= 0 && overlay <= 3;
}

}  // namespace

// Holds the critical section for one scope, so that early returns and exceptions leave it too.
class IconCache::Lock {
public:
    explicit Lock(CRITICAL_SECTION& section) : m_section(section) { EnterCriticalSection(&m_section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION& m_section;
};

IconCache::IconCache()
{
    // When this throws, the destructor does not run, so DeleteCriticalSection never meets a lock
    // that was not made.
    if (!InitializeCriticalSectionAndSpinCount(&m_lock, 0))
        ThrowIfFailed(HRESULT_FROM_WIN32(GetLastError()));
}

IconCache::~IconCache()
{
    if (m_library)
        FreeLibrary(m_library);
    for (auto& view : m_views) {
        for (auto& path : view.second)
            Release(path.second);
    }
    // Each map gives back its own reference: an entry held by m_extensions and m_keys goes from 2
    // to 1 in this loop and is deleted in the next.
    for (auto& entry : m_extensions)
        Release(entry.second);
    for (auto& entry : m_keys)
        Release(entry.second);
    for (auto& entry : m_vaultIcons)
        Release(entry.second);
    // Cleared only after the releases, which walk m_sizes to give slots back.
    m_sizes.clear();
    DeleteCriticalSection(&m_lock);
}

void IconCache::Release(IconData* entry)
{
    if (--entry->count > 0)
        return;
    // File entries without an icon borrow the indexes of a vault entry, so giving up those slots
    // would take the picture from their other holders. ReleaseIndex ignores indexes that are still
    // -1 or that a list does not hold.
    if (!entry->builtIn) {
        for (int index : entry->index) {
            for (auto& list : m_sizes)
                list.second->ReleaseIndex(index);
        }
    }
    delete entry;
}

int IconCache::SmallSize() const
{
    return CDPIHelper::get()->getDesiredBitmapImageSz(kSmallSizeCode);
}

int IconCache::LargeSize() const
{
    return CDPIHelper::get()->getDesiredBitmapImageSz(kLargeSizeCode);
}

int IconCache::ScreenDepth()
{
    if (m_screenDepth == 0) {
        HDC memory = CreateCompatibleDC(nullptr);
        int bits = memory ? GetDeviceCaps(memory, BITSPIXEL) : 0;
        if (memory)
            DeleteDC(memory);
        // A failed query counts as 4 bits, which makes IconImageList choose 4-bit colour. The
        // value is then nonzero, so the depth is not queried again.
        m_screenDepth = bits > 0 ? bits : 4;
    }
    return m_screenDepth;
}

IconImageList& IconCache::ListOfSize(int size)
{
    std::shared_ptr<IconImageList>& list = m_sizes[size];
    if (!list)
        list = std::make_shared<IconImageList>(size, ScreenDepth());
    return *list;
}

int IconCache::NewIndex(DWORD attributes)
{
    // The result is the position just filled: with 12 attributes stored, the new one goes to
    // position 12 and 12 is returned. Nothing is removed from the vector, so no index is given out
    // twice.
    m_attributes.push_back(attributes);
    return static_cast<int>(m_attributes.size()) - 1;
}

bool IconCache::AddIcons(int index, HICON small, HICON large)
{
    bool added = ListOfSize(LargeSize()).AddIcon(index, large ? large : small);
    // The small icon is added even when the large one failed, because added is tested last.
    return ListOfSize(SmallSize()).AddIcon(index, small ? small : large) && added;
}

bool IconCache::LoadIconLibrary()
{
    if (m_library)
        return true;
    Str path = GetPathBesideModule(L"Pictrel.dll");
    if (path.IsEmpty())
        return false;
    m_library = LoadLibraryExW(path.c_str(), nullptr, 0);
    // The second load is tried only when the repair reports success. A failure leaves m_library
    // null, so the next vault icon not yet cached tries again.
    if (!m_library && RepairIconLibrary(IconLibraryFeature))
        m_library = LoadLibraryExW(path.c_str(), nullptr, 0);
    return m_library != nullptr;
}

void IconCache::RegisterBuiltIns()
{
    if (m_builtInsRegistered)
        return;
    // Set before the loop, so the batch runs once even if some icons fail to load; a missing one
    // is tried again when its number is next asked for.
    m_builtInsRegistered = true;
    for (const VaultIconName& icon : kBuiltIns)
        VaultIconLocked(icon.number, 0, icon.pngName, m_defaultSizeCode);
}

int IconCache::GetVaultIcon(UINT number, int overlay, const wchar_t* pngName, int sizeCode)
{
    Lock lock(m_lock);
    RegisterBuiltIns();
    return VaultIconLocked(number, overlay, pngName, sizeCode);
}

int IconCache::VaultIconLocked(UINT number, int overlay, const wchar_t* pngName, int sizeCode)
{
    if (!ValidOverlay(overlay))
        return -1;
    // The number alone is the key: once an entry exists, pngName and sizeCode no longer matter,
    // because the first successful call fixed the picture and its sizes.
    auto found = m_vaultIcons.find(number);
    if (found != m_vaultIcons.end())
        return WantedIndex(*found->second, overlay);
    if (!LoadIconLibrary())
        return -1;
    IconHandle small, large;
    int smallSize = SmallSize(), largeSize = LargeSize();
    if (pngName && *pngName) {
        small.Reset(LoadVaultPngIconForDpi(pngName, sizeCode));
        large.Reset(LoadVaultPngIconForDpi(pngName, kLargeSizeCode));
        // The small image goes to the list of the requested size code. With code 4 both images go
        // to the same list, and the large one, added second, replaces the first under the same
        // index.
        smallSize = CDPIHelper::get()->getDesiredBitmapImageSz(sizeCode);
    } else if (number >= kFirstPngNumber && number <= kLastPngNumber) {
        small.Reset(static_cast<HICON>(LoadVaultIcon(number, 1, 0x8000, smallSize, smallSize)));
        large.Reset(static_cast<HICON>(LoadVaultIcon(number, 1, 0x8000, largeSize, largeSize)));
    } else {
        small.Reset(static_cast<HICON>(
            LoadImageW(m_library, MAKEINTRESOURCEW(number), IMAGE_ICON, smallSize, smallSize, LR_DEFAULTCOLOR)));
        large.Reset(static_cast<HICON>(
            LoadImageW(m_library, MAKEINTRESOURCEW(number), IMAGE_ICON, largeSize, largeSize, LR_DEFAULTCOLOR)));
    }
    if (!small || !large)
        return -1;
    // Taken only after both images have loaded, so a failed load uses up no index.
    int index = NewIndex(0);
    if (!ListOfSize(smallSize).AddIcon(index, small.Get()) || !ListOfSize(largeSize).AddIcon(index, large.Get()))
        return -1;
    auto* entry = new IconData;
    entry->index[0] = index;
    entry->count = 1;
    entry->builtIn = true;
    m_vaultIcons[number] = entry;
    return WantedIndex(*entry, overlay);
}

int IconCache::WantedIndex(IconData& entry, int overlay)
{
    // A variant needs the plain icon as its base, so without one the search ends here.
    // OverlayVariant is therefore reached only with overlays 1 to 3.
    if (entry.index[overlay] != -1 || entry.index[0] == -1)
        return entry.index[overlay];
    return OverlayVariant(entry, overlay);
}

// For an entry without an icon, overlay 2 stores the index of the link variant of icon 851 in
// index[2], and WantedIndex then returns it.
int IconCache::FileEntryIndex(IconData& entry, int overlay)
{
    // A file entry without an icon of its own stands for the unknown-file icon and its variants.
    if (entry.builtIn && entry.index[overlay] == -1)
        entry.index[overlay] = VaultIconLocked(kUnknownFile.number, overlay, kUnknownFile.pngName, m_defaultSizeCode);
    return WantedIndex(entry, overlay);
}

int IconCache::OverlayVariant(IconData& entry, int overlay)
{
    // Overlays count from 1 and the array from 0: overlay 2 uses kOverlays[1], icon number 130.
    const VaultIconName& image = kOverlays[overlay - 1];
    // Fetched before the loop below, because loading the overlay image can add a list to m_sizes.
    int overlayIndex = VaultIconLocked(image.number, 0, image.pngName, m_defaultSizeCode);
    if (overlayIndex < 0)
        return -1;
    int index = NewIndex(entry.attributes);
    // One index must show the same variant in every list, so the icon is composed once per size.
    // The entry records the index only when all lists have taken their image; otherwise it stays
    // at -1 and the next request composes again.
    for (auto& size : m_sizes) {
        IconImageList& list = *size.second;
        IconHandle icon(ComposeOverlayIcon(list, list.Physical(entry.index[0]), list.Physical(overlayIndex), m_gdiplus));
        if (!icon || !list.AddIcon(index, icon.Get()))
            return -1;
    }
    return entry.index[overlay] = index;
}

// Searches without loading or resolving anything. Only index[0] is read, so -1 can also mean an
// entry for which just an overlay variant has been made so far.
int IconCache::FindFileIcon(const wchar_t* extension, const wchar_t* path, int view)
{
    Lock lock(m_lock);
    auto byExtension = m_extensions.find(extension ? extension : L"");
    if (byExtension != m_extensions.end())
        return byExtension->second->index[0];
    auto paths = m_views.find(view);
    if (paths == m_views.end())
        return -1;
    auto byPath = paths->second.find(path ? path : L"");
    return byPath != paths->second.end() ? byPath->second->index[0] : -1;
}

int IconCache::GetFileIcon(const wchar_t* key, const wchar_t* path, int overlay, int view, std::wstring* description)
{
    if (!ValidOverlay(overlay))
        return -1;
    Lock lock(m_lock);
    RegisterBuiltIns();
    const std::wstring keyText(key ? key : L"");
    const std::wstring pathText(path ? path : L"");

    IconData* entry = nullptr;
    auto byExtension = m_extensions.find(keyText);
    if (byExtension != m_extensions.end())
        entry = byExtension->second;
    for (auto viewPaths = m_views.begin(); !entry && viewPaths != m_views.end(); ++viewPaths) {
        auto byPath = viewPaths->second.find(pathText);
        if (byPath == viewPaths->second.end())
            continue;
        entry = byPath->second;
        // Another view's entry is shared: this view holds it too.
        if (viewPaths->first != view) {
            PathMap& paths = m_views[view];
            if (paths.emplace(pathText, entry).second)
                ++entry->count;
        }
    }
    if (entry) {
        if (description)
            *description = entry->description;
        return FileEntryIndex(*entry, overlay);
    }

    FileIcons icons = ResolveFileIcon(path);
    entry = new IconData;
    entry->description = icons.description;
    entry->attributes = icons.attributes;
    // A per-file icon is filed by path, since an entry under the extension would be returned for
    // every file of that type. Attributes 2, 16 and 18 all take this branch.
    if (entry->attributes & kPerFile) {
        m_views[view][pathText] = entry;
    } else {
        m_extensions[keyText] = entry;
    }
    entry->count = 1;
    // m_keys keeps the first entry of a key. The first per-file entry of a type thus ends with
    // count 2, a second one with the same key with count 1.
    if (m_keys.emplace(keyText, entry).second)
        ++entry->count;
    if (description)
        *description = entry->description;

    if (!icons.Found()) {
        // Marks the indexes as borrowed from the vault entry, so that Release leaves their slots
        // alone.
        entry->builtIn = true;
        return FileEntryIndex(*entry, overlay);
    }
    int index = NewIndex(entry->attributes);
    if (!AddIcons(index, icons.small.Get(), icons.large.Get()))
        return -1;
    // Recorded only after both lists took the image; after a failed add it stays -1, and
    // WantedIndex makes no variant from it.
    entry->index[0] = index;
    return FileEntryIndex(*entry, overlay);
}

HICON IconCache::GetIcon(int index, int size, DWORD* attributes)
{
    Lock lock(m_lock);
    // The -1 of a failed lookup may be passed straight in: it gives attributes 16 and a null icon.
    if (attributes)
        *attributes = index >= 0 && index < static_cast<int>(m_attributes.size()) ? m_attributes[index] : 16;
    return ListOfSize(size).GetIcon(index);
}
