// The duel screen's card play: each round's hands laid out and armed, pad navigation over the
// player's cards, the special-card keys and buttons, choosing by touch and by pad, the online choice
// timer, the kind lamps with their burst and pulse, and the per-frame render every animation of the
// screen draws through.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include <algorithm>

#include "battle/presentation/btl_single_combat.h"
#include "gamedata/adjust_param.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/window_system.h"

using namespace duel_screen;

namespace {
namespace duel_play {

// A gap longer than this between two renders is not passed on to the effects, so after a long stop
// they resume where they were instead of leaping ahead.
constexpr uint32_t kRenderPauseMs = 300;
constexpr int32_t kSoundRefused = 5;
constexpr int32_t kSoundSpecialKey = 1;
constexpr int32_t kSoundSpecialArrives = 147;
constexpr int32_t kEffectSpecialArrives = 30;
constexpr int32_t kEffectKindBurst = 71;
constexpr int32_t kEffectKindLoop = 72;
constexpr int32_t kEffectKindNew = 73;
constexpr int32_t kSoundKindNew = 151;
constexpr int32_t kSoundKindComplete = 150;
constexpr int32_t kSoundKindLoop = 152;
constexpr uint32_t kLampMs = 300;
constexpr uint32_t kPulseMs = 1050;
// Growth fills the first 600 ms of each 1050 ms pulse; in the remaining 450 ms the glow stays
// invisible. It must stay below kPulseMs, or the glow would never reach its full size.
constexpr uint32_t kPulseGrowMs = 600;
constexpr uint32_t kEffectPriority = 0x30005;
constexpr uint32_t kLoopPriority = 0x30002;
constexpr uint32_t kGlowColour = 0x60606060;
constexpr uint32_t kNeutral = 0x40404040;
constexpr uint32_t kWaitPhase = 3;

// A lamp's region grown by scale about its anchor (0 its right edge, 1 its centre, 2 its left edge).
CREGION rcGrown(const CREGION& base, float scale, int32_t anchor)
{
    const int32_t w = static_cast<int32_t>(static_cast<float>(base.width) * scale);
    const int32_t h = static_cast<int32_t>(static_cast<float>(base.height) * scale);
    // Width and height grow together, but only x depends on the anchor; vertically the region
    // stays centred. A base at x 100, 40 wide, scaled by 1.5 becomes 60 wide: anchor 0 puts it at
    // x 80 (the right edge stays at 140), anchor 1 at 90, anchor 2 at 100.
    const int32_t x = anchor == 0 ? base.x + base.width - w : anchor == 1 ? base.x - (w - base.width) / 2 : base.x;
    return CREGION(x, base.y - (h - base.height) / 2, w, h);
}

// Skips SetArea when the region is already in place. The glow animations call this on every frame,
// often with a region that has not moved.
void SetRegionIfChanged(CQuorSprite& sprite, const CREGION& region)
{
    const CREGION& now = sprite.rcGetArea();
    if (now.x != region.x || now.y != region.y || now.width != region.width || now.height != region.height) {
        sprite.SetArea(region);
    }
}

}  // namespace duel_play
}  // namespace

// For effects that nobody needs to stop: the created effect is not handed back, and a missing
// manager or a failed creation just means no effect. The looping effect of a complete side is
// created separately in UpdateUseCardKind because its pointer has to be kept.
void CBtlSingleCombatUI::StartEffectAt(int32_t effect, const CNPOINT& centre, uint32_t priority)
{
    if (CEffectManager* effects = g_pEffectManager) {
        if (CEffectAnime* anime = effects->pcCreateEffect(static_cast<EEffect>(effect), centre, 0, 0, 0,
                                                          CEffectManager::BUFFER_AUTO)) {
            anime->ChangePriority(priority);
        }
    }
}

// Sets the screen up for one round. The hands come first because UpdatePadInfo reads m_aaHand,
// which UpdateCardButton fills. The lamps come last, since UpdateUseCardKind runs its own render
// loop for about 300 ms when a new kind has to light up, and by then everything else must already
// show the new round.
void CBtlSingleCombatUI::BeforeBattle(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand,
                                      const int32_t* mySpecial, const int32_t* otherSpecial)
{
    // Round 0 leaves the movie in the phase the opening brought it to; later rounds send it back
    // to the waiting phase.
    if (m_pMovie != nullptr && m_nRoundIndex != 0) {
        m_pMovie->SetMoviePhase(static_cast<CSingleCombatMovieCallback::eSSMoviePhase>(duel_play::kWaitPhase));
    }
    UpdateCardButton(myHand, otherHand, 1);
    if (m_nAutoUI == 0) {
        UpdatePadInfo();
    }
    UpdateSpcCardButton(mySpecial, otherSpecial);
    UpdateRound();
    UpdateUseCardKind(0);
}

