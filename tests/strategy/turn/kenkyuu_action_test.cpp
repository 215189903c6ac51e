// Research: the level check that stops a unit with its cost refunded, the countdown shown on the
// facilities, the level rise, the announcements (the player's own research, another force's, none),
// the faith of the first force to reach a level, a researcher's growth, and units whose city,
// district, force or technology is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "cmd_core_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "strategy/turn/cmd_action_kenkyuu.h"
#include "support/content_messages.h"
#include "text/person_mes.h"

namespace kenkyuu_action_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kUnitNo = 30;
constexpr int32_t kTech = 5;
// Two researchers of each force: the player's in city 0 (district 0), the computer's in city 5
// (district 3), each working at a facility of his city (slots 1 and 2).
constexpr int32_t kUserA = 100;
constexpr int32_t kUserB = 101;
constexpr int32_t kCompA = 110;
constexpr int32_t kCompB = 111;
constexpr int32_t kCompCity = 5;
constexpr int32_t kParamFaith = 610;
constexpr int32_t kParamGrowBase = 475;
constexpr int32_t kParamGrowPerLevel = 476;
constexpr int32_t kParamGrowMax = 449;

class KenkyuuActionTest : public CCmdCoreTest {
protected:
    void SetUp() override {
        CCmdCoreTest::SetUp();
        // The research cost by level, so that a refund shows.
        for (int32_t level = 0; level < 5; ++level) {
            SetParam(604 + level, 1000 + 100 * level);
        }
        BuildRealm();
        Slots(0, 12);
        Slots(kCompCity, 12);
        Officer(kUserA, 0, 0).Abilities(50, 50, 40, 50);
        Officer(kUserB, 0, 0).Abilities(50, 50, 90, 50);
        Officer(kCompA, 3, kCompCity).Abilities(50, 50, 40, 50);
        Officer(kCompB, 3, kCompCity).Abilities(50, 50, 90, 50);
        Work(kUserA, PutHouse(0, 1, 5, 1));
        Work(kUserB, PutHouse(0, 2, 5, 1));
        Work(kCompA, PutHouse(kCompCity, 1, 5, 1));
        Work(kCompB, PutHouse(kCompCity, 2, 5, 1));
        for (const int32_t f : {kPlayer, kComputer}) {
            for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
                pcForce(f)->SetMaxTechnologyLevel(t, 5);
            }
        }
    }

    // Force f's research unit kUnitNo on the technology, at level `base`, with the counter given.
    static CActionUnit* Research(int32_t f, int32_t tech, int32_t base, int32_t counter) {
        pcForce(f)->SetTechnologyLevel(tech, base);
        pcForce(f)->SetTechnologyUnit(static_cast<EActionUnit>(kUnitNo));
        return f == kPlayer ? Unit(kUnitNo, kQuorCmdKenkyuu, {kUserA, kUserB}, 0, tech, counter)
                            : Unit(kUnitNo, kQuorCmdKenkyuu, {kCompA, kCompB}, kCompCity, tech, counter);
    }
    int32_t Run() { return m_Action.Action(pcUnit(kUnitNo), nullptr); }

    static STechnologySaveData* pTechRecord(int32_t t) {
        return g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
    }
    static CTechnology* pcTech(int32_t t) {
        return g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
    }
    static CResult* pcResult(int32_t city, int32_t slot) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(city * 12 + slot));
    }
    static int32_t nMessages(uint32_t number) {
        int32_t n = 0;
        for (uint32_t i = 0; pGetCreatedMessage(i) != nullptr; ++i) {
            n += uiMessage(i) == number ? 1 : 0;
        }
        return n;
    }
    static int32_t nFirstMessage(uint32_t number) {
        for (uint32_t i = 0; pGetCreatedMessage(i) != nullptr; ++i) {
            if (uiMessage(i) == number) {
                return static_cast<int32_t>(i);
            }
        }
        return kNone;
    }
    // Whether sound effect id was played.
    static bool IsPlayed(int32_t id) {
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE" && call->anArg[0] == id) {
                return true;
            }
        }
        return false;
    }
    static int32_t nCallArg(const char* name, uint32_t arg) {
        const int32_t at = g_StandInJournal.nFind(name);
        return at >= 0 ? g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[arg] : kNone - 1;
    }

    CStraegyKenkyuuCmdAction m_Action;
};

