// Tests of the negotiation contents: the trust table, the settlement of a concluded negotiation into
// the realm records with its narrations, the plan transfer and the target ruler's tribute line.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "strategy/ai/hisaku_points_support.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/diplomacy/gaikou_naiyou.h"
#include "gaikou_screen_fixture.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "text/mes_transcript.h"
#include "text/person_mes.h"

namespace naiyou_hanei_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;
using hisaku_points_support::PutPlan;

// Force 1's envoy (officer 21, of district 2) visits force 3; unit 1.
constexpr int32_t kEnvoyUnit = 1;
constexpr int32_t kEnvoy = 21;
// Gold and food are read from districts and soldiers from cities, so the goods tests need the
// district and also the ruler's city of both sides.
constexpr int32_t kSendDistrict = realm::kNeighbourDistrict;
constexpr int32_t kTargetDistrict = realm::kDistantDistrict;
constexpr int32_t kEnvoyRulerCity = 3;
constexpr int32_t kTargetRulerCity = 8;

// Fixture for settlements between force 1 and force 3. A test puts an envoy unit in place, runs
// the settlement, then compares the force, district and city records and the message transcript
// with what it expects.
class CNaiyouHaneiTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        // The transcript is emptied after the base set-up, so a test that makes a single
        // settlement can read its entries from index 0 without clearing first.
        mes_transcript::Clear();
    }
    // Calling this again sets the same unit up afresh. A test that has spoiled the unit's record,
    // for instance by setting its district to -1, gets a usable envoy back that way.
    CActionUnit* Envoy() { return Unit(kEnvoyUnit, kQuorCmdGaikou, kEnvoyRulerCity, realm::kDistant, {kEnvoy}); }
    // The numbers of the messages shown since the transcript was cleared.
    static std::vector<int32_t> Shown() {
        std::vector<int32_t> out;
        // The loop has no count to go by: a null entry marks the end of the transcript. An empty
        // transcript gives an empty vector.
        for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
            out.push_back(e->message.nMessage);
        }
        return out;
    }
    // Number argument slot 0 of entry i; -1 when absent.
    static int32_t Number0(uint32_t i) {
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i);
        // The null check sits in the loop condition, so an index past the end falls through to -1
        // just as an entry without a number in slot 0 does.
        for (uint32_t k = 0; e != nullptr && k < e->message.uiArgCount; ++k) {
            if (e->message.aArg[k].eKind == CMsgArgs::ARG_NUM && e->message.aArg[k].nSlot == 0) {
                return e->message.aArg[k].nValue;
            }
        }
        return -1;
    }
    // The friendships (force 1's toward 3, 3's toward 1) the rules give for these contents now.
    struct STrust {
        int32_t own;
        int32_t other;
    };
    // The expected values come from the same rule function instead of fixed numbers. Call this
    // after setting the starting friendships and before the settlement, which overwrites them. The
    // last two outputs of the calculation are dropped.
    static STrust Trust(EGaikouNaiyou demand, int32_t demandValue, EGaikouNaiyou offer, int32_t offerValue) {
        STrust t{0, 0};
        int32_t cleared = 0;
        int32_t eloquence = 0;
        quorfunc::CalcShinshouHendou(pcForce(realm::kNeighbour), pcForce(realm::kDistant), pcPerson(kEnvoy), demand,
                                     demandValue, offer, offerValue, t.own, t.other, cleared, eloquence);
        return t;
    }
    static int32_t SeCount() {
        int32_t n = 0;
        for (const std::string& name : JournalNames()) {
            n += name == "sndmgrPlaySE" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CNaiyouHaneiTest, NeededTrustReadsEachKindsParameterAndMinusOneForKindsWithout) {
    // Indexed by kind; 0 marks the kinds without a parameter, which are 0, 11 and 14. The order of
    // the numbers is irregular, so the table cannot be replaced by a base number plus the kind.
    const int32_t params[] = {0, 530, 529, 535, 531, 534, 532, 533, 524, 528, 526, 0, 525, 527, 0};
    for (int32_t kind = 0; kind < kGaikouNaiyouNum; ++kind) {
        if (params[kind] != 0) {
            // Giving each parameter its own value exposes a mix-up between two kinds: kind 1 must
            // read 101 from parameter 530 and kind 2 must read 102 from parameter 529.
            SetParam(params[kind], 100 + kind);
        }
    }
    for (int32_t kind = 0; kind < kGaikouNaiyouNum; ++kind) {
        EXPECT_EQ(nGetHitsuyouShinshou(static_cast<EGaikouNaiyou>(kind)), params[kind] != 0 ? 100 + kind : -1)
            << kind;
    }
    // Values just outside the table on either side must give -1 as well, not read past its ends.
    EXPECT_EQ(nGetHitsuyouShinshou(static_cast<EGaikouNaiyou>(15)), -1);
    EXPECT_EQ(nGetHitsuyouShinshou(static_cast<EGaikouNaiyou>(-1)), -1);
}

// Goods between two computer forces: the receiver gains the full amount up to the record's maximum,
// the giver loses it down to 0, and nothing is narrated.
TEST_F(CNaiyouHaneiTest, GoodsMoveWithTheReceiverGainingInFullAndTheGiverClampedAtZero) {
    // The two sides are worked out separately, so a transfer need not balance. With 500 gold
    // demanded from a purse of 300, the envoy's side goes from 12,000 to 12,500 while the target
    // goes to 0. With 60,000 food offered out of 52,000, the giver ends at 0 and the receiver at
    // 54,000 + 60,000 = 114,000.
    struct SCase {
        const char* name;
        EGaikouNaiyou demand;
        int32_t demandValue;
        EGaikouNaiyou offer;
        int32_t offerValue;
        // Holdings expected after the settlement. In the last case 25,000 + 999,999 soldiers would
        // pass the maximum, so the receiving city stops at 999,999.
        int32_t sendGold, targetGold, sendFood, targetFood, envoyCitySoldier, targetCitySoldier;
    };
    // Before: district 2 holds 12,000 gold / 52,000 food, district 4 300 gold / 54,000 food; city 3
    // 25,000 soldiers, city 8 18,000.
    const SCase cases[] = {
        {"gold demanded beyond the target's purse", GAIKOU_NAIYOU_GOLD, 500, GAIKOU_NAIYOU_NONE, 0, 12500, 0, 52000,
         54000, 25000, 18000},
        {"food offered for gold", GAIKOU_NAIYOU_GOLD, 200, GAIKOU_NAIYOU_HYOUROU, 60000, 12200, 100, 0, 114000, 25000,
         18000},
        {"soldiers demanded, gold offered", GAIKOU_NAIYOU_HEIRYOKU, 20000, GAIKOU_NAIYOU_GOLD, 13000, 0, 13300, 52000,
         54000, 45000, 0},
        {"soldiers up to the city's maximum", GAIKOU_NAIYOU_HEIRYOKU, 999999, GAIKOU_NAIYOU_NONE, 0, 12000, 300, 52000,
         54000, 999999, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All six holdings are put back for each case, because the settlement before it has
        // changed them and the expected figures start from these amounts.
        pcDistrict(kSendDistrict)->SetGold(12000);
        pcDistrict(kSendDistrict)->SetFood(52000);
        pcDistrict(kTargetDistrict)->SetGold(300);
        pcDistrict(kTargetDistrict)->SetFood(54000);
        pcCity(kEnvoyRulerCity)->SetSoldier(25000);
        pcCity(kTargetRulerCity)->SetSoldier(18000);
        mes_transcript::Clear();
        // What is demanded flows from the target to the envoy's side, and what is offered flows
        // the other way.
        HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), c.demand, c.demandValue, c.offer,
                           c.offerValue, nullptr);
        EXPECT_EQ(pcDistrict(kSendDistrict)->nGetGold(), c.sendGold);
        EXPECT_EQ(pcDistrict(kTargetDistrict)->nGetGold(), c.targetGold);
        EXPECT_EQ(pcDistrict(kSendDistrict)->nGetFood(), c.sendFood);
        EXPECT_EQ(pcDistrict(kTargetDistrict)->nGetFood(), c.targetFood);
        EXPECT_EQ(pcCity(kEnvoyRulerCity)->nGetSoldier(), c.envoyCitySoldier);
        EXPECT_EQ(pcCity(kTargetRulerCity)->nGetSoldier(), c.targetCitySoldier);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(CNaiyouHaneiTest, WithThePlayerSideGoodsAreNarratedWithTheirAmountAndSound) {
    // The player's envoy (officer 12 of district 0) demands gold of force 1 and offers food.
    Unit(kEnvoyUnit, kQuorCmdGaikou, 0, realm::kNeighbour, {12});
    // Setting up the unit may leave calls in the journal; clearing it here makes the sound count
    // below cover the settlement alone.
    g_StandInJournal.Clear();
    HaneiKoushouNaiyou(pcUnit(kEnvoyUnit), static_cast<EForce>(realm::kNeighbour), GAIKOU_NAIYOU_GOLD, 700,
                       GAIKOU_NAIYOU_HYOUROU, 900, nullptr);
    // The demand is narrated before the offer, so entry 0 carries the 700 gold and entry 1 the 900
    // food.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10985, 11000}));
    EXPECT_EQ(Number0(0), 700);
    EXPECT_EQ(Number0(1), 900);
    // One sound for each of the two narrated transfers.
    EXPECT_EQ(SeCount(), 2);
}

TEST_F(CNaiyouHaneiTest, FriendshipFollowsTheRulesUnlessTheEnvoysForceRunsPlanSeven) {
    pcForce(realm::kNeighbour)->SetFriendship(realm::kDistant, 50);
    pcForce(realm::kDistant)->SetFriendship(realm::kNeighbour, 40);
    // This has to be worked out before the settlement, while the friendships are still 50 and 40.
    const STrust expect = Trust(GAIKOU_NAIYOU_DOUMEI, 0, GAIKOU_NAIYOU_GOLD, 3000);
    HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_DOUMEI, 0, GAIKOU_NAIYOU_GOLD,
                       3000, nullptr);
    EXPECT_EQ(pcForce(realm::kNeighbour)->nGetFriendship(realm::kDistant), expect.own);
    EXPECT_EQ(pcForce(realm::kDistant)->nGetFriendship(realm::kNeighbour), expect.other);

    // Under plan 7 the target's friendship stays.
    pcForce(realm::kDistant)->SetFriendship(realm::kNeighbour, 33);
    // The plan is set on the envoy's force, and the friendship it protects from change is the one
    // the target holds toward that force.
    pcForce(realm::kNeighbour)->SetHisakuActive(static_cast<EHisaku>(7));
    HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_GOLD, 100,
                       nullptr);
    pcForce(realm::kNeighbour)->SetHisakuActive(static_cast<EHisaku>(-1));  // plan 7 reads as 100 while it runs
    // 33 is the value stored before the settlement, so the offer of 100 gold has left it
    // untouched.
    EXPECT_EQ(pcForce(realm::kDistant)->nGetFriendship(realm::kNeighbour), 33);
}

