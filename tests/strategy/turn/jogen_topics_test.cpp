// The adviser's monthly topics beyond the ones tried first: surrender advice, stipends, recruitment,
// research and officer searches, each with the filters that keep an object out of its list; the
// strength worry behind the alert's third and fourth lists; the troop-shortage advice of the weakest
// force; and the first month's money message and allies' order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/turn/jogen.h"
#include "text/yes_no_narration.h"
#include "support/content_messages.h"
#include "turn_tacs_fixture.h"

namespace jogen_topics_test {

using namespace turn_tacs_fixture;

constexpr int32_t kAdviser = kPlayerAdviser;
constexpr EForce kPlayer = static_cast<EForce>(kPlayerForce);
constexpr int32_t kMonth = 3;

using TTopic = int32_t (*)(EForce, const CPerson*);

// A named change to the scene and whether the topic still speaks after it.
struct SVariant {
    const char* pszName;
    std::function<void()> change;
    bool bSpeaks;
};

// The fixture's two forces with the player's adviser in his seat and the player's second city next
// to the computer's seat (so that city is on the front line); no union, no object advised yet.
class CJogenTopicsTest : public CTurnTacsTest {
protected:
    // The advice the topic just gave, as the player's set reads it with the officer the code put in
    // the advice's officer slot 2: it names him and says what to do (the word).
    static void ExpectTheAdviceNames(int32_t message, int32_t officer, const char* word) {
        ASSERT_EQ(nArgObject(message, OBJECT_KIND_PERSON, 2), officer);
        const content_messages::CContentMessages content;
        ASSERT_TRUE(content.bReady());
        CMsgArgs args(static_cast<uint32_t>(message));
        args.SetBase(2, pcPerson(officer));
        const std::string shown = content.strShown(&args);
        EXPECT_NE(shown.find(word), std::string::npos) << shown;
        EXPECT_NE(shown.find(pcPerson(officer)->strGetFullName()), std::string::npos) << shown;
    }

    void SetUp() override {
        CTurnTacsTest::SetUp();
        Link(kPlayerCity, kCompSeat);
        AddPlayerAdviser();
        // The facility designs as a game has them, named; every facility slot empty.
        BindHouseDesigns();
        CGameData& gd = g_GameData;
        for (uint32_t d = 0; d < CHouseDesignElement::kCapacity; ++d) {
            gd.cGetHouseDesignElement()->pGetRecord(d)->pbyGet<SHouseDesignSaveData::kName>()[0] = 'D';
        }
        for (uint32_t h = 0; h < CHouse::kHouseNum; ++h) {
            SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(HOUSE_STATUS_COMPLETED);
        }
        SGameBlock* block = pBlock();
        block->Set<SGameBlock::kUnionField>(-1);
        block->Set<SGameBlock::kJogenKankokuForce>(-1);
        block->Set<SGameBlock::kJogenTouyouPerson>(-1);
        block->Set<SGameBlock::kJogenTansakuCity>(-1);
        block->Set<SGameBlock::kJogenKazouPerson>(-1);
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(false);
    }
    void TearDown() override {
        yes_no_script::Clear();
        CTurnTacsTest::TearDown();
    }

    static SGameBlock* pBlock() { return g_GameData.pGetGameBlock(); }

    // The topic in month kMonth spoken by the fixture's adviser (or the one given); the transcript
    // holds only what it said.
    static int32_t nTry(TTopic topic, int32_t adviser = kAdviser, int32_t month = kMonth) {
        g_GameData.SetCurrentTurn(month);
        mes_transcript::Clear();
        ClearCreatedMessages();
        return topic(kPlayer, pcPerson(adviser));
    }

    // City c earns exactly gold a month (its base income; no other city earns any).
    void Income(int32_t c, int32_t gold) {
        SetParam(2, gold);
        SetParam(289, 10);
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(1);
    }

    // Action unit u of district d runs command on city c with target person (-1 none).
    static void Unit(int32_t u, int32_t command, int32_t d, int32_t c, int32_t target = -1) {
        using S = SActionUnitSaveData;
        S* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kDistrict>(d);
        r->Set<S::kCity>(c);
        r->Set<S::kTarget>(target);
    }

