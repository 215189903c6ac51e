// The now-loading strip view: its surfaces, its place on screen, the black cover and the animation.
#include "shell/loading_strip_view.h"

#include <cstddef>

#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace {

// Shows an animated loading strip near the lower right of the screen over a black cover. Create
// makes the strip's surface and a second one used as a mask, Open puts up the cover and shows the
// view, and each Update turns the clock into a frame number and repaints the strip from black. The
// relief is painted first and cut to the moving flares drawn in the mask, then the lettering and
// its glow go on top. Close hides the strip but keeps its surfaces for another Open; Destroy gives
// them up. The pictures come from a parts group that LoadParts has to load before anything but
// black appears.
constexpr ovra::OVRA_PIXEL_FORMAT kStripFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;  // 9
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kFlareColour = 0xFF000000u;
constexpr uint32_t kLetteringColour = 0x40404040u;
constexpr uint32_t kGlowColour = 0x00404040u;
constexpr DRAW_TYPE kDrawReliefAndLettering = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kDrawFirstFlare = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kDrawSecondFlare = static_cast<DRAW_TYPE>(3);
constexpr DRAW_TYPE kDrawGlow = static_cast<DRAW_TYPE>(6);
constexpr EFFECT_TYPE kBlackCover = static_cast<EFFECT_TYPE>(0);
constexpr int32_t kCoverLevel = 255;
constexpr uint32_t kMsPerSecond = 1000;
constexpr CREGION kStripRegion{0, 0, CViewLoading::kWidth, CViewLoading::kHeight};

// Takes the keys as an array reference so that their count comes from the type and cannot drift
// from the table.
template <std::size_t N>
int32_t nCurve(const LayoutHelper::S_ANIME_PARAM (&keys)[N], int32_t frame)
{
    return LayoutHelper::CalcLinearAnimeParam(frame, keys, static_cast<int32_t>(N));
}

// Null when no sprite screen is active; Open and Close then leave out the cover and do the rest.
CQuorScreenEffect* pActiveEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

// Covers the whole surface with opaque black: a stored fill (draw type 0), not a clear to 0, so the
// strip hides what lies under it.
void FillOpaqueBlack(CQuorSurface* surface)
{
    surface->DrawFill(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), kOpaqueBlack,
                      static_cast<DRAW_TYPE>(0), 0);
}

// Draws a UI part into a region of dst; a part that is not loaded is not drawn.
void DrawPart(CQuorSurface* dst, int32_t part, const CREGION& to, uint8_t alpha, uint32_t colour, DRAW_TYPE type)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (dst == nullptr || parts == nullptr) {
        return;
    }
    // Filled by pGetParts with the part's place on its source surface, which may hold other parts
    // too.
    CREGION from;
    CQuorSurface* source = parts->pGetParts(static_cast<ESurfaceParts>(part), &from);
    if (source == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter draw;
    draw.pSource = source;
    draw.rcSource = from;
    draw.rcDestination = to;
    draw.byAlpha = alpha;
    draw.dwColour = colour;
    // Mode 0 is for a copy of equal size, mode 1 for any change of size: a 64x32 part drawn into
    // 64x32 takes 0, into 128x32 it takes 1.
    const bool sameSize = from.width == to.width && from.height == to.height;
    draw.eAccessMode = static_cast<DRAW_ACCESS_MODE>(sameSize ? 0 : 1);
    draw.eDrawType = type;
    dst->DrawSurface(draw);
}

// Clamps before the cast, which would otherwise wrap: 260 would become 4 and -1 would become 255.
uint8_t byAlpha(int32_t value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

CREGION rcMoved(const CREGION& region, int32_t dx)
{
    return CREGION(region.x + dx, region.y, region.width, region.height);
}

}  // namespace

// The area starts at the origin with the strip's size. Its place on screen is known only in
// Create, which reads the screen's size.
CViewLoading::CViewLoading()
    : m_pAllocator(nullptr),
      m_pFlareMask(nullptr),
      m_uiStartTime(0),
      m_nFrame(0),
      m_uiLastUpdateTime(0),
      m_rcArea(kStripRegion)
{
}

