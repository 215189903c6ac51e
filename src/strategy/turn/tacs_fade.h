// The two fades of the strategy screens around a change of screen: to black and back.
#pragma once

// Fades the active sprite screen to black over 150 ms and pumps frames until it is black.
void FadeOut();
// Ends that fade over 150 ms and pumps frames until the screen is clear. Both do nothing without an
// active sprite screen (headless: no frame is pumped).
void FadeIn();
// Ends the screen's fade when it is still held (begun and not ended, or not yet clear), as FadeIn;
// nothing when the screen is clear already, so no frame is spent.
void FadeInIfHeld();
