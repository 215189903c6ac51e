// The duel screen's outcome of a round: the chosen cards close, turn to their backs and leave the
// hand, both played cards slide in face down, the round's movie segments play, the cards turn face up
// with their totals, the winner's card grows while the loser's fades, and the balance gauge runs to
// the new lives with its tip overrunning and the officer's voice.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include <algorithm>
#include <cstdlib>

#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"

using namespace duel_screen;

namespace {
namespace duel_result {

constexpr uint32_t kResultPhase = 23;
// The animation steps in ThrowCard and TurnUpCard divide by a literal 150 that repeats this value,
// as ThrowCard2 repeats kSlideMs as 300 and WinLossCard kWinMs as 500. Changing a constant without
// its literal makes the motion stop short or reach its end early.
constexpr uint32_t kFlipMs = 150;
constexpr uint32_t kHoldMs = 500;
constexpr uint32_t kSlideMs = 300;
constexpr int32_t kSlide = 200;
constexpr uint32_t kWinMs = 500;
constexpr int32_t kEffectLoser = 29;
constexpr int32_t kSoundLoser = 136;
constexpr int32_t kSoundTurnA = 53;
constexpr int32_t kSoundTurnB = 54;
constexpr int32_t kSoundGauge = 149;
constexpr uint32_t kGaugeMaxMs = 750;
constexpr int32_t kTipHalf = 48;

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

}  // namespace duel_result
}  // namespace

// Each step runs to its end before the next and leaves the sprites where the following one picks
// them up: ThrowCard2 sets cards 10 and 11 in place, TurnUpCard turns them, WinLossCard scales
// from where they then stand. Sprites 10 to 13 are indexed by place on screen, the player first,
// while m_aResultNumber is indexed by side, so the two indices must not be mixed.
void CBtlSingleCombatUI::ShowResult(const CSingleCombatChoice& myChoice, const CSingleCombatChoice& otherChoice,
                                    int32_t myLife, int32_t otherLife, int32_t myGain, int32_t otherGain)
{
    if (m_pMovie != nullptr) {
        m_pMovie->SetMoviePhase(static_cast<CSingleCombatMovieCallback::eSSMoviePhase>(duel_result::kResultPhase));
    }
    ThrowCard();
    ThrowCard2();
    PlayAttackMovie(myChoice, otherChoice, myGain, otherGain);
    PlayDefenceMovie(myChoice, otherChoice, myGain, otherGain);
    TurnUpCard(myChoice, otherChoice);
    // The greater gain wins: 30 against 10 gives the player's side, equal gains give 2. With 2,
    // the reference below falls to otherChoice, but its special is not asked for.
    const int32_t winner = myGain > otherGain ? m_nPlayerSideUI : myGain < otherGain ? m_nOtherSideUI : 2;
    const CSingleCombatChoice& won = winner == m_nPlayerSideUI ? myChoice : otherChoice;
    WinLossCard(winner, winner != 2 && won.nGetSpecial() == SPECIAL_CARD_COUNTER ? 1 : 0);
    DamageGauge(myLife, otherLife);
    // WinLossCard leaves the winner enlarged and the loser transparent. Hiding them here is
    // enough, since ThrowCard2 sets area and alpha again for both cards and numbers.
    for (int32_t i = 10; i <= 13; ++i) {
        m_aSprite[i].SetVisible(0);
    }
    for (CQuorSprite& number : m_aResultNumber) {
        number.SetVisible(0);
    }
}

