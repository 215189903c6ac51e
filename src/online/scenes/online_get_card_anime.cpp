// The new card's presentation: its sprites, the timeline of key tables and the entries that run it.
#include "online/scenes/online_get_card_anime.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "online/scenes/online_anime_keys.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using online_anime::byAlpha;
using online_anime::nKey;
using online_anime::pActiveEffect;

using Anime = COnlineGetCardAnime;
using LayoutHelper::S_ANIME_PARAM;
using LayoutHelper::S_ANIME_POINT;

constexpr DRAW_TYPE kNormal = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kAdditive = static_cast<DRAW_TYPE>(6);

// Each sprite's area relative to the card's top-left corner and the size of its own surface; the
// banner's surfaces are twice their areas, for the banner's zoom.
struct SSpriteLayout {
    CREGION area;
    CNPOINT surface;
    DRAW_TYPE type;
};
// The rows are indexed by SPR_ID and must stay in that order. The last four hold the lights'
// resting places, the same points on which the paths in kLightPath end, so a change to one table
// has to be made in the other.
constexpr SSpriteLayout kLayout[Anime::SPR_NUM] = {
    {{0, 0, 256, 360}, {256, 360}, kNormal},  {{0, 0, 256, 360}, {256, 360}, kAdditive},
    {{8, 119, 480, 240}, {960, 480}, kNormal}, {{8, 119, 120, 60}, {240, 120}, kAdditive},
    {{255, -41, 96, 96}, {96, 96}, kAdditive}, {{207, 365, 96, 96}, {96, 96}, kAdditive},
    {{-95, 319, 96, 96}, {96, 96}, kAdditive}, {{-47, -87, 96, 96}, {96, 96}, kAdditive},
};

// The timeline's key tables (frames of 1/30 s; opacities and scales in percent).
constexpr S_ANIME_PARAM kCardAlpha[] = {{0, 0}, {14, 100}, {55, 100}, {235, 100}};
// Rises together with the card up to frame 14, then fades by frame 55. The closing key at 235 lies
// just past the last frame that is applied: at 7832 ms, 7832 * 30 / 1000 gives 234.
constexpr S_ANIME_PARAM kCardFlashAlpha[] = {{0, 0}, {14, 100}, {55, 0}, {235, 0}};
// The banner appears between frames 14 and 26, the same frames in which kBannerScale shrinks it
// from 200 to 100 percent, so the two tables change together. It is gone at frame 79, before the
// presentation can be cut short at 2833 ms, which is frame 84.
constexpr S_ANIME_PARAM kBannerAlpha[] = {{0, 0}, {14, 0}, {26, 100}, {64, 100}, {79, 0}, {235, 0}};
constexpr S_ANIME_PARAM kBannerScale[] = {{0, 200}, {14, 200}, {26, 100}, {235, 100}};
constexpr S_ANIME_PARAM kBannerFlashAlpha[] = {{0, 0}, {22, 0}, {31, 100}, {40, 0}, {235, 0}};
// The four lights share this table and kLightScale. They are at full strength at frame 12, where
// their paths turn, and gone at frame 34, where the paths end.
constexpr S_ANIME_PARAM kLightAlpha[] = {{0, 0}, {5, 0}, {12, 100}, {34, 0}, {235, 0}};
constexpr S_ANIME_PARAM kLightScale[] = {{0, 10}, {5, 10}, {12, 100}, {235, 100}};
// Each light's path: its start (frames 0 and 5), its turning point (12) and its end (34 and 235).
constexpr S_ANIME_POINT kLightPath[Anime::kLightCount][5] = {
    {{0, {-175, 2}}, {5, {-175, 2}}, {12, {205, -41}}, {34, {255, -41}}, {235, {255, -41}}},
    {{0, {250, -65}}, {5, {250, -65}}, {12, {207, 315}}, {34, {207, 365}}, {235, {207, 365}}},
    {{0, {421, 362}}, {5, {421, 362}}, {12, {-45, 319}}, {34, {-95, 319}}, {235, {-95, 319}}},
    {{0, {-4, 429}}, {5, {-4, 429}}, {12, {-47, -37}}, {34, {-47, -87}}, {235, {-47, -87}}},
};

