// The reinforcement and level-up presentations: their sprites, the timeline of the material's slide
// and the gauge's run level by level with the banner at each new level, and the entries that run
// them to their end.
#include "online/scenes/online_card_reinforce_anime.h"

#include <algorithm>

#include "gamedata/net_config.h"
#include "online/scenes/online_anime_keys.h"
#include "online/scenes/online_base_view.h"
#include "online/scenes/online_scene_compose_view.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_card_reinforce_anime {

namespace keys = online_anime;

using LayoutHelper::S_ANIME_PARAM;
using LayoutHelper::S_ANIME_POINT;
using Anime = COnlineCardReinforceAnime;

// Shows material cards sliding onto a base card and the experience gauge filling level by level,
// plus a stand-alone level-up banner. COnlineCardReinforceAnime is a small state machine: a step
// of bUpdate sets m_nRequest, and the next call enters that state before anything is drawn. It
// alternates between running the gauge and showing the banner until nExpAfter is reached, and
// passes the gauge's values to the owner as it goes. ApplyVisibility then picks the sprites that
// suit the state. COnlineCardLevelUpAnime shares the banner's part and key tables but keeps its
// own clock and loop.
constexpr int32_t kAnimeCardKinds = 808;
constexpr int32_t kEmptyFramePart = 1611;
constexpr int32_t kFlarePart = 3038;
constexpr int32_t kLevelUpPart = 3039;

// Each sprite's area relative to its button point, its part (0: a card picture) and draw type.
struct SSprite {
    CREGION rg;
    bool bMaterialPoint;
    int32_t nPart;
    int32_t nDrawType;
};
// Indexed by the SPR_ ids, so the order here has to follow the enum. The flares reach 20 pixels
// beyond the card on each side: 144 + 40 = 184 and 220 + 40 = 260.
const SSprite kSprite[Anime::SPR_NUM] = {
    {CREGION(0, 0, 144, 220), false, 0, 2},      {CREGION(0, 0, 144, 220), true, kEmptyFramePart, 2},
    {CREGION(0, 0, 144, 220), true, 0, 2},       {CREGION(-20, -20, 184, 260), false, kFlarePart, 6},
    {CREGION(-20, -20, 184, 260), true, kFlarePart, 6}, {CREGION(-259, 222, 156, 52), false, kLevelUpPart, 2},
};

// The alphas in these tables are percentages, turned into a sprite's alpha by keys::byAlpha.
constexpr S_ANIME_PARAM kMaterialAlpha[] = {{0, 100}, {15, 100}, {23, 50}, {26, 50}, {42, 0}};
constexpr S_ANIME_PARAM kMaterialFlareAlpha[] = {{0, 0}, {10, 100}, {15, 100}, {23, 50}, {26, 50}, {42, 0}};
constexpr S_ANIME_PARAM kBaseFlareAlpha[] = {{0, 0}, {8, 100}, {15, 0}};
constexpr S_ANIME_PARAM kBannerAlpha[] = {{0, 0}, {7, 100}, {9, 100}, {17, 0}};
// An offset to the banner's y: it starts 20 pixels below its resting place and ends 20 above it,
// at the frame where kBannerAlpha is back to 0.
constexpr S_ANIME_PARAM kBannerRise[] = {{0, 20}, {17, -20}};
// The slide ends at frame 23, where the material's alpha reaches 50, so the card is half faded
// when it lies on the base card.
constexpr int32_t kMaterialMoveFrom = 16;
constexpr int32_t kMaterialMoveTo = 23;


CNPOINT ptAnimeDisplay() { return CNPOINT(g_WindowSystem.nGetScreenWidth(), g_WindowSystem.nGetScreenHeight()); }

// An image sprite of size at pos under parent with its own render-target surface.
CImageSprite* pMakeSprite(CView* parent, const CREGION& area, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    // The surface is as large as the area, so a part or card drawn into it is shown at its own
    // size.
    sprite->bInitialize(CNPOINT(area.x, area.y), priority, CNPOINT(area.width, area.height), parent, nullptr, nullptr,
                        nullptr, 0, 0, allocator, 1);
    sprite->SetArea(area);
    return sprite;
}