void CBtlSingleCombatUI::ThrowCard()
{
    const int32_t me = m_nPlayerSideUI & 1;
    CQuorCardButton* cards = m_aaCard[me];
    int32_t x0[kSlots];
    for (int32_t s = 0; s < kSlots; ++s) {
        x0[s] = cards[s].rcGetArea().x;
    }
    // The push state is asked of the button at each call, not remembered, so it has to last until
    // the remaining cards have been gathered below.
    const auto chosen = [&](int32_t s) { return m_aaHand[me][s].nCard >= 0 && cards[s].isPush(); };
    // Close toward the centre, turn to the back, open again.
    Animate(*this, duel_result::kFlipMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        for (int32_t s = 0; s < kSlots; ++s) {
            if (chosen(s)) {
                const CREGION& a = cards[s].rcGetArea();
                // The shift is half of the width lost, which keeps the card's centre still: at 75
                // ms it stands 15 further right and is 30 narrower.
                cards[s].SetArea(CREGION(x0[s] + std::min(kCardWidth / 2, 30 * ti / 150), a.y,
                                         std::max(0, kCardWidth - 60 * ti / 150), a.height));
            }
        }
    });
    CREGION back;
    CQuorSurface* picture = pcPart(kPartCardBack, &back);
    for (int32_t s = 0; s < kSlots; ++s) {
        if (!chosen(s)) {
            continue;
        }
        const CREGION& a = cards[s].rcGetArea();
        // The closed position is written outright, so it does not depend on the time of the last
        // animation step. The picture is exchanged at width 0, where the change can't be seen.
        cards[s].SetArea(CREGION(x0[s] + kCardWidth / 2, a.y, 0, a.height));
        // The back is given for every button state, so the card looks the same whichever state the
        // button is in.
        CQuorSurface* const six[BTN_STATE_COUNT] = {picture, picture, picture, picture, picture, picture};
        const CREGION* const from[BTN_STATE_COUNT] = {&back, &back, &back, &back, &back, &back};
        cards[s].SetImageSurface(six, from);
        cards[s].SetUseStrength(0);
        cards[s].SetHeld(true);
        cards[s].DrawButton(1);
    }
    // The chosen cards now start from their centre line, so the opening below runs its offset from
    // 0 to the negative half width.
    for (int32_t s = 0; s < kSlots; ++s) {
        x0[s] = cards[s].rcGetArea().x;
    }
    Animate(*this, duel_result::kFlipMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        for (int32_t s = 0; s < kSlots; ++s) {
            if (chosen(s)) {
                const CREGION& a = cards[s].rcGetArea();
                cards[s].SetArea(CREGION(x0[s] + std::max(-kCardWidth / 2, -30 * ti / 150), a.y,
                                         std::min(kCardWidth, 60 * ti / 150), a.height));
            }
        }
    });
    for (int32_t s = 0; s < kSlots; ++s) {
        if (chosen(s)) {
            const CREGION& a = cards[s].rcGetArea();
            // The same kCardWidth / 2 that was added at closing is taken off again, which returns
            // the card exactly to its first left edge.
            cards[s].SetArea(CREGION(x0[s] - kCardWidth / 2, a.y, kCardWidth, a.height));
        }
    }
    // The empty step moves nothing; this is only the pause in which the backs are seen.
    Animate(*this, duel_result::kHoldMs, [](uint32_t) {});
    // The cards not chosen close up; the other hand stays.
    CSingleCombatCardUnit rest[kSlots];
    // Empty slots and chosen cards are passed over and the others keep their order: with slot 1 of
    // three cards chosen, slots 0 and 2 become rest[0] and rest[1]. Entries from n on stay as
    // constructed.
    int32_t n = 0;
    for (int32_t s = 0; s < kSlots; ++s) {
        if (m_aaHand[me][s].nCard >= 0 && !chosen(s)) {
            rest[n++] = m_aaHand[me][s];
        }
    }
    CSingleCombatCardUnit other[kSlots];
    for (int32_t s = 0; s < kSlots; ++s) {
        other[s] = m_aaHand[1 - me][s];
    }
    // Every card of the player back to its slot's place before the hand is drawn again.
    for (int32_t s = 0; s < kSlots; ++s) {
        cards[s].SetArea(CREGION(kFirstCard[0].x + kCardStep * s, kCardY, kFirstCard[0].width, kFirstCard[0].height));
    }
    UpdateCardButton(rest, other, 0);
}

