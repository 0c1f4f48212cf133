// The paper-size table and the task values of the sizes' printers.
#include "print/PaperSizes.h"

const PaperSizeEntry PaperSizeEntries[14] = {
    {-1, L"Default"}, {0, L"A"},   {1, L"AVertical"}, {2, L"B"},   {3, L"C"},   {4, L"D"},          {5, L"E"},
    {6, L"A0"},       {7, L"A1"},  {8, L"A2"},        {9, L"A3"},  {10, L"A4"}, {11, L"A4Vertical"}, {12, L"User Defined"},
};

bool IsListedPaperSize(PaperSizeId id)
{
    return id != -1 && id != 1 && id != 11 && id != 12;
}

const wchar_t* PaperSizeValueName(PaperSizeId id)
{
    switch (id) {
    case -1: return L"__printer_papsize_DEF";
    case 0: return L"__printer_papsize_A";
    case 2: return L"__printer_papsize_B";
    case 3: return L"__printer_papsize_C";
    case 4: return L"__printer_papsize_D";
    case 5: return L"__printer_papsize_E";
    case 6: return L"__printer_papsize_A0";
    case 7: return L"__printer_papsize_A1";
    case 8: return L"__printer_papsize_A2";
    case 9: return L"__printer_papsize_A3";
    case 10: return L"__printer_papsize_A4";
    default: return L"";
    }
}
