// A DLL of ours that includes CDPIHelper's declarations, exporting its own functions from a .def file.
#include "DPIHelper.h"

extern "C" int ProbeScale(int pixels)
{
    return CDPIHelper::get()->scaleX(pixels);
}
