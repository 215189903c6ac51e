// The situations the game hands to the event system (what happened, to which force and officer), and
// the question whether an event fires.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The trigger kinds: the ten trigger blocks of an event header file; 255 none.
enum EEventTriggerKind : int32_t {
    EVENT_TRIGGER_TURN_START = 0,    // the forces' phase of a turn begins
    EVENT_TRIGGER_BATTLE = 1,        // never matches
    EVENT_TRIGGER_GAME_CLEAR = 2,    // the game is cleared
    EVENT_TRIGGER_SETTLEMENT = 3,    // the turn's settlement
    EVENT_TRIGGER_KIND_4 = 4,
    EVENT_TRIGGER_DIRECT = 5,        // an event asked for by number
    EVENT_TRIGGER_PRISONERS = 6,     // the player's force disposed of captured officers
    EVENT_TRIGGER_GAME_SCENE = 7,    // never matches
    EVENT_TRIGGER_RANK = 8,          // a force was granted an official rank
    EVENT_TRIGGER_EXPEDITION = 9,    // a promoted officer's expedition event
    EVENT_TRIGGER_KIND_NUM = 10,
    EVENT_TRIGGER_NONE = 255,
};

// A situation: 23 signed words, built on the caller's stack and copied whole.
class CEventSituation {
public:
    static constexpr uint32_t kWordNum = 23;
    // The words with a meaning to the event system.
    static constexpr uint32_t kWordKind = 0;
    static constexpr uint32_t kWordPerson = 1;
    static constexpr uint32_t kWordForce = 4;
    static constexpr uint32_t kWordRank = 5;
    static constexpr uint32_t kWordValueFirst = 6;  // words 6-14 reach the script's local variables 17-25
    static constexpr uint32_t kWordValueLast = 14;
    static constexpr uint32_t kWordNumber = 13;
    static constexpr uint32_t kWordValue = 14;
    static constexpr uint32_t kWordCampaign = 20;
    static constexpr uint32_t kWordStandalone = 21;
    static constexpr uint32_t kWordExtra = 22;
    // The officer a direct event by number always names.
    static constexpr EPerson kDirectPerson = static_cast<EPerson>(1297);

    // A situation after Reset: kind none, no officer, force or rank, values 0.
    constexpr CEventSituation() { Reset(); }
    constexpr explicit CEventSituation(EEventTriggerKind kind) {
        Reset();
        m_anWord[kWordKind] = kind;
    }
    constexpr CEventSituation(EEventTriggerKind kind, EForce force, ERank rank, int32_t value)
        : CEventSituation(kind, force, kWordRank, rank, value) {}
    constexpr CEventSituation(EEventTriggerKind kind, EForce force, EPerson person, int32_t value)
        : CEventSituation(kind, force, kWordPerson, person, value) {}
    // A direct event by number: officer 1297, the number, the value and the extra word.
    constexpr CEventSituation(EEventTriggerKind kind, int32_t number, int32_t value, int32_t extra) {
        Reset();
        m_anWord[kWordKind] = kind;
        m_anWord[kWordPerson] = kDirectPerson;
        m_anWord[kWordNumber] = number;
        m_anWord[kWordValue] = value;
        m_anWord[kWordExtra] = extra;
    }

    // Kind 255, words 1-5 and 15 -1, words 6-14 and 20-22 0, words 16-19 3, 4, 2, 2.
    constexpr void Reset() {
        constexpr int32_t kReset[kWordNum] = {EVENT_TRIGGER_NONE, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, -1, 3, 4, 2, 2, 0, 0, 0};
        for (uint32_t i = 0; i < kWordNum; ++i) {
            m_anWord[i] = kReset[i];
        }
    }

    // Word i; 0 for i of 23 or more.
    constexpr int32_t nGetWord(uint32_t i) const { return i < kWordNum ? m_anWord[i] : 0; }
    // Word i := value; nothing for i of 23 or more.
    constexpr void SetWord(uint32_t i, int32_t value) {
        if (i < kWordNum) {
            m_anWord[i] = value;
        }
    }
    constexpr EEventTriggerKind eGetKind() const { return static_cast<EEventTriggerKind>(m_anWord[kWordKind]); }
    constexpr int32_t nGetKind() const { return m_anWord[kWordKind]; }
    constexpr EForce eGetForce() const { return static_cast<EForce>(m_anWord[kWordForce]); }
    constexpr EPerson eGetPerson() const { return static_cast<EPerson>(m_anWord[kWordPerson]); }
    constexpr ERank eGetRank() const { return static_cast<ERank>(m_anWord[kWordRank]); }
    constexpr int32_t nGetValue() const { return m_anWord[kWordValue]; }

private:
    // Kind, force, the word who of the rank or officer, and the value.
    constexpr CEventSituation(EEventTriggerKind kind, EForce force, uint32_t who, int32_t whom, int32_t value) {
        Reset();
        m_anWord[kWordKind] = kind;
        m_anWord[kWordForce] = force;
        m_anWord[who] = whom;
        m_anWord[kWordValue] = value;
    }

    int32_t m_anWord[kWordNum]{};
};
static_assert(sizeof(CEventSituation) == 23 * 4);

// The situations the event system's callers hand it, one for each moment of the game that asks for
// events, so that every caller passes its words as the event system reads them.
namespace event_situation {

// The forces' phase of a turn begins; the turn's settlement; the game is cleared.
constexpr CEventSituation TurnStart() { return CEventSituation(EVENT_TRIGGER_TURN_START); }
constexpr CEventSituation Settlement() { return CEventSituation(EVENT_TRIGGER_SETTLEMENT); }
constexpr CEventSituation GameClear() { return CEventSituation(EVENT_TRIGGER_GAME_CLEAR); }
// The player's force disposed of a group of captured officers, one of whom the event names.
constexpr CEventSituation Prisoners(EForce force, EPerson person)
{
    return CEventSituation(EVENT_TRIGGER_PRISONERS, force, person, 0);
}
// A force was granted an official rank: its rank code and the turn engine's kind of grant (0-2).
constexpr CEventSituation Rank(EForce force, ERank rank, int32_t kind)
{
    return CEventSituation(EVENT_TRIGGER_RANK, force, rank, kind);
}
// A promoted officer's expedition event of value.
constexpr CEventSituation Expedition(EForce force, EPerson officer, int32_t value)
{
    return CEventSituation(EVENT_TRIGGER_EXPEDITION, force, officer, value);
}
// A battle event's still picture: the campaign stage, the effect's value and whether the stage is
// cleared, in campaign mode.
constexpr CEventSituation BattleStill(int32_t stage, int32_t value, int32_t cleared)
{
    CEventSituation situation(EVENT_TRIGGER_DIRECT, stage, value, cleared);
    situation.SetWord(CEventSituation::kWordCampaign, 1);
    return situation;
}
// The event of a mode's opening by its number, played on its own: the campaign's tutorial (1001) and
// the new-officer editor's (1000).
inline constexpr int32_t kCampaignTutorialEvent = 1001;
inline constexpr int32_t kNewOfficerEvent = 1000;
constexpr CEventSituation Standalone(int32_t number)
{
    CEventSituation situation(EVENT_TRIGGER_DIRECT, number, 0, 0);
    situation.SetWord(CEventSituation::kWordStandalone, 1);
    return situation;
}

}  // namespace event_situation

// Asks the event system whether an event fires in the situation (and runs every event that does);
// true when one did. Each question is also noted in the stand-in journal ("EventPullTrigger": kind,
// force, officer, value) for the callers' tests.
bool EventPullTrigger(const CEventSituation& situation);
