// The full-screen fades of the mode loop: the active sprite screen's effect started towards a level
// or ended, the wait that pumps frames until the effect stands at a level, and the display's picture
// cleared before the title, its backdrop and the movies.
#pragma once

#include <cstdint>

// Starts the active sprite screen's effect towards level over ms milliseconds; nothing without a
// sprite screen.
void BeginScreenFade(int32_t level, int32_t ms);
// Ends one start of the active sprite screen's effect over ms milliseconds (0: at once); nothing
// without a sprite screen.
void EndScreenFade(int32_t ms);
// Pumps frames until the active sprite screen's effect stands at level. Without a sprite screen
// (headless) nothing is faded and no frame is pumped; a screen that goes away ends the wait.
void WaitScreenFadeLevel(int32_t level);
// Clears the display's picture to transparent black; nothing without a display.
void ClearScreenPicture();
