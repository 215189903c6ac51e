// A soldier cell's figures on the screen: their sprites on the picture of the cell's kind in the side's
// colour, faded in and out by tick, placed from their drawn positions with the frame of their motion
// and direction, and brightened while their unit is selected or focused; and the pointer's tests
// against where the first figure was drawn. Drawing reads the battle and changes nothing it computes.
#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/field/btl_path_node.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "core/memory/allocator_array.h"
#include "rules/quorfunc.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/flags_manager.h"

namespace {

// The figures' drawing priority and draw type.
constexpr uint32_t kFigurePriority = 512;
constexpr uint32_t kShadowPriority = 256;
// A shadow is at most this opaque (an ambush's fainter).
constexpr int32_t kShadowAlpha = 127;
constexpr int32_t kAmbushShadowAlpha = 79;
constexpr DRAW_TYPE kFigureDraw = static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);
// Alpha steps per tick: a leaving cell, a fallen one, a living one, the shown alpha; an unfocused
// ambush's shown alpha sinks to this.
constexpr int32_t kLeavingStep = 8;
constexpr int32_t kFallenStep = 4;
constexpr int32_t kLivingStep = 16;
constexpr int32_t kShownStep = 32;
constexpr int32_t kAmbushShown = 96;
// Highlight brightness per channel: plain (the picture unchanged), focused, selected.
constexpr int32_t kBrightPlain = 64;
constexpr int32_t kBrightFocus = 96;
constexpr int32_t kBrightSelected = 128;
// The pulse of a unit waiting to join the selection runs from this brightness with its blink cycle.
constexpr int32_t kBrightPulseLow = 16;
constexpr int32_t kBlinkMax = 1'000;
// A run raises dust, or a splash on water, behind the formation's last two rows.
constexpr int32_t kDustRows = 2;
constexpr int32_t kDust = 12;
constexpr int32_t kSplash = 13;
// The grid kind that stands for the grid type of the node under a position.
constexpr EGridType kOwnGrid = static_cast<EGridType>(3);

const CQuorAnime* pcAnimeOf(int32_t kind)
{
    return g_pQuorAnimeManager != nullptr
               ? g_pQuorAnimeManager->pcGetAnime(CQuorAnimeManager::ANIME_TYPE_BATTLE, static_cast<uint32_t>(kind))
               : nullptr;
}

CQuorSurface* pcPictureOf(int32_t kind)
{
    return g_pQuorAnimeManager != nullptr
               ? g_pQuorAnimeManager->pcGetPicture(CQuorAnimeManager::ANIME_TYPE_BATTLE, static_cast<uint32_t>(kind))
               : nullptr;
}

uint8_t byClamp(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The shadow picture of the unit's arms (by their equipment class); null without shadow pictures.
CQuorSurface* pcShadowOf(const CUnitFormation* unit)
{
    return g_pUnitManager != nullptr && unit != nullptr ? g_pUnitManager->pcGetShadow(unit->nGetHeikaCategory()) : nullptr;
}

}  // namespace

bool CUnitSoldier::bCreateSprites(ovra::IMemoryAllocator* allocator)
{
    DestroySprites(allocator);
    CQuorSurface* picture = pcPictureOf(m_nKind);
    if (allocator == nullptr || picture == nullptr || pcAnimeOf(m_nKind) == nullptr) {
        return allocator != nullptr;
    }
    CQuorSurface* shadow = pcShadowOf(m_pUnit);
    const int32_t count = shadow != nullptr ? 2 * m_nFigureNum : m_nFigureNum;
    m_pSprites = ovra::pNewArray<CQuorSprite>(allocator, count);
    if (m_pSprites == nullptr) {
        return false;
    }
    m_nSprites = m_nFigureNum;
    m_pShadowSprites = shadow != nullptr ? m_pSprites + m_nSprites : nullptr;
    for (int32_t k = 0; k < count; ++k) {
        CQuorSprite& sprite = m_pSprites[k];
        const bool figure = k < m_nSprites;
        // Without a sprite screen to draw on the cell draws nothing.
        if (!sprite.bCreate(figure ? picture : shadow, figure ? kFigurePriority : kShadowPriority, nullptr, kFigureDraw) ||
            !sprite.bAddToManager()) {
            DestroySprites(allocator);
            return true;
        }
        if (!figure) {
            sprite.SetSrcRegion(CREGION(0, 0, shadow->nGetWidth(), shadow->nGetHeight()));
        }
        sprite.SetVisible(0);
    }
    return true;
}

