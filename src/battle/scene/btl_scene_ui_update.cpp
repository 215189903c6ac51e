// The battle UI's frame: the command bars refreshed in the order the operation mode asks (the
// president's decision consumed, the locks dropped when their units are gone, the face buttons placed),
// the mini-map updated, the blinking pause indicator; and where a pop-up stands beside the cursor,
// clear of the unit icons and inside the screen's safe area.
#include <algorithm>
#include <cstdint>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon_rect.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// The cut-in kinds during which the battle UI is not updated.
constexpr uint32_t kUiHeldKinds = (1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 9) | (1u << 10) | (1u << 11);
// The pop-ups' fixed places, the band near the cursor, the gap of the second pass.
const CNPOINT kFocusPlace(1040, 147);
const CNPOINT kFocusPlaceFixed(44, 291);
// These limits keep a pop-up's top at 100 or lower on the screen and its bottom at least 210 above
// the screen's lower edge. On a screen 1080 high, a pop-up 300 high may start anywhere from 100 to
// 1080 - 300 - 210 = 570.
constexpr int32_t kBandTop = 100;
constexpr int32_t kBandBottom = 210;
constexpr int32_t kSecondPassGap = 20;
// The pause indicator's blink.
constexpr uint32_t kPauseBlinkMs = 1000;
constexpr int32_t kPauseAlphaBase = 127;

// The plan glow: the plan buttons' pictures on the player's bar and the other one, the glow's place on
// them, its progress scale and the grey bands.
constexpr int32_t kPlanButtonOwn = 0x948;
constexpr int32_t kPlanButtonOther = 0x949;
const CNPOINT kGlowOwn(9, 28);
const CNPOINT kGlowOther(9, 12);
// Progress runs from 0 to 32767, and the spans below follow from the bounds: 32767 - 26213 = 6554
// for the rise and 26213 - 6553 = 19660 for the fall. Changing a bound without its span would make
// the grey jump where two bands meet.
constexpr int32_t kGlowScale = 32767;
constexpr int32_t kGlowFallFrom = 6553;
constexpr int32_t kGlowRiseFrom = 26213;
constexpr int32_t kGlowRiseSpan = 6554;
constexpr int32_t kGlowFall = 19660;
constexpr int32_t kGlowLow = 16;
constexpr uint32_t kGlowAlpha = 0x40000000u;

}  // namespace

bool CBtlSceneManager::bUpdatableUIs() const
{
    if (m_nFullUI == 0 || m_nMapWarNow != 0) {
        return false;
    }
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins == nullptr || !cutins->isActive()) {
        return true;
    }
    const auto kind = static_cast<uint32_t>(cutins->eGetActiveDirection());
    // The range is tested first because shifting a 32-bit value by 32 or more is undefined; a
    // negative kind becomes a large unsigned one and also passes as updatable. Kind 5 has its bit
    // set and holds the UI, kind 3 does not.
    return kind >= 32 || (kUiHeldKinds & (1u << kind)) == 0;
}