bool CBtlSingleCombatUI::bGetResult(CSingleCombatChoice& choice)
{
    // The choice is copied even while it is still open, so the caller may use it as final only
    // when true is returned. AfterBattle clears both the flag and the choice, so the result has to
    // be fetched before that.
    choice = m_Choice;
    return m_nDecided != 0;
}

// One frame of the timed choice. The caller supplies the time since the choice began; the gauge
// shows what is left, so with a limit of 10000 and 4000 elapsed it is given 6000.
void CBtlSingleCombatUI::UpdateUI(uint32_t elapsedMs)
{
    const CAdjustParamElement* params = cGetAdjustParamElement();
    const CAdjustParam* limit =
        params != nullptr ? params->pcGetAdjustParam(static_cast<EAdjustParam>(kParamChoiceMs)) : nullptr;
    const int32_t ms = nAdjustParam(kParamChoiceMs);
    // The comparison is made in 64 bits so that the unsigned elapsed time and the signed limit
    // compare by value. When the parameter cannot be found there is no limit to count down, and
    // the time counts as over on the first call.
    if (limit != nullptr && static_cast<int64_t>(elapsedMs) < ms) {
        m_aGauge[2].Update(ms - static_cast<int32_t>(elapsedMs), 0, 1.0f);
        Render(1);
        return;
    }
    // Time over: the first card of the hand when nothing is chosen.
    m_aGauge[2].Update(0, 0, 1.0f);
    // The round is decided even when slot 0 is empty and no card can be added.
    m_nDecided = 1;
    if (m_Choice.abyChoice[0] == CSingleCombatChoice::kNone && m_aaHand[m_nPlayerSideUI & 1][0].nCard >= 0) {
        m_Choice.AddCardUnit(m_aaHand[m_nPlayerSideUI & 1][0]);
    }
    DisableInput();
    Render(1);
}

// Clears what the round left behind. The raised index is what makes the next BeforeBattle return
// the movie to its waiting phase.
void CBtlSingleCombatUI::AfterBattle()
{
    m_nDecided = 0;
    m_Choice.init();
    UpdateBushouProfile(m_nPlayerSideUI);
    for (CQuorSprite& sign : m_aWinLoss) {
        sign.SetVisible(0);
    }
    ++m_nRoundIndex;
}

int32_t CBtlSingleCombatUI::Render(int32_t advance)
{
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction gives the right gap even when the 32-bit millisecond clock wraps. The
    // last time is stored before the pause test, so one long gap costs the effects a single update
    // and the next frame runs normally.
    const uint32_t delta = now - m_uiLastRender;
    m_uiLastRender = now;
    if (delta <= duel_play::kRenderPauseMs && g_pEffectManager != nullptr) {
        g_pEffectManager->Update(delta, 0, 0);
    }
    // The glows get their size before the scene is drawn, so every loop that waits through
    // Render(1) keeps the pulse moving. With advance 0 the state is updated but nothing is drawn,
    // and 0 is returned.
    UpdateLoopAnimationSpriteSize();
    return advance != 0 ? DefaultRenderScene() : 0;
}

// Copies both hands into m_aaHand, which the pad links, the event handler and the redraws then
// read, and dresses the buttons to match. A null hand is filled with default units.
void CBtlSingleCombatUI::UpdateCardButton(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand,
                                          int32_t arm)
{
    const int32_t me = m_nPlayerSideUI & 1;
    for (int32_t side = 0; side < kSides; ++side) {
        const CSingleCombatCardUnit* hand = side == me ? myHand : otherHand;
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            const CSingleCombatCardUnit unit = hand != nullptr ? hand[slot] : CSingleCombatCardUnit();
            m_aaHand[side][slot] = unit;
            CQuorCardButton& card = m_aaCard[side][slot];
            // An empty slot is hidden and also made unpushable and disabled, whatever arm says.
            if (unit.nCard < 0) {
                card.SetVisible(0);
                card.SetPushable(0);
                card.SetEnable(0);
                continue;
            }
            card.SetNormal();
            card.DrawButton(card.isPush() ? 1 : 0);
            card.SetVisible(1);
            // With arm 0 the buttons keep the enabled and pushable state they had. Otherwise only
            // the player's own cards are armed, and only when the computer is not playing them;
            // the other side's cards are disarmed.
            if (arm != 0) {
                const int32_t armed = side == me && m_nAutoUI == 0 ? 1 : 0;
                card.SetEnable(armed);
                card.SetPushable(armed);
            }
            SetCardSurface(&card, unit.nCard, unit.nStrength);
        }
    }
    LowerPlayerCards();
}

