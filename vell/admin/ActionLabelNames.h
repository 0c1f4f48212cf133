// ActionLabelNames: the label names known while an action is edited, shared by the action editor and the label and jump editors.
#pragma once
#include <vector>
#include "CString.h"

// Filled from the edited action's labels at every opening of the action editor; a name may occur
// more than once. Used on the user-interface thread only.
extern std::vector<CString> ActionLabelNames;