// Passes a missing sprite on as a missing surface, so the drawing methods need a single null test.
CQuorSurface* pOwnSurface(CImageSprite* sprite) { return sprite != nullptr ? sprite->pGetOwnSurface() : nullptr; }

}  // namespace

COnlineGetCardAnime::~COnlineGetCardAnime()
{
    // A presentation left open gives its sprites and the screen back like a closed one.
    if (m_bOpen) {
        // Within a destructor this call reaches this class's own Close, not a derived override.
        // After an explicit Close m_bOpen is false, so nothing is released twice.
        Close();
    }
}

// Only stores its arguments; Open and CreateSprites read them, so it has to be called first. The
// allocator must outlive the open presentation, because Close frees the sprites through it.
void COnlineGetCardAnime::Initialize(ENetCard card, uint32_t priority, const CNPOINT& origin,
                                     ovra::IMemoryAllocator* allocator, int32_t effect, int32_t option)
{
    m_eCard = card;
    m_uiPriority = priority;
    m_ptOrigin = origin;
    m_pAllocator = allocator;
    m_nEffect = effect;
    m_nOption = option;
}

CNPOINT COnlineGetCardAnime::ptCenteredOrigin()
{
    // On a screen of 1280 by 720 this gives (512, 180).
    return CNPOINT((g_WindowSystem.nGetScreenWidth() - kCardWidth) / 2,
                   (g_WindowSystem.nGetScreenHeight() - kCardHeight) / 2);
}

void COnlineGetCardAnime::CreateSprites()
{
    const uint32_t priority = uiGetPriority() + 1;
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        const SSpriteLayout& layout = kLayout[i];
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (sprite == nullptr) {
            // A sprite that cannot be made leaves its entry null and the others are still built;
            // the methods that walk m_apcSprite skip null entries.
            continue;
        }
        const CREGION area(m_ptOrigin.x + layout.area.x, m_ptOrigin.y + layout.area.y, layout.area.width,
                           layout.area.height);
        if (!sprite->bInitialize(CNPOINT(area.x, area.y), priority, layout.surface, this, nullptr, nullptr, nullptr, 0,
                                 0, m_pAllocator, 1)) {
            DeleteWidgetObject(sprite, m_pAllocator);
            continue;
        }
        sprite->SetArea(area);
        // Shows just the area's share of the surface. For the banner that is 480 by 240 out of 960
        // by 480; the remainder is room for the zoom.
        sprite->SetSrcRegion(CREGION(0, 0, area.width, area.height));
        sprite->rGetDrawParameter().eDrawType = layout.type;
        sprite->SetVisible(1);
        // Stored after initialisation has succeeded, so a non-null entry is a complete sprite that
        // Close has to terminate.
        m_apcSprite[i] = sprite;
    }
    // The card is drawn once, into both the card and its flash.
    for (const int32_t card : {SPR_CARD, SPR_CARD_FLASH}) {
        if (CQuorSurface* surface = pOwnSurface(m_apcSprite[card]); surface != nullptr) {
            LayoutHelper::CreateCardSurface(m_eCard, 0, LayoutHelper::CARD_SIZE_LARGE, surface, m_pAllocator, 0);
        }
    }
    if (CQuorSurface* surface = pOwnSurface(m_apcSprite[SPR_BANNER_FLASH]); surface != nullptr) {
        const CREGION& area = kLayout[SPR_BANNER_FLASH].area;
        // The banner's flash is drawn here once at its normal size; later frames change nothing
        // but its opacity.
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kBannerPart), surface,
                                            CREGION(0, 0, area.width, area.height), static_cast<DRAW_TYPE>(0),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
    DrawBanner(100);
    for (int32_t k = 0; k < kLightCount; ++k) {
        const CREGION& end = kLayout[SPR_LIGHT_0 + k].area;
        DrawLight(k, 100, CNPOINT(end.x, end.y));
    }
}

