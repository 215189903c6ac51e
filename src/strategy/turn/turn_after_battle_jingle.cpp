// The jingle and narration of a battle's outcome: the victory or defeat jingle when the player's force
// fought (the music silenced under it), the neutral one otherwise, who won, and for a fallen city its
// retreat city; battles against a foreign tribe have their own narrations.
#include <cstdint>

#include "gamedata/foreigner_force.h"
#include "sound/sound_manager.h"
#include "strategy/turn/turn_after_battle_jingle.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kJingleVictory = 126;
constexpr int32_t kJingleDefeat = 127;
constexpr int32_t kJingleNeutral = 21;
constexpr int32_t kJingleStopFadeMs = 500;
constexpr int32_t kMsgJingleCityFell = 5409;
constexpr int32_t kMsgJingleCityHeld = 5410;
constexpr int32_t kMsgJingleRetreat = 5359;
constexpr int32_t kMsgJingleTribeWon = 6519;
constexpr int32_t kMsgJingleTribeBeaten = 6520;

bool IsJinglePlayers(const CForce* force) { return pcBound(force) != nullptr && force->IsPlayers(); }

void NarrateJingle(const CMsgArgs& args) { Narration(CreateMessage(args), nullptr, 1, 0); }

// Plays the jingle, then narrates; the effect stops with a fade and, after a victory or defeat
// jingle, the music comes back to the volume it had.
class CJinglePlay {
public:
    explicit CJinglePlay(int32_t effect) : m_nEffect(effect), m_nVolume(sndmgrGetVolumeBGM()) {
        if (bSilencesMusic()) {
            sndmgrSetVolumeBGM(0);
        }
        m_nSlot = sndmgrPlaySE(static_cast<eSE_ID>(m_nEffect), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
    CJinglePlay(const CJinglePlay&) = delete;
    CJinglePlay& operator=(const CJinglePlay&) = delete;
    ~CJinglePlay() {
        sndmgrStopSE(m_nSlot, kJingleStopFadeMs);
        if (bSilencesMusic()) {
            sndmgrSetVolumeBGM(m_nVolume);
        }
    }

private:
    bool bSilencesMusic() const { return m_nEffect == kJingleVictory || m_nEffect == kJingleDefeat; }

    int32_t m_nEffect;
    int32_t m_nVolume;
    int32_t m_nSlot = 0;
};

}  // namespace

void AfterBattle_JingleMsg(CCity* city, CForce* attacker, CForce* defender, EBTL_SIDE winner, ECity retreat) {
    const bool attackerWon = winner == kBattleSideAttacker;
    int32_t effect = kJingleNeutral;
    if (IsJinglePlayers(attacker)) {
        effect = attackerWon ? kJingleVictory : kJingleDefeat;
    } else if (IsJinglePlayers(defender)) {
        effect = attackerWon ? kJingleDefeat : kJingleVictory;
    }
    const CJinglePlay play(effect);
    CMsgArgs outcome(static_cast<uint32_t>(attackerWon ? kMsgJingleCityFell : kMsgJingleCityHeld));
    outcome.SetBase(0, pcBound(attacker));
    outcome.SetBase(0, pcBound(city));
    NarrateJingle(outcome);
    if (attackerWon && retreat != kNoIndex) {
        CMsgArgs moved(static_cast<uint32_t>(kMsgJingleRetreat));
        moved.SetBase(0, pcBound(city));
        moved.SetBase(1, pcBtlCity(retreat));
        NarrateJingle(moved);
    }
}

void AfterBattle_JingleMsg_for_ForeignerBattle(CCity* city, CForce* /*attacker*/, CForce* defender,
                                               EBTL_SIDE winner) {
    const CForeignerForce* tribe = pcBound(city) != nullptr ? pcValid(city->pcGetStayForeignerForce()) : nullptr;
    if (tribe == nullptr) {
        return;
    }
    const bool forceWon = winner == kBattleSideDefender;
    const bool players = IsJinglePlayers(defender);
    int32_t effect = kJingleNeutral;
    if (players) {
        effect = forceWon ? kJingleVictory : kJingleDefeat;
    }
    const CJinglePlay play(effect);
    CMsgArgs outcome(static_cast<uint32_t>(forceWon ? kMsgJingleTribeBeaten : kMsgJingleTribeWon));
    outcome.SetBase(0, pcBound(defender));
    outcome.SetBase(0, tribe);
    NarrateJingle(outcome);
}
