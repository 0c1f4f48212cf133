// The actions that travel between vaults: a count and the action records, written for files and the clipboard.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "model/Action.h"
#include "CArchive.h"

// Takes an action as soon as it has been read, with its modified mark set.
using ActionImport = std::function<void(std::unique_ptr<Action>)>;

// Writes int32 n and the n actions at the current version.
void WriteActionPayload(CArchive& ar, const std::vector<Action*>& actions);
// Reads int32 n and the n actions at the version, handing each to import as soon as it is read.
// A malformed payload raises CArchiveException after the actions before it were handed over.
void ReadActionPayload(CArchive& ar, int version, const ActionImport& import);
