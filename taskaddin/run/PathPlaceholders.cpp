// The fixed placeholders of output path templates.
#include "run/PathPlaceholders.h"

const PathPlaceholder PathPlaceholders[9] = {
    {L"<Filename>", 23, L"Source File Name", L"Part"},
    {L"<Extension>", 24, L"Source File Extension", L"dvxprt"},
    {L"<Configuration>", 25, L"Configuration Name", L"Default"},
    {L"<Path>", 26, L"Source Folder Path", nullptr},
    {L"<VaultPath>", 27, L"Vault Root Folder Path", nullptr},
    {L"<Revision>", 130, L"Source File Revision", L"A1"},
    {L"<Version>", 131, L"Source File Version", L"1"},
    {L"<WorkflowState>", 132, L"Source File Workflow State", L"Approved"},
    {L"<Today>", 133, L"Todays Date", nullptr},
};
