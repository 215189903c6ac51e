// The short duel: a duel the rules fought without the duel screen, replayed as a self-running
// presentation (the opening image, the panel unfolding, the gauge and its ticks, the recorded rounds
// moving the balance gauge with the indicator, the hit on the loser, the final hold), timed by the
// system clock with one frame pumped on every pass and cut short by a click.
#include <algorithm>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_single_combat.h"
#include "core/lowlib/geometry.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/bar.h"

namespace {

// The UI-part groups the presentation loads, in loading order (unloaded in reverse).
constexpr int32_t kGroups[] = {311, 127, 69, 312};
// Its UI parts.
constexpr int32_t kPartOpening = 5537;
constexpr int32_t kPartPanel = 5538;
constexpr int32_t kPartCentreTick = 5598;
constexpr int32_t kPartQuarterTick = 5526;
constexpr int32_t kPartMinorTick = 5525;
constexpr int32_t kPartValueBar = 5558;
constexpr int32_t kPartFullBar = 5559;
constexpr int32_t kPartIndicator = 5592;
// Priorities.
constexpr uint32_t kPriorityPanel = 0x30000;
constexpr uint32_t kPriorityOpening = 0x30001;
constexpr uint32_t kPriorityFullBar = 0x30003;
constexpr uint32_t kPriorityValueBar = 0x30004;
constexpr uint32_t kPriorityTicks = 0x30005;
constexpr uint32_t kPriorityIndicator = 0x30006;
constexpr uint32_t kPriorityHit = 0x30008;
// Places on the panel.
constexpr int32_t kTickY = 39;
constexpr int32_t kCentreTickX = 634;
constexpr int32_t kQuarterTickX[2] = {464, 815};
constexpr int32_t kMinorTickX[16] = {324, 359, 394, 429, 499, 534, 569, 604, 675, 710, 745, 780, 850, 885, 920, 955};
constexpr int32_t kGaugeX = 290;
constexpr int32_t kGaugeLength = 700;
constexpr int32_t kGaugeMax = 200;
constexpr int32_t kGaugeCentreX = 640;
constexpr int32_t kGaugeCentreY = 44;
constexpr int32_t kHitX[2] = {348, 932};
constexpr int32_t kHitY = 200;
constexpr int32_t kEffectHit = 74;
// The stages' times.
constexpr uint32_t kOpeningMs = 1240;
constexpr uint32_t kUnfoldMs = 400;
constexpr uint32_t kFadeMs = 200;
constexpr uint32_t kEmblemHoldMs = 200;
constexpr uint32_t kPortraitAHoldMs = 100;
constexpr uint32_t kPortraitBHoldMs = 160;
constexpr uint32_t kGaugeHoldMs = 300;
constexpr uint32_t kRoundMs = 570;
constexpr uint32_t kLastRoundMs = 720;
constexpr uint32_t kFinalHoldMs = 1300;
// A round's gauge: when it starts moving (the last round later), how long it moves.
constexpr uint32_t kGaugeStartMs = 80;
constexpr uint32_t kLastGaugeStartMs = 230;
constexpr uint32_t kGaugeMoveMs = 280;
constexpr uint32_t kHitMs = 180;
// The round's sounds: the last blow of a decided duel (small, large), every other round.
constexpr int32_t kSoundBlowSmall = 113;
constexpr int32_t kSoundBlowLarge = 114;
constexpr int32_t kSoundRound = 143;

using btl_direction::FreeSprite;
using btl_direction::pcMakePartSprite;

// Everything the presentation makes, the time of the last frame and the click's state.
struct SShortDuel {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CNPOINT ptOrigin;
    CREGION rcPanel;
    CQuorSprite* pOpening = nullptr;
    CQuorSprite* pPanel = nullptr;
    CQuorSprite* apTick[1 + 2 + 16] = {};
    CQuorSprite* pIndicator = nullptr;
    CBar ValueBar;
    CBar FullBar;
    bool bWasDown = false;
    bool bClicked = false;
    uint32_t uiLastMs = 0;
    // The side (0 side A, 1 side B) whose portrait shows in sepia, -1 none; each side's portrait shift.
    int32_t nSepiaSide = -1;
    int32_t anShift[2] = {};
};

// The decide input released after having been down at the previous test.
bool bClick(SShortDuel& d)
{
    const bool down = g_WindowSystem.isDecideHeld();
    if (d.bWasDown && !down) {
        d.bClicked = true;
    }
    d.bWasDown = down;
    return d.bClicked;
}

// One stage of duration ms: each pass the time since its start (held at the duration) is drawn and a
// frame pumped; it ends at the duration, or after the frame of a click when clicks are tested. True
// when a click ended it.
template <typename Draw>
bool bStage(SShortDuel& d, uint32_t duration, bool testClick, const Draw& draw)
{
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t t = std::min(uiOSGetTimeMs32() - start, duration);
        draw(t);
        DefaultRenderScene();
        if (testClick && bClick(d)) {
            return true;
        }
        if (t >= duration) {
            return false;
        }
    }
}