// The part's group must be loaded at the time of the call. A sprite that is missing or has no
// surface is skipped.
void DrawPart(CImageSprite* sprite, int32_t part, int32_t width, int32_t height)
{
    if (sprite != nullptr && sprite->pGetOwnSurface() != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), sprite->pGetOwnSurface(),
                                            CREGION(0, 0, width, height), static_cast<DRAW_TYPE>(0),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
}

}  // namespace online_card_reinforce_anime

using namespace online_card_reinforce_anime;

SOnlineCardReinforceAnimeInitParam::SOnlineCardReinforceAnimeInitParam()
    : pAllocator(nullptr), uiPriority(0), eBaseCard(static_cast<ENetCard>(-1)), ptBase(0, 0),
      aeMaterial{static_cast<ENetCard>(-1), static_cast<ENetCard>(-1), static_cast<ENetCard>(-1)}, ptMaterial(0, 0),
      pOwner(nullptr), nExpBefore(0), nExpAfter(0), nMaxExp(0)
{
}

// Counts the slots holding a kind from 0 to 807; {5, -1, -1} gives 1. CreateSprites relies on the
// materials being packed from the front, as it takes slot 0 when the count is 1.
int32_t SOnlineCardReinforceAnimeInitParam::nGetMatCardNum() const
{
    return static_cast<int32_t>(std::count_if(std::begin(aeMaterial), std::end(aeMaterial), [](ENetCard kind) {
        return static_cast<int32_t>(kind) >= 0 && static_cast<int32_t>(kind) < kAnimeCardKinds;
    }));
}

// ---- the reinforcement ----

COnlineCardReinforceAnime::~COnlineCardReinforceAnime() = default;

int32_t COnlineCardReinforceAnime::nGetNextLevelExpFromNowExp(int32_t exp)
{
    // Negative experience is treated as 0 before the cast, which would otherwise turn it into a
    // huge unsigned value.
    const int32_t level = CNetConfig::nGetLevel(static_cast<uint32_t>(std::max(exp, 0)));
    // Levels count from 1 and the table from 0: the experience that ends level 3 is entry 2. The
    // index stops at 7, so higher levels keep getting that entry.
    return static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(std::min(level - 1, 7)));
}

int32_t COnlineCardReinforceAnime::nGetNowLevelExpFromNowExp(int32_t exp)
{
    const int32_t level = CNetConfig::nGetLevel(static_cast<uint32_t>(std::max(exp, 0))) - 1;
    // A level starts where the one before it ends: level 3 starts at entry 1, and level 1 has no
    // entry before it and starts at 0. For a level of 9 this and the function above would both
    // read entry 7, an empty span that bUpdate handles on its own.
    return level == 0 ? 0 : static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(level - 1));
}

void COnlineCardReinforceAnime::Initialize(const SOnlineCardReinforceAnimeInitParam& param)
{
    m_Param = param;
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        // Each sprite is placed from the base or the material card's position, so the table holds
        // offsets only.
        const CNPOINT& point = kSprite[i].bMaterialPoint ? param.ptMaterial : param.ptBase;
        m_argArea[i] = CREGION(kSprite[i].rg.x + point.x, kSprite[i].rg.y + point.y, kSprite[i].rg.width,
                               kSprite[i].rg.height);
    }
    // The gauge begins inside the level that nExpBefore belongs to, so these bounds usually
    // enclose it rather than start at it.
    m_nCurrent = param.nExpBefore;
    m_nLevelEnd = nGetNextLevelExpFromNowExp(m_nCurrent);
    m_nLevelStart = nGetNowLevelExpFromNowExp(m_nCurrent);
}