void CUnitSoldier::DestroySprites(ovra::IMemoryAllocator* allocator)
{
    if (m_pSprites == nullptr) {
        return;
    }
    const int32_t count = m_pShadowSprites != nullptr ? 2 * m_nSprites : m_nSprites;
    // The shadows go first, then the figures.
    for (int32_t k = count - 1; k >= 0; --k) {
        m_pSprites[k].Destroy();
    }
    ovra::DeleteArray(allocator, m_pSprites, count);
    m_pSprites = nullptr;
    m_pShadowSprites = nullptr;
    m_nSprites = 0;
}

bool CUnitSoldier::bIsOverlapped(const CNPOINT& screenPoint) const
{
    return bHittable() && screenPoint <= m_rgScreen;
}

bool CUnitSoldier::bIsRegionOverlapped(const CREGION& region) const
{
    return bHittable() && bRegionsTouch(m_rgScreen, region);
}

bool CUnitSoldier::bHittable() const
{
    return m_bDrawn && (m_dwCellFlags & kCellDead) == 0 &&
           (m_pUnit == nullptr || (m_pUnit->dwGetState() & CUnitFormation::kUnitReawake) == 0);
}

const CQuorSprite* CUnitSoldier::pcGetSprite(int32_t figure) const
{
    return m_pSprites != nullptr && figure >= 0 && figure < m_nSprites ? &m_pSprites[figure] : nullptr;
}

const CQuorSprite* CUnitSoldier::pcGetShadowSprite(int32_t figure) const
{
    return m_pShadowSprites != nullptr && figure >= 0 && figure < m_nSprites ? &m_pShadowSprites[figure] : nullptr;
}

void CUnitSoldier::SetUnvisible()
{
    for (int32_t k = 0; k < m_nSprites; ++k) {
        m_pSprites[k].SetVisible(0);
        if (m_pShadowSprites != nullptr) {
            m_pShadowSprites[k].SetVisible(0);
        }
    }
}