// A force whose level is not below its maximum stops the unit with the cost refunded and the officers
// back in the city, quietly but for message 10128 to the player's force; below it, the research goes
// on.
TEST_F(KenkyuuActionTest, TheLevelCheckStopsTheUnitWithItsCostRefunded) {
    struct SCase {
        const char* pszName;
        int32_t nForce;
        int32_t nBase;
        int32_t nMax;
        int32_t nResult;
        bool bTold;
    };
    const SCase cases[] = {
        {"the player's at its maximum", kPlayer, 2, 2, 2, true},
        {"a computer force's at its maximum", kComputer, 3, 3, 2, false},
        {"no level to reach", kComputer, 0, 0, 2, false},
        {"below its maximum", kPlayer, 1, 2, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Research(c.nForce, kTech, c.nBase, 3);
        pcForce(c.nForce)->SetMaxTechnologyLevel(kTech, c.nMax);
        const int32_t district = c.nForce == kPlayer ? 0 : 3;
        const int32_t city = c.nForce == kPlayer ? 0 : kCompCity;
        const int32_t gold = pcDistrict(district)->nGetGold();
        const int32_t cost = pcCity(city)->CalcCostToStudyTechnology(static_cast<ETechnology>(kTech));
        ASSERT_GT(cost, 0);
        ClearCreatedMessages();
        EXPECT_EQ(Run(), c.nResult);
        EXPECT_EQ(nMessages(10128), c.bTold ? 1 : 0);
        EXPECT_EQ(nMessages(5048), 0);
        EXPECT_EQ(pcForce(c.nForce)->nGetTechnologyLevelBase(kTech), c.nBase);
        if (c.nResult == 2) {
            EXPECT_TRUE(IsFree(kUnitNo));
            EXPECT_EQ(pcDistrict(district)->nGetGold(), gold + cost);
            EXPECT_EQ(pcForce(c.nForce)->eGetTechnologyUnit(), kNone);
            const int32_t officer = c.nForce == kPlayer ? kUserA : kCompA;
            EXPECT_EQ(pcPerson(officer)->eGetLocation(), city);
        } else {
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 2);
            EXPECT_EQ(pcDistrict(district)->nGetGold(), gold);
        }
    }
}

// Each run counts down and shows the research on both facilities (kind 3 under way, 4 done, with the
// technology and the turns left); at 0 the level rises by one, the research slot is freed and the
// officers stand in the city again.
TEST_F(KenkyuuActionTest, TheCountdownShowsOnTheFacilitiesAndTheLevelRises) {
    struct SCase {
        const char* pszName;
        int32_t nCounter;
        int32_t nResult;
        int32_t nKind;
        int32_t nLeft;
    };
    const SCase cases[] = {
        {"three turns", 3, 1, 3, 2},
        {"two turns", 2, 1, 3, 1},
        {"one turn", 1, 0, 4, 0},
        {"0 from a save", 0, 0, 4, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Research(kComputer, kTech, 2, c.nCounter);
        EXPECT_EQ(Run(), c.nResult);
        for (const int32_t slot : {1, 2}) {
            const CResult* result = pcResult(kCompCity, slot);
            EXPECT_EQ(result->eGetResultKind(), c.nKind) << slot;
            EXPECT_EQ(result->nGetResultValue(0), kTech) << slot;
            EXPECT_EQ(result->nGetResultValue(1), c.nLeft) << slot;
            EXPECT_EQ(result->eGetPerson(), slot == 1 ? kCompA : kCompB);
        }
        if (c.nResult == 1) {
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), c.nLeft);
            EXPECT_EQ(pcForce(kComputer)->nGetTechnologyLevelBase(kTech), 2);
            EXPECT_EQ(pcForce(kComputer)->eGetTechnologyUnit(), kUnitNo);
        } else {
            EXPECT_TRUE(IsFree(kUnitNo));
            EXPECT_EQ(pcForce(kComputer)->nGetTechnologyLevelBase(kTech), 3);
            EXPECT_EQ(pcForce(kComputer)->eGetTechnologyUnit(), kNone);
            EXPECT_EQ(pcPerson(kCompA)->eGetLocation(), kCompCity);
            EXPECT_EQ(pcPerson(kCompB)->eGetLocation(), kCompCity);
        }
    }
}

