// DefaultStringFile: "Vell" as Lexicon's default string file for the length of an entry point.
#pragma once
#include "Lexicon.h"

class DefaultStringFile {
public:
    DefaultStringFile() { gvPushDefaultFile(L"Vell"); }
    ~DefaultStringFile() { gvPopDefaultFile(); }
    DefaultStringFile(const DefaultStringFile&) = delete;
    DefaultStringFile& operator=(const DefaultStringFile&) = delete;
};
