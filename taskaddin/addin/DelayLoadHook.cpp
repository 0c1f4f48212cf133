// DelayLoadHook: the task add-in's outside libraries, Lexicon and Markedit, from the product's install folder.
#include "addin/DelayLoadHook.h"

namespace {

const OutsideLibrary OutsideLibraries[] = {
    {"lexicon.dll", L"Lexicon.dll"},
    {"markedit.dll", L"Markedit.dll"},
};

}  // namespace

FARPROC WINAPI DelayLoadHook(unsigned notification, PDelayLoadInfo info)
{
    return OutsideLibraryHook(notification, info, OutsideLibraries);
}