    // Each variant on the scene as it was built (records, game block and tuning parameters): the
    // topic speaks or not.
    void RunVariants(TTopic topic, const std::vector<SVariant>& variants) {
        const SGameBlock block = *pBlock();
        std::vector<int32_t> params(CAdjustParamElement::kParamNum);
        for (uint32_t id = 0; id < params.size(); ++id) {
            params[id] = nAdjustParam(static_cast<int32_t>(id));
        }
        for (const SVariant& v : variants) {
            SCOPED_TRACE(v.pszName);
            std::vector<uint8_t> saved = SaveRealm();
            v.change();
            EXPECT_EQ(nTry(topic), v.bSpeaks ? 1 : 0);
            EXPECT_EQ(ShownMessages().size(), v.bSpeaks ? 1u : 0u);
            RestoreRealm(saved);
            *pBlock() = block;
            for (uint32_t id = 0; id < params.size(); ++id) {
                if (nAdjustParam(static_cast<int32_t>(id)) != params[id]) {
                    SetParam(static_cast<int32_t>(id), params[id]);
                }
            }
        }
    }

private:
    // The records a variant may change: officers, forces, districts, cities, action units; the
    // derived lists are rebuilt after a restore.
    template <typename TElement>
    static void Copy(TElement* element, uint32_t count, std::vector<uint8_t>& out, size_t& at, bool save) {
        for (uint32_t i = 0; i < count; ++i) {
            auto* r = element->pGetRecord(i);
            const size_t n = sizeof(*r);
            if (save) {
                out.resize(at + n);
                std::memcpy(out.data() + at, r, n);
            } else {
                std::memcpy(static_cast<void*>(r), out.data() + at, n);
            }
            at += n;
        }
    }
    static void CopyAll(std::vector<uint8_t>& data, bool save) {
        CGameData& gd = g_GameData;
        size_t at = 0;
        Copy(gd.cGetPersonElement(), CPerson::kPersonNum, data, at, save);
        Copy(gd.cGetForceElement(), CForceElement::kCapacity, data, at, save);
        Copy(gd.cGetDistrictElement(), CDistrictElement::kCapacity, data, at, save);
        Copy(gd.cGetCityElement(), CCityElement::kCapacity, data, at, save);
        Copy(gd.cGetActionUnitElement(), CActionUnit::kActionUnitNum, data, at, save);
    }
    static std::vector<uint8_t> SaveRealm() {
        std::vector<uint8_t> data;
        CopyAll(data, true);
        return data;
    }
    void RestoreRealm(std::vector<uint8_t>& data) {
        CopyAll(data, false);
        Rebuild();
    }
};

// ---- surrender advice ----

// Force 1 beside the player's second city, far weaker and of less fame: it accepts the advice, grants
// the ruler an audience and the ruler's rate is 100.
class CJogenKankokuTest : public CJogenTopicsTest {
protected:
    void SetUp() override {
        CJogenTopicsTest::SetUp();
        pcForce(kPlayerForce)->SetFaith(1000);
        pcCity(kPlayerCity)->SetSoldier(60'000);
    }
};

TEST_F(CJogenKankokuTest, AdvisesAWillingNeighbourOnce) {
    ASSERT_EQ(nTry(DoJogenTurnBeginning_kankoku), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11066}));
    EXPECT_EQ(nArgObject(11066, OBJECT_KIND_FORCE, 0), kCompForce);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKankokuForce>(), kCompForce);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKankokuGate>(), kMonth + 6);
}

TEST_F(CJogenKankokuTest, EachRefusalLeavesItOut) {
    RunVariants(DoJogenTurnBeginning_kankoku,
                {
                    {"all hold", [] {}, true},
                    {"the ruler's rate is 0", [this] { SetParam(445, 100); }, false},
                    {"as famous as the player", [] { pcForce(kCompForce)->SetFaith(1000); }, false},
                    {"its ruler hates the player's", [this] { Person(kCompSovereign).Hate(0, kPlayerSovereign); },
                     false},
                    {"advised last", [] { pBlock()->Set<SGameBlock::kJogenKankokuForce>(kCompForce); }, false},
                    {"the gate is closed", [] { pBlock()->Set<SGameBlock::kJogenKankokuGate>(kMonth + 1); }, false},
                });
}

// With the force advised last left out, the other willing neighbour is advised.
TEST_F(CJogenKankokuTest, TheOtherNeighbourAfterTheLastAdvised) {
    AddRealm(2, 2, 9, 50);
    Link(kPlayerCity, 9);
    Rebuild();
    pBlock()->Set<SGameBlock::kJogenKankokuForce>(kCompForce);
    ASSERT_EQ(nTry(DoJogenTurnBeginning_kankoku), 1);
    EXPECT_EQ(nArgObject(11066, OBJECT_KIND_FORCE, 0), 2);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKankokuForce>(), 2);
}

// ---- stipend increase ----

// Officer 40 in the player's front-line city, unhappy with his pay: he wants what tuning parameter
// 295 says (every officer wants one step here), draws less.
class CJogenKazouTest : public CJogenTopicsTest {
protected:
    static constexpr int32_t kOfficer = 40;