bool bHold(SShortDuel& d, uint32_t duration)
{
    return bStage(d, duration, true, [](uint32_t) {});
}

void Place(CQuorSprite* sprite, int32_t x, int32_t y)
{
    if (sprite != nullptr) {
        sprite->SetAreaPos(CNPOINT(x, y));
    }
}

void Show(CQuorSprite* sprite, int32_t visible, uint8_t alpha)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
        sprite->SetAlpha(alpha);
    }
}

// Makes what stage 1 and the panel need; false when the gauge or the panel cannot be made.
bool bSetUp(SShortDuel& d)
{
    d.pOpening = pcMakePartSprite(d.pAllocator, kPartOpening, kPriorityOpening);
    Show(d.pOpening, 1, 0);
    d.pPanel = pcMakePartSprite(d.pAllocator, kPartPanel, kPriorityPanel);
    if (d.pPanel == nullptr) {
        return false;
    }
    d.rcPanel = d.pPanel->rcGetArea();
    d.ptOrigin = CNPOINT(d.rcPanel.x, d.rcPanel.y);
    const CNPOINT& o = d.ptOrigin;
    d.apTick[0] = pcMakePartSprite(d.pAllocator, kPartCentreTick, kPriorityTicks);
    Place(d.apTick[0], o.x + kCentreTickX, o.y + kTickY);
    for (int32_t i = 0; i < 2; ++i) {
        d.apTick[1 + i] = pcMakePartSprite(d.pAllocator, kPartQuarterTick, kPriorityTicks);
        Place(d.apTick[1 + i], o.x + kQuarterTickX[i], o.y + kTickY);
    }
    for (int32_t i = 0; i < 16; ++i) {
        d.apTick[3 + i] = pcMakePartSprite(d.pAllocator, kPartMinorTick, kPriorityTicks);
        Place(d.apTick[3 + i], o.x + kMinorTickX[i], o.y + kTickY);
    }
    const auto bar = [&](CBar& b, int32_t part, uint32_t priority) {
        return b.Create(static_cast<ESurfaceParts>(part), static_cast<uint32_t>(o.x + kGaugeX), static_cast<uint32_t>(o.y + kTickY),
                        static_cast<uint32_t>(kGaugeLength), static_cast<uint32_t>(kGaugeLength), 1, kGaugeMax, priority,
                        nullptr, d.pAllocator, 1);
    };
    if (!bar(d.FullBar, kPartFullBar, kPriorityFullBar) || !bar(d.ValueBar, kPartValueBar, kPriorityValueBar)) {
        return false;
    }
    d.FullBar.Update(kGaugeMax, 0, 1.0f);
    d.ValueBar.Update(kGaugeMax / 2, 0, 1.0f);
    d.FullBar.SetVisible(0);
    d.ValueBar.SetVisible(0);
    return true;
}

void TearDown(SShortDuel& d)
{
    FreeSprite(d.pAllocator, d.pOpening);
    FreeSprite(d.pAllocator, d.pIndicator);
    for (CQuorSprite*& tick : d.apTick) {
        FreeSprite(d.pAllocator, tick);
    }
    FreeSprite(d.pAllocator, d.pPanel);
    d.ValueBar.Destroy();
    d.FullBar.Destroy();
}

// Stage 6's look at alpha a: the gauge and the ticks.
void ShowGauge(SShortDuel& d, uint8_t alpha)
{
    for (CBar* bar : {&d.FullBar, &d.ValueBar}) {
        bar->SetVisible(1);
        bar->SetAlpha(alpha);
    }
    for (CQuorSprite* tick : d.apTick) {
        Show(tick, 1, alpha);
    }
}

