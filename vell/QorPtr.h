// Reference-counting smart pointers (_com_ptr_t) for the host interfaces that the action engine calls.
#pragma once
#include <comdef.h>
#include "QorHost.h"

_COM_SMARTPTR_TYPEDEF(IDispatch, __uuidof(IDispatch));
_COM_SMARTPTR_TYPEDEF(IQorVault, __uuidof(IQorVault));
_COM_SMARTPTR_TYPEDEF(IQorFolder, __uuidof(IQorFolder));
_COM_SMARTPTR_TYPEDEF(IQorFile, __uuidof(IQorFile));
_COM_SMARTPTR_TYPEDEF(IQorFileMover, __uuidof(IQorFileMover));
_COM_SMARTPTR_TYPEDEF(IQorStringList, __uuidof(IQorStringList));
_COM_SMARTPTR_TYPEDEF(IQorFileVersions, __uuidof(IQorFileVersions));
_COM_SMARTPTR_TYPEDEF(IQorVersion, __uuidof(IQorVersion));
_COM_SMARTPTR_TYPEDEF(IQorCardVariables, __uuidof(IQorCardVariables));
_COM_SMARTPTR_TYPEDEF(IQorPosition, __uuidof(IQorPosition));
_COM_SMARTPTR_TYPEDEF(IQorUserMgr, __uuidof(IQorUserMgr));
_COM_SMARTPTR_TYPEDEF(IQorUser, __uuidof(IQorUser));
_COM_SMARTPTR_TYPEDEF(IQorUserGroup, __uuidof(IQorUserGroup));
_COM_SMARTPTR_TYPEDEF(IQorWorkflowState, __uuidof(IQorWorkflowState));
_COM_SMARTPTR_TYPEDEF(IQorCommandRegistrar, __uuidof(IQorCommandRegistrar));

// True when a host position is at its end, or when asking fails: every walk over a host list
// stops there, whichever result code the host uses for "not at the end".
inline bool PositionAtEnd(IQorPosition* position)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    return !position || FAILED(position->IsNull(&atEnd)) || atEnd != VARIANT_FALSE;
}
