#pragma once
// The start screen's mascot: four small pictures of a horse's head drawn in code, and the timer step
// that chooses which one shows and for how long.
#include <QPixmap>
#include <array>

namespace tarvex {

// What one timer tick does for a pause number p (1..10): the frames it paints, in order, and the time
// to the next tick. Frame 1 always comes first; p of 2, 6 or 10 then shows frame 3 for a second, p of
// 4 or 8 frame 2 for half a second, and an odd p leaves frame 1 for p seconds.
struct MascotStep {
    int firstFrame = 1;
    int lastFrame = 1;   // the frame left showing
    int nextTickMs = 0;
};
MascotStep mascotStep(int p);

// Pause number from a uniform random number in [0, 1): its tenths plus one.
int mascotPause(double uniform);

// The four pictures (index 0 is frame 1): the head at rest, nodding, blinking, and ears back.
std::array<QPixmap, 4> drawMascotFrames();

} // namespace tarvex