// Puts the player's cards back on their base line, keeping x and size. EventHandle raises a card
// relative to where it stands, so a card left raised from the last round would climb further when
// chosen again.
void CBtlSingleCombatUI::LowerPlayerCards()
{
    for (CQuorCardButton& card : m_aaCard[m_nPlayerSideUI & 1]) {
        const CREGION& at = card.rcGetArea();
        card.SetArea(CREGION(at.x, kCardY, at.width, at.height));
    }
}

// Rebuilds the pad links from nothing as a ring over the player's cards. The hand must be packed
// from slot 0: the loop ends at the first empty slot, and cards behind a gap would get no link.
// With three cards the chain is 0, 1, 2, and the ends are then joined.
void CBtlSingleCombatUI::UpdatePadInfo()
{
    AllDeletePadNode();
    const int32_t me = m_nPlayerSideUI & 1;
    int32_t last = -1;
    for (int32_t slot = 0; slot < kSlots && m_aaHand[me][slot].nCard >= 0; ++slot) {
        CQuorCardButton* card = &m_aaCard[me][slot];
        if (slot == 0) {
            AddPadInfo(card, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0);
            // The first card takes the focus, and its kind is noted at once so that the special
            // keys have a kind to show signs for before any focus event has arrived.
            g_WindowSystem.SetFocusView(card, 0);
            m_nFocusKind = m_aaHand[me][0].nCard;
        } else {
            CQuorCardButton* previous = &m_aaCard[me][slot - 1];
            AddPadInfo(card, nullptr, nullptr, previous, nullptr, 0, 0, 0, 0, 0);
            // The backward link is given while adding the card; the forward link has to be set on
            // the previous card's node afterwards, once this card has been added.
            SetPadInfo(pcGetPadInfo(previous), static_cast<E_PADINFODIR>(3), card, 0);
        }
        last = slot;
    }
    // A lone card is left without the wrap, which would link it to itself.
    if (last >= 1) {
        CQuorCardButton* first = &m_aaCard[me][0];
        CQuorCardButton* end = &m_aaCard[me][last];
        SetPadInfo(pcGetPadInfo(first), static_cast<E_PADINFODIR>(2), end, 1);
        SetPadInfo(pcGetPadInfo(end), static_cast<E_PADINFODIR>(3), first, 1);
    }
}

