// The full-screen picture behind a foreign tribe's negotiation shown to the player.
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

    // Shows the picture from storage of alloc; nothing while it is shown.
    void PutOnBG(ovra::IMemoryAllocator* alloc);
    // Takes the picture down; nothing while it is off.
    void PutOffBG();
    bool IsOn() const { return m_bOn; }

private:
    CQuorSprite* m_pSprite = nullptr;          // null while the background is off
    ovra::IMemoryAllocator* m_pAlloc = nullptr; // the allocator the sprite came from
    bool m_bOn = false;
};