void CBtlSceneManager::UpdateUI()
{
    const int32_t mode = nOpeMode();
    const int32_t player = eGetPlayerSide() & 1;
    CBtlCommandWindow& own = m_aCommandWindow[player];
    CBtlCommandWindow& other = m_aCommandWindow[player ^ 1];
    // The decision is consumed only in mode 0; in another mode the flag stays set until mode 0
    // comes round. Clearing it at the end makes the reset of the player's bar happen once per
    // decision.
    if (mode == 0 && m_Input.nPresidentDecided != 0) {
        own.HideCursor();
        own.ClearAllUnitWithChangeGunzei();
        own.ResetPendingSelection();
        own.UpdateSenpouKeyGuide();
        m_Input.nPresidentDecided = 0;
    }
    if (mode == 2 && other.IsAutoLockOff()) {
        other.LockOffEnemy();
    }
    if (own.IsAutoLockOffFriend()) {
        own.LockOffFriend();
    }
    // A zero or negative delta becomes 0, since a negative one would turn into a huge time when
    // cast to unsigned.
    const uint32_t elapsed = m_nRunningDelta > 0 ? static_cast<uint32_t>(m_nRunningDelta) : 0u;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        CBtlCommandWindow& bar = m_aCommandWindow[side];
        // In a map war this is false for both sides, so neither bar gets the steps meant for the
        // player's own.
        const bool players = side == player && m_nMapWar == 0;
        if (m_nMapWar == 0) {
            bar.Update(elapsed);
        }
        // From mode 2 on, both bars refresh their selection focus, and a shown cursor is hidden
        // when there is no user army. Below mode 2 the attention cursor and key guide run for the
        // player's bar only. In each branch the placing by condition comes before
        // UpdateKaoButtonPos.
        if (mode >= 2) {
            if (players) {
                bar.UpdateKaoButtonPosByCondition();
            }
            if (m_nUserArmy1 == -1 && bar.isCursorShown() != 0) {
                bar.HideCursor();
            }
            bar.UpdateSelectUnitFocus(0);
            bar.UpdateKaoButtonPos();
        } else if (players) {
            bar.UpdateKaoButtonPosByCondition();
            bar.UpdateUnitAttentionCursor();
            bar.UpdateSenpouKeyGuide();
            bar.UpdateKaoButtonPos();
        } else {
            bar.UpdateKaoButtonPos();
        }
    }
    // The tactic banners move with the battle's running time: not while it is paused.
    m_SimpleDirection.Update(elapsed);
    UpdateUnitFocusWindow();
    UpdateFortInfo();
    UpdateHisakuEffect();
    m_MiniMapWindow.Update();
    m_TotalInfoWindow.Update();
    UpdateFieldBars();
    // The pause indicator pulses once a second while the pause is shown (from the player's asking for
    // it), hidden during a cut-in.
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    const bool cutin = cutins != nullptr && cutins->isActive();
    if (m_nShownPause != 0) {
        // Folds the time within the second into a rise and a fall. At 250 ms t is 250 and the
        // alpha 127 + 64 = 191, at 500 ms it peaks at 127 + 128 = 255, and at 750 ms it is 191
        // again. The peak just fits a byte, so a larger base would wrap.
        uint32_t t = m_uiBaseTime % kPauseBlinkMs;
        if (t >= kPauseBlinkMs / 2) {
            t = kPauseBlinkMs - t;
        }
        m_byPauseAlpha = static_cast<uint8_t>(kPauseAlphaBase + static_cast<int32_t>(t * 256 / kPauseBlinkMs));
    }
    m_nPauseIndicatorShown = m_nShownPause != 0 && !cutin ? 1 : 0;
    UpdatePauseIndicator();
}

