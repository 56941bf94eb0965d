#pragma once
#include <QPixmap>

// The status dialog's pictures, 32 by 32 pixels, drawn by the program:
// index 0 to 5 the animation frames (bitmaps 100 to 105), 6 and 7 the
// success pair (106, 107), 8 the cancel picture (108).
inline constexpr int kStatusPictureCount = 9;
inline constexpr int kStatusPictureSize = 32;
QPixmap StatusPicture(int index);