// Zooms by redrawing the part at the new size and centring the result on the banner's area. At 150
// percent w is 720 and h is 360, so the sprite moves by (480 - 720) / 2 = -120 and (240 - 360) / 2
// = -60. Scales above 200 would not fit the surface of 960 by 480.
void COnlineGetCardAnime::DrawBanner(int32_t scale)
{
    CImageSprite* sprite = m_apcSprite[SPR_BANNER];
    CQuorSurface* surface = pOwnSurface(sprite);
    if (surface == nullptr) {
        return;
    }
    const CREGION& area = kLayout[SPR_BANNER].area;
    const int32_t w = area.width * scale / 100;
    const int32_t h = area.height * scale / 100;
    // Redraws only when the scale has changed, since the banner keeps one size from frame 26 on.
    // The surface is cleared first so that nothing of the previous size shows through.
    if (scale != m_nBannerScale) {
        m_nBannerScale = scale;
        surface->DrawFillClear(0);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kBannerPart), surface, CREGION(0, 0, w, h),
                                            static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
    }
    sprite->SetSrcRegion(CREGION(0, 0, w, h));
    sprite->SetArea(CREGION(m_ptOrigin.x + area.x + (area.width - w) / 2, m_ptOrigin.y + area.y + (area.height - h) / 2,
                            w, h));
}

// The point is relative to the card's corner, like the areas in kLayout. The sprite keeps its full
// 96 by 96 area at any scale: at 10 percent the light is drawn 9 pixels wide in the corner and the
// rest stays clear.
void COnlineGetCardAnime::DrawLight(int32_t light, int32_t scale, const CNPOINT& at)
{
    CImageSprite* sprite = m_apcSprite[SPR_LIGHT_0 + light];
    CQuorSurface* surface = pOwnSurface(sprite);
    if (surface == nullptr) {
        return;
    }
    const CREGION& area = kLayout[SPR_LIGHT_0 + light].area;
    // The light grows from its top-left corner within its own area.
    if (scale != m_anLightScale[light]) {
        m_anLightScale[light] = scale;
        surface->DrawFillClear(0);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kLightPart), surface,
                                            CREGION(0, 0, area.width * scale / 100, area.height * scale / 100),
                                            static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
    }
    sprite->SetArea(CREGION(m_ptOrigin.x + at.x, m_ptOrigin.y + at.y, area.width, area.height));
}

// Sets all sprites from the frame number alone, without counting on the frame before. A slow
// machine may therefore skip frames and still show the right state.
void COnlineGetCardAnime::ApplyFrame(int32_t frame)
{
    const auto alpha = [this](int32_t sprite, int32_t percent) {
        if (m_apcSprite[sprite] != nullptr) {
            m_apcSprite[sprite]->SetAlpha(byAlpha(percent));
        }
    };
    alpha(SPR_CARD, nKey(kCardAlpha, frame));
    alpha(SPR_CARD_FLASH, nKey(kCardFlashAlpha, frame));
    alpha(SPR_BANNER, nKey(kBannerAlpha, frame));
    DrawBanner(nKey(kBannerScale, frame));
    alpha(SPR_BANNER_FLASH, nKey(kBannerFlashAlpha, frame));
    const int32_t lightAlpha = nKey(kLightAlpha, frame);
    const int32_t lightScale = nKey(kLightScale, frame);
    for (int32_t k = 0; k < kLightCount; ++k) {
        CNPOINT at(0, 0);
        // Gives the light's place on the straight line between the two keys around this frame; at
        // frame 12 light 0 is at (205, -41).
        LayoutHelper::CalcLinearAnimePoint(at, frame, kLightPath[k], static_cast<int32_t>(std::size(kLightPath[k])));
        alpha(SPR_LIGHT_0 + k, lightAlpha);
        DrawLight(k, lightScale, at);
    }
}

void COnlineGetCardAnime::Open()
{
    m_bClosed = false;
    Create(kViewId, m_uiPriority,
           CREGION(0, 0, g_WindowSystem.nGetScreenWidth(), g_WindowSystem.nGetScreenHeight()), nullptr, m_pAllocator);
    // The parts have to be loaded before CreateSprites, which draws the banner and the lights from
    // them. The flag lets Close release the group once.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;
    m_bOpen = true;
    // The sprites about to be made have blank surfaces. Without this reset a second Open could
    // find the old scale unchanged and leave them undrawn.
    m_nBannerScale = -1;
    std::fill(std::begin(m_anLightScale), std::end(m_anLightScale), -1);
    CreateSprites();
    bAddToManager();
    SetVisible(1);
    // Started after the sprites are drawn, so the time spent building them is not taken from the
    // timeline.
    RestartClock();
    if (m_nEffect != 0) {
        if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
            // The darkening lies one priority below the view, which keeps the card and its sprites
            // bright. The priority is unsigned, so it must be at least 1 when the effect is asked
            // for.
            effect->bBeginEffect(m_uiPriority - 1, kDarkLevel, static_cast<EFFECT_TYPE>(0), 1, kDarkMs, 0);
        }
    }
    g_WindowSystem.SetFocusView(this, 0);
}

