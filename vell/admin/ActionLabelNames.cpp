// The process-wide list of label names.
#include "admin/ActionLabelNames.h"

std::vector<CString> ActionLabelNames;