// The player's own research ends with the still (kind 7 for troops: a troop kind or technology 9,
// else 8) and the words of its leader, the better mind, the music silenced under sound effect 129;
// another force's with the player's adviser's words (message 10130) over sound effect 21; in the
// no-player mode nothing is said.
TEST_F(KenkyuuActionTest, TheEndIsAnnouncedToThePlayer) {
    struct SCase {
        const char* pszName;
        int32_t nForce;
        bool bPlayer;
        int32_t nTech;
        int32_t nHeika;
        int32_t nStill;  // -1: none
        uint32_t uiWords;  // 0: none
    };
    const SCase cases[] = {
        {"the player's, a troop kind", kPlayer, true, 3, 2, 7, 10129},
        {"the player's, technology 9", kPlayer, true, 9, kNone, 7, 10129},
        {"the player's, another", kPlayer, true, kTech, kNone, 8, 10129},
        {"another force's", kComputer, true, kTech, kNone, kNone, 10130},
        {"no player", kComputer, false, kTech, kNone, kNone, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        pcForce(kPlayer)->pGetRecord()->Set<SForceSaveData::kPlayer>(c.bPlayer ? 1 : 0);
        pTechRecord(c.nTech)->Set<STechnologySaveData::kHeika>(c.nHeika);
        Research(c.nForce, c.nTech, 0, 1);
        const int32_t volume = sndmgrGetVolumeBGM();
        ClearPersonMesJournal();
        g_StandInJournal.Clear();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CHanyouStill::Open"), c.nStill == kNone ? 0u : 1u);
        if (c.nStill != kNone) {
            EXPECT_EQ(nCallArg("CHanyouStill::Open", 0), c.nStill);
        }
        if (c.uiWords == 0) {
            EXPECT_EQ(uiGetPersonMesCount(), 0u);
            EXPECT_FALSE(IsPlayed(21));
            EXPECT_FALSE(IsPlayed(129));
            continue;
        }
        ASSERT_EQ(uiGetPersonMesCount(), 1u);
        EXPECT_EQ(nMessages(c.uiWords), 1);
        const CPerson* speaker = pGetPersonMesCall(0)->pcSpeaker;
        if (c.uiWords == 10129) {
            EXPECT_EQ(speaker, pcPerson(kUserB));
            EXPECT_EQ(nCallArg("sndmgrPlaySE", 0), 129);
            EXPECT_EQ(nCallArg("sndmgrSetVolumeBGM", 0), 0);
        } else {
            EXPECT_EQ(speaker, pcPerson(quorfunc::eGetAdviserPerson(pcDistrict(0))));
            EXPECT_EQ(nCallArg("sndmgrPlaySE", 0), 21);
            EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrSetVolumeBGM"), 0u);
        }
        EXPECT_EQ(nCallArg("sndmgrStopSE", 1), 200);
        EXPECT_EQ(sndmgrGetVolumeBGM(), volume);
    }
}

// The first force to reach a level earns parameter 610 x the level in faith (at most 9,999), with
// still image 49 and message 10131 when the faith rose and a player exists; only when another valid
// force exists, every other one is below the level, the technology is not of kind 4 and its record
// of the highest level is below it. The record follows the level either way.
TEST_F(KenkyuuActionTest, TheFirstForceToReachALevelEarnsFaith) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        const char* pszName;
        int32_t nKind;
        int32_t nOtherLevel;
        int32_t nRecord;
        int32_t nFaith;
        bool bPlayer;
        bool bOtherValid;
        int32_t nFaithAfter;
        bool bStill;
    };
    const SCase cases[] = {
        {"first to level 2", 0, 1, 1, 500, true, true, 700, true},
        {"another force is there already", 0, 2, 2, 500, true, true, 500, false},
        {"the record is there already", 0, 1, 2, 500, true, true, 500, false},
        {"kind 4", 4, 1, 1, 500, true, true, 500, false},
        {"the only valid force", 0, 1, 1, 500, true, false, 500, false},
        {"faith at its maximum", 0, 1, 1, 9999, true, true, 9999, false},
        {"near its maximum", 0, 1, 1, 9950, true, true, 9999, true},
        {"no player: no still", 0, 1, 1, 500, false, true, 700, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(kParamFaith, 100);
        pTechRecord(kTech)->Set<STechnologySaveData::kKind>(c.nKind);
        pTechRecord(kTech)->Set<STechnologySaveData::kMaxLevel>(c.nRecord);
        pcForce(kPlayer)->SetTechnologyLevel(kTech, c.nOtherLevel);
        pcForce(kPlayer)->pGetRecord()->Set<SForceSaveData::kPlayer>(c.bPlayer ? 1 : 0);
        if (!c.bOtherValid) {
            pcForce(kPlayer)->SetSovereign(static_cast<EPerson>(kNone));
        }
        pcForce(kComputer)->SetFaith(c.nFaith);
        Research(kComputer, kTech, 1, 1);
        g_StandInJournal.Clear();
        ClearCreatedMessages();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(pcForce(kComputer)->nGetFaith(), c.nFaithAfter);
        EXPECT_EQ(pcTech(kTech)->nGetMaxLevel(), 2);
        EXPECT_EQ(g_StandInJournal.uiCountOf("StillMes"), c.bStill ? 1u : 0u);
        EXPECT_EQ(IsPlayed(23), c.bStill);
        if (c.bStill) {
            EXPECT_EQ(nCallArg("StillMes", 0), 0);
            EXPECT_EQ(nCallArg("StillMes", 1), 49);
            const int32_t told = nFirstMessage(10131);
            ASSERT_GE(told, 0);
            EXPECT_EQ(nMessageNum(static_cast<uint32_t>(told), 0), 2);
            // The player's set tells what was earned: the first to the level, and fame for it.
            const std::string shown = content.strShownMade({10131});
            EXPECT_NE(shown.find(" is the first to reach level 2 in "), std::string::npos) << shown;
            EXPECT_NE(shown.find("its fame rises."), std::string::npos) << shown;
        }
    }
}

