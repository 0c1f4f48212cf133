// ImageListXP: the image list of the dialogs' vault icons.
#pragma once
#include "CImageList.h"

class ImageListXP : public CImageList {
public:
    ImageListXP() = default;
    // Removes the images one at a time from index 0 until the list is empty, then detaches and
    // destroys the list.
    ~ImageListXP() override;
};