    void SetUp() override {
        CJogenTopicsTest::SetUp();
        Wish(6000);
        Officer(kOfficer, 0, kPlayerCity, 190).Chuusei(80).Houroku(1000);
        Rebuild();
        Income(kPlayerSeat, 10'000);
    }
    void Wish(int32_t salary) {
        SetParam(295, salary);
        SetParam(297, 100'000);
    }
};

TEST_F(CJogenKazouTest, AdvisesTheUnderpaidFrontLineOfficer) {
    ASSERT_EQ(nTry(DoJogenTurnBeginning_kazou), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11070}));
    EXPECT_EQ(nArgObject(11070, OBJECT_KIND_PERSON, 2), kOfficer);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKazouPerson>(), kOfficer);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKazouGate>(), kMonth + 6);
}

// The player's set reads the advice as the topic means it: whose stipend to raise.
TEST_F(CJogenKazouTest, TheAdviceNamesTheOfficerWhoseStipendToRaise) {
    ASSERT_EQ(nTry(DoJogenTurnBeginning_kazou), 1);
    ExpectTheAdviceNames(11070, kOfficer, "stipend");
}

// Loyalty below 95, salary below 5,000 and a treatment of 1 (paid what he wants) or 2 (less).
TEST_F(CJogenKazouTest, LoyaltySalaryAndTreatmentFilters) {
    struct SCase {
        int32_t nWish;
        int32_t nSalary;
        int32_t nLoyalty;
        bool bSpeaks;
    };
    for (const SCase& c : {SCase{6000, 4999, 94, true}, SCase{6000, 5000, 94, false}, SCase{6000, 0, 95, false},
                           SCase{3000, 3000, 0, true}, SCase{3000, 3001, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "wish " << c.nWish << " salary " << c.nSalary << " loyalty "
                                        << c.nLoyalty);
        Wish(c.nWish);
        Person(kOfficer).Houroku(c.nSalary).Chuusei(c.nLoyalty);
        pBlock()->Set<SGameBlock::kJogenKazouGate>(0);
        pBlock()->Set<SGameBlock::kJogenKazouPerson>(-1);
        EXPECT_EQ(nTry(DoJogenTurnBeginning_kazou), c.bSpeaks ? 1 : 0);
    }
}

TEST_F(CJogenKazouTest, TheGameBlockAndTheDistrictKeepItQuiet) {
    RunVariants(DoJogenTurnBeginning_kazou,
                {
                    {"all hold", [] {}, true},
                    {"stipends are raised by choice", [] { pBlock()->Set<SGameBlock::kAutoKazou>(1); }, false},
                    // Income 10,000 less his 1,000 and the adviser's 8,499: a balance of 501.
                    {"a balance of 501", [this] { Person(kAdviser).Houroku(8499); Rebuild(); }, true},
                    {"a balance of 500", [this] { Person(kAdviser).Houroku(8500); Rebuild(); }, false},
                    {"not on the front line",
                     [this] { Person(kOfficer).Location(kPlayerSeat); Rebuild(); }, false},
                    {"advised last", [] { pBlock()->Set<SGameBlock::kJogenKazouPerson>(kOfficer); }, false},
                    {"the gate is closed", [] { pBlock()->Set<SGameBlock::kJogenKazouGate>(kMonth + 1); }, false},
                });
    // He is the adviser himself.
    EXPECT_EQ(nTry(DoJogenTurnBeginning_kazou, kOfficer), 0);
}

// ---- recruitment ----

// Officer 50 serves the computer's seat next to the player's district: able, so useful to it, and
// loyal at a level that gives the player's best recruiter a chance of 20.
class CJogenTouyouTest : public CJogenTopicsTest {
protected:
    static constexpr int32_t kTarget = 50;

    void SetUp() override {
        CJogenTopicsTest::SetUp();
        Officer(kTarget, 1, kCompSeat, 190).Abilities(90, 90, 90, 90);
        Rebuild();
        Income(kPlayerSeat, 1001);
        m_nLoyalty20 = nLoyaltyForRate(20);
        m_nLoyalty19 = nLoyaltyForRate(19);
        ASSERT_GE(m_nLoyalty20, 0);
        ASSERT_GE(m_nLoyalty19, 0);
        Person(kTarget).Chuusei(m_nLoyalty20);
    }

    static int32_t nRate() {
        int32_t rate = 0;
        quorfunc::IsTouyouSuccess(pcPerson(pcDistrict(0)->eGetBestRecruitor()), pcPerson(kTarget), rate, nullptr, 0);
        return rate;
    }
    // The target's loyalty at which the rate is exactly rate (-1 when none).
    int32_t nLoyaltyForRate(int32_t rate) {
        for (int32_t loyalty = 0; loyalty < 100; ++loyalty) {
            Person(kTarget).Chuusei(loyalty);
            if (nRate() == rate) {
                return loyalty;
            }
        }
        return -1;
    }

    int32_t m_nLoyalty20 = -1;
    int32_t m_nLoyalty19 = -1;
};

TEST_F(CJogenTouyouTest, AdvisesTheEnemyOfficerWithAChance) {
    ASSERT_EQ(nTry(DoJogenTurnBeginning_touyou), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11067}));
    EXPECT_EQ(nArgObject(11067, OBJECT_KIND_PERSON, 2), kTarget);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenTouyouPerson>(), kTarget);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenTouyouGate>(), kMonth + 6);
}

