// IsLocalComputerName: whether a name is this computer's name.
#pragma once

// True when the name equals this computer's name, ignoring letter case. The name is asked of the system at the
// first call (at most 100 characters) and kept for the life of the process; while the system cannot give it the
// kept name stays empty and the next call asks again. User-interface thread only.
bool IsLocalComputerName(const wchar_t* name);