void CBtlSceneManager::GetFocusWindowPos(CNPOINT& pos, const CNPOINT& size, int32_t atCursor, int32_t fixed) const
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t w = size.x;
    const int32_t h = size.y;
    if (atCursor == 0) {
        pos = fixed != 0 ? kFocusPlaceFixed : kFocusPlace;
        // Only x is limited here. The non-fixed place keeps the whole width on screen: 1040 with a
        // 300 wide pop-up on a 1280 screen becomes 980. The fixed place is held to the screen edge
        // without regard to the width.
        pos.x = std::max(std::min(pos.x, fixed != 0 ? screen.x : screen.x - w), 0);
        return;
    }
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    CNPOINT p = cursor != nullptr && cursor->isShown() ? g_WindowSystem.ptGetMousePos() : m_Input.ptSavedCursor;
    if (fixed != 0) {
        p.x = std::max(std::min(p.x, screen.x), 0);
        pos = p;
        return;
    }
    // The lower limit is applied last in both lines, so a pop-up too large for the room left keeps
    // its left edge at 0 and its top at the band's top.
    p.x = std::max(std::min(p.x, screen.x - w), 0);
    p.y = std::max(std::min(p.y, screen.y - h - kBandBottom), kBandTop);
    // Leaves 2.5 percent of the screen free on each side. For 1280 by 720 that is (1280 - 1216) /
    // 2 = 32 and (720 - 684) / 2 = 18.
    const CNPOINT margin((screen.x - screen.x * 95 / 100) / 2, (screen.y - screen.y * 95 / 100) / 2);
    // The unit icons that reach into the safe area, keyed by their top.
    CFocusableObjList icons;
    // Indexed by unit id and filled only for units that are also added to icons, so the passes
    // below must read it through the list's nodes.
    CREGION rects[CUnitManager::kUnitNum];
    if (g_pUnitManager != nullptr) {
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
            CREGION r;
            if (unit == nullptr || !bGetUnitIconRect(*unit, r)) {
                continue;
            }
            r = CREGION(r.x - 30, r.y + 10, r.width, r.height);
            if (r.x + r.width >= margin.x && r.y + r.height >= margin.y && r.x < screen.x - margin.x &&
                r.y < screen.y - margin.y) {
                rects[id] = r;
                icons.Add(unit, r.y, 1);
            }
        }
    }
    const auto clampBand = [&](const CREGION& r) {
        return CNPOINT(std::max(margin.x, std::min(r.x, screen.x - margin.x - w)),
                       std::max(kBandTop, std::min(r.y, screen.y - h - kBandBottom)));
    };
    // The cast holds because only CUnitFormation objects are put into this list, in the loop
    // above.
    const auto rectOf = [&](const SFocusableObjNode* node) {
        return rects[static_cast<const CUnitFormation*>(node->pObj)->nGetUnitID()];
    };
    // First pass, up or right.
    CREGION r(p.x, p.y, w, h);
    // Each touching icon pushes the pop-up by the shorter of the two ways, one pixel clear, and a
    // tie goes right. With the pop-up at (310, 220) and 100 high, and an icon at (300, 200) 64
    // wide, up costs 121 and right 55, so x becomes 365. Later icons are tested against the moved
    // place.
    for (const SFocusableObjNode* node = icons.MergeSort(0); node != nullptr; node = node->pNext) {
        const CREGION i = rectOf(node);
        if (bRegionsTouch(i, r)) {
            const int32_t up = r.y - (i.y - h - 1);
            const int32_t right = (i.x + i.width + 1) - r.x;
            (up < right ? r.y : r.x) = up < right ? i.y - h - 1 : i.x + i.width + 1;
        }
    }
    const CNPOINT c1 = clampBand(r);
    // Second pass, down or left.
    r = CREGION(p.x - w - kSecondPassGap, p.y, w, h);
    for (const SFocusableObjNode* node = icons.MergeSort(1); node != nullptr; node = node->pNext) {
        const CREGION i = rectOf(node);
        if (bRegionsTouch(i, r)) {
            const int32_t down = (i.y + i.height + 1) - r.y;
            const int32_t left = r.x - (i.x - w - 1);
            (down < left ? r.y : r.x) = down < left ? i.y + i.height + 1 : i.x - w - 1;
        }
    }
    const CNPOINT c2 = clampBand(r);
    const CNPOINT half(w / 2, h / 2);
    const int32_t d1 = CUnitManager::nPointNorm(c1 + half - p);
    const int32_t d2 = CUnitManager::nPointNorm(c2 + half - p);
    // Each candidate is tested only on the edges its pass pushes towards: right and top for the
    // first, bottom and left for the second.
    const bool fits1 = c1.x + w < screen.x - margin.x && c1.y >= margin.y;
    const bool fits2 = c2.y + h < screen.y - margin.y && c2.x >= margin.x;
    const CNPOINT pick1 = c1.y < 0 || c1.y > h ? c1 : c2;
    const CNPOINT pick2 = c2.x < 0 || c2.x > w ? c2 : c1;
    // The test of the candidate nearer the cursor is tried first, then the other's. If both fail,
    // the limited cursor point is used even when an icon lies there. Equal distances take the
    // first candidate without a test.
    if (d1 < d2) {
        pos = fits1 ? pick1 : (fits2 ? pick2 : p);
    } else if (d1 == d2) {
        pos = c1;
    } else {
        pos = fits2 ? pick2 : (fits1 ? pick1 : p);
    }
}

