#pragma once
// Offscreen drawing: a surface over a new transparent image, and reading its pixels back.
#include <kivui/skervin/SurfaceInterface.h>

namespace kivui::skervin {

// A new surface (count 0) over a width by height image of transparent black.
SurfaceInterface* NewBitmapSurface(long width, long height);
// The unpremultiplied colour of a device pixel of the image under a surface made by this
// toolkit; transparent black outside the image.
ColorRGBA ReadPixel(const SurfaceInterface* surface, long x, long y);

}  // namespace kivui::skervin
