// The word-filter service: starts the platform word filter, which masks refused words in texts the
// player types (names of made officers and items).
#pragma once
#include <cstdint>

class CCafeWordFilter {
public:
    CCafeWordFilter() = default;
    CCafeWordFilter(const CCafeWordFilter&) = delete;
    CCafeWordFilter& operator=(const CCafeWordFilter&) = delete;

    // Makes the static instance current and starts the filter; 0 when an instance is current
    // already or the filter cannot start (then no instance is current).
    static int32_t bInitInstance();
    // Stops the filter and forgets the instance.
    static void TermInstance();
    // The current instance, or null.
    static CCafeWordFilter* pGetInstance();

    // Masks the refused words of the terminated UTF-16 text in place; the number masked, or -1 when
    // the filter is not running or the text is null.
    int32_t nFilterText(char16_t* text);
};
