// The drawing system in use: Windows' own calls, or those a test put in place.
#include "print/DrawingSystem.h"
#include "print/WindowsVersion.h"

namespace {

const DrawingSystem WindowsDrawingSystem = {::LoadLibraryW, ::GetProcAddress, ReadWindowsVersion};
const DrawingSystem* current = &WindowsDrawingSystem;

}  // namespace

const DrawingSystem& CurrentDrawingSystem()
{
    return *current;
}

void SetDrawingSystem(const DrawingSystem* system)
{
    current = system ? system : &WindowsDrawingSystem;
}
