// The geometry radios and the sketch entities box of the ACIS and STEP pages.
#include "formats/GeometryChoice.h"

// Maps one value from 0 to 2 onto two radios and a check box, and back again on a click.
// CheckRadioButton clears the whole id range from solid to curves, so the sketch id must lie
// outside it.
void ShowGeometryChoice(HWND dialog, const GeometryControls& controls, int value)
{
    ::CheckRadioButton(dialog, controls.solid, controls.curves, value != 0 ? controls.curves : controls.solid);
    ::CheckDlgButton(dialog, controls.sketch, value == 2 ? BST_CHECKED : BST_UNCHECKED);
    ::EnableWindow(::GetDlgItem(dialog, controls.sketch), value != 0);
}

bool TakeGeometryClick(HWND dialog, const GeometryControls& controls, int clickedId, int& value)
{
    // The tick is left in place, so a later click on the curves with the box still ticked gives 2,
    // not 1.
    if (clickedId == controls.solid) {
        ::EnableWindow(::GetDlgItem(dialog, controls.sketch), FALSE);
        value = 0;
        return true;
    }
    if (clickedId == controls.curves || clickedId == controls.sketch) {
        ::EnableWindow(::GetDlgItem(dialog, controls.sketch), TRUE);
        value = ::IsDlgButtonChecked(dialog, controls.sketch) == BST_CHECKED ? 2 : 1;
        return true;
    }
    return false;
}
