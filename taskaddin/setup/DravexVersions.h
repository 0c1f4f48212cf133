// DravexVersionItems: the installed DRAVEX versions that a script task may ask for, read through Windows Installer.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// One item of the version list: its text, its item data (the year; 0 for the default version) and whether it is
// the version the task asks for.
struct DravexVersionItem {
    std::wstring text;
    int year = 0;
    bool selected = false;
};

// The installed products, in the installer's order, whose name is "DRAVEX" (any letter case), a year above 2007
// and then, after an optional "x64" and the word that follows it, a word beginning with "SP", "Alpha", "Beta" or
// "Pre": one item "DRAVEX <year>" per year, selected when the year is currentYear. Then "<Use default>" with
// year 0, never selected: when no item is selected the list's first item is the one to show. A product whose
// name cannot be read is left out.
std::vector<DravexVersionItem> DravexVersionItems(int currentYear);

// The Windows Installer calls that the version list makes, replaceable by tests.
struct InstalledProducts {
    // MsiEnumProductsW: the index, and a buffer of 39 characters for the product code; 0 while there is one.
    UINT(WINAPI* enumProducts)(DWORD index, wchar_t* product);
    // MsiGetProductInfoW: product code, property name, the buffer and, in and out, its size in characters.
    UINT(WINAPI* getProductInfo)(const wchar_t* product, const wchar_t* property, wchar_t* value, DWORD* size);
};
// Test seam: the calls of every later list; null restores Windows Installer.
void SetInstalledProducts(const InstalledProducts* products);
