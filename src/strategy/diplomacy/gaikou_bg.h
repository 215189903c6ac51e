// The negotiation background: the picture that covers the strategy map while a negotiation with the
// player's force is played out, drawn once into a screen-sized surface and shown through one sprite at
// the back of the sprite order.
#pragma once

#include <cstdint>

class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CGaikouBg {
public:
    // The picture groups: an ordinary counterpart, a counterpart ruler of rank 0.
    static constexpr int32_t kGroupNormal = 155;
    static constexpr int32_t kGroupTopRank = 156;
    static constexpr uint32_t kPriority = 0xFFFF;

    CGaikouBg() = default;
    // Releases what is still held, as PutOffBG does.
    ~CGaikouBg();
    CGaikouBg(const CGaikouBg&) = delete;
    CGaikouBg& operator=(const CGaikouBg&) = delete;

    // Shows the background from storage of alloc; topRank non-zero takes the picture for a ruler of
    // rank 0. Nothing while it is shown (whatever topRank) or when the sprite cannot be had. Each call
    // is recorded in the stand-in journal ("CGaikouBg::PutOnBG": topRank) so that scenes can be checked
    // to pair their backgrounds.
    void PutOnBG(int32_t topRank, ovra::IMemoryAllocator* alloc);
    // Takes the background down and gives the sprite and its surface back; nothing while it is off.
    // Recorded as "CGaikouBg::PutOffBG".
    void PutOffBG();
    bool IsOn() const { return m_pSprite != nullptr; }
    const CQuorSprite* pcGetSprite() const { return m_pSprite; }

private:
    // The picture cleared and the sprite given back; nothing while off.
    void Release();

    CQuorSprite* m_pSprite = nullptr;           // null while the background is off
    ovra::IMemoryAllocator* m_pAlloc = nullptr; // where the sprite and its surface came from; kept
};

// The two negotiation backgrounds' common steps: a new sprite from alloc into sprite, alloc kept in
// kept, unless a sprite is held already; true when a new one was taken (false too when it cannot be
// had),
// and a sprite bound to a 1,280 x 720 picture (null: the sprite stays unbound and draws nothing),
// fitted to cover the screen, shown at the back and added to the active sprite screen.
bool bTakeGaikouBgSprite(CQuorSprite*& sprite, ovra::IMemoryAllocator*& kept, ovra::IMemoryAllocator* alloc);
void ShowGaikouBgSprite(CQuorSprite& sprite, CQuorSurface* picture);
// Takes a sprite of pNewGaikouBgSprite out of its manager, destroys it and gives it back to alloc.
void FreeGaikouBgSprite(CQuorSprite*& sprite, ovra::IMemoryAllocator* alloc);