CViewLoading::~CViewLoading()
{
    // A strip still up when the module ends gives its surfaces back like a closed one.
    if (m_pFlareMask != nullptr || pcGetBaseSpriteSurface() != nullptr) {
        Destroy();
    }
}

int32_t CViewLoading::Create(uint32_t id, uint32_t priority, CField* parent, ovra::IMemoryAllocator* alloc)
{
    m_pAllocator = alloc;
    // The insets run from the screen's right and bottom edges to the strip's left and top edges,
    // so they include the strip's own size.
    m_rcArea = CREGION(g_WindowSystem.nGetScreenWidth() - kRightInset, g_WindowSystem.nGetScreenHeight() - kBottomInset,
                       kWidth, kHeight);
    CView::Create(id, priority, m_rcArea, parent, alloc);

    // A strip created again while up keeps the surface it has: the new base sprite takes it over
    // (the old sprite goes with the re-creation, and with it the only pointer to the surface).
    CQuorSurface* kept = pcGetBaseSpriteSurface();
    // The region starts at 0,0 because it lies within the view; m_rcArea carries the place on
    // screen. The old surface has to be fetched before this call.
    CreateBaseSprite(kStripRegion);
    if (CQuorSprite* sprite = pcGetBaseSprite(); sprite != nullptr) {
        sprite->SetVisible(1);
        CQuorSurface* surface = kept;
        if (surface == nullptr) {
            surface = CQuorSurface::pNewFromAllocator(alloc);
            if (surface != nullptr) {
                surface->bCreateEmptyImage(kWidth, kHeight, alloc, kStripFormat, 0);
                // The strip is only shown: nothing points at it or reads its pixels.
                surface->SetPictureNotReadBack();
                FillOpaqueBlack(surface);
            }
        }
        if (surface != nullptr) {
            SetBaseSpriteSurface(surface);
            SetBaseSpriteSurfaceRegion(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
        }
    } else if (kept != nullptr) {
        // With no sprite to take it over, the kept surface would have no holder left, so it is
        // cleared here.
        kept->Clear();
    }

    // A mask from an earlier Create is used again, as its size never changes.
    if (m_pFlareMask == nullptr) {
        m_pFlareMask = CQuorSurface::pNewFromAllocator(alloc);
        if (m_pFlareMask != nullptr) {
            m_pFlareMask->bCreateEmptyImage(kWidth, kHeight, alloc, kStripFormat, 0);
            m_pFlareMask->SetPictureNotReadBack();
            // Cleared to 0 rather than to opaque black, because the mask starts with no flare in
            // it and so nothing of the relief would show.
            m_pFlareMask->DrawFillClear(0);
        }
    }
    return 1;
}

void CViewLoading::Open()
{
    bAddToManager();
    if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
        // The cover takes the priority just below the strip's own number, which keeps the two next
        // to each other in the order.
        effect->bBeginEffect(uiGetPriority() - 1, kCoverLevel, kBlackCover, 0, 0, 0);
    }
    SetVisible(1);
    // Holds until the next Update, which works the frame out from the clock again.
    m_nFrame = 0;
}

// Undoes Open in reverse order. The surfaces stay, so the strip can be opened again without
// another Create.
void CViewLoading::Close()
{
    SetVisible(0);
    if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
        effect->bEndEffect(0, 0, 0);
    }
    bRemoveFromManager();
}

void CViewLoading::Destroy()
{
    if (m_pFlareMask != nullptr) {
        m_pFlareMask->Clear();
        m_pFlareMask = nullptr;
    }
    if (CQuorSurface* surface = pcGetBaseSpriteSurface(); surface != nullptr) {
        // The sprite lets go of the surface before it is cleared, so it never points at a cleared
        // one.
        SetBaseSpriteSurface(nullptr);
        surface->Clear();
    }
    DestroyBaseSprite();
    CView::Destroy();
    m_pAllocator = nullptr;
}

// Sprite and view keep separate visible states, and both have to change together.
void CViewLoading::SetVisible(int32_t visible)
{
    if (CQuorSprite* sprite = pcGetBaseSprite(); sprite != nullptr) {
        sprite->SetVisible(visible);
    }
    CView::SetVisible(visible);
}