// The presentation's opening stages 1 to 6; true when a click cut them short.
bool bOpening(SShortDuel& d)
{
    // 1. The opening image slides in from 428 pixels to the right, holds and fades; no click yet.
    const int32_t x0 = d.pOpening != nullptr ? d.pOpening->rcGetArea().x : 0;
    const int32_t y0 = d.pOpening != nullptr ? d.pOpening->rcGetArea().y : 0;
    Show(d.pPanel, 0, 255);
    bStage(d, kOpeningMs, false, [&](uint32_t t) {
        if (d.pOpening == nullptr) {
            return;
        }
        if (t < 240) {
            d.pOpening->SetAlpha(static_cast<uint8_t>(255 * t / 240));
            Place(d.pOpening, x0 + static_cast<int32_t>(428 * (240 - t) / 240), y0);
        } else {
            Place(d.pOpening, x0, y0);
            d.pOpening->SetAlpha(t < 1040 ? 255 : static_cast<uint8_t>(255 * (kOpeningMs - t) / 200));
        }
    });
    Show(d.pOpening, 0, 0);
    if (bClick(d)) {
        return true;
    }
    // 2. The panel unfolds from its middle line.
    Show(d.pPanel, 1, 255);
    const CREGION panel = d.rcPanel;
    if (bStage(d, kUnfoldMs, true, [&](uint32_t t) {
            const int32_t h = (panel.height - 2) * static_cast<int32_t>(t) / static_cast<int32_t>(kUnfoldMs) + 2;
            d.pPanel->SetArea(CREGION(panel.x, panel.y + panel.height / 2 - h / 2, panel.width, h));
        })) {
        return true;
    }
    d.pPanel->SetArea(panel);
    // 3 to 5. The emblem and the two portraits come in, each with its hold.
    for (const uint32_t hold : {kEmblemHoldMs, kPortraitAHoldMs, kPortraitBHoldMs}) {
        if (bStage(d, kFadeMs, true, [](uint32_t) {}) || bHold(d, hold)) {
            return true;
        }
    }
    // 6. The gauge and its ticks fade in.
    if (bStage(d, kFadeMs, true, [&](uint32_t t) { ShowGauge(d, btl_direction::byFadeIn(0, kFadeMs, t)); })) {
        return true;
    }
    return bHold(d, kGaugeHoldMs);
}

// The blow offsets of a round at t: the lunge p and the other side's q.
void Blow(uint32_t t, int32_t* p, int32_t* q)
{
    const int32_t ti = static_cast<int32_t>(t);
    if (t < 40) {
        *p = 100 * ti / 40;
        *q = 50 * ti / 40;
    } else if (t < 80) {
        *p = 100;
        *q = 50;
    } else if (t < 160) {
        *p = 100 * (160 - ti) / 80;
        *q = 50 * (160 - ti) / 80;
    } else {
        *p = *q = 0;
    }
}

struct SRound {
    int32_t nIndex;
    bool bLast;
    int32_t nMargin;
    int32_t nLoserSide;     // the duel's loser: 0 side A, 1 side B, -1 none
    int32_t nWinner;        // 0 side A, 1 side B, -1 a drawn round
    int32_t nAmount;
    int32_t nPreviousLoser;  // the previous round's loser side, -1 none
};