void CUnitSoldier::ManagedDraw(int32_t tickBoundary, int32_t fraction, uint8_t unitAlpha, int32_t frameMs)
{
    const CUnitFormation* unit = m_pUnit;
    const uint32_t unitFlags = unit != nullptr ? unit->dwGetState() : 0;
    const uint32_t disp = unit != nullptr ? unit->dwGetDispFlags() : 0;
    const bool focused = (disp & (CUnitFormation::kDispFocus | CUnitFormation::kDispSelected)) != 0;
    const bool ambush = (unitFlags & CUnitFormation::kUnitInAmbush) != 0;
    // 1. The alpha steps of a tick.
    if (tickBoundary != 0) {
        m_abyAlpha[1] = m_abyAlpha[2];
        const int32_t step = (m_dwCellFlags & kCellLeaving) != 0 ? -kLeavingStep
                             : (m_dwCellFlags & kCellDead) != 0  ? -kFallenStep
                                                                 : kLivingStep;
        m_abyAlpha[2] = byClamp(m_abyAlpha[2] + step);
        m_abyAlpha[3] = ambush && !focused ? static_cast<uint8_t>(std::max(kAmbushShown, m_abyAlpha[3] - kShownStep))
                                           : byClamp(m_abyAlpha[3] + kShownStep);
    }
    // 2. The alpha of the frame.
    const int32_t f = std::clamp(fraction, 0, 256);
    m_abyAlpha[0] = byClamp(m_abyAlpha[1] + (m_abyAlpha[2] - m_abyAlpha[1]) * f / 256);
    m_byFigureAlpha = std::min({m_abyAlpha[0], m_abyAlpha[3], unitAlpha});
    m_byShadowAlpha = std::min({m_abyAlpha[0], static_cast<uint8_t>(ambush ? kAmbushShadowAlpha : kShadowAlpha), unitAlpha});
    // A banner bearer's banner fades with it.
    CFlagsManager* flags = (m_dwCellFlags & kCellBanner) != 0 && unit != nullptr && g_pBtlSceneManager != nullptr
                               ? g_pBtlSceneManager->pcGetFlags()
                               : nullptr;
    if (flags != nullptr) {
        flags->SetAlpha(unit->uiGetFlagID(), m_byFigureAlpha);
    }
    const CQuorAnime* anime = pcAnimeOf(m_nKind);
    CQuorSurface* picture = pcPictureOf(m_nKind);
    // 3. Nothing more to draw without figures to show.
    if (m_pSprites == nullptr || anime == nullptr || picture == nullptr || m_byFigureAlpha == 0 ||
        g_pBtlMapManager == nullptr) {
        SetUnvisible();
        return;
    }
    // 3. Where the figures stand on the screen; the motion's clock and its hit moment.
    CNPOINT screens[kFigureMax];
    int32_t depths[kFigureMax] = {};
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        CUnitManager::MilliMeterToScreenWithZAlpha(&screens[k], &depths[k], m_aFigure[k].ptDisplay, kOwnGrid);
    }
    const uint32_t row = static_cast<uint32_t>(nGetAnimeNumber(m_nKind, m_eMotion));
    if (bAdvanceAnime(frameMs, anime->dwGetMotionMaxTime(row)) && !bStrike(screens[0], depths[0])) {
        m_nHitDone = 0;
    }
    // 4. The highlight: each channel an eighth of the way towards the brightness wanted.
    const CUnitIcon* icon = unit != nullptr ? unit->pcGetIcon() : nullptr;
    const int32_t wanted = nGetBrightness(disp, unit != nullptr ? unit->rGetBlink().nValue : 0,
                                          icon != nullptr ? icon->rGetFlash().nValue : 0,
                                          icon != nullptr ? icon->rGetFlash().nMax : 0);
    const int32_t move = (wanted - m_nBright) / 8;
    m_nBright += move != 0 ? move : (wanted > m_nBright ? 1 : (wanted < m_nBright ? -1 : 0));
    const uint32_t c = static_cast<uint32_t>(std::clamp(m_nBright, 0, 255));
    const uint32_t colour = 0x40000000u | c << 16 | c << 8 | c;
    // 5. Each figure's frame at its drawn position.
    const float scale = g_pBtlMapManager->fGetSpriteScale();
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = unit != nullptr ? unit->eGetBattleSide() : 0;
    const int32_t sideColour = scene != nullptr && unit != nullptr
                                   ? static_cast<int32_t>(scene->eGetBattleColor(side, unit->nGetGunzei() % 10 != 0 ? 1 : 0))
                                   : -1;
    for (int32_t k = 0; k < m_nSprites; ++k) {
        CQuorSprite& sprite = m_pSprites[k];
        const SFigure& figure = m_aFigure[k];
        CREGION source;
        CNPOINT anchor;
        const uint32_t time = m_uiAnimeTime + static_cast<uint32_t>(figure.nPhase);
        if (k >= m_nFigureNum ||
            !anime->bGetSurfaceRegion(source, anchor, row, static_cast<uint32_t>(figure.nDir), time, m_nLoop)) {
            sprite.SetVisible(0);
            if (m_pShadowSprites != nullptr) {
                m_pShadowSprites[k].SetVisible(0);
            }
            continue;
        }
        const CNPOINT& screen = screens[k];
        const int32_t depth = depths[k];
        const auto scaled = [scale](int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * scale); };
        sprite.SetSurface(picture);
        sprite.SetSrcRegion(source);
        const CREGION area(screen.x - scaled(anchor.x), screen.y - scaled(anchor.y), scaled(source.width),
                           scaled(source.height));
        sprite.SetArea(area);
        if (k == 0) {
            SetScreenPlace(screen, area);
        }
        CQuorSurface::SDrawParameter& param = sprite.rGetDrawParameter();
        param.dwZValue = static_cast<uint32_t>(std::max(0, depth - 2));
        param.nSideColour = sideColour;
        sprite.SetColour(colour);
        sprite.SetAlpha(m_byFigureAlpha);
        sprite.SetVisible(1);
        // Its shadow at its feet, beneath it.
        if (m_pShadowSprites != nullptr) {
            CQuorSprite& shade = m_pShadowSprites[k];
            const CREGION whole = shade.rcGetSrcRegion();
            const int32_t w = scaled(whole.width);
            const int32_t h = scaled(whole.height);
            shade.SetArea(CREGION(screen.x - w / 2, screen.y - h / 2, w, h));
            shade.rGetDrawParameter().dwZValue = static_cast<uint32_t>(std::max(0, depth));
            shade.SetAlpha(m_byShadowAlpha);
            shade.SetVisible(1);
        }
    }
    // The banner stands at its bearer, a little in front, facing as the bearer's first figure.
    if (flags != nullptr && m_nSprites > 0) {
        const uint32_t flag = unit->uiGetFlagID();
        flags->SetPos(flag, screens[0].x, screens[0].y);
        flags->SetZ(flag, static_cast<uint32_t>(std::max(0, depths[0] - 3)));
        flags->SetAngle(flag, static_cast<uint32_t>(m_aFigure[0].nDir));
        flags->Update(flag, frameMs);
    }
    // 6. A run's dust (or splash) behind the formation's last rows.
    if (scene != nullptr && scene->isPaused() == 0 && unit != nullptr && m_eMotion == MOTION_RUN && m_nCycleDone != 0 &&
        g_pEffectManager != nullptr) {
        const int32_t draw = quorfunc::RandI(1, unit->nGetUnitID(), m_nRow, m_nColumn, static_cast<int32_t>(m_uiAnimeTime));
        const int32_t dust = nGetDust(m_eMotion, m_nCycleDone, m_nRow, unit->nGetRowsUsed(),
                                      m_psNode != nullptr ? m_psNode->uiFlags : 0, draw);
        if (dust != kNoDust) {
            g_pEffectManager->pcCreateEffect(static_cast<EEffect>(dust), screens[0], static_cast<uint32_t>(depths[0]), 0, 0,
                                             CEffectManager::BUFFER_AUTO);
        }
    }
}

