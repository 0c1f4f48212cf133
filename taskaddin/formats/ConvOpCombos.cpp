// The unit list that several option pages share.
#include "formats/ConvOpCombos.h"

// "Feets" is the name the stored files and translations have always used.
const ComboItem UnitItems[5] = {
    {28, L"Millimeters", 0}, {29, L"Centimeters", 1}, {30, L"Meters", 2}, {31, L"Inches", 3}, {32, L"Feets", 4},
};