void COnlineCardReinforceAnime::CreateSprites()
{
    ovra::IMemoryAllocator* a = m_Param.pAllocator;
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        m_apcSprite[i] = pMakeSprite(this, m_argArea[i], uiGetPriority() + 1, a);
        CImageSprite* sprite = m_apcSprite[i];
        if (sprite == nullptr) {
            continue;
        }
        sprite->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(kSprite[i].nDrawType);
        // Part 0 marks the two card pictures, which are drawn after the loop.
        if (kSprite[i].nPart != 0) {
            DrawPart(sprite, kSprite[i].nPart, m_argArea[i].width, m_argArea[i].height);
        }
    }
    if (CImageSprite* base = m_apcSprite[SPR_BASE_CARD]; base != nullptr && base->pGetOwnSurface() != nullptr &&
                                                          static_cast<int32_t>(m_Param.eBaseCard) >= 0) {
        LayoutHelper::CreateCardSurfaceWithParam(m_Param.eBaseCard, base->pGetOwnSurface(), a);
    }
    if (CImageSprite* material = m_apcSprite[SPR_MATERIAL_CARD];
        material != nullptr && material->pGetOwnSurface() != nullptr) {
        const int32_t count = m_Param.nGetMatCardNum();
        if (count == 1) {
            LayoutHelper::CreateCardSurfaceWithParam(m_Param.aeMaterial[0], material->pGetOwnSurface(), a);
        } else {
            // Also taken for a count of 0, so DrawMultiCardSurface has to cope with no cards.
            COnlineSceneComposeView::DrawMultiCardSurface(m_Param.aeMaterial, count, material->pGetOwnSurface(), a);
        }
    }
}

void COnlineCardReinforceAnime::Open()
{
    const CNPOINT display = ptAnimeDisplay();
    Create(kViewId, m_Param.uiPriority, CREGION(0, 0, display.x, display.y), nullptr, m_Param.pAllocator);
    // Before CreateSprites, which draws the frame, the flares and the banner from this group.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;
    CreateSprites();
    bAddToManager();
    // After the loading, so its time is not counted, and before SetVisible, which reads
    // m_nGaugeStart through ApplyVisibility to keep the base card's flare hidden.
    RestartClock();
    SetVisible(1);
}

void COnlineCardReinforceAnime::RestartClock()
{
    m_uiStart = uiOSGetTimeMs32();
    m_nElapsed = 0;
    m_nPrevious = 0;
    // -1 means not started, since 0 is a possible elapsed time.
    m_nGaugeStart = -1;
    m_nLevelUpStart = -1;
}