// The player's set names the enemy officer the adviser would win over.
TEST_F(CJogenTouyouTest, TheAdviceNamesTheOfficerToWinOver) {
    ASSERT_EQ(nTry(DoJogenTurnBeginning_touyou), 1);
    ExpectTheAdviceNames(11067, kTarget, "win");
}

// The sovereign and his close kin are never advised, whatever their chance; nor one with a chance
// below 20, one the district already works on, or when the district cannot spare the money.
TEST_F(CJogenTouyouTest, KinChanceAndUnitsLeaveHimOut) {
    // The kin of the computer's sovereign keep their chance: only the kinship leaves them out.
    const auto kin = [](const std::function<void()>& relate) {
        return [relate] {
            relate();
            EXPECT_GE(nRate(), 20);
        };
    };
    RunVariants(
        DoJogenTurnBeginning_touyou,
        {
            {"all hold", [] {}, true},
            {"the sovereign's spouse", kin([this] { Person(kCompSovereign).Mate(0, kTarget); }), false},
            {"the sovereign's child", kin([this] { Person(kTarget).Father(kCompSovereign); }), false},
            {"the sovereign's parent", kin([this] { Person(kCompSovereign).Mother(kTarget); }), false},
            {"the sovereign's sworn brother",
             kin([this] {
                 Person(kCompSovereign).Sworn(kCompSovereign);
                 Person(kTarget).Sworn(kCompSovereign);
             }),
             false},
            {"a chance of 19", [this] { Person(kTarget).Chuusei(m_nLoyalty19); }, false},
            {"already recruited by the district", [] { Unit(60, kQuorCmdTouyou, 0, kCompSeat, kTarget); }, false},
            {"recruited by another district", [] { Unit(60, kQuorCmdTouyou, 1, kCompSeat, kTarget); }, true},
            {"not useful", [this] { Person(kTarget).Abilities(50, 50, 50, 50); }, false},
            {"a balance of 1,000", [this] { Income(kPlayerSeat, 1000); }, false},
            {"allied with his force",
             [] {
                 pcForce(kPlayerForce)->SetAliance(kCompForce, 12);
                 pcForce(kCompForce)->SetAliance(kPlayerForce, 12);
             },
             false},
            {"the gate is closed", [] { pBlock()->Set<SGameBlock::kJogenTouyouGate>(kMonth + 1); }, false},
        });
    // The sovereign himself, able and with a chance, is not advised either.
    Person(kTarget).Abilities(10, 10, 10, 10);
    Person(kCompSovereign).Abilities(90, 90, 90, 90);
    EXPECT_EQ(nTry(DoJogenTurnBeginning_touyou), 0);
}

// ---- research ----

// Technologies 3 and 4 can be studied from level 1 (tuning parameter 605 the cost) by the player's
// two scholars with the two academies of his seat; every other technology is closed to his force.
class CJogenGihouTest : public CJogenTopicsTest {
protected:
    static constexpr int32_t kMonthOpen = 12;
    static constexpr int32_t kAcademy = 5;

