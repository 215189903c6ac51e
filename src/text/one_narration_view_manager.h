// The one-line narration bar: a single line of narration and a key-guide line over the screens (least
// body: keeps the two texts; nothing is drawn).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class COneNarrationViewManager {
public:
    static constexpr uint32_t kTextMax = 255;

    constexpr COneNarrationViewManager() = default;

    // Makes the bar from heap (the start-up's loader heap); true.
    bool Create(ovra::IMemoryAllocator* heap);
    // Takes it out of the sprite manager and forgets the texts.
    void Destroy();
    bool isCreated() const { return m_bCreated; }
    // Takes the bar out of the sprite manager; false when it was not in it.
    bool bRemoveFromManager();
    // Puts the bar into the sprite manager at priority (after delay frames of hiding); true.
    bool bAddToManager(uint32_t priority, int32_t delay);
    bool isInManager() const { return m_bInManager; }
    // The priority the bar was last added at.
    uint32_t GetPriority() const { return m_uiPriority; }
    static constexpr uint32_t kDefaultPriority = 0xFFFFE;

    // The narration line (null or empty clears it) and the key-guide line (null or empty clears it);
    // texts are cut to 255 bytes.
    void SetOneNarration(const char* text);
    void SetKeyGuide(const char* text);
    const char* pszGetOneNarration() const { return m_szNarration; }
    const char* pszGetKeyGuide() const { return m_szKeyGuide; }

private:
    bool m_bCreated = false;
    bool m_bInManager = false;
    uint32_t m_uiPriority = kDefaultPriority;
    char m_szNarration[kTextMax + 1] = {};
    char m_szKeyGuide[kTextMax + 1] = {};
};

// The one narration bar.
COneNarrationViewManager* pGetOneNarrationViewManager();