bool COnlineCardReinforceAnime::bUpdate()
{
    // 1.
    m_nPrevious = m_nElapsed;
    m_nElapsed = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
    const int32_t f = keys::nFrame(m_nElapsed);
    // 2. The state asked for on the frame before.
    switch (m_nRequest) {
    case STATE_FIRST_RUN:
        m_nState = STATE_FIRST_RUN;
        break;
    case STATE_RUN:
        m_nState = STATE_RUN;
        // The gauge and the flare count from here again, so the time the banner took does not
        // advance the gauge.
        m_nGaugeStart = m_nElapsed;
        m_nFlareStart = m_nElapsed;
        break;
    case STATE_LEVEL_UP:
        m_nState = STATE_LEVEL_UP;
        m_nLevelUpStart = m_nElapsed;
        // Lets step 9 play the sound once more for this banner.
        m_nLevelUpSound = 0;
        ++m_nLevelUps;
        break;
    case STATE_END:
        m_nState = STATE_END;
        m_nRequest = -1;
        online_sound::PlaySe(kSeEnd);
        // Ends without another draw; the last values were already passed to the owner on the frame
        // that asked for the end.
        return false;
    default:
        break;
    }
    m_nRequest = -1;

    // 3, 4. The material card and its flare slide onto the base card and fade.
    const auto slide = [f](const CREGION& from, const CREGION& to) {
        const S_ANIME_POINT keys[] = {{0, CNPOINT(from.x, from.y)},
                                      {kMaterialMoveFrom, CNPOINT(from.x, from.y)},
                                      {kMaterialMoveTo, CNPOINT(to.x, to.y)}};
        // The local array does not hide the namespace here: a name before :: is looked up without
        // regard to variables.
        const CNPOINT at = keys::ptKey(keys, f);
        return CREGION(at.x, at.y, from.width, from.height);
    };
    if (CImageSprite* material = m_apcSprite[SPR_MATERIAL_CARD]; material != nullptr) {
        material->SetArea(slide(m_argArea[SPR_MATERIAL_CARD], m_argArea[SPR_BASE_CARD]));
        material->SetAlpha(keys::byAlpha(keys::nKey(kMaterialAlpha, f)));
    }
    if (CImageSprite* flare = m_apcSprite[SPR_MATERIAL_FLARE]; flare != nullptr) {
        flare->SetArea(slide(m_argArea[SPR_MATERIAL_FLARE], m_argArea[SPR_BASE_FLARE]));
        flare->SetAlpha(keys::byAlpha(keys::nKey(kMaterialFlareAlpha, f)));
    }

    // 5. The gauge, one level in two seconds.
    if (isPassed(kGaugeStartMs)) {
        m_nGaugeStart = m_nElapsed;
        m_nFlareStart = m_nElapsed;
    }
    // False while the banner is up, so the gauge and the base card's flare both hold still then.
    const bool running = m_nGaugeStart >= 0 && (m_nState == STATE_FIRST_RUN || m_nState == STATE_RUN);
    if (running) {
        // The first level starts from nExpBefore, later ones from the threshold just reached.
        const int64_t from = std::max(m_Param.nExpBefore, m_nLevelStart);
        // The speed is set by the whole level, not by what is left of it. With a level from 100 to
        // 300, nExpBefore 250 and 2000 ms to a level, 500 ms give 500 x 200 / 2000 = 50, which
        // reaches 300. The product is formed in 64 bits because time times span can exceed 32.
        const int64_t run = int64_t{m_nElapsed - m_nGaugeStart} * (int64_t{m_nLevelEnd} - m_nLevelStart) / kLevelFillMs;
        m_nCurrent = static_cast<int32_t>(std::min<int64_t>(m_Param.nExpAfter, from + run));
        if (m_nLevelEnd <= from) {
            // A level with no span left (thresholds configured equal or falling): the gauge goes
            // straight to the target, never back below where it stands.
            m_nCurrent = m_Param.nExpAfter;
            m_nRequest = STATE_END;
        } else if (m_nCurrent >= m_nLevelEnd) {
            // A long frame may run past the threshold. The surplus is dropped, and the next level
            // starts exactly on it.
            m_nCurrent = m_nLevelEnd;
            m_nRequest = STATE_LEVEL_UP;
            // Below the maximum the bounds move on at once, so the owner is told 300 in a level
            // from 300 on, an empty gauge. At the maximum they stay, and the gauge remains full.
            if (m_nLevelEnd < m_Param.nMaxExp) {
                m_nLevelEnd = nGetNextLevelExpFromNowExp(m_nCurrent);
                m_nLevelStart = nGetNowLevelExpFromNowExp(m_nCurrent);
                // A table whose thresholds do not rise: the rest of the run as one span, so that the
                // banners cannot repeat for ever.
                if (m_nLevelEnd <= m_nCurrent) {
                    m_nLevelStart = m_nCurrent;
                    // Never below m_nCurrent, so the span cannot turn negative.
                    m_nLevelEnd = std::max(m_Param.nExpAfter, m_nCurrent);
                }
            }
        } else if (m_nCurrent >= m_Param.nExpAfter) {
            m_nCurrent = m_Param.nExpAfter;
            m_nRequest = STATE_END;
        }
        if (m_Param.pOwner != nullptr) {
            // Called after the bounds are settled, so the owner receives a value and a range that
            // belong together.
            m_Param.pOwner->UpdateExpAnime(m_nCurrent, m_Param.nExpAfter, m_nLevelStart, m_nLevelEnd,
                                           m_Param.eBaseCard, m_Param.nExpBefore, m_Param.nMaxExp);
        }
    }

    // 6. The base card's flare pulses while the gauge runs.
    if (running) {
        // Moves on by whole pulses instead of jumping to now, so the pulse keeps its rhythm after
        // a slow frame.
        while (m_nElapsed - m_nFlareStart >= kFlarePulseMs) {
            m_nFlareStart += kFlarePulseMs;
        }
        if (CImageSprite* flare = m_apcSprite[SPR_BASE_FLARE]; flare != nullptr) {
            flare->SetAlpha(keys::byAlpha(keys::nKey(kBaseFlareAlpha, keys::nFrame(m_nElapsed - m_nFlareStart))));
        }
    }

    // 7. The level-up banner rises and fades.
    if (m_nState == STATE_LEVEL_UP) {
        const int32_t g = keys::nFrame(m_nElapsed - m_nLevelUpStart);
        if (g < kBannerFrames) {
            if (CImageSprite* banner = m_apcSprite[SPR_LEVEL_UP]; banner != nullptr) {
                banner->SetAlpha(keys::byAlpha(keys::nKey(kBannerAlpha, g)));
                const CREGION& r = m_argArea[SPR_LEVEL_UP];
                banner->SetArea(CREGION(r.x, r.y + keys::nKey(kBannerRise, g), r.width, r.height));
            }
        } else {
            // Experience left over means another run. With nExpAfter at 420 and the gauge at 300
            // it goes on; at 300 it ends.
            m_nRequest = m_nCurrent < m_Param.nExpAfter ? STATE_RUN : STATE_END;
        }
    }

    // 8, 9.
    ApplyVisibility();
    if (m_nState == STATE_FIRST_RUN && isPassed(kMoveSoundMs)) {
        online_sound::PlaySe(kSeMove);
    }
    if (isPassed(kGaugeStartMs)) {
        online_sound::PlaySe(kSeGauge);
    }
    // Waits for a frame later than the one the banner started on; the flag keeps it to one sound
    // for each banner.
    if (m_nState == STATE_LEVEL_UP && m_nLevelUpSound == 0 && m_nElapsed > m_nLevelUpStart) {
        m_nLevelUpSound = 1;
        online_sound::PlaySe(kSeLevelUp);
    }
    return true;
}