// A missing party skips only the transfers that need it; the friendship is still settled while both
// forces exist.
TEST_F(CNaiyouHaneiTest, AMissingPartySkipsOnlyTheTransfersThatNeedIt) {
    CActionUnit* unit = Envoy();
    unit->pGetRecord()->Set<SActionUnitSaveData::kDistrict>(-1);
    // The unit's force comes from its district: with none the whole settlement has no envoy force.
    HaneiKoushouNaiyou(unit, static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_GOLD, 500, GAIKOU_NAIYOU_NONE, 0,
                       nullptr);
    // 14,000 is what the target's district starts with, so none of the 500 gold demanded was
    // taken.
    EXPECT_EQ(pcDistrict(kTargetDistrict)->nGetGold(), 14000);

    // The target's ruler away from any city: soldiers cannot move, gold and friendship still do.
    Envoy();
    pcForce(realm::kNeighbour)->SetFriendship(realm::kDistant, 50);
    // The ruler's location is what leads to the city whose soldiers are moved; -1 leaves the
    // target's side without one.
    Person(realm::kDistantSovereign).Location(-1);
    pcCity(kEnvoyRulerCity)->SetSoldier(25000);
    pcForce(realm::kDistant)->SetFriendship(realm::kNeighbour, 0);
    // The rules are asked about the full contents, soldiers included: the friendship is settled as
    // agreed even though the soldiers cannot move.
    const STrust expect = Trust(GAIKOU_NAIYOU_HEIRYOKU, 1000, GAIKOU_NAIYOU_GOLD, 400);
    HaneiKoushouNaiyou(pcUnit(kEnvoyUnit), static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_HEIRYOKU, 1000,
                       GAIKOU_NAIYOU_GOLD, 400, nullptr);
    // The receiving city exists, yet it must not gain the 1,000 soldiers when there is no city to
    // take them from.
    EXPECT_EQ(pcCity(kEnvoyRulerCity)->nGetSoldier(), 25000);
    // The offer is still carried out in full: 14,000 + 400 here and 12,000 - 400 on the envoy's
    // side.
    EXPECT_EQ(pcDistrict(kTargetDistrict)->nGetGold(), 14400);
    EXPECT_EQ(pcDistrict(kSendDistrict)->nGetGold(), 12000 - 400);
    EXPECT_EQ(pcForce(realm::kDistant)->nGetFriendship(realm::kNeighbour), expect.other);
}