void CBtlSingleCombatUI::ThrowCard2()
{
    CREGION back;
    CQuorSurface* picture = pcPart(kPartCardBack, &back);
    for (int32_t layout = 0; layout < 2; ++layout) {
        const int32_t side = layout == 0 ? m_nPlayerSideUI & 1 : m_nOtherSideUI & 1;
        CQuorSprite& card = m_aSprite[10 + layout];
        if (CQuorSurface* surface = m_apSpriteSurface[10 + layout]) {
            // The surface is cleared even when there is no back picture, so the previous card's
            // face does not show through.
            surface->DrawFillClear(1);
            if (picture != nullptr) {
                surface->DrawSurfaceCopy(picture, back, CNPOINT(0, 0), 1);
            }
        }
        card.SetArea(kOwnSpriteAt[2 + layout]);
        // The back was copied to the surface's origin, so the source starts at 0, 0 with the
        // back's own size. TurnUpCard changes it to 64 x 76 for the face.
        card.SetSrcRegion(CREGION(0, 0, back.width, back.height));
        card.SetAlpha(0);
        card.SetVisible(1);
        CQuorSprite& number = m_aResultNumber[side];
        number.SetVisible(0);
        number.SetSrcRegion(CREGION(0, 0, 30, 20));
        const CNPOINT at = ptAbs(CNPOINT(kOwnSpriteAt[2 + layout].x + kNumberOffset.x, kOwnSpriteAt[2 + layout].y + kNumberOffset.y));
        number.SetArea(CREGION(at.x, at.y, 40, 40));
        number.SetAlpha(0);
        m_aSprite[12 + layout].SetVisible(0);
    }
    Animate(*this, duel_result::kSlideMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        // Counted from the fixed resting place, not from the last position, so rounding can't add
        // up: the offset is 200 at the start, 100 at 150 ms and 0 at 300 ms. It has no lower
        // bound, so the loop after the animation sets the final place.
        const int32_t offset = duel_result::kSlide - duel_result::kSlide * ti / 300;
        const uint8_t alpha = static_cast<uint8_t>(std::min(255, 255 * ti / 300));
        const CREGION& a = kOwnSpriteAt[2];
        const CREGION& b = kOwnSpriteAt[3];
        m_aSprite[10].SetArea(CREGION(a.x - offset, a.y, a.width, a.height));
        m_aSprite[11].SetArea(CREGION(b.x + offset, b.y, b.width, b.height));
        m_aSprite[10].SetAlpha(alpha);
        m_aSprite[11].SetAlpha(alpha);
    });
    for (int32_t layout = 0; layout < 2; ++layout) {
        m_aSprite[10 + layout].SetArea(kOwnSpriteAt[2 + layout]);
        m_aSprite[10 + layout].SetAlpha(255);
    }
}

void CBtlSingleCombatUI::TurnUpCard(const CSingleCombatChoice& mine, const CSingleCombatChoice& other)
{
    // The clock reading goes into the draw, so the choice between the two sounds does not hang on
    // the state of the duel.
    duel_result::PlaySE(quorfunc::RandI(1, static_cast<int32_t>(uiOSGetTimeMs32()), 0, 0, 0) != 0 ? duel_result::kSoundTurnB
                                                                                                 : duel_result::kSoundTurnA);
    int32_t x0[2] = {m_aSprite[10].rcGetArea().x, m_aSprite[11].rcGetArea().x};
    Animate(*this, duel_result::kFlipMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        for (int32_t l = 0; l < 2; ++l) {
            const CREGION& a = m_aSprite[10 + l].rcGetArea();
            // As in ThrowCard, the centre stays still: at 75 ms the card is 16 further right and
            // 32 wide.
            m_aSprite[10 + l].SetArea(CREGION(x0[l] + std::min(32, 32 * ti / 150), a.y, std::max(0, 64 - 64 * ti / 150), 76));
        }
    });
    for (int32_t l = 0; l < 2; ++l) {
        m_aSprite[10 + l].SetArea(CREGION(x0[l] + 32, m_aSprite[10 + l].rcGetArea().y, 0, 76));
    }
    // Both updates come while the cards have no width, between closing and opening, so the
    // exchange of back for face is not seen.
    UpdateDecideCard(mine, m_nPlayerSideUI, 1, 0);
    UpdateDecideCard(other, m_nOtherSideUI, 1, 0);
    for (int32_t l = 0; l < 2; ++l) {
        x0[l] = m_aSprite[10 + l].rcGetArea().x;
        m_aSprite[10 + l].SetSrcRegion(CREGION(0, 0, 64, 76));
    }
    Animate(*this, duel_result::kFlipMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        for (int32_t l = 0; l < 2; ++l) {
            const CREGION& a = m_aSprite[10 + l].rcGetArea();
            m_aSprite[10 + l].SetArea(CREGION(x0[l] + std::max(-32, -32 * ti / 150), a.y, std::min(64, 64 * ti / 150), 76));
        }
    });
    for (int32_t l = 0; l < 2; ++l) {
        m_aSprite[10 + l].SetArea(CREGION(x0[l] - 32, m_aSprite[10 + l].rcGetArea().y, 64, 76));
        const CSingleCombatChoice& choice = l == 0 ? mine : other;
        const int32_t side = l == 0 ? m_nPlayerSideUI & 1 : m_nOtherSideUI & 1;
        // A counter card's number stands 5 further left. WinLossCard begins its growth with the
        // same 5, and the two have to agree or the number jumps.
        const int32_t left = choice.nGetSpecial() == SPECIAL_CARD_COUNTER ? 5 : 0;
        const CNPOINT at = ptAbs(CNPOINT(kOwnSpriteAt[2 + l].x + kNumberOffset.x - left, kOwnSpriteAt[2 + l].y + kNumberOffset.y));
        m_aResultNumber[side].SetArea(CREGION(at.x, at.y, 40, 40));
        m_aResultNumber[side].SetAlpha(255);
        m_aResultNumber[side].SetVisible(1);
    }
}