// Shows which special cards each side holds and marks those that have just arrived. A card arrives
// when its button was not pushable before this call and is held now, so the old flag has to be
// read before it is overwritten.
void CBtlSingleCombatUI::UpdateSpcCardButton(const int32_t* mySpecial, const int32_t* otherSpecial)
{
    bool sounded = false;
    const auto arrives = [&](CQuorButton& button) {
        const CNPOINT at = button.ptGetAreaPosAbs();
        const CREGION& area = button.rcGetArea();
        // The effect sits three quarters across and down the button: on one 80 by 100 it is 60
        // right of and 75 below the corner. Its priority is taken from the button's own, plus 2.
        StartEffectAt(duel_play::kEffectSpecialArrives, CNPOINT(at.x + area.width * 3 / 4, at.y + area.height * 3 / 4),
                      button.uiGetPriority() + 2);
        // Several cards can arrive in one call; each gets its effect, but the sound plays once.
        if (!sounded) {
            sounded = true;
            sndmgrPlaySE(static_cast<eSE_ID>(duel_play::kSoundSpecialArrives), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        }
    };
    const int32_t me = m_nPlayerSideUI & 1;
    for (int32_t i = 0; i < 2; ++i) {
        CQuorButton& mine = m_aaSpecial[me][i];
        const bool was = mine.isPushable();
        mine.SetNormal();
        mine.DrawButton(0);
        const int32_t held = mySpecial != nullptr && mySpecial[i] != 0 ? 1 : 0;
        mine.SetEnable(held);
        mine.SetPushable(held);
        if (!was && held != 0 && m_nAutoUI == 0) {
            arrives(mine);
        }
        CQuorButton& theirs = m_aaSpecial[1 - me][i];
        const bool theirsWas = theirs.isPushable();
        const int32_t theirsHeld = otherSpecial != nullptr && otherSpecial[i] != 0 ? 1 : 0;
        theirs.SetVisible(1);
        // On the other side the pushable flag only records whether the card is held, for the
        // comparison in the next round; the button itself stays disabled.
        theirs.SetPushable(theirsHeld);
        theirs.SetEnable(0);
        if (!theirsWas && theirsHeld != 0 && m_nAutoUI == 0) {
            arrives(theirs);
        }
    }
}

// Depends on m_nAutoUI, so it has to run after the question whether the computer plays has been
// answered, as bStartSingleCombat does.
void CBtlSingleCombatUI::UpdateSpcCardButtonImage()
{
    for (int32_t i = 0; i < 2; ++i) {
        SetSpecialImages(m_aaSpecial[m_nPlayerSideUI & 1][i], i, m_nAutoUI != 0 ? 1 : 0);
    }
}

// Draws each card with its strength times the power of the chosen special: strength 3 with power 2
// shows 6. m_aaHand keeps the base strength, so repeated redraws do not compound. Call it after
// m_Choice has its new special, since the power is read from there.
void CBtlSingleCombatUI::RedrawPlayerCards()
{
    const int32_t me = m_nPlayerSideUI & 1;
    const int32_t power = nGetCurrentSpecialPower(m_Choice);
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const CSingleCombatCardUnit& unit = m_aaHand[me][slot];
        if (unit.nCard >= 0) {
            SetCardSurface(&m_aaCard[me][slot], unit.nCard, unit.nStrength * power);
        }
    }
}

// Turns button events into changes of m_Choice. The slot or the special is the distance of the
// event's id from the first id of its range, and ids outside these ranges, apart from the decide
// event, change nothing on a push.
void CBtlSingleCombatUI::EventHandle(SEventRecord& record)
{
    const int32_t me = m_nPlayerSideUI & 1;
    const uint32_t id = record.uiId;
    const bool cardId = id >= kPlayerCardId && id < kPlayerCardId + kSlots;
    const bool specialId = id == kSpecialId || id == kSpecialId + 1;
    if (record.nType == SEventRecord::kTypePush) {
        if (id == kDecideEventId) {
            m_nDecided = 1;
            DisableInput();
        } else if (specialId) {
            const int32_t special = static_cast<int32_t>(id - kSpecialId);
            // Pushing the chosen special again takes it off (-1); pushing the other one replaces
            // it. The other button is then reset, so that at most one looks pressed.
            m_Choice.SetSpecial(m_Choice.nGetSpecial() == special ? -1 : special);
            CQuorButton& other = m_aaSpecial[me][1 - special];
            other.SetNormal();
            other.DrawButton(0);
            RedrawPlayerCards();
            UpdateWinLossSprite(nullptr, 0, -1);
            UpdateDecideCard(m_Choice, m_nPlayerSideUI, 0, 1);
        } else if (cardId) {
            const int32_t slot = static_cast<int32_t>(id - kPlayerCardId);
            CQuorCardButton& card = m_aaCard[me][slot];
            const CSingleCombatCardUnit unit = m_aaHand[me][slot];
            const CREGION& at = card.rcGetArea();
            // The button's pushed state already tells the outcome here: pushed means the card
            // joins the choice, not pushed means it was taken back.
            if (card.isPush()) {
                // A choice holds cards of one kind only. With two cards of kind 0 chosen, pushing
                // one of kind 2 lowers and releases all the other slots and empties the choice,
                // leaving just the new card; a further card of the same kind is simply added.
                if (m_Choice.nGetCard() >= 0 && m_Choice.nGetCard() != unit.nCard) {
                    // Another kind replaces the whole choice; the special stays.
                    for (int32_t s = 0; s < kSlots; ++s) {
                        if (s != slot) {
                            CQuorCardButton& other = m_aaCard[me][s];
                            const CREGION& o = other.rcGetArea();
                            other.SetArea(CREGION(o.x, kCardY, o.width, o.height));
                            other.SetNormal();
                            other.DrawButton(0);
                        }
                    }
                    const int32_t special = m_Choice.nGetSpecial();
                    m_Choice.init();
                    m_Choice.SetSpecial(special);
                }
                m_Choice.AddCardUnit(unit);
                // Raised from its present position, which is right only because an unchosen card
                // stands at kCardY.
                card.SetArea(CREGION(at.x, at.y - kCardRaise, at.width, at.height));
                UpdateWinLossSprite(nullptr, 0, -1);
            } else {
                m_Choice.SubCardUnit(unit);
                card.SetArea(CREGION(at.x, kCardY, at.width, at.height));
                UpdateWinLossSprite(pcCardOf(unit.nCard), 1, -1);
            }
            UpdateDecideCard(m_Choice, m_nPlayerSideUI, 0, 1);
        }
    } else if (record.nType == SEventRecord::kTypeFocus) {
        if (cardId) {
            const int32_t slot = static_cast<int32_t>(id - kPlayerCardId);
            // Remembered beyond the focus event: the special keys and the cancel key use it to
            // show the signs again when no card is chosen. Losing the focus clears the signs but
            // not this kind.
            m_nFocusKind = m_aaHand[me][slot].nCard;
            UpdateWinLossSprite(pcCardOf(m_nFocusKind), m_aaCard[me][slot].isPush() ? 0 : 1, -1);
        } else if (specialId) {
            UpdateWinLossSprite(nullptr, 0, static_cast<int32_t>(id - kSpecialId));
        }
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        UpdateWinLossSprite(nullptr, 0, -1);
    }
}