TEST_F(CNaiyouHaneiTest, ATechniqueRisesOneLevelAndStopsAtFive) {
    // 0 and 4 rise to 1 and 5, while 5 is already the top and must stay. The value 3 passed with
    // the demand names the technique and is not an amount.
    for (const int32_t before : {0, 4, 5}) {
        pcForce(realm::kNeighbour)->SetTechnologyLevel(3, before);
        HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_GIHOU, 3, GAIKOU_NAIYOU_NONE,
                           0, nullptr);
        EXPECT_EQ(pcForce(realm::kNeighbour)->nGetTechnologyLevelBase(3), before < 5 ? before + 1 : 5) << before;
    }
}

TEST_F(CNaiyouHaneiTest, ARequestGivesTheTargetASixTurnMissionAndRaisesAShortAllianceToSix) {
    struct SCase {
        int32_t aliance;
        int32_t after;
    };
    // The alliance ends at the larger of its present length and six: 2 is raised to 6, 6 stays,
    // and 10 must not be cut down.
    for (const SCase c : {SCase{2, 6}, SCase{6, 6}, SCase{10, 10}}) {
        Alliance(realm::kNeighbour, realm::kDistant, c.aliance);
        HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), GAIKOU_NAIYOU_YOUSEI, 2, GAIKOU_NAIYOU_NONE,
                           0, nullptr);
        const CForce* target = pcForce(realm::kDistant);
        // The mission is stored with the target, which has to carry it out; the client is the
        // envoy's force and the city is the value of the demand, here 2.
        EXPECT_EQ(target->eGetMissionClient(), realm::kNeighbour);
        EXPECT_EQ(target->eGetMissionCity(), 2);
        EXPECT_EQ(target->nGetMissionCounter(), 6);
        EXPECT_EQ(pcForce(realm::kNeighbour)->nGetAliance(realm::kDistant), c.after) << c.aliance;
        // The alliance is kept from both sides, so the target's view has to show the same length.
        EXPECT_EQ(target->nGetAliance(realm::kNeighbour), c.after) << c.aliance;
    }
    // Between computer forces the request itself is not narrated.
    EXPECT_TRUE(Shown().empty());
}