bool CViewLoading::bAddToManager() { return CView::bAddToManager(); }

bool CViewLoading::bRemoveFromManager() { return CView::bRemoveFromManager(); }

int32_t CViewLoading::nFrameAt(uint32_t elapsedMs)
{
    // Multiplies before dividing to keep the fraction: at 60 frames a second, 50 ms give 3000 /
    // 1000 = 3, while dividing first would give 0. The remainder then wraps the count into 0 to
    // kCycleFrames - 1.
    return static_cast<int32_t>(elapsedMs * kFramesPerSecond / kMsPerSecond % static_cast<uint32_t>(kCycleFrames));
}

// The unsigned difference stays right when the 32-bit clock wraps: from 0xFFFFFFF0 to 0x10 is 32
// ms.
void CViewLoading::UpdateTimer() { m_nFrame = nFrameAt(uiOSGetTimeMs32() - m_uiStartTime); }

void CViewLoading::Update()
{
    // Comes first because every curve below reads m_nFrame.
    UpdateTimer();
    SetArea(m_rcArea);
    CQuorSurface* surface = pcGetBaseSpriteSurface();
    if (pcGetBaseSprite() != nullptr && surface != nullptr) {
        // Repainted each time, since the parts are drawn over what is there and would pile up on
        // the last picture.
        FillOpaqueBlack(surface);
        // Must come before the lettering: the mask is applied to the whole strip, so lettering
        // already drawn would be cut to the flares too.
        UpdateRelief(surface);
        UpdateLoadingFont(surface);
    }
    m_uiLastUpdateTime = uiOSGetTimeMs32();
}

void CViewLoading::UpdateRelief(CQuorSurface* dst)
{
    DrawPart(dst, kPartRelief, kReliefRegion, byAlpha(nCurve(kReliefAlphaKeys, m_nFrame)), kLetteringColour,
             kDrawReliefAndLettering);
    // Rebuilt here so that the test below uses this frame's flares and not those of the last one.
    UpdateFlareMask();
    // The relief shows only where the flares are.
    LayoutHelper::SurfaceAlphaTest(dst, CNPOINT(0, 0), m_pFlareMask, kStripRegion);
}

void CViewLoading::UpdateFlareMask()
{
    if (m_pFlareMask == nullptr) {
        return;
    }
    // Without this the flares would leave a trail of their earlier places.
    m_pFlareMask->DrawFillClear(0);
    DrawPart(m_pFlareMask, kPartFlare, rcMoved(kFirstFlareRegion, nCurve(kFirstFlareKeys, m_nFrame)), 255,
             kFlareColour, kDrawFirstFlare);
    // The same picture a second time, on its own path and with another draw type, since the mask
    // already holds the first flare.
    DrawPart(m_pFlareMask, kPartFlare, rcMoved(kSecondFlareRegion, nCurve(kSecondFlareKeys, m_nFrame)), 255,
             kFlareColour, kDrawSecondFlare);
}

void CViewLoading::UpdateLoadingFont(CQuorSurface* dst)
{
    // The lettering has constant alpha; only the glow, drawn over it in the same region, changes
    // with the frame.
    DrawPart(dst, kPartLettering, kLetteringRegion, 255, kLetteringColour, kDrawReliefAndLettering);
    DrawPart(dst, kPartGlow, kLetteringRegion, byAlpha(nCurve(kGlowAlphaKeys, m_nFrame)), kGlowColour, kDrawGlow);
}

// Until the group is loaded DrawPart finds no source and the strip stays black. Without a parts
// manager nothing happens.
void CViewLoading::LoadParts()
{
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
        parts->Load(static_cast<EG1T>(kPartsGroup), -1, nullptr);
    }
}

// The counterpart of LoadParts with the same group. An Update after it finds no parts to draw once
// they are gone.
void CViewLoading::UnloadParts()
{
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
        parts->UnLoad(static_cast<EG1T>(kPartsGroup), -1, nullptr);
    }
}
