#pragma once
// Screen positions of the program are in twips (1/1440 inch): 15 twips are one pixel at 96 dpi.
namespace tarvex {

constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace tarvex