// A hidden view hides all the sprites. Otherwise the banner state shows just the empty frame and
// the banner, and the other states show the cards and flares, with the base card's flare held back
// until the gauge has started.
void COnlineCardReinforceAnime::ApplyVisibility()
{
    const int32_t shown = m_bViewVisible ? 1 : 0;
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        CImageSprite* sprite = m_apcSprite[i];
        if (sprite == nullptr) {
            continue;
        }
        int32_t visible = shown;
        if (m_nState == STATE_LEVEL_UP) {
            visible = i == SPR_EMPTY_FRAME || i == SPR_LEVEL_UP ? shown : 0;
        } else if (i == SPR_LEVEL_UP || (i == SPR_BASE_FLARE && m_nGaugeStart < 0)) {
            visible = 0;
        }
        sprite->SetVisible(visible);
    }
}

void COnlineCardReinforceAnime::SetVisible(int32_t visible)
{
    // Stored first, as ApplyVisibility reads it; bUpdate relies on it later so as not to show the
    // sprites of a hidden view.
    m_bViewVisible = visible != 0;
    CView::SetVisible(visible);
    ApplyVisibility();
}

bool COnlineCardReinforceAnime::bAddToManager()
{
    bool ok = CView::bAddToManager();
    for (CImageSprite* sprite : m_apcSprite) {
        // Adds each sprite even after a failure, because the call stands before ok.
        ok = (sprite == nullptr || sprite->bAddToManager()) && ok;
    }
    return ok;
}

bool COnlineCardReinforceAnime::bRemoveFromManager()
{
    bool ok = true;
    for (CImageSprite* sprite : m_apcSprite) {
        ok = (sprite == nullptr || sprite->bRemoveFromManager()) && ok;
    }
    return CView::bRemoveFromManager() && ok;
}

// The caller must run this before the object goes, since the destructor does not. The sprites
// leave the manager before they are dropped, and the flag makes the parts' release match Open's
// load.
void COnlineCardReinforceAnime::Close()
{
    SetVisible(0);
    bRemoveFromManager();
    keys::DropSprites(m_apcSprite, m_Param.pAllocator);
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
    CView::Destroy();
}

// Returns once the presentation is over. The owner in param must stay valid until then, as the
// gauge's values go to it.
void doCardReinforceAnime(const SOnlineCardReinforceAnimeInitParam& param)
{
    online_anime::RunToEnd<COnlineCardReinforceAnime>(param, true);
}

// ---- the level-up banner ----

COnlineCardLevelUpAnime::~COnlineCardLevelUpAnime() = default;

// Only stores the values; Open and bUpdate place the banner around point, which is its resting top
// left corner.
void COnlineCardLevelUpAnime::Initialize(const CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    m_ptPoint = point;
    m_uiPriority = priority;
    m_pAllocator = allocator;
}