void COnlineGetCardAnime::RestartClock()
{
    m_uiStart = uiOSGetTimeMs32();
    m_nTime = 0;
    // Clearing the previous time as well makes bUpdate play the sound again after a restart.
    m_nPrevious = 0;
    ApplyFrame(0);
}

bool COnlineGetCardAnime::bUpdate()
{
    m_nPrevious = m_nTime;
    // The unsigned subtraction stays correct when the 32-bit millisecond counter wraps around
    // between the start and now.
    m_nTime = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
    if (m_nTime >= kLengthMs) {
        return false;
    }
    // The frame pump polls the input; a held decide or cancel button cuts the rest short.
    if ((g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0) && m_nTime >= kSkippableMs) {
        return false;
    }
    ApplyFrame(m_nTime * kFramesPerSecond / 1000);
    // True for one update after each clock start. With elapsed times of 0, 0 and 16 ms the third
    // update plays the sound; the next one sees 16 as the previous time and does not.
    if (m_nTime >= 1 && m_nPrevious <= 0) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSeGet), false, static_cast<eSE_CANCEL_TYPE>(3));
    }
    return true;
}

void COnlineGetCardAnime::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
}

bool COnlineGetCardAnime::bAddToManager()
{
    bool ok = CView::bAddToManager();
    for (CImageSprite* sprite : m_apcSprite) {
        // The call stands before the "&& ok", so one failure does not keep the remaining sprites
        // from being added.
        ok = (sprite == nullptr || sprite->bAddToManager()) && ok;
    }
    return ok;
}

bool COnlineGetCardAnime::bRemoveFromManager()
{
    bool ok = true;
    for (CImageSprite* sprite : m_apcSprite) {
        // Takes the sprites out before the view, the reverse of bAddToManager.
        ok = (sprite == nullptr || sprite->bRemoveFromManager()) && ok;
    }
    return CView::bRemoveFromManager() && ok;
}

void COnlineGetCardAnime::Close()
{
    // A second call does nothing, which lets the owner and the destructor both close the view.
    if (!m_bOpen) {
        return;
    }
    if (m_nEffect != 0) {
        if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
            effect->bEndEffect(kDarkMs, 0, 0);
        }
    }
    SetVisible(0);
    bRemoveFromManager();
    for (CImageSprite*& sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_pAllocator);
            sprite = nullptr;
        }
    }
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
    CView::Destroy();
    m_bOpen = false;
    m_bClosed = true;
}

void doCardGetAnime(ENetCard card, uint32_t priority, ovra::IMemoryAllocator* allocator, const CNPOINT* position,
                    int32_t option)
{
    g_StandInJournal.Record("doCardGetAnime", static_cast<int32_t>(card));
    COnlineGetCardAnime* view = pNewWidgetObject<COnlineGetCardAnime>(allocator);
    if (view == nullptr) {
        return;
    }
    view->Initialize(card, priority, position != nullptr ? *position : COnlineGetCardAnime::ptCenteredOrigin(),
                     allocator, 1, option);
    view->Open();
    // Blocks the caller until the timeline ends or is cut short. DefaultRenderScene has to run in
    // each turn, as it draws the frame and polls the buttons that bUpdate tests.
    while (view->bUpdate()) {
        DefaultRenderScene();
    }
    view->Close();
    DeleteWidgetObject(view, allocator);
}

void doCardGetAnime(ENetUserCard slot, uint32_t priority, ovra::IMemoryAllocator* allocator, const CNPOINT* position,
                    int32_t option)
{
    CNetUserCardElement* cards = cGetNetUserCardElement();
    const CNetUserCard* owned = cards != nullptr ? cards->pcGetNetUserCard(slot) : nullptr;
    if (owned == nullptr || owned->pGetRecord() == nullptr) {
        return;
    }
    // eGetCard gives an ENetCard, which selects the other overload and not this one again.
    doCardGetAnime(owned->eGetCard(), priority, allocator, position, option);
}
