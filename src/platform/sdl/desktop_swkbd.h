// The software keyboard on the desktop: while the input form is shown, SDL's text input types
// into its line (UTF-8 turned into UTF-16), Backspace removes the last character, Return presses
// OK and Escape cancel; the overlay draws the line over the picture.
#pragma once
#include <SDL.h>

#include <string>

namespace plat {

// Follows the form's state: text input starts when it is shown and stops when it goes.
void DesktopSwkbdFollowForm();
// Stops text input (the window closes).
void DesktopSwkbdStop();
// True while the form is shown and typed keys belong to its line.
bool bDesktopSwkbdTakesKeys();
// A key pressed while the form is shown; true when the line used it.
bool bDesktopSwkbdKey(SDL_Keycode key);
// Text typed (UTF-8) while the form is shown.
void DesktopSwkbdText(const char* utf8);
// The line and the form's guide text.
const char16_t* pDesktopSwkbdLine();
const char16_t* pDesktopSwkbdGuide();

// Appends UTF-8 text as UTF-16 units, at most maxUnits units in all (a character that does not fit
// whole is dropped with the rest). False, with nothing appended, for text that is not UTF-8.
bool bDesktopAppendUtf8(std::u16string* line, const char* utf8, size_t maxUnits);
// Removes the last character (both units of a pair).
void DesktopRemoveLastCharacter(std::u16string* line);

}  // namespace plat
