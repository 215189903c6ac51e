// The word-filter service: masks the offensive words of texts the player types through the
// platform's profanity filter, in UTF-16 or in a Shift-JIS buffer.
#pragma once
#include <cstdint>

namespace nn::ngc::Cafe {
class ProfanityFilter;
}

class CCafeWordFilter {
public:
    CCafeWordFilter() = default;
    CCafeWordFilter(const CCafeWordFilter&) = delete;
    CCafeWordFilter& operator=(const CCafeWordFilter&) = delete;

    // Makes the static instance current and starts the filter; 0 when an instance is current
    // already or the filter cannot start (then no instance is current).
    static int32_t bInitInstance();
    // Stops the filter and forgets the instance. The platform shut-down leaves the filter running.
    static void TermInstance();
    // The current instance, or null.
    static CCafeWordFilter* pGetInstance();

    // Takes the work memory and the filter object from the engine system's allocator and starts
    // the filter; 0 when either allocation fails or the filter does not start (nothing kept).
    int32_t bInit();
    void Term();
    void Update() {}

    // Masks the terminated UTF-16 text in place: the letters of each offensive word become '*'. The
    // platform's result: negative when the filter is not running or the text is null.
    int32_t MaskProfanityWord(char16_t* text);
    // Every '*' of the terminated UTF-16 text becomes the full-width asterisk.
    static void ConvertZenkakuAsterisk(char16_t* text);
    // Masks the Shift-JIS text in its buffer of n bytes; masked letters (and typed '*') come back as
    // the full-width asterisk. A text that no longer fits is cut at a character boundary; the buffer
    // always ends terminated and never keeps text the filter has not passed (empty when masking
    // fails).
    void MaskProfanityWord(char* sjis, uint32_t n);

private:
    nn::ngc::Cafe::ProfanityFilter* m_pFilter = nullptr;
    void* m_pWorkMemory = nullptr;
};