// One round of the gauge; a click ends it after its frame (single: one frame only).
void PlayRound(SShortDuel& d, const SRound& r, bool single)
{
    const uint32_t duration = r.bLast ? kLastRoundMs : kRoundMs;
    const int32_t cur = d.ValueBar.nGetValue();
    const bool towardA = r.nWinner == 0;
    const int32_t amount = r.nWinner >= 0 ? r.nAmount : 0;
    const int32_t clamped = towardA ? std::min(amount, kGaugeMax - cur) : std::min(amount, cur);
    const int32_t travel = clamped * 350 / 100;
    const int32_t offset = (cur - 100) * 350 / 100;
    // The indicator, centred on the gauge's centre and moved by the start offset.
    d.pIndicator = pcMakePartSprite(d.pAllocator, kPartIndicator, kPriorityIndicator);
    const CREGION part = d.pIndicator != nullptr ? d.pIndicator->rcGetArea() : CREGION();
    const int32_t x0 = d.ptOrigin.x + kGaugeCentreX - part.width / 2 + offset;
    const int32_t y0 = d.ptOrigin.y + kGaugeCentreY - part.height / 2;
    Place(d.pIndicator, x0, y0);
    Show(d.pIndicator, 1, 255);
    const bool moves = !r.bLast || r.nMargin != 0;
    const uint32_t gaugeStart = r.bLast ? kLastGaugeStartMs : kGaugeStartMs;
    const int32_t loser = r.nWinner >= 0 ? 1 - r.nWinner : -1;
    bool impact = false;
    bool struck = false;
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t now = uiOSGetTimeMs32();
        const uint32_t t = std::min(now - start, duration);
        // The gauge and the indicator.
        if (moves && t >= gaugeStart) {
            const int32_t u = static_cast<int32_t>(t - gaugeStart);
            int32_t delta = std::min(amount, amount * u / static_cast<int32_t>(kGaugeMoveMs));
            delta = std::clamp(towardA ? delta : -delta, -cur, kGaugeMax - cur);
            d.ValueBar.Update(cur + delta, 0, 1.0f);
            if (d.pIndicator != nullptr) {
                const uint8_t alpha = u < 40    ? static_cast<uint8_t>(255 * u / 40)
                                      : u < 240 ? 255
                                      : u < 280 ? static_cast<uint8_t>(255 - 255 * (u - 240) / 40)
                                                : 0;
                d.pIndicator->SetAlpha(alpha);
                const int32_t moved = travel * std::min(u, 280) / 280;
                Place(d.pIndicator, towardA ? x0 + moved : x0 - moved, y0);
            }
        }
        // The hit and the round's sound, once.
        if (t > kHitMs && !struck) {
            struck = true;
            const bool decided = r.bLast && r.nMargin != 0;
            if (decided && g_pEffectManager != nullptr && r.nLoserSide >= 0) {
                const CNPOINT at(d.ptOrigin.x + kHitX[r.nLoserSide], d.ptOrigin.y + kHitY);
                if (CEffectAnime* hit = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kEffectHit), at, 0, 0, 0,
                                                                         CEffectManager::BUFFER_AUTO)) {
                    hit->ChangePriority(kPriorityHit);
                }
            }
            const int32_t sound = decided ? (amount < 100 ? kSoundBlowSmall : kSoundBlowLarge) : kSoundRound;
            sndmgrPlaySE(static_cast<eSE_ID>(sound), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        }
        if (t > kGaugeMoveMs && r.bLast && r.nMargin != 0) {
            d.nSepiaSide = r.nLoserSide;
        }
        // The portraits lunge toward the middle; the round's loser is knocked back.
        int32_t p = 0;
        int32_t q = 0;
        Blow(t, &p, &q);
        impact = impact || (t >= 40 && t < 80);
        for (int32_t side = 0; side < 2; ++side) {
            const bool lost = impact ? side == loser : side == r.nPreviousLoser;
            d.anShift[side] = lost ? p - 50 : q;
        }
        if (g_pEffectManager != nullptr) {
            g_pEffectManager->Update(now - d.uiLastMs, 0, 0);
        }
        d.uiLastMs = now;
        DefaultRenderScene();
        if (bClick(d) || single || t >= duration) {
            break;
        }
    }
    FreeSprite(d.pAllocator, d.pIndicator);
}

}  // namespace

void CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat(CUnitFormation* const units[2], CSingleCombatResult result,
                                                         int32_t sideA, int32_t sideB, ovra::IMemoryAllocator* allocator,
                                                         int32_t roundCount, const int32_t* roundAmounts,
                                                         const int32_t* roundWinners)
{
    // 1, 2. Both units; the loser side (side A 0, side B 1) and the rounds.
    if (units == nullptr || units[sideA & 1] == nullptr || units[sideB & 1] == nullptr) {
        return;
    }
    const int32_t ids[2] = {units[sideA & 1]->nGetUnitID(), units[sideB & 1]->nGetUnitID()};
    const int32_t loserSide = result.anWord[1] == ids[0] ? 0 : result.anWord[1] == ids[1] ? 1 : -1;
    roundCount = roundAmounts != nullptr && roundWinners != nullptr ? std::clamp(roundCount, 0, 5) : 0;
    // 3, 4. The groups, the sprites and the gauge.
    for (const int32_t group : kGroups) {
        btl_direction::LoadGroup(group);
    }
    SShortDuel d;
    d.pAllocator = allocator;
    d.uiLastMs = uiOSGetTimeMs32();
    if (bSetUp(d)) {
        // 1 to 7. The opening stages; a click skips the rest of them and the rounds.
        const bool skipped = bOpening(d);
        if (!skipped) {
            // 8. The rounds; after a click each remaining round gets one frame.
            int32_t previousLoser = -1;
            for (int32_t i = 0; i < roundCount; ++i) {
                const int32_t winner = roundWinners[i] == sideA ? 0 : roundWinners[i] == sideB ? 1 : -1;
                const SRound round{i, i == roundCount - 1, result.anWord[2], loserSide, winner, roundAmounts[i], previousLoser};
                PlayRound(d, round, d.bClicked);
                previousLoser = winner >= 0 ? 1 - winner : -1;
            }
        }
        // 9. Without a click the final hold; after one, one more frame.
        if (d.bClicked) {
            DefaultRenderScene();
        } else {
            bHold(d, kFinalHoldMs);
        }
    }
    TearDown(d);
    for (int32_t g = static_cast<int32_t>(std::size(kGroups)) - 1; g >= 0; --g) {
        btl_direction::UnloadGroup(kGroups[g]);
    }
}
