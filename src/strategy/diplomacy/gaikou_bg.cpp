// The negotiation background: its picture composed from the group's first UI part into a surface of
// its own, and the sprite steps it shares with the foreign tribe's background.
#include "strategy/diplomacy/gaikou_bg.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/gaikou_rules_cover_fit.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace {

// The sprite's kind (its access mode) where its creation left none; it is drawn plainly, over the
// map (a draw type of 1 would take the brighter of picture and map channel by channel).
constexpr int32_t kBgSpriteKind = 1;
constexpr int32_t kPlainDraw = 0;

// The group's first part drawn over the whole of a new 1,280 x 720 surface of alloc; null when the
// surface cannot be had (a missing group or part leaves the surface empty).
CQuorSurface* pComposeGaikouBgPicture(int32_t group, ovra::IMemoryAllocator* alloc) {
    CPartsMgr* parts = pGetPartsMgr();
    const EG1T g1t = static_cast<EG1T>(group);
    const bool loaded = parts != nullptr && parts->Load(g1t, -1, nullptr);
    CQuorSurface* picture = CQuorSurface::pNewFromAllocator(alloc);
    if (picture != nullptr &&
        !picture->bCreateEmptyImage(kGaikouBgWidth, kGaikouBgHeight, alloc, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        picture->Clear();
        picture = nullptr;
    }
    if (loaded) {
        CREGION source;
        CQuorSurface* part =
            parts->pGetParts(static_cast<ESurfaceParts>(parts->GetGroup(g1t).uiFirstPart), &source);
        if (picture != nullptr && part != nullptr) {
            LayoutHelper::DrawSurface(picture, part, source, CREGION(0, 0, kGaikouBgWidth, kGaikouBgHeight), 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(kPlainDraw));
        }
        parts->UnLoad(g1t, -1, nullptr);
    }
    return picture;
}

}  // namespace

bool bTakeGaikouBgSprite(CQuorSprite*& sprite, ovra::IMemoryAllocator*& kept, ovra::IMemoryAllocator* alloc) {
    if (sprite != nullptr) {
        return false;
    }
    kept = alloc;
    void* block = alloc != nullptr ? alloc->Alloc(sizeof(CQuorSprite), ovra::MakeAllocInfo(ovra::kAllocTagGame))
                                   : nullptr;
    sprite = block != nullptr ? new (block) CQuorSprite() : nullptr;
    return sprite != nullptr;
}

void ShowGaikouBgSprite(CQuorSprite& sprite, CQuorSurface* picture) {
    const SGaikouBgArea area =
        CalcGaikouBgCoverFit(g_WindowSystem.nGetScreenWidth(), g_WindowSystem.nGetScreenHeight());
    // Without a picture the sprite still holds its place at the back, and draws nothing.
    const DRAW_TYPE plain = static_cast<DRAW_TYPE>(kPlainDraw);
    if (picture == nullptr || !sprite.bCreate(picture, CGaikouBg::kPriority, nullptr, plain)) {
        sprite.Initialize(CGaikouBg::kPriority, CREGION(area.nX, area.nY, area.nWidth, area.nHeight), nullptr, plain);
    }
    CQuorSurface::SDrawParameter& draw = sprite.rGetDrawParameter();
    if (draw.eAccessMode == static_cast<DRAW_ACCESS_MODE>(0)) {
        draw.eAccessMode = static_cast<DRAW_ACCESS_MODE>(kBgSpriteKind);
    }
    const CREGION whole(0, 0, kGaikouBgWidth, kGaikouBgHeight);
    if (!(sprite.rcGetSrcRegion() == whole)) {
        sprite.SetSrcRegion(whole);
    }
    sprite.SetArea(area.nX, area.nY, area.nWidth, area.nHeight);
    sprite.SetVisible(1);
    sprite.bAddToManager();
}

void FreeGaikouBgSprite(CQuorSprite*& sprite, ovra::IMemoryAllocator* alloc) {
    if (sprite == nullptr || alloc == nullptr) {
        return;
    }
    if (sprite->isInManager()) {
        sprite->bRemoveFromManager();
    }
    sprite->~CQuorSprite();
    alloc->Free(sprite);
    sprite = nullptr;
}

CGaikouBg::~CGaikouBg() { Release(); }

void CGaikouBg::PutOnBG(int32_t topRank, ovra::IMemoryAllocator* alloc) {
    g_StandInJournal.Record("CGaikouBg::PutOnBG", topRank);
    if (bTakeGaikouBgSprite(m_pSprite, m_pAlloc, alloc)) {
        ShowGaikouBgSprite(*m_pSprite, pComposeGaikouBgPicture(topRank != 0 ? kGroupTopRank : kGroupNormal, alloc));
    }
}

void CGaikouBg::PutOffBG() {
    g_StandInJournal.Record("CGaikouBg::PutOffBG");
    Release();
}

void CGaikouBg::Release() {
    if (m_pSprite == nullptr) {
        return;
    }
    CQuorSurface* picture = m_pSprite->pGetSurface();
    if (picture != nullptr) {
        m_pSprite->SetSurface(nullptr);
        picture->Clear();  // back to the allocator it recorded
    }
    FreeGaikouBgSprite(m_pSprite, m_pAlloc);
}