    void SetUp() override {
        CJogenTopicsTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetTechnologyElement()->Bind();
        for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
            STechnologySaveData* r = gd.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
            r->Set<STechnologySaveData::kNumber>(t);
            r->pbyGet<STechnologySaveData::kName>()[0] = 'T';
            r->Set<STechnologySaveData::kHeika>(-1);
            r->SetAt<STechnologySaveData::kParam>(0, 2);  // intelligence 60
            r->SetAt<STechnologySaveData::kParamVal>(0, 60);
            r->SetAt<STechnologySaveData::kParam>(1, -1);
            pcForce(kPlayerForce)->SetMaxTechnologyLevel(t, t == 3 || t == 4 ? 3 : 0);
            pcForce(kPlayerForce)->SetTechnologyLevel(t, 1);
        }
        SetParam(605, 500);
        Officer(40, 0, kPlayerSeat, 190).Abilities(10, 10, 70, 10);
        Officer(41, 0, kPlayerSeat, 190).Abilities(10, 10, 70, 10);
        Rebuild();
        SetSlots(kPlayerSeat, 4);
        PutAcademy(kPlayerSeat, 0);
        PutAcademy(kPlayerSeat, 1);
        pcDistrict(0)->SetGold(5500);
    }
    static void SetSlots(int32_t c, int32_t n) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    static void PutAcademy(int32_t c, int32_t slot, int32_t status = HOUSE_STATUS_COMPLETED) {
        SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + slot));
        r->Set<SHouseSaveData::kDesign>(kAcademy * 5);
        r->Set<SHouseSaveData::kStatus>(status);
    }
    // The technology named by the research advice built last (-1 none); the transcript keeps no
    // technology numbers.
    static int32_t nAdvisedTechnology() {
        int32_t named = -1;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            for (uint32_t a = 0; m->args.uiGetMessageNumber() == 11072 && a < m->args.uiGetArgCount(); ++a) {
                const CMsgArgs::SArg* arg = m->args.pGetArg(a);
                if (arg->eKind == CMsgArgs::ARG_BASE && arg->nSlot == 0 && arg->nObjectKind == OBJECT_KIND_TECHNOLOGY) {
                    named = static_cast<const CTechnology*>(arg->pObject)->eGetIndex();
                }
            }
        }
        return named;
    }
    // What the strategy AI would choose from the availability at the player's district's cities.
    static int32_t nAiChoice() {
        const ECity cities[] = {static_cast<ECity>(kPlayerSeat), static_cast<ECity>(kPlayerCity)};
        EResultExpAvailTechno results[CTechnology::kTechnologyNum] = {};
        quorfunc::ExpressAvailableTechnology(kPlayer, cities, 2, results, 0);
        const CTechnology* chosen = CStrategyAlgoUtil::pcDecideTechnology(pcForce(kPlayerForce), results);
        return chosen != nullptr ? chosen->eGetIndex() : -1;
    }
};

// From the twelfth month; then not again for eighteen months. The message names the technology and
// the most academies of one city of the district, one being built counted.
TEST_F(CJogenGihouTest, FromTheTwelfthMonthEveryEighteenMonths) {
    pcForce(kPlayerForce)->SetTechnologyLevel(4, 2);  // technology 4 beyond the district's gold
    SetParam(606, 100'000);
    SetSlots(kPlayerCity, 4);
    PutAcademy(kPlayerCity, 0);
    PutAcademy(kPlayerCity, 1);
    PutAcademy(kPlayerCity, 2, HOUSE_STATUS_BUILDING);

    EXPECT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen - 1), 0);
    ASSERT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11072}));
    EXPECT_EQ(nAdvisedTechnology(), 3);
    EXPECT_EQ(nArgNumber(11072, 0), 3);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenGihouGate>(), kMonthOpen + 18);
    EXPECT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen + 17), 0);
    EXPECT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen + 18), 1);
}

// One technology the district can pay with 5,000 to spare is named even when the strategy AI would
// choose another; with several, the AI's choice is named.
TEST_F(CJogenGihouTest, OneCandidateOrTheStrategyAiChoice) {
    const int32_t ai = nAiChoice();
    ASSERT_TRUE(ai == 3 || ai == 4) << ai;
    ASSERT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen), 1);
    EXPECT_EQ(nAdvisedTechnology(), ai);

    // The AI's choice made dear (within the gold, but not with 5,000 to spare) and the other one a
    // level further and cheap: the other one is the only candidate, though the AI still prefers the
    // lower level.
    const int32_t other = ai == 3 ? 4 : 3;
    SetParam(605, 1000);
    pcForce(kPlayerForce)->SetTechnologyLevel(other, 2);
    SetParam(606, 500);
    ASSERT_EQ(nAiChoice(), ai);
    pBlock()->Set<SGameBlock::kJogenGihouGate>(0);
    ASSERT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen), 1);
    EXPECT_EQ(nAdvisedTechnology(), other);
}