// Alliance and truce terms are narrated between any two forces; the extensions name their term, and
// in the player's set every narration names the two rulers, the envoy's first.
TEST_F(CNaiyouHaneiTest, PactsAreNarratedForAnyTwoForcesAndExtensionsNameTheirTerm) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    // These two parameters supply the terms of the extensions: 538 for the alliance and 539 for
    // the truce. They differ so that a mix-up would show in the text.
    SetParam(538, 12);
    SetParam(539, 4);
    blank_person::NameOfficer(pcForce(realm::kNeighbour)->eGetSovereign(), "Sai", "Ken");
    blank_person::NameOfficer(pcForce(realm::kDistant)->eGetSovereign(), "Ryo", "Ou");
    struct SCase {
        EGaikouNaiyou kind;
        int32_t message;
        // -1 stands for a narration without a number argument, matching what Number0 returns then.
        int32_t number;
        const char* pszShown;
    };
    const SCase cases[] = {
        {GAIKOU_NAIYOU_DOUMEI, 10992, -1, "SaiKen and RyoOu are now allies."},
        {GAIKOU_NAIYOU_DOUMEI_ENCHOU, 10993, 12, "SaiKen and RyoOu have lengthened their alliance by 12 months."},
        {GAIKOU_NAIYOU_TEISEN, 10996, -1, "SaiKen and RyoOu have made a truce."},
        {GAIKOU_NAIYOU_TEISEN_ENCHOU, 10997, 4, "SaiKen and RyoOu have lengthened their truce by 4 months."}};
    // The realm is not reset between rows, so their order matters: each extension follows the pact
    // it lengthens.
    for (const SCase& c : cases) {
        mes_transcript::Clear();
        // Message numbers and finished texts are recorded in separate places, so both have to be
        // cleared for each row.
        ClearCreatedMessages();
        HaneiKoushouNaiyou(Envoy(), static_cast<EForce>(realm::kDistant), c.kind, 0, GAIKOU_NAIYOU_NONE, 0, nullptr);
        EXPECT_EQ(Shown(), (std::vector<int32_t>{c.message})) << c.kind;
        EXPECT_EQ(Number0(0), c.number) << c.kind;
        EXPECT_EQ(content.strShownMade({static_cast<uint32_t>(c.message)}), c.pszShown);
    }
    EXPECT_GT(pcForce(realm::kNeighbour)->nGetAliance(realm::kDistant), 0);
    EXPECT_GT(pcForce(realm::kNeighbour)->nGetNoWarfare(realm::kDistant), 0);
}

