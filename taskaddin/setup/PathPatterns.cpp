// OfferedVariableNames, RegisterPathPlaceholders, RegisterVariablePatterns, ReplaceVaultRootPrefix and
// MakeOutputPathExample on a Markedit pattern edit.
#include "setup/PathPatterns.h"
#include <comdef.h>
#include "ComOwners.h"
#include "Markedit.h"
#include "cad/AddInText.h"
#include "run/OutputPathExample.h"
#include "run/PathPlaceholders.h"
#include "run/UsedVariables.h"
#include "run/VaultRootPrefix.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/VarMenuHelper.h"

// Connects a pattern edit with the placeholders, vault variables and vault root a path may
// contain. Registration gives the edit its known patterns, while the remaining functions read its
// text and rewrite it or build an example from it.
void RegisterPathPlaceholders(Blob& edit)
{
    for (const PathPlaceholder& placeholder : PathPlaceholders) {
        const std::wstring caption = AddInText(placeholder.captionId, placeholder.caption);
        edit.mvAddPattern(placeholder.placeholder, false, caption.c_str(), nullptr, caption.c_str());
    }
}

std::vector<std::wstring> OfferedVariableNames(IQorVault* vault)
{
    std::vector<std::wstring> names;
    try {
        ListVaultVariableNames(vault, names);
    } catch (const _com_error&) {
        // Names gathered before the failure are dropped too, so callers get the full list or none.
        // Other exception types pass through.
        names.clear();
    }
    return names;
}

void RegisterVariablePatterns(Blob& edit, const std::vector<std::wstring>& names)
{
    const VarMenuHelper menu(&names);
    for (const std::wstring& name : names) {
        // A variable named Author is matched in the text as "%Author%".
        const std::wstring marker = L"%" + name + L"%";
        edit.mvAddPattern(marker.c_str(), true, name.c_str(), name.c_str(), menu.MenuPath(name).c_str());
    }
}

void ReplaceVaultRootPrefix(Blob& edit, IQorVault* vault)
{
    ScopedBstr root;
    // Without a vault or a readable root there is nothing to compare with, and the edit stays
    // unchanged.
    if (!vault || FAILED(vault->GetRootFolderPath(root.put())))
        return;
    ReplaceVaultRootPrefix(edit, root.Text());
}

void ReplaceVaultRootPrefix(Blob& edit, const std::wstring& root)
{
    std::wstring text = edit.moGetText().GetString();
    // The text is written back only after a replacement, so ordinary typing does not reset the
    // edit.
    if (ReplaceVaultRootPrefix(text, root))
        edit.mvSetText(text.c_str());
}

std::wstring MakeOutputPathExample(Blob& edit, IQorVault* vault, const CConversionSettingsPageDlg& page)
{
    return MakeOutputPathExample(edit.moGetText().GetString(), vault, page.SelectedFormatCode(),
                                 page.SelectedFormatCaption());
}
