// The platform's image list: owns one HIMAGELIST, with the members our code uses.
#pragma once
#include <windows.h>
#include <commctrl.h>

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    // Destroys the list it still holds.
    virtual ~CImageList() { DeleteImageList(); }

    // Creates the list (destroying one held before); ImageList_Create's arguments.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Destroys the held list; FALSE when none is held.
    BOOL DeleteImageList();
    // Gives up the held list to the caller.
    HIMAGELIST Detach();

    // Appends a copy of the icon; its index, or -1.
    int Add(HICON icon);
    // Puts a copy of the icon in place of the image at index; the index, or -1.
    int Replace(int index, HICON icon);
    BOOL Remove(int index);
    int GetImageCount() const;

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;
};
