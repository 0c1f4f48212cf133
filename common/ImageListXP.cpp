// ImageListXP's destructor.
#include "ImageListXP.h"

ImageListXP::~ImageListXP()
{
    while (GetImageCount() > 0 && Remove(0)) {
    }
    if (HIMAGELIST list = Detach())
        ImageList_Destroy(list);
}