void CBtlSingleCombatUI::WinLossCard(int32_t winner, int32_t special1)
{
    // A draw arrives as 2 and ends here: no effect, no sound, and both cards stay as they are
    // until ShowResult hides them.
    if (winner != 0 && winner != 1) {
        return;
    }
    const int32_t loser = 1 - winner;
    const int32_t wl = winner == m_nPlayerSideUI ? 0 : 1;
    const int32_t ll = 1 - wl;
    CQuorSprite& loserCard = m_aSprite[10 + ll];
    const CNPOINT abs = loserCard.ptGetAreaPosAbs();
    const CREGION& la = loserCard.rcGetArea();
    StartEffectAt(duel_result::kEffectLoser, CNPOINT(abs.x + la.width / 2, abs.y + la.height / 2),
                  loserCard.uiGetPriority() + 2);
    duel_result::PlaySE(duel_result::kSoundLoser);
    // A copy, because the animation rewrites this sprite's area while still reckoning from the
    // starting one.
    const CREGION r = m_aSprite[10 + wl].rcGetArea();
    const int32_t tw = r.width * 3 / 2;
    const int32_t th = r.height * 3 / 2;
    // Half of the growth goes to each side, so the card swells about its centre: 64 x 76 becomes
    // 96 x 114, with the corner 16 left and 19 up.
    const CREGION target(r.x + (r.width - tw) / 2, r.y + (r.height - th) / 2, tw, th);
    const int32_t d = special1 != 0 ? 5 : 0;
    const CNPOINT numberStart = ptAbs(CNPOINT(r.x + 15 - d, r.y + 42));
    // The number's offset inside the card grows by the same 3/2 as the card: 15, 42 becomes 22,
    // 63, and with the counter's shift 10, 42 becomes 15, 63.
    const CNPOINT numberEnd = ptAbs(CNPOINT(target.x + (15 - d) * 3 / 2, target.y + 42 * 3 / 2));
    const auto lerp = [](int32_t a, int32_t b, int32_t t) { return a + (b - a) * t / 500; };
    Animate(*this, duel_result::kWinMs, [&](uint32_t t) {
        const int32_t ti = static_cast<int32_t>(t);
        m_aSprite[10 + wl].SetArea(CREGION(lerp(r.x, target.x, ti), lerp(r.y, target.y, ti), lerp(r.width, tw, ti),
                                           lerp(r.height, th, ti)));
        m_aResultNumber[winner].SetArea(CREGION(lerp(numberStart.x, numberEnd.x, ti), lerp(numberStart.y, numberEnd.y, ti),
                                                lerp(40, 60, ti), lerp(40, 60, ti)));
        // The bound at -255 keeps the sum from falling below 0, which would wrap to a nearly
        // opaque value in the cast. At 250 ms alpha is 128.
        const uint8_t alpha = static_cast<uint8_t>(255 + std::max(-255, -255 * ti / 500));
        loserCard.SetAlpha(alpha);
        m_aSprite[12 + ll].SetAlpha(alpha);
        m_aResultNumber[loser].SetAlpha(alpha);
    });
    m_aSprite[10 + wl].SetArea(target);
    m_aResultNumber[winner].SetArea(CREGION(numberEnd.x, numberEnd.y, 60, 60));
    loserCard.SetAlpha(0);
    m_aSprite[12 + ll].SetAlpha(0);
    m_aResultNumber[loser].SetAlpha(0);
}