void COnlineCardLevelUpAnime::Open()
{
    const CNPOINT display = ptAnimeDisplay();
    Create(kViewId, m_uiPriority, CREGION(0, 0, display.x, display.y), nullptr, m_pAllocator);
    // Placed where the first key of kBannerRise puts it, 20 pixels below the point, so that the
    // first bUpdate causes no jump.
    m_pcSprite = pMakeSprite(this, CREGION(m_ptPoint.x, m_ptPoint.y + kBannerRise[0].nValue, kSize.x, kSize.y),
                             uiGetPriority() + 1, m_pAllocator);
    // The group is needed only while the picture is drawn into the sprite's own surface, so it is
    // released straight after.
    LayoutHelper::LoadParts(static_cast<EG1T>(COnlineCardReinforceAnime::kPartsGroup), 1);
    DrawPart(m_pcSprite, kLevelUpPart, kSize.x, kSize.y);
    LayoutHelper::LoadParts(static_cast<EG1T>(COnlineCardReinforceAnime::kPartsGroup), 0);
    if (m_pcSprite != nullptr) {
        // bUpdate has not set an alpha yet, and the banner must not flash up at full strength
        // before its fade-in.
        m_pcSprite->SetAlpha(0);
    }
    bAddToManager();
    m_uiStart = uiOSGetTimeMs32();
    m_nElapsed = 0;
    m_nPrevious = 0;
    m_nSounded = 0;
    CView::SetVisible(1);
    // This class has no SetVisible of its own to pass the call on, so the sprite is shown
    // separately.
    if (m_pcSprite != nullptr) {
        m_pcSprite->SetVisible(1);
    }
}

bool COnlineCardLevelUpAnime::bUpdate()
{
    m_nPrevious = m_nElapsed;
    m_nElapsed = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
    const int32_t g = keys::nFrame(m_nElapsed);
    const int32_t opacity = keys::nKey(kBannerAlpha, g);
    if (m_pcSprite != nullptr) {
        m_pcSprite->SetAlpha(keys::byAlpha(opacity));
        m_pcSprite->SetArea(CREGION(m_ptPoint.x, m_ptPoint.y + keys::nKey(kBannerRise, g), kSize.x, kSize.y));
    }
    // The flag keeps the sound to one play, whatever the length of the first frame.
    if (m_nSounded == 0 && m_nElapsed >= 2) {
        m_nSounded = 1;
        online_sound::PlaySe(kSeLevelUp);
    }
    // The opacity is 0 at frame 0 as well as from frame 17, so g > 0 is what keeps the banner from
    // ending before it has begun.
    return !(g > 0 && opacity == 0);
}

bool COnlineCardLevelUpAnime::bAddToManager()
{
    const bool ok = CView::bAddToManager();
    return (m_pcSprite == nullptr || m_pcSprite->bAddToManager()) && ok;
}

bool COnlineCardLevelUpAnime::bRemoveFromManager()
{
    const bool ok = m_pcSprite == nullptr || m_pcSprite->bRemoveFromManager();
    return CView::bRemoveFromManager() && ok;
}

void COnlineCardLevelUpAnime::Close()
{
    CView::SetVisible(0);
    bRemoveFromManager();
    if (m_pcSprite != nullptr) {
        // The sprite is terminated, then deleted with the allocator it came from, and the pointer
        // is cleared so that a later call finds nothing to do.
        m_pcSprite->Terminate();
        DeleteWidgetObject(m_pcSprite, m_pAllocator);
        m_pcSprite = nullptr;
    }
    CView::Destroy();
}

// Blocks until the banner has faded, drawing the frames itself.
void doLevelUpAnime(CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    CView* focus = g_WindowSystem.pGetFocusView();
    // No view holds the focus while the banner plays. It is given back at the end even when the
    // banner could not be allocated.
    g_WindowSystem.SetFocusView(nullptr, 1);
    COnlineCardLevelUpAnime* view = pNewWidgetObject<COnlineCardLevelUpAnime>(allocator);
    if (view != nullptr) {
        view->Initialize(point, priority, allocator);
        view->Open();
        while (view->bUpdate()) {
            DefaultRenderScene();
        }
        // Draws the state set by the final bUpdate, with the banner at alpha 0, before the view is
        // taken down.
        DefaultRenderScene();
        view->Close();
        DeleteWidgetObject(view, allocator);
    }
    g_WindowSystem.SetFocusView(focus, 1);
}