int32_t CUnitSoldier::nGetBrightness(uint32_t dispFlags, int32_t blink, int32_t flash, int32_t flashMax)
{
    if ((dispFlags & CUnitFormation::kDispPending) != 0) {
        return kBrightPulseLow + (kBrightSelected - kBrightPulseLow) * std::clamp(blink, 0, kBlinkMax) / kBlinkMax;
    }
    const int32_t wanted = (dispFlags & CUnitFormation::kDispSelected) != 0 ? kBrightSelected
                           : (dispFlags & CUnitFormation::kDispFocus) != 0  ? kBrightFocus
                                                                            : kBrightPlain;
    if (flash <= 0 || flashMax <= 0) {
        return wanted;
    }
    const int64_t f = std::min(flash, flashMax);
    return static_cast<int32_t>(std::min<int64_t>(255, wanted + 255 * f * f / (int64_t{flashMax} * flashMax)));
}

int32_t CUnitSoldier::nGetDust(EMotionState motion, int32_t cycleDone, int32_t row, int32_t rowsUsed, uint32_t squareFlags,
                               int32_t draw)
{
    if (motion != MOTION_RUN || cycleDone == 0 || row < rowsUsed - kDustRows || draw != 0) {
        return kNoDust;
    }
    return (squareFlags & SBtlPathNode::kFlagTag1000) != 0 ? kSplash : kDust;
}