// One bar shows the balance of both lives, so the player's life alone places it and the other bar
// is kept full behind it. The old value is read back from the bar itself, which therefore has to
// hold the last round's result.
void CBtlSingleCombatUI::DamageGauge(int32_t playerLife, int32_t /*otherLife*/)
{
    CBar& gauge = m_aGauge[0];
    CQuorSprite& tip = m_aSprite[7];
    m_aGauge[1].Update(kLifeTotal, 0, 1.0f);
    const int32_t old = gauge.nGetValue();
    const int32_t now = playerLife;
    const int32_t diff = std::abs(old - now);
    // A change of 20 takes 600 ms; from 50 on the time stays at 750.
    const uint32_t duration = std::min<uint32_t>(duel_result::kGaugeMaxMs, static_cast<uint32_t>(5 * diff + 500));
    const int32_t overrun = diff / 10 + 10;
    tip.SetVisible(now != old ? 1 : 0);
    tip.SetAlpha(0);
    // The tip sets out before the old value and runs past the new one. From 50 to 30 the overrun
    // is 12, so it goes from 62 to 18.
    const int32_t s = now > old ? old - overrun : old + overrun;
    const int32_t e = now > old ? now + overrun : now - overrun;
    const int32_t lo = std::min(old, now);
    const int32_t hi = std::max(old, now);
    // The voice is played here only when there is no movie, and it belongs to the side toward
    // which the balance moved.
    if (m_pMovie == nullptr && now != old) {
        const int32_t side = now > old ? m_nPlayerSideUI & 1 : m_nOtherSideUI & 1;
        sndmgrPlayIkkiuchiVoice(pcOfficer(side), nFace(side), static_cast<E_IKKIUCHI_VOICE>(0));
    }
    if (now != old) {
        duel_result::PlaySE(duel_result::kSoundGauge);
        const CREGION tipArea = tip.rcGetArea();
        Animate(*this, duration, [&](uint32_t t) {
            const int32_t v = std::clamp(s + (e - s) * static_cast<int32_t>(t) / static_cast<int32_t>(duration), 0, kLifeTotal);
            // The bar follows only between the old and new values; while the tip is outside them
            // the bar waits.
            if (v >= lo && v <= hi) {
                gauge.Update(v, 0, 1.0f);
            }
            int32_t alpha = 255;
            if (v < lo || v > hi || v == 0 || v == kLifeTotal) {
                const int32_t distance = v < lo ? lo - v : v > hi ? v - hi : 0;
                // The tip fades with its distance from that range: with an overrun of 12, a
                // distance of 6 gives 128 and 12 gives 0. Where the clamp stops it at an end of
                // the scale, the distance is smaller and it stays more visible. The overrun is at
                // least 10, so the divisor can't be 0.
                alpha = std::clamp(255 - 255 * distance / overrun, 0, 255);
            }
            tip.SetAlpha(static_cast<uint8_t>(alpha));
            tip.SetArea(CREGION(kBalanceAt.x + gauge.nGetDotCount(v) - duel_result::kTipHalf, tipArea.y, tipArea.width,
                                tipArea.height));
        });
    }
    // The last step inside the range may fall short of the new life, so the exact value is set
    // here; the next round starts from it.
    gauge.Update(std::clamp(now, 0, kLifeTotal), 0, 1.0f);
    tip.SetVisible(0);
}
