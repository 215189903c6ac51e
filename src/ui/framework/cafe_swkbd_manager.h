// The software-keyboard service: creates the platform keyboard at start, steps it once a frame and
// draws it into the TV and GamePad frames while it is on screen (the presentation asks IsDisplay).
#pragma once
#include <cstdint>

class CCafeSwkbdManager {
public:
    CCafeSwkbdManager() = default;
    CCafeSwkbdManager(const CCafeSwkbdManager&) = delete;
    CCafeSwkbdManager& operator=(const CCafeSwkbdManager&) = delete;

    // Makes the static instance current and creates the keyboard over its work memory (from the
    // engine system's allocator); 0 when an instance is current already or the keyboard cannot be
    // created (then no instance is current).
    static int32_t bInitInstance();
    // Destroys the keyboard, gives the work memory back and forgets the instance.
    static void TermInstance();
    // The current instance, or null.
    static CCafeSwkbdManager* pGetInstance();

    // One frame of the keyboard.
    void Update();
    // True while the keyboard is on screen.
    int32_t IsDisplay() const;
    void DrawTV();
    void DrawDRC();

private:
    int32_t bInit();
    void Term();

    void* m_pWorkMemory = nullptr;
};
