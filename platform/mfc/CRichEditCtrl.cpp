// AfxInitRichEdit2: riched20.dll loaded once and kept for the process's life.
#include "CRichEditCtrl.h"

BOOL AfxInitRichEdit2()
{
    // The class stays registered as long as the library is loaded, so it is never freed.
    static const HMODULE library = ::LoadLibraryW(L"riched20.dll");
    return library != nullptr;
}