// Each researcher who can still grow in the technology's first ability is a candidate by the chance
// parameter 475 + parameter 476 x (new level - 1) in 100; one candidate grows by one point.
TEST_F(KenkyuuActionTest, AResearcherMayGrowInTheTechnologysAbility) {
    struct SCase {
        const char* pszName;
        int32_t nBase;
        int32_t nPerLevel;
        int32_t nLevelFrom;
        int32_t nAbility;
        int32_t anGrowBefore[2];
        int32_t nGrown;
        int32_t nOnly;  // the only researcher who may grow, or -1
    };
    const SCase cases[] = {
        {"chance 100", 100, 0, 0, 3, {0, 0}, 1, kNone},
        {"chance 0", 0, 0, 0, 3, {0, 0}, 0, kNone},
        {"chance by the new level", 0, 100, 1, 3, {0, 0}, 1, kNone},
        {"level 1 adds no level term", 0, 100, 0, 3, {0, 0}, 0, kNone},
        {"one at his cap", 100, 0, 0, 3, {0, 10}, 1, kCompA},
        {"a technology training nothing", 100, 0, 0, kNone, {0, 0}, 0, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(kParamGrowBase, c.nBase);
        SetParam(kParamGrowPerLevel, c.nPerLevel);
        SetParam(kParamGrowMax, 10);
        pTechRecord(kTech)->SetAt<STechnologySaveData::kParam>(0, c.nAbility);
        Officer(kCompA, 3, kCompCity).Grow(0, 0, 0, c.anGrowBefore[0]);
        Officer(kCompB, 3, kCompCity).Grow(0, 0, 0, c.anGrowBefore[1]);
        Research(kComputer, kTech, c.nLevelFrom, 1);
        EXPECT_EQ(Run(), 0);
        const int32_t grown = pcPerson(kCompA)->nGetSeijiGrow() - c.anGrowBefore[0] +
                              pcPerson(kCompB)->nGetSeijiGrow() - c.anGrowBefore[1];
        EXPECT_EQ(grown, c.nGrown);
        if (c.nOnly != kNone) {
            EXPECT_EQ(pcPerson(c.nOnly)->nGetSeijiGrow(), 1);
        }
    }
}

// A unit whose technology, city, district or force is missing gives 3 and stays as it is, to be
// tried again next turn: its counter, its officers at work and its force's research slot untouched.
TEST_F(KenkyuuActionTest, UnitsWithoutTheirPlaceStayForTheNextTurn) {
    using S = SActionUnitSaveData;
    struct SCase {
        const char* pszName;
        int32_t nTech;
        int32_t nCity;      // stored as it is; kCompCity for the unit's own
        int32_t nDistrict;  // stored as it is; 3 for the unit's own
    };
    const SCase cases[] = {
        {"technology 22", 22, kCompCity, 3},
        {"technology -1", kNone, kCompCity, 3},
        {"technology 2047", 2047, kCompCity, 3},
        {"no city", kTech, kNone, 3},
        {"a city of no district", kTech, 20, 3},
        {"a district of no force", kTech, kCompCity, 10},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Research(kComputer, c.nTech, 0, 2);
        S* record = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
        record->Set<S::kCity>(c.nCity);
        record->Set<S::kDistrict>(c.nDistrict);
        const int32_t gold = pcDistrict(3)->nGetGold();
        for (int32_t turn = 0; turn < 2; ++turn) {
            EXPECT_EQ(Run(), 3);
            EXPECT_FALSE(IsFree(kUnitNo));
            EXPECT_EQ(pcUnit(kUnitNo)->nGetCounter(), 2);
            EXPECT_EQ(pcPerson(kCompA)->pGetLocationActionUnit(), pcUnit(kUnitNo));
            EXPECT_EQ(pcPerson(kCompB)->pGetLocationActionUnit(), pcUnit(kUnitNo));
        }
        EXPECT_EQ(pcForce(kComputer)->eGetTechnologyUnit(), kUnitNo);
        EXPECT_EQ(pcForce(kComputer)->nGetTechnologyLevelBase(kTech), 0);
        EXPECT_EQ(pcDistrict(3)->nGetGold(), gold);
    }
    EXPECT_EQ(m_Action.Action(nullptr, nullptr), 3);
}

}  // namespace kenkyuu_action_test
