// The keyboard, mouse and pad the debug writer's console and the head-up display's pages are
// handed: reference-counted objects whose owner fills them each frame (the owner derives them and
// says how they are released). The keyboard keeps a modifier word and this frame's key events.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

// One queued key event: a special key has bit 15 of its code set and names the key in the low
// byte; any other event types its character.
struct S_KEYBOARD_EVENT {
    uint16_t usKeyCode;
    char cCharacter;
};

constexpr uint16_t kKeyCodeSpecial = 0x8000;
constexpr uint8_t kSpecialKeyDelete = 0x4C;
constexpr uint8_t kSpecialKeyRight = 0x4F;
constexpr uint8_t kSpecialKeyLeft = 0x50;
// The lock bit of the modifier word: typed characters overwrite instead of being inserted.
constexpr uint32_t kKeyboardModifierLock = 1u << 5;

class CCafeStandardKeyboard : public CSafeResource {
public:
    static constexpr uint32_t kQueueCapacity = 64;

    uint32_t uiGetModifier() const { return m_uiModifier; }
    void SetModifier(uint32_t modifier) { m_uiModifier = modifier; }
    uint32_t uiGetEventCount() const { return m_uiEventCount; }
    // Event i of this frame (i below the count).
    const S_KEYBOARD_EVENT& GetEvent(uint32_t i) const { return m_aEvents[i]; }
    // Queues one event; false when the queue is full.
    bool bQueue(uint16_t keyCode, char character)
    {
        if (m_uiEventCount >= kQueueCapacity) {
            return false;
        }
        m_aEvents[m_uiEventCount++] = S_KEYBOARD_EVENT{keyCode, character};
        return true;
    }
    void ClearEvents() { m_uiEventCount = 0; }

private:
    uint32_t m_uiModifier = 0;
    uint32_t m_uiEventCount = 0;
    S_KEYBOARD_EVENT m_aEvents[kQueueCapacity] = {};
};

class CCafeStandardMouse : public CSafeResource {
public:
    // The pointer in pixels of the screen drawn on.
    int32_t nGetX() const { return m_nX; }
    int32_t nGetY() const { return m_nY; }
    void SetPosition(int32_t x, int32_t y)
    {
        m_nX = x;
        m_nY = y;
    }

private:
    int32_t m_nX = 0;
    int32_t m_nY = 0;
};

class CCafeStandardPad : public CSafeResource {
public:
    // Buttons held this frame.
    uint32_t uiGetHold() const { return m_uiHold; }
    void SetHold(uint32_t hold) { m_uiHold = hold; }

private:
    uint32_t m_uiHold = 0;
};

}  // namespace ovra