namespace {
namespace duel_play {

// The special key for special: sound 5 without the card; else it toggles.
int32_t nSpecialKey(CBtlSingleCombatUI& ui, CSingleCombatChoice& choice, CQuorButton& mine, CQuorButton& other,
                    int32_t special)
{
    // Pushable stands for holding the card, as UpdateSpcCardButton set it. A refusal leaves the
    // choice and both buttons untouched, and the 0 returned tells the key handlers to skip their
    // redraws.
    if (!mine.isPushable()) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSoundRefused), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        return 0;
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kSoundSpecialKey), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    // Has to be read before SetSpecial changes the answer. If the other special was chosen, off is
    // false: this one takes its place, its button is held, and the other is released.
    const bool off = choice.nGetSpecial() == special;
    choice.SetSpecial(off ? -1 : special);
    mine.SetHeld(!off);
    mine.SetToggle(!off);
    other.SetHeld(false);
    other.SetToggle(false);
    mine.DrawButton(off ? 0 : 1);
    other.DrawButton(0);
    (void)ui;
    return 1;
}

}  // namespace duel_play
}  // namespace

// The key for the power special. It changes the choice without a push event, so the handler itself
// redraws what EventHandle would have redrawn.
int32_t CBtlSingleCombatUI::on_r1_up(EVENT_DATA* /*event*/)
{
    if (m_nInputActive == 0 || m_nAutoUI != 0) {
        return 0;
    }
    const int32_t me = m_nPlayerSideUI & 1;
    if (duel_play::nSpecialKey(*this, m_Choice, m_aaSpecial[me][SPECIAL_CARD_POWER], m_aaSpecial[me][SPECIAL_CARD_COUNTER],
                               SPECIAL_CARD_POWER) == 0) {
        return 0;
    }
    RedrawPlayerCards();
    // Once a card is chosen the signs are cleared; with none chosen they are shown for the focused
    // kind.
    UpdateWinLossSprite(m_Choice.nGetCard() >= 0 ? nullptr : pcCardOf(m_nFocusKind), m_Choice.nGetCard() >= 0 ? 0 : 1, -1);
    UpdateDecideCard(m_Choice, m_nPlayerSideUI, 0, 1);
    return 1;
}

