// The two fades of the strategy screens around a change of screen: to black and back.
#pragma once

// Fades the active sprite screen to black over 150 ms and pumps frames until it is black.
void FadeOut();
// Ends that fade over 150 ms and pumps frames until the screen is clear. Both do nothing without an
// active sprite screen (headless: no frame is pumped).
void FadeIn();
