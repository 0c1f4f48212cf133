// The entries of the option pages' combo boxes: a text (a Lexicon text or a literal) and the value it stands for.
#pragma once

struct ComboItem {
    int textId;  // a text of the add-in's general section, or 0 for the literal text
    const wchar_t* text;
    int value;  // the item data, which is the stored value
};

// The unit list of the ACIS, STL and VRML pages.
extern const ComboItem UnitItems[5];