// The same path as on_r1_up with the two buttons swapped, for the counter special.
int32_t CBtlSingleCombatUI::on_l1_up(EVENT_DATA* /*event*/)
{
    if (m_nInputActive == 0 || m_nAutoUI != 0) {
        return 0;
    }
    const int32_t me = m_nPlayerSideUI & 1;
    if (duel_play::nSpecialKey(*this, m_Choice, m_aaSpecial[me][SPECIAL_CARD_COUNTER], m_aaSpecial[me][SPECIAL_CARD_POWER],
                               SPECIAL_CARD_COUNTER) == 0) {
        return 0;
    }
    RedrawPlayerCards();
    UpdateWinLossSprite(m_Choice.nGetCard() >= 0 ? nullptr : pcCardOf(m_nFocusKind), m_Choice.nGetCard() >= 0 ? 0 : 1, -1);
    UpdateDecideCard(m_Choice, m_nPlayerSideUI, 0, 1);
    return 1;
}

int32_t CBtlSingleCombatUI::on_ru_up(EVENT_DATA* /*event*/)
{
    // A choice whose strengths add up to less than 1 cannot be confirmed, so the key does nothing
    // until a card with strength is in it.
    if (m_nInputActive == 0 || m_nAutoUI != 0 || m_Choice.nGetStrengthSum() < 1) {
        return 0;
    }
    m_nDecided = 1;
    DisableInput();
    return 1;
}

// Takes back every pushed card at once and leaves the chosen special as it is. When the computer
// plays it returns 1 without doing anything, unlike the other key handlers, which return 0.
int32_t CBtlSingleCombatUI::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_nAutoUI != 0) {
        return 1;
    }
    if (m_nInputActive == 0) {
        return 0;
    }
    const int32_t me = m_nPlayerSideUI & 1;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        CQuorCardButton& card = m_aaCard[me][slot];
        if (card.isPush()) {
            m_Choice.SubCardUnit(m_aaHand[me][slot]);
            card.SetNormal();
            card.DrawButton(0);
        }
    }
    UpdateWinLossSprite(m_Choice.nGetCard() >= 0 ? nullptr : pcCardOf(m_nFocusKind), m_Choice.nGetCard() >= 0 ? 0 : 1, -1);
    LowerPlayerCards();
    UpdateDecideCard(m_Choice, m_nPlayerSideUI, 0, 1);
    return 1;
}

// True on the release, not on the press: held, held, released gives false, false, true. Each call
// updates the latch, so it should be asked once per frame; a second call right after the release
// returns false.
bool CBtlSingleCombatUI::isClickLeftTrigger()
{
    const int32_t down = g_WindowSystem.isDecideHeld() ? 1 : 0;
    const bool click = m_nPointerLatch != 0 && down == 0;
    m_nPointerLatch = down;
    return click;
}