TEST_F(CNaiyouHaneiTest, AnAllianceWithThePlayerTellsOfPrisonersEachSideHeld) {
    // Force 1's officer 23 is held in the player's city 2; nobody of the player's is held by force 1.
    Person(23).Mibun(kMibunHoryo).District(realm::kNeighbourDistrict).Location(2);
    RebuildAll();
    Unit(kEnvoyUnit, kQuorCmdGaikou, 0, realm::kNeighbour, {12});
    HaneiKoushouNaiyou(pcUnit(kEnvoyUnit), static_cast<EForce>(realm::kNeighbour), GAIKOU_NAIYOU_DOUMEI, 0,
                       GAIKOU_NAIYOU_NONE, 0, nullptr);
    // The alliance is told first, then the prisoner the player held. The side that held nobody
    // adds no message.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10992, 11006}));
}

// ---- the plan transfer ----

class CHisakuTransferTest : public CNaiyouHaneiTest {
protected:
    void SetUp() override {
        // The base set-up must run first, as it prepares the realm that the plans are then put
        // into.
        CNaiyouHaneiTest::SetUp();
        for (int32_t h = 0; h < 60; ++h) {
            // The third value differs from plan to plan, for example 15 for plan 5 and 30 for plan
            // 20.
            PutPlan(h, static_cast<EHisakuType>(0), 10 + h);
        }
    }
    static void Plans(int32_t f, std::initializer_list<int32_t> plans) {
        hisaku_points_support::SetForcePlans(f, plans);
    }
};

TEST_F(CHisakuTransferTest, AReceiverWithRoomTakesThePlanAndTheGiverLosesIt) {
    Plans(realm::kNeighbour, {5});
    Plans(realm::kDistant, {20});
    // The receiver is passed first and the giver second; the district is one of the receiver's.
    DoGaikouHisakuTransfer(pcForce(realm::kNeighbour), pcForce(realm::kDistant), static_cast<EHisaku>(20), 20, false,
                           static_cast<EDistrict>(kSendDistrict), nullptr);
    EXPECT_TRUE(pcForce(realm::kNeighbour)->IsHaveHisaku(static_cast<EHisaku>(20)));
    EXPECT_FALSE(pcForce(realm::kDistant)->IsHaveHisaku(static_cast<EHisaku>(20)));
}

TEST_F(CHisakuTransferTest, AFullComputerForceGivesUpOneOfItsPlansForTheNewOne) {
    Plans(realm::kNeighbour, {5, 6, 7});
    Plans(realm::kDistant, {20});
    DoGaikouHisakuTransfer(pcForce(realm::kNeighbour), pcForce(realm::kDistant), static_cast<EHisaku>(20), 20, false,
                           static_cast<EDistrict>(kSendDistrict), nullptr);
    const CForce* r = pcForce(realm::kNeighbour);
    // Three plans fill a force, so the count must stay at three after the exchange.
    EXPECT_EQ(r->GetNumHisaku(), 3);
    EXPECT_TRUE(r->IsHaveHisaku(static_cast<EHisaku>(20)));
    // The sum counts the old plans that are left. The test requires that exactly one of them went,
    // but not which one.
    EXPECT_EQ(static_cast<int32_t>(r->IsHaveHisaku(static_cast<EHisaku>(5))) +
                  r->IsHaveHisaku(static_cast<EHisaku>(6)) + r->IsHaveHisaku(static_cast<EHisaku>(7)),
              2);
    EXPECT_FALSE(pcForce(realm::kDistant)->IsHaveHisaku(static_cast<EHisaku>(20)));
}