TEST_F(CJogenGihouTest, ResearchUnderWayOrTooLittleGold) {
    const auto research = [](int32_t command) {
        return [command] {
            Unit(70, command, 0, kPlayerSeat);
            pcForce(kPlayerForce)->SetTechnologyUnit(static_cast<EActionUnit>(70));
        };
    };
    g_GameData.SetCurrentTurn(kMonthOpen);
    const std::vector<SVariant> variants = {
        {"all hold", [] {}, true},
        {"research under way", research(kQuorCmdKenkyuu), false},
        {"the research slot names a free unit", research(-1), true},
        {"gold 5,499", [] { pcDistrict(0)->SetGold(5499); }, false},
        {"one academy", [] { SetSlots(kPlayerSeat, 1); }, false},
        {"the gate is closed", [] { pBlock()->Set<SGameBlock::kJogenGihouGate>(kMonthOpen + 1); }, false},
    };
    const SGameBlock block = *pBlock();
    for (const SVariant& v : variants) {
        SCOPED_TRACE(v.pszName);
        *pBlock() = block;
        pcDistrict(0)->SetGold(5500);
        SetSlots(kPlayerSeat, 4);
        pcForce(kPlayerForce)->SetTechnologyUnit(static_cast<EActionUnit>(-1));
        v.change();
        EXPECT_EQ(nTry(DoJogenTurnBeginning_gihou, kAdviser, kMonthOpen), v.bSpeaks ? 1 : 0);
    }
}

// ---- search ----

// An able undiscovered officer in the player's front-line city whom the player's best recruiter, the
// sovereign, could win over; the adviser's pay makes the district spend 1,001 a month.
class CJogenTansakuTest : public CJogenTopicsTest {
protected:
    static constexpr int32_t kHidden = 60;

    void SetUp() override {
        CJogenTopicsTest::SetUp();
        Person(kPlayerSovereign).Abilities(50, 50, 50, 95);
        Person(kAdviser).Houroku(1001);
        Person(kHidden).Mibun(kMibunMihakken).Location(kPlayerCity).Born(190).Abilities(90, 90, 90, 90);
        Rebuild();
    }
};

TEST_F(CJogenTansakuTest, AdvisesTheCityWithSomeoneWorthFinding) {
    ASSERT_EQ(pcDistrict(0)->eGetBestRecruitor(), kPlayerSovereign);
    const SGameBlock block = *pBlock();
    ASSERT_EQ(nTry(DoJogenTurnBeginning_tansaku), 1);
    EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{11068}));
    EXPECT_EQ(nArgObject(11068, OBJECT_KIND_CITY, 0), kPlayerCity);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenTansakuCity>(), kPlayerCity);
    EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenTansakuGate>(), kMonth + 6);

    *pBlock() = block;

    RunVariants(DoJogenTurnBeginning_tansaku,
                {
                    {"all hold", [] {}, true},
                    {"spending 1,000", [this] { Person(kAdviser).Houroku(1000); Rebuild(); }, false},
                    {"advised last", [] { pBlock()->Set<SGameBlock::kJogenTansakuCity>(kPlayerCity); }, false},
                    {"searched by a unit of any district", [] { Unit(60, kQuorCmdTansaku, 1, kPlayerCity); }, false},
                    {"another city searched", [] { Unit(60, kQuorCmdTansaku, 0, kPlayerSeat); }, true},
                    {"not useful", [this] { Person(kHidden).Abilities(50, 50, 50, 50); }, false},
                    {"no chance: he hates the sovereign", [this] { Person(kHidden).Hate(0, kPlayerSovereign); },
                     false},
                    {"the gate is closed", [] { pBlock()->Set<SGameBlock::kJogenTansakuGate>(kMonth + 1); }, false},
                });
}

// ---- the alert's strength worry ----

