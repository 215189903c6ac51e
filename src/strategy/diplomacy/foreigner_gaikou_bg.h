// The full-screen picture behind a foreign tribe's negotiation shown to the player: the background
// loader's still, its surface the loader's own, shown through one sprite of the visit's allocator.
#pragma once

class CQuorSprite;

namespace ovra {
class IMemoryAllocator;
}

class CForeignerGaikouBg {
public:
    CForeignerGaikouBg() = default;
    ~CForeignerGaikouBg();
    CForeignerGaikouBg(const CForeignerGaikouBg&) = delete;
    CForeignerGaikouBg& operator=(const CForeignerGaikouBg&) = delete;

    // Shows the picture through a sprite from alloc; nothing while it is shown or when the sprite
    // cannot be had; a still that cannot be loaded leaves the sprite shown unbound (it draws nothing).
    // Each call is recorded in the stand-in journal ("CForeignerGaikouBg::PutOnBG") so that scenes can
    // be checked to pair their backgrounds.
    void PutOnBG(ovra::IMemoryAllocator* alloc);
    // Takes the sprite down and gives it back; nothing while off. Recorded as
    // "CForeignerGaikouBg::PutOffBG".
    void PutOffBG();
    bool IsOn() const { return m_pSprite != nullptr; }
    const CQuorSprite* pcGetSprite() const { return m_pSprite; }

private:
    CQuorSprite* m_pSprite = nullptr;           // null while the background is off
    ovra::IMemoryAllocator* m_pAlloc = nullptr; // the allocator the sprite came from
};
