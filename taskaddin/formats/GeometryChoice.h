// The "Output as" choice of the ACIS and STEP pages: "Solid/Surface geometry" (0), or "3D curves" without (1) or
// with (2) "Export sketch entities".
#pragma once
#include <windows.h>

struct GeometryControls {
    int solid;   // radio "Solid/Surface geometry"
    int curves;  // radio "3D curves"
    int sketch;  // check box "Export sketch entities", usable with the curves only
};

// Selects the radio of the value, ticks the check box for 2 and disables it for 0.
void ShowGeometryChoice(HWND dialog, const GeometryControls& controls, int value);
// Takes a click on one of the three controls into the value; false for any other control.
bool TakeGeometryClick(HWND dialog, const GeometryControls& controls, int clickedId, int& value);