// The grey holds at base up to 6553, falls to 16 at 26213, then climbs to peak at 32767, and the
// bands meet without a jump. For the player's side, t = 16383 gives 48 * 9830 / 19660 + 16 = 40,
// and the end gives 112 + 16 = 128.
int32_t CBtlSceneManager::nHisakuGlowGrey(int32_t t, int32_t players)
{
    const int32_t base = players != 0 ? 64 : 32;
    const int32_t peak = players != 0 ? 128 : 96;
    int32_t g = base;
    if (t >= kGlowRiseFrom) {
        g = (peak - kGlowLow) * (t - kGlowRiseFrom) / kGlowRiseSpan + kGlowLow;
    } else if (t >= kGlowFallFrom) {
        g = (base - kGlowLow) * (kGlowRiseFrom - t) / kGlowFall + kGlowLow;
    }
    return g & 0xFF;
}

void CBtlSceneManager::DropHisakuGlow(int32_t side)
{
    // A reference to the slot, so that setting it to null clears the member itself. The effect
    // came from the effect manager and is only made inactive here, not deleted.
    CEffectAnime*& glow = m_apHisakuGlow[side & 1];
    if (glow != nullptr) {
        glow->SetVisible(0);
        glow->Inactive();
        glow = nullptr;
    }
}

void CBtlSceneManager::UpdateHisakuEffect()
{
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins != nullptr && cutins->isActive()) {
        return;
    }
    const int32_t player = eGetPlayerSide() & 1;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        CBtlCommandWindow& bar = m_aCommandWindow[side];
        CEffectAnime*& glow = m_apHisakuGlow[side];
        if (bar.isVisible() == 0) {
            DropHisakuGlow(side);
            continue;
        }
        // With no plan in effect, a glow still running has its loop turned off and is updated
        // until it ends by itself; only then is the pointer let go.
        if (static_cast<int32_t>(m_aeHisakuEffected[side]) == -1) {
            if (glow != nullptr && glow->isActive()) {
                glow->SetLoop(0);
                glow->Update(m_nFrameDelta, CNPOINT(0, 0));
            } else {
                glow = nullptr;
            }
            continue;
        }
        const int32_t duration = m_anHisakuDuration[side];
        // The duration is the divisor of the progress below, so zero must be skipped here.
        if (duration == 0) {
            continue;
        }
        if (glow != nullptr && !glow->isActive()) {
            glow = nullptr;
        }
        const bool own = side == player;
        CREGION button;
        CPartsMgr* parts = pGetPartsMgr();
        if (parts == nullptr || parts->pGetParts(static_cast<ESurfaceParts>(own ? kPlanButtonOwn : kPlanButtonOther), &button) == nullptr) {
            button = CREGION(0, 0, 0, 0);
        }
        const CNPOINT centre = bar.ptGetAreaPosAbs() + (own ? kGlowOwn : kGlowOther) + CNPOINT(button.width / 2, button.height / 2);
        // A new glow gets its place at creation and its colour from the next update on. If
        // creation fails the slot stays null and is tried again next time.
        if (glow == nullptr) {
            glow = g_pEffectManager != nullptr
                       ? g_pEffectManager->pcCreateEffect(static_cast<EEffect>(0), centre, 0, 1, 0, CEffectManager::BUFFER_AUTO)
                       : nullptr;
            continue;
        }
        // The product is taken in 64 bits because 70000 * 32767 no longer fits in 32. With a
        // duration of 60000 and 15000 in m_anHisakuTime, t is 45000 * 32767 / 60000 = 24575.
        const auto t = static_cast<int32_t>(int64_t{duration - m_anHisakuTime[side]} * kGlowScale / duration);
        if (t >= kGlowRiseFrom) {
            // The share of the frame's time passed on grows from nothing at 26213 to the whole at
            // 32767. At t = 29490 with a delta of 16 it is 16 * 3277 / 6554 = 8.
            const uint32_t ahead = static_cast<uint32_t>(m_nFrameDelta) * static_cast<uint32_t>(t - kGlowRiseFrom) / kGlowRiseSpan;
            glow->Update(static_cast<int32_t>(ahead), CNPOINT(0, 0));
        }
        const auto g = static_cast<uint32_t>(nHisakuGlowGrey(t, own ? 1 : 0));
        // The same grey fills the three low colour bytes under a fixed alpha, so a grey of 128
        // gives 0x40808080. The centre is set again after it, which keeps the glow on the button
        // when the bar moves.
        glow->SetColor(kGlowAlpha | (g << 16) | (g << 8) | g);
        glow->SetCenterPos(centre);
    }
}
