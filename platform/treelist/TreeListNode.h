// One row of the tree-list control: the caller's item, the texts read from it once, and its children.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <memory>
#include <string>
#include <vector>
#include "XRefTreeList.h"

struct TreeListNode {
    Microsoft::WRL::ComPtr<IFileRefItem> item;
    Microsoft::WRL::ComPtr<IFileRefItem2> item2;
    Microsoft::WRL::ComPtr<IFileRefItem3> item3;
    TreeListNode* parent = nullptr;
    int depth = 0;
    std::wstring name, folder, configuration, status;
    LONG version = 0, otherVersion = 0;
    int image = 0;
    bool childrenLoaded = false;
    bool expanded = false;
    std::vector<std::unique_ptr<TreeListNode>> children;

    // A row is a leaf once its children were asked for and none came.
    bool IsLeaf() const { return childrenLoaded && children.empty(); }
};