// The player's second city holds 5,000 soldiers and enough officers and food to meet an attack; the
// computer's seat beside it holds 10,000 soldiers, two officers and a district with 20,000 food.
class CJogenWorryTest : public CJogenTopicsTest {
protected:
    void SetUp() override {
        CJogenTopicsTest::SetUp();
        for (int32_t p = 40; p < 46; ++p) {
            Officer(p, 0, kPlayerCity, 190).Abilities(90, 50, 50, 50);
        }
        Officer(21, 1, kCompSeat, 190);
        Rebuild();
        pcDistrict(0)->SetFood(1'000'000);
        pcDistrict(1)->SetFood(20'000);
        pcCity(kPlayerCity)->SetSoldier(5000);
        pcCity(kCompSeat)->SetSoldier(10'000);
        SetParam(433, 10'000);  // from 10,000 soldiers a city is safe
        SetParam(432, 150);     // the neighbour outweighs it with 150 percent of its soldiers
    }
    static void Relation(int32_t months) {
        pcForce(kPlayerForce)->SetAliance(kCompForce, months);
        pcForce(kCompForce)->SetAliance(kPlayerForce, months);
    }
};

TEST_F(CJogenWorryTest, StrongEnemyNeighbour) {
    SetParam(489, 6);  // an alliance ending within six months is enmity in fact
    struct SCase {
        const char* pszName;
        int32_t nSoldiers;      // the player's city
        int32_t nRate87;        // parameters 87 and 88 together, against 432's 150
        int32_t nNear;          // the neighbour's soldiers
        int32_t nNearOfficers;  // its serving officers
        int32_t nNearFood;      // its district's food
        int32_t nAlliance;      // months of alliance between the two forces
        int32_t nDeFacto;
        int32_t nExpected;
    };
    for (const SCase& c : {
             SCase{"outweighed", 5000, 0, 10'000, 2, 20'000, 0, 0, 1},
             SCase{"safe from 10,000", 10'000, 0, 16'000, 2, 20'000, 0, 0, 0},
             SCase{"neighbour below 10,000", 5000, 0, 9999, 2, 20'000, 0, 0, 0},
             SCase{"neighbour below 150 percent", 8000, 0, 11'999, 2, 20'000, 0, 0, 0},
             SCase{"neighbour at 150 percent", 8000, 0, 12'000, 2, 20'000, 0, 0, 1},
             SCase{"87 and 88 above 432", 5001, 200, 10'001, 2, 20'000, 0, 0, 0},
             SCase{"87 and 88 reached", 5000, 200, 10'000, 2, 20'000, 0, 0, 1},
             SCase{"one officer", 5000, 0, 10'000, 1, 20'000, 0, 0, 0},
             SCase{"food below 20,000", 5000, 0, 10'000, 2, 19'999, 0, 0, 0},
             SCase{"enemy, judged in fact", 5000, 0, 10'000, 2, 20'000, 0, 1, 1},
             SCase{"ally ending soon", 5000, 0, 10'000, 2, 20'000, 6, 0, 0},
             SCase{"ally ending soon, judged in fact", 5000, 0, 10'000, 2, 20'000, 6, 1, 1},
             SCase{"ally for long, judged in fact", 5000, 0, 10'000, 2, 20'000, 7, 1, 0},
         }) {
        SCOPED_TRACE(c.pszName);
        pcCity(kPlayerCity)->SetSoldier(c.nSoldiers);
        SetParam(87, c.nRate87 / 2);
        SetParam(88, c.nRate87 - c.nRate87 / 2);
        pcCity(kCompSeat)->SetSoldier(c.nNear);
        Person(21).Location(c.nNearOfficers >= 2 ? kCompSeat : -1);
        Rebuild();
        pcDistrict(1)->SetFood(c.nNearFood);
        Relation(c.nAlliance);
        EXPECT_EQ(bHanteiSenryokuFuan(pcCity(kPlayerCity), c.nDeFacto), c.nExpected);
    }
    EXPECT_EQ(bHanteiSenryokuFuan(nullptr, 0), 0);
}

// The alert's third list (an enemy neighbour outweighs a front-line city) and its fourth (an ally
// whose alliance ends soon outweighs a city beside it); the food is named with the city.
TEST_F(CJogenWorryTest, AlertAboutAnOutweighedCity) {
    SetParam(489, 6);
    ASSERT_GE(CalcGeigekiableHeiryoku(pcCity(kPlayerCity)), 1000);
    struct SCase {
        int32_t nAlliance;
        int32_t nMessage;  // -1: none
    };
    for (const SCase& c : {SCase{0, 11092}, SCase{6, 11093}, SCase{7, -1}}) {
        SCOPED_TRACE(c.nAlliance);
        Relation(c.nAlliance);
        pBlock()->Set<SGameBlock::kJogenKeikaiGate>(0);
        EXPECT_EQ(nTry(DoJogenTurnBeginning_keikai), c.nMessage > 0 ? 1 : 0);
        if (c.nMessage > 0) {
            EXPECT_EQ(ShownMessages(), (std::vector<int32_t>{c.nMessage}));
            EXPECT_EQ(nArgObject(c.nMessage, OBJECT_KIND_CITY, 0), kPlayerCity);
            EXPECT_EQ(nArgNumber(c.nMessage, 0), 1'000'000);
            EXPECT_EQ(pBlock()->nGet<SGameBlock::kJogenKeikaiCity>(), kPlayerCity);
        }
    }
}

// ---- troop shortage of the weakest force ----

// The district itself has troops enough (tuning parameter 455 at 0); the force is short when it has
// fewer soldiers than every other force and recruits fewer per city than tuning parameter 457.
TEST_F(CJogenTopicsTest, TroopShortageOfTheWeakestForce) {
    AddRealm(2, 2, 9, 50);
    Rebuild();
    struct SCase {
        int32_t nOwn;
        int32_t nComp;
        int32_t nThird;
        int32_t nRecruitPerCity;  // parameter 457
        bool bSpeaks;
    };
    for (const SCase& c : {SCase{100, 200, 300, 1, true}, SCase{200, 200, 300, 1, false},
                           SCase{100, 200, 50, 1, false}, SCase{100, 200, 300, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.nOwn << " against " << c.nComp << " and " << c.nThird << ", 457 = "
                                        << c.nRecruitPerCity);
        pcCity(kPlayerCity)->SetSoldier(c.nOwn);
        pcCity(kCompSeat)->SetSoldier(c.nComp);
        pcCity(9)->SetSoldier(c.nThird);
        SetParam(457, c.nRecruitPerCity);
        pBlock()->Set<SGameBlock::kJogenHeiryokubusokuGate>(0);
        EXPECT_EQ(nTry(DoJogenTurnBeginning_heiryokubusoku), c.bSpeaks ? 1 : 0);
        EXPECT_EQ(ShownMessages(), c.bSpeaks ? std::vector<int32_t>{11089} : std::vector<int32_t>{});
    }
}

// ---- the first month's overview ----

// The overview's money message: below tuning parameter 378 a balance of 0 or more is named as it is
// (11054), a deficit by its amount (11055).
TEST_F(CJogenTopicsTest, OverviewMoneyMessage) {
    struct SCase {
        int32_t nWarning;  // parameter 378
        int32_t nIncome;
        int32_t nSalary;   // the adviser's
        int32_t nMessage;  // -1: none
        int32_t nNumber;
    };
    for (const SCase& c : {SCase{0, 0, 700, 11055, 700}, SCase{1000, 0, 700, 11055, 700},
                           SCase{1000, 300, 0, 11054, 300}, SCase{0, 300, 0, -1, 0}, SCase{-500, 0, 700, 11055, 700},
                           SCase{-700, 0, 700, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << "378 = " << c.nWarning << ", income " << c.nIncome << ", salary "
                                        << c.nSalary);
        SetParam(378, c.nWarning);
        Income(kPlayerSeat, c.nIncome);
        Person(kAdviser).Houroku(c.nSalary);
        Rebuild();
        g_GameData.SetCurrentTurn(0);
        mes_transcript::Clear();
        yes_no_script::PushAnswer(true);
        DoJogenGameBeginning(kPlayer);
        const std::vector<int32_t> shown = ShownMessages();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], 11053);
        EXPECT_EQ(shown[1] == 11054 || shown[1] == 11055 ? shown[1] : -1, c.nMessage);
        if (c.nMessage > 0) {
            EXPECT_EQ(nArgNumber(c.nMessage, 0), c.nNumber);
        }
    }
}

// The standing names the ally with the most cities (the lower force number among equals) and the
// force with the most cities (the first one to reach the count), and counts the allies.
TEST_F(CJogenTopicsTest, OverviewStandingNamesTheFirstAlly) {
    // Allies 2 (one city), 3 and 4 (three each); the computer's force 1 and force 5, not allied, four
    // each.
    struct SRealm {
        int32_t nForce;
        int32_t nFirstCity;
        int32_t nCities;
        bool bAlly;
    };
    for (const SRealm& r : {SRealm{2, 9, 1, true}, SRealm{3, 12, 3, true}, SRealm{4, 15, 3, true},
                            SRealm{5, 25, 4, false}}) {
        AddRealm(r.nForce, r.nForce, r.nFirstCity, 50 + r.nForce);
        for (int32_t k = 1; k < r.nCities; ++k) {
            AddCity(r.nFirstCity + k, r.nForce);
        }
        if (r.bAlly) {
            pcForce(kPlayerForce)->SetAliance(r.nForce, 12);
            pcForce(r.nForce)->SetAliance(kPlayerForce, 12);
        }
    }
    for (int32_t c : {20, 21, 22}) {
        AddCity(c, 1);
    }
    Rebuild();
    g_GameData.SetCurrentTurn(0);
    mes_transcript::Clear();
    yes_no_script::PushAnswer(true);
    DoJogenGameBeginning(kPlayer);
    const std::vector<int32_t> shown = ShownMessages();
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.back(), 11065);
    EXPECT_EQ(nArgObject(11065, OBJECT_KIND_FORCE, 0), 3);
    EXPECT_EQ(nArgObject(11065, OBJECT_KIND_FORCE, 1), kCompForce);
    EXPECT_EQ(nArgNumber(11065, 1), 3);
}

}  // namespace jogen_topics_test