// Lights the lamps of newly used kinds and starts the pulse of a side that has used all three. It
// does not return until the 300 ms animation has been drawn. With stopOnly set, only running
// pulses are ended.
void CBtlSingleCombatUI::UpdateUseCardKind(int32_t stopOnly)
{
    // 1. The loops stop; their lamps go for the rest of the duel.
    for (int32_t side = 0; side < kSides; ++side) {
        // m_anLoopActive deliberately stays set when the effect ends: the search for new kinds
        // below skips such a side, so its hidden lamps do not count as new and light up again.
        CEffectAnime*& loop = m_apLoopEffect[side];
        if (loop != nullptr && loop->isActive()) {
            loop->Inactive();
            loop = nullptr;
            if (m_nLoopSound >= 0 && sndmgrIsPlayingSE(m_nLoopSound)) {
                sndmgrStopSE(m_nLoopSound, 200);
            }
            for (int32_t kind = 0; kind < kKinds; ++kind) {
                m_aaLamp[side][kind].SetVisible(0);
                m_aaGlow[side][kind].SetVisible(0);
            }
        }
    }
    if (stopOnly != 0) {
        return;
    }
    // 3. The new kinds, the complete sides.
    bool fresh[kSides][kKinds] = {};
    bool complete[kSides] = {};
    bool anyNew = false;
    bool anyKind = false;
    bool anyComplete = false;
    for (int32_t side = 0; side < kSides; ++side) {
        if (m_anLoopActive[side] != 0) {
            continue;
        }
        bool sideNew = false;
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            // The lamp's visibility is the record of kinds already shown. If kinds 0 and 1 are lit
            // and kind 2 is used now, only kind 2 is fresh, and the side becomes complete in this
            // call.
            fresh[side][kind] = m_aanKindUsed[side][kind] != 0 && !m_aaLamp[side][kind].isVisible();
            sideNew = sideNew || fresh[side][kind];
        }
        if (!sideNew) {
            continue;
        }
        anyNew = true;
        // Lamps and glows are indexed by side, their positions by layout, so the side has to be
        // translated before kLampAt is read.
        const int32_t layout = nLayoutOf(side);
        const CNPOINT offset = ptAbs(CNPOINT(0, 0));
        if (m_aanKindUsed[side][0] != 0 && m_aanKindUsed[side][1] != 0 && m_aanKindUsed[side][2] != 0) {
            complete[side] = true;
            anyComplete = true;
            const CNPOINT& middle = kLampAt[layout][1];
            StartEffectAt(duel_play::kEffectKindBurst,
                          CNPOINT(offset.x + middle.x + kLampSize / 2, offset.y + middle.y + kLampSize / 2),
                          duel_play::kEffectPriority);
            for (int32_t kind = 0; kind < kKinds; ++kind) {
                for (CQuorSprite* sprite : {&m_aaLamp[side][kind], &m_aaGlow[side][kind]}) {
                    CREGION region;
                    if (CQuorSurface* picture = pcPart(kPartLampComplete[kind], &region)) {
                        // The new part shows where the lamp stands: a sprite made anew would cover
                        // its whole sheet.
                        const CREGION area = sprite->rcGetArea();
                        bRepicture(*sprite, picture, sprite->uiGetPriority(), this, static_cast<DRAW_TYPE>(2));
                        sprite->SetSrcRegion(region);
                        sprite->SetArea(CREGION(area.x, area.y, region.width, region.height));
                    }
                }
            }
        } else {
            for (int32_t kind = 0; kind < kKinds; ++kind) {
                if (fresh[side][kind]) {
                    anyKind = true;
                    const CNPOINT& at = kLampAt[layout][kind];
                    StartEffectAt(duel_play::kEffectKindNew,
                                  CNPOINT(offset.x + at.x + kLampSize / 2, offset.y + at.y + kLampSize / 2 + 3),
                                  duel_play::kEffectPriority);
                }
            }
        }
    }
    if (!anyNew) {
        return;
    }
    // Both sounds play when one side gains a kind while the other completes its set.
    if (anyKind) {
        sndmgrPlaySE(static_cast<eSE_ID>(duel_play::kSoundKindNew), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
    if (anyComplete) {
        sndmgrPlaySE(static_cast<eSE_ID>(duel_play::kSoundKindComplete), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
    // 5. The new lamps light up and their glows spread, 300 ms.
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        // The clamp makes the last pass draw the exact end state, and it keeps 9600 - 32 * t from
        // wrapping below zero.
        const uint32_t t = std::min(uiOSGetTimeMs32() - start, duel_play::kLampMs);
        const uint32_t bright = (9600 - 32 * t) / 300;
        // Brightness falls from 32 to 0 on top of 0x40, and the multiplication copies that byte
        // into all four: t 0 gives 0x60606060, t 150 gives 0x50505050, and t 300 gives 0x40404040,
        // the neutral colour the lamp then keeps.
        const uint32_t colour = (bright + 0x40) * 0x01010101u;
        const uint8_t alpha = static_cast<uint8_t>(255 - 255 * t / duel_play::kLampMs);
        const float scale = 1.0f + 0.5f * static_cast<float>(t) / static_cast<float>(duel_play::kLampMs);
        for (int32_t side = 0; side < kSides; ++side) {
            const int32_t layout = nLayoutOf(side);
            for (int32_t kind = 0; kind < kKinds; ++kind) {
                if (fresh[side][kind]) {
                    m_aaLamp[side][kind].SetVisible(1);
                    m_aaLamp[side][kind].SetColour(colour);
                }
                // On a complete side all three glows spread, including those of kinds lit in
                // earlier rounds, while only fresh lamps change colour.
                if (fresh[side][kind] || complete[side]) {
                    CQuorSprite& glow = m_aaGlow[side][kind];
                    const CREGION base(kLampAt[layout][kind].x, kLampAt[layout][kind].y, kLampSize, kLampSize);
                    glow.ChangePriority(kGlowFrontPriority);
                    glow.SetColour(duel_play::kGlowColour);
                    glow.SetAlpha(alpha);
                    glow.SetVisible(1);
                    // On a complete side the kind doubles as the anchor, so kind 0 grows to the
                    // left, kind 1 both ways and kind 2 to the right. A single new lamp grows
                    // about its centre.
                    duel_play::SetRegionIfChanged(glow, duel_play::rcGrown(base, scale, complete[side] ? kind : 1));
                }
            }
        }
        Render(1);
        // Tested after the render, so the finished state is drawn once before the loop ends.
        if (t >= duel_play::kLampMs) {
            break;
        }
    }
    // 6, 7. The lamps settle; the complete sides' pulse starts.
    bool looped = false;
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t layout = nLayoutOf(side);
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            if (fresh[side][kind]) {
                m_aaLamp[side][kind].SetColour(duel_play::kNeutral);
            }
            // Glows of sides without a pulse return to their resting priority, colour and size.
            // This comes before the pulse is started, which takes the glows over from the next
            // render on.
            if (m_anLoopActive[side] == 0) {
                CQuorSprite& glow = m_aaGlow[side][kind];
                glow.ChangePriority(kGlowPriority);
                glow.SetColour(duel_play::kNeutral);
                glow.SetAlpha(255);
                duel_play::SetRegionIfChanged(
                    glow, CREGION(kLampAt[layout][kind].x, kLampAt[layout][kind].y, kLampSize, kLampSize));
            }
        }
        if (complete[side] && m_anLoopActive[side] == 0) {
            const CNPOINT offset = ptAbs(CNPOINT(0, 0));
            const CNPOINT& middle = kLampAt[layout][1];
            if (CEffectManager* effects = g_pEffectManager) {
                m_apLoopEffect[side] = effects->pcCreateEffect(
                    static_cast<EEffect>(duel_play::kEffectKindLoop),
                    CNPOINT(offset.x + middle.x + kLampSize / 2, offset.y + middle.y + kLampSize / 2 + 3), 0, 1, 0,
                    CEffectManager::BUFFER_AUTO);
                if (m_apLoopEffect[side] != nullptr) {
                    m_apLoopEffect[side]->ChangePriority(duel_play::kLoopPriority);
                }
            }
            // Set only after the lighting animation; set earlier, the renders above would already
            // run the pulse on the same glows.
            m_anLoopActive[side] = 1;
            m_auiLoopStart[side] = uiOSGetTimeMs32();
            looped = true;
        }
    }
    if (looped) {
        // One sound serves both sides, even when they complete together. An older pulse has
        // already been stopped at the top of the method, so its handle is no longer needed.
        m_nLoopSound =
            sndmgrPlaySE(static_cast<eSE_ID>(duel_play::kSoundKindLoop), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
}

// Derives the pulse from the clock alone, so it keeps its pace at any frame rate. Sides whose
// effect is missing or has ended are left alone.
void CBtlSingleCombatUI::UpdateLoopAnimationSpriteSize()
{
    const uint32_t now = uiOSGetTimeMs32();
    for (int32_t side = 0; side < kSides; ++side) {
        const CEffectAnime* loop = m_apLoopEffect[side];
        if (m_anLoopActive[side] == 0 || loop == nullptr || !loop->isActive()) {
            continue;
        }
        // Each side counts from its own start. At 2500 ms the phase is 2500 % 1050 = 400, which
        // gives alpha 255 - 170 = 85 and a scale of about 1.33.
        const uint32_t phase = (now - m_auiLoopStart[side]) % duel_play::kPulseMs;
        const int32_t layout = nLayoutOf(side);
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            CQuorSprite& glow = m_aaGlow[side][kind];
            const CREGION base(kLampAt[layout][kind].x, kLampAt[layout][kind].y, kLampSize, kLampSize);
            glow.ChangePriority(kGlowFrontPriority);
            glow.SetColour(duel_play::kNeutral);
            if (phase < duel_play::kPulseGrowMs) {
                glow.SetAlpha(static_cast<uint8_t>(255 - 255 * phase / duel_play::kPulseGrowMs));
                const float scale = 1.0f + 0.5f * static_cast<float>(phase) / static_cast<float>(duel_play::kPulseGrowMs);
                duel_play::SetRegionIfChanged(glow, duel_play::rcGrown(base, scale, kind));
            } else {
                // During the rest the glow is made transparent and set back to its base size,
                // ready for the next pulse.
                glow.SetAlpha(0);
                duel_play::SetRegionIfChanged(glow, base);
            }
        }
    }
}