TEST_F(CHisakuTransferTest, ThePlayersFullForceChoosesWhatToGiveUpAndTheGiverLosesThePlanEitherWay) {
    m_Screen.Start({53, 276});
    Plans(realm::kPlayer, {5, 6, 7});
    // The giver holds two plans, one for the choice that is carried through and one for the choice
    // that is broken off.
    Plans(realm::kNeighbour, {20, 21});
    // The second plan selected and decided under it.
    m_Screen.Play("wait 2\npress RIGHT\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 2\n", [&] {
        DoGaikouHisakuTransfer(pcForce(realm::kPlayer), pcForce(realm::kNeighbour), static_cast<EHisaku>(20), 20, true,
                               static_cast<EDistrict>(realm::kPlayerDistrict), m_Screen.pHeap());
        return 0;
    });
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10312, 10314}));
    EXPECT_TRUE(pcForce(realm::kPlayer)->IsHaveHisaku(static_cast<EHisaku>(20)));
    // Plan 6 is the second of the three, the one reached by the single press to the right.
    EXPECT_FALSE(pcForce(realm::kPlayer)->IsHaveHisaku(static_cast<EHisaku>(6)));
    EXPECT_FALSE(pcForce(realm::kNeighbour)->IsHaveHisaku(static_cast<EHisaku>(20)));

    // Broken off: the player keeps his plans, the giver loses the plan all the same.
    mes_transcript::Clear();
    // After the first exchange the player holds three plans again, 5, 7 and 20, so the choice
    // comes up a second time without further preparation.
    m_Screen.Play("wait 2\npress B\nwait 2\n", [&] {
        DoGaikouHisakuTransfer(pcForce(realm::kPlayer), pcForce(realm::kNeighbour), static_cast<EHisaku>(21), 21, false,
                               static_cast<EDistrict>(realm::kPlayerDistrict), m_Screen.pHeap());
        return 0;
    });
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(pcForce(realm::kPlayer)->IsHaveHisaku(static_cast<EHisaku>(21)));
    EXPECT_FALSE(pcForce(realm::kNeighbour)->IsHaveHisaku(static_cast<EHisaku>(21)));
    // Whether the choice is decided or broken off, the memory it took from the screen's heap has
    // to be given back.
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// ---- the tribute line ----

TEST_F(CNaiyouHaneiTest, TheTributeLineNamesTheRecordAndIsSilentForAMissingOne) {
    ClearPersonMesJournal();
    mes_transcript::Clear();
    CPerson* envoy = pcPerson(kEnvoy);
    CPerson* ruler = pcPerson(realm::kDistantSovereign);
    // The meaning of the last value depends on the kind: an amount for gold, a record number for a
    // plan, a technique or an item.
    DoMitsugimonoMsg(envoy, ruler, GAIKOU_NAIYOU_GOLD, 800);
    DoMitsugimonoMsg(envoy, ruler, GAIKOU_NAIYOU_HISAKU, 9);
    DoMitsugimonoMsg(envoy, ruler, GAIKOU_NAIYOU_GIHOU, 3);
    DoMitsugimonoMsg(envoy, ruler, GAIKOU_NAIYOU_MEIHIN, 5000);  // no such item: no line
    // The numbers follow the order of the calls, so 10773 belongs to gold, 10771 to the plan and
    // 10772 to the technique.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10773, 10771, 10772}));
    EXPECT_EQ(uiGetPersonMesCount(), 3U);
    // The envoy is passed first, but the line is spoken by the ruler.
    EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, ruler);
    // Slot 0 of the gold line holds the number of the kind, not the amount of 800.
    EXPECT_EQ(Number0(0), GAIKOU_NAIYOU_GOLD);
}

}  // namespace naiyou_hanei_test
