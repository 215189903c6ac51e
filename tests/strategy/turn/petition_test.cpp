// The player's petitions: the half-year's drawing (its months, its chance, the five lists with their
// keys and the second skill petition), availability and the grant limit, the dialogue with scripted
// lists and answers on a scratch heap that every way out gives back, and the outcome (the wound
// threshold, growth, fame and costs); petitions that slots or records name wrongly do nothing.
#include "params/param_person.h"
#include "strategy/turn/tacs_allocator.h"
#include "support/lists/list_script.h"
#include "strategy/turn/petition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/file/err_log_file.h"
#include "engine_block_support.h"
#include "gamedata/person.h"
#include "gamedata/petition.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_petition.h"
#include "rules/quorfunc.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/turn_scratch_heap.h"
#include "text/yes_no_narration.h"
#include "turn_realm_test_support.h"
#include "ui/lists/list_ctrl.h"

namespace petition_test {

using engine_block_support::CEngineBlock;
using turn_realm_test_support::Shown;
using turn_realm_test_support::SoundsPlayed;
using move_test_support::SShown;
using turn_realm_test_support::ResetShown;

// Force 0 is the player's: sovereign 10 rules district 0 from city 5, its city 6 holds officers 12
// and 13, city 5 officer 11. Force 1 is the computer's: sovereign 20 in city 8 with officer 21.
constexpr int32_t kPlayer = 0;
constexpr int32_t kComputer = 1;
constexpr int32_t kSovereign = 10;
constexpr int32_t kOfficerA = 11;
constexpr int32_t kOfficerB = 12;
constexpr int32_t kOfficerC = 13;
constexpr int32_t kEnemyOfficer = 21;
constexpr int32_t kSeat = 5;
constexpr int32_t kCity = 6;
constexpr int32_t kEnemyCity = 8;
constexpr int32_t kStartMoney = 1000;
constexpr int32_t kStartFaith = 500;
constexpr uint32_t kEngineBytes = 8u << 20;

constexpr int32_t kMsgArrived = 10181;
constexpr int32_t kMsgNobodyHealthy = 10696;
constexpr int32_t kMsgOpening = 10697;
constexpr int32_t kMsgPresenter = 10698;
constexpr int32_t kMsgNobodyQualifies = 10699;
constexpr int32_t kMsgConfirm = 10700;
constexpr int32_t kMsgOutcome = 10701;

// A petition's fields; what a test does not name raises leadership by nothing, costs nothing and
// needs nothing.
struct SPetitionRow {
    int32_t nRaised = 0;
    int32_t nIncrease = 0;
    int32_t nSkill = -1;
    int32_t nNeedAbility = 0;
    int32_t nNeedValue = 0;
    int32_t nNeedMeisei = 0;
    int32_t nGold = 0;
    int32_t nFood = 0;
    int32_t nRisk = 0;
    int32_t nMeiseiChange = 0;
    int32_t nPresenter = -1;
};

class CPetitionTest : public turn_realm_test_support::CTurnRealmTest {
protected:
    void SetUp() override {
        CTurnRealmTest::SetUp();
        ResetScripts();
        g_GameData.cGetPetitionElement()->Bind();
        for (int32_t n = 0; n < 100; ++n) {
            pRecord(n)->Set<SPetitionSaveData::kNumber>(-1);
        }
        g_GameData.ClearPetitionOccuredAll();
        g_GameData.ClearPetitionSolvedAll();
        AddRealm(kPlayer, 0, kSeat, kSovereign, true).Abilities(60, 60, 60, 60);
        AddCity(kCity, 0);
        Officer(kOfficerA, 0, kSeat).Abilities(80, 40, 70, 30);
        Officer(kOfficerB, 0, kCity).Abilities(50, 90, 40, 60);
        Officer(kOfficerC, 0, kCity).Abilities(70, 70, 50, 50);
        AddRealm(kComputer, 1, kEnemyCity, 20).Abilities(95, 95, 95, 95);
        Officer(kEnemyOfficer, 1, kEnemyCity).Abilities(95, 95, 95, 95);
        Rebuild();
        pcDistrict(0)->SetGold(kStartMoney);
        pcDistrict(0)->SetFood(kStartMoney);
        pcForce(kPlayer)->SetFaith(kStartFaith);
        SetParam(446, 3);
        SetParam(447, 100);
        SetParam(448, 200);
    }
    void TearDown() override {
        ResetScripts();
        CTurnRealmTest::TearDown();
    }
    static void ResetScripts() {
        list_ctrl_script::Clear();
        CListManager::ClearCaptions();
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(false);
    }

    static SPetitionSaveData* pRecord(int32_t n) {
        return g_GameData.cGetPetitionElement()->pGetRecord(static_cast<uint32_t>(n));
    }
    static const CPetition* pcPetition(int32_t n) {
        return g_GameData.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(n));
    }
    // Petition n named "P<n>"; its record names number (n unless told otherwise).
    static void Petition(int32_t n, const SPetitionRow& row, int32_t number = -2) {
        using S = SPetitionSaveData;
        SPetitionSaveData* r = pRecord(n);
        *r = SPetitionSaveData{};
        r->Set<S::kNumber>(number == -2 ? n : number);
        const std::string name = "P" + std::to_string(n);
        std::memcpy(r->pbyGet<S::kName>(), name.c_str(), name.size() + 1);
        r->Set<S::kRaisedAbility>(row.nRaised);
        r->Set<S::kIncrease>(row.nIncrease);
        r->Set<S::kSkill>(row.nSkill);
        r->Set<S::kNeedAbility>(row.nNeedAbility);
        r->Set<S::kNeedValue>(row.nNeedValue);
        r->Set<S::kNeedMeisei>(row.nNeedMeisei);
        r->Set<S::kGoldCost>(row.nGold);
        r->Set<S::kFoodCost>(row.nFood);
        r->Set<S::kRisk>(row.nRisk);
        r->Set<S::kMeiseiChange>(row.nMeiseiChange);
        r->Set<S::kPresenter>(row.nPresenter);
    }
    // The six slots as given (the rest free), with the solved flags given.
    static void Slots(const std::vector<int32_t>& petitions, const std::vector<int32_t>& solved = {}) {
        SGameBlock* block = g_GameData.pGetGameBlock();
        for (uint32_t i = 0; i < SGameBlock::kPetitionSlots; ++i) {
            block->SetAt<SGameBlock::kPetition>(i, i < petitions.size() ? petitions[i] : -1);
            block->SetAt<SGameBlock::kPetitionSolved>(i, i < solved.size() ? solved[i] : 0);
        }
    }
    static std::vector<int32_t> SlotValues() {
        std::vector<int32_t> slots;
        for (uint32_t i = 0; i < SGameBlock::kPetitionSlots; ++i) {
            slots.push_back(g_GameData.eGetOccurPetition(i));
        }
        return slots;
    }
    static std::vector<int32_t> SolvedFlags() {
        std::vector<int32_t> flags;
        for (uint32_t i = 0; i < SGameBlock::kPetitionSlots; ++i) {
            flags.push_back(g_GameData.IsGetSolveFlag(i));
        }
        return flags;
    }

    // The petitions' own messages shown, in order.
    static std::vector<int32_t> PetitionMessages() {
        std::vector<int32_t> numbers;
        for (const SShown& s : Shown()) {
            if (s.nMessage == kMsgArrived || (s.nMessage >= kMsgNobodyHealthy && s.nMessage <= kMsgOutcome)) {
                numbers.push_back(s.nMessage);
            }
        }
        return numbers;
    }
    // The first shown message of the number; fails the test when there is none.
    static SShown ShownMessage(int32_t number) {
        for (const SShown& s : Shown()) {
            if (s.nMessage == number) {
                return s;
            }
        }
        ADD_FAILURE() << "message " << number << " not shown";
        static const SMesArgSnapshot kNone{};
        return SShown{-1, -1, MES_KIND_NARRATION, &kNone};
    }
    // The data kinds of the lists opened, in order.
    static std::vector<int32_t> ListKinds() {
        std::vector<int32_t> kinds;
        for (uint32_t i = 0; const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(i); ++i) {
            kinds.push_back(call->eKind);
        }
        return kinds;
    }
    static void Script(const std::vector<int32_t>& rows, const std::vector<bool>& answers = {}) {
        for (int32_t row : rows) {
            list_ctrl_script::PushChoice(row);
        }
        for (bool yes : answers) {
            yes_no_script::PushAnswer(yes);
        }
    }
    static int32_t nAdviser() { return quorfunc::eGetAdviserPerson(static_cast<EForce>(kPlayer)); }
    static int32_t nDraw(int32_t max, int32_t k1, int32_t k2) { return quorfunc::RandI(max, k1, k2, 0, 0); }
};

// ---- the drawing ----

// Petitions come from month counter 6 on, in January and July only, for the player only, and not
// when the force's draw 0..99 is below parameter 509: then the slots keep last half-year's state.
TEST_F(CPetitionTest, DrawingComesInJanuaryAndJulyFromMonthSixWithTheChance) {
    Petition(1, {.nRaised = 0, .nIncrease = 1});
    struct SCase {
        const char* pszWhat;
        int32_t nTurn;
        int32_t nChance;  // parameter 509; -1: the draw itself, -2: one above it
        int32_t nForce;
        bool bDrawn;
    };
    const SCase cases[] = {
        {"the first January", 0, 0, kPlayer, false},
        {"the first May", 4, 0, kPlayer, false},
        {"the first July", 6, 0, kPlayer, true},
        {"August", 7, 0, kPlayer, false},
        {"December", 23, 0, kPlayer, false},
        {"the second January", 12, 0, kPlayer, true},
        {"a later July", 30, 0, kPlayer, true},
        {"chance 100", 6, 100, kPlayer, false},
        {"the draw one below the chance", 6, -2, kPlayer, false},
        {"the draw at the chance", 6, -1, kPlayer, true},
        {"a computer force", 6, 0, kComputer, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Slots({42}, {1});
        Turn(c.nTurn);
        const int32_t draw = nDraw(99, kPlayer, 0);
        SetParam(509, c.nChance == -1 ? draw : (c.nChance == -2 ? draw + 1 : c.nChance));
        ResetShown();
        DoPetitionBeginning(pcForce(c.nForce));
        if (c.bDrawn) {
            EXPECT_EQ(SlotValues(), (std::vector<int32_t>{1, -1, -1, -1, -1, -1}));
            EXPECT_EQ(SolvedFlags(), (std::vector<int32_t>(6, 0)));
            ASSERT_EQ(PetitionMessages(), (std::vector<int32_t>{kMsgArrived}));
            EXPECT_EQ(ShownMessage(kMsgArrived).nSpeaker, nAdviser());
            EXPECT_EQ(ShownMessage(kMsgArrived).nPerson(1), kSovereign);
        } else {
            EXPECT_EQ(SlotValues(), (std::vector<int32_t>{42, -1, -1, -1, -1, -1}));
            EXPECT_EQ(SolvedFlags(), (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));
            EXPECT_TRUE(PetitionMessages().empty());
        }
    }
    DoPetitionBeginning(nullptr);
}

// The adviser who tells of the half-year's petitions speaks to the ruler, in the player's set too:
// the speech addresses the ruler and does not name the adviser as the one who came.
TEST_F(CPetitionTest, TheAdviserTellsTheRulerOfThePetitions) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    Petition(1, {.nRaised = 0, .nIncrease = 1});
    Turn(6);
    SetParam(509, 0);
    ASSERT_NE(nAdviser(), kSovereign);
    CPersonElement* persons = g_GameData.cGetPersonElement();
    blank_person::NamePerson(persons->pGetRecord(static_cast<uint32_t>(kSovereign)), "Ryo", "Ou");
    blank_person::NamePerson(persons->pGetRecord(static_cast<uint32_t>(nAdviser())), "Sai", "Ken");
    ResetShown();
    DoPetitionBeginning(pcForce(kPlayer));
    const std::string speech = content.strShownMade({kMsgArrived});
    EXPECT_NE(speech.find("RyoOu"), std::string::npos) << speech;
    EXPECT_EQ(speech.find("Sai"), std::string::npos) << speech;
}

// One petition from each of the leadership, war, intelligence and politics lists and from the skill
// list, in that order, each drawn by its own key; the skill list gives a second petition that raises
// another ability than the first, or none. Petitions the force's fame does not reach, that raise no
// ability, that nobody can learn, or whose record names another number stay out.
TEST_F(CPetitionTest, DrawingTakesFromTheFiveListsInOrderWithTheirKeys) {
    Turn(6);
    pcForce(kPlayer)->SetMaxTechnologyLevel(0, 3);
    pcDistrict(0)->SetFood(777);
    for (int32_t n : {1, 2, 3}) {
        Petition(n, {.nRaised = 0, .nIncrease = 1});
    }
    Petition(4, {.nRaised = 0, .nIncrease = 2, .nNeedMeisei = kStartFaith + 1});
    Petition(5, {.nRaised = 1, .nIncrease = 0});
    Petition(6, {.nRaised = 5, .nIncrease = 3});
    Petition(7, {.nRaised = 2, .nIncrease = 1}, 8);  // the record names another number
    for (int32_t n : {10, 11}) {
        Petition(n, {.nRaised = 2, .nIncrease = 1});
    }
    for (int32_t n : {15, 16, 17}) {
        Petition(n, {.nRaised = 3, .nIncrease = 1});
    }
    // Nobody reaches 120; everyone already has skill 8.
    Petition(33, {.nRaised = 0, .nSkill = 7, .nNeedAbility = 0, .nNeedValue = 120});
    Petition(34, {.nRaised = 3, .nSkill = 8, .nNeedAbility = 3, .nNeedValue = 0});
    for (int32_t p : {kSovereign, kOfficerA, kOfficerB, kOfficerC}) {
        Person(p).Skill(8, 1);
    }
    Rebuild();

    struct SCase {
        const char* pszWhat;
        bool bWar;
        bool bSkillVariety;
    };
    const SCase cases[] = {
        {"no war petition", false, true},
        {"war petitions", true, true},
        {"every skill petition raises war", true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        for (int32_t n : {20, 21, 22}) {
            Petition(n, c.bWar ? SPetitionRow{.nRaised = 1, .nIncrease = 1} : SPetitionRow{.nRaised = 1}, c.bWar ? n : -1);
        }
        Petition(30, {.nRaised = 1, .nSkill = 4, .nNeedAbility = 1, .nNeedValue = 90});
        Petition(31, {.nRaised = 1, .nSkill = 5, .nNeedAbility = 1, .nNeedValue = 50});
        Petition(32, {.nRaised = 2, .nSkill = 6, .nNeedAbility = 2, .nNeedValue = 60}, c.bSkillVariety ? 32 : -1);
        Slots({});
        ResetShown();
        DoPetitionBeginning(pcForce(kPlayer));

        std::vector<int32_t> expected = {std::vector<int32_t>{1, 2, 3}[nDraw(2, kPlayer, kSovereign)]};
        if (c.bWar) {
            expected.push_back(std::vector<int32_t>{20, 21, 22}[nDraw(2, kPlayer, 1)]);
        }
        expected.push_back(std::vector<int32_t>{10, 11}[nDraw(1, kPlayer, 777)]);
        expected.push_back(std::vector<int32_t>{15, 16, 17}[nDraw(2, kPlayer, kStartFaith)]);
        const std::vector<int32_t> skills = c.bSkillVariety ? std::vector<int32_t>{30, 31, 32} : std::vector<int32_t>{30, 31};
        const int32_t first = skills[nDraw(static_cast<int32_t>(skills.size()) - 1, kPlayer, 3)];
        expected.push_back(first);
        if (c.bSkillVariety) {
            expected.push_back(first == 32 ? std::vector<int32_t>{30, 31}[nDraw(1, kPlayer, 3)] : 32);
        }
        expected.resize(6, -1);
        EXPECT_EQ(SlotValues(), expected);
        EXPECT_EQ(PetitionMessages(), (std::vector<int32_t>{kMsgArrived}));
    }
}

// A list of no candidates, or none at all, draws nothing.
TEST_F(CPetitionTest, EmptyCandidateListsDrawNothing) {
    Petition(1, {.nRaised = 0, .nIncrease = 1});
    const EPetition one[] = {static_cast<EPetition>(1)};
    Slots({});
    AddEachPetion_TOUSOTSU(pcForce(kPlayer), one, 0);
    AddEachPetion_BURYOKU(pcForce(kPlayer), nullptr, 3);
    AddEachPetion_CHIRYOKU(pcForce(kPlayer), one, -1);
    AddEachPetion_SEIJI(nullptr, one, 1);
    AddEachPetion_SKILL(pcForce(kPlayer), one, 0);
    EXPECT_EQ(SlotValues(), std::vector<int32_t>(6, -1));
}

// ---- availability and existence ----

// Some serving officer of the force who lacks the skill reaches the needed value in the needed
// ability (base plus growth); the computer's officers do not count.
TEST_F(CPetitionTest, AvailabilityNeedsAnOfficerWhoLacksTheSkillAndReachesTheValue) {
    Person(kOfficerA).Grow(0, 0, 5, 0);  // intelligence 70 + 5
    struct SCase {
        const char* pszWhat;
        SPetitionRow row;
        bool bSkilledB;
        bool bAvailable;
    };
    const SCase cases[] = {
        {"war 90 reached", {.nSkill = 4, .nNeedAbility = 1, .nNeedValue = 90}, false, true},
        {"war 91 reached by the computer's only", {.nSkill = 4, .nNeedAbility = 1, .nNeedValue = 91}, false, false},
        {"the one who reaches it has the skill", {.nSkill = 4, .nNeedAbility = 1, .nNeedValue = 90}, true, false},
        {"base plus growth reaches 75", {.nSkill = 4, .nNeedAbility = 2, .nNeedValue = 75}, false, true},
        {"76 not reached", {.nSkill = 4, .nNeedAbility = 2, .nNeedValue = 76}, false, false},
        {"an ability petition anyone takes on", {.nIncrease = 1, .nNeedAbility = 0, .nNeedValue = 0}, true, true},
        {"needed ability 4", {.nSkill = 4, .nNeedAbility = 4, .nNeedValue = 0}, false, false},
        {"needed ability -1", {.nIncrease = 1, .nNeedAbility = -1, .nNeedValue = 0}, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Person(kOfficerB).Skill(4, c.bSkilledB ? 1 : 0);
        Petition(9, c.row);
        EXPECT_EQ(isAvailablePetition(pcForce(kPlayer), pcPetition(9)), c.bAvailable);
    }
    EXPECT_FALSE(isAvailablePetition(nullptr, pcPetition(9)));
    EXPECT_FALSE(isAvailablePetition(pcForce(kPlayer), nullptr));
}

// The growth sub-command runs petitions for the player's force in a player's city while one waits
// unsolved (a slot naming no petition holds none) and fewer than parameter 446 were granted.
TEST_F(CPetitionTest, PetitionsWaitOnlyBelowTheGrantLimit) {
    Petition(1, {.nIncrease = 1});
    Petition(2, {.nIncrease = 1});
    Petition(3, {.nIncrease = 1});
    Petition(40, {.nIncrease = 1}, 41);
    struct SCase {
        const char* pszWhat;
        std::vector<int32_t> slots;
        std::vector<int32_t> solved;
        int32_t nLimit;
        int32_t nForce;
        int32_t nCity;
        bool bExisting;
    };
    const SCase cases[] = {
        {"one waiting", {1}, {0}, 3, kPlayer, kCity, true},
        {"the computer's force", {1}, {0}, 3, kComputer, kCity, false},
        {"the computer's city", {1}, {0}, 3, kPlayer, kEnemyCity, false},
        {"no city", {1}, {0}, 3, kPlayer, -1, false},
        {"all solved", {1, 2}, {1, 1}, 3, kPlayer, kCity, false},
        {"two granted, limit 3", {1, 2, 3}, {1, 1, 0}, 3, kPlayer, kCity, true},
        {"two granted, limit 2", {1, 2, 3}, {1, 1, 0}, 2, kPlayer, kCity, false},
        {"limit 0", {1}, {0}, 0, kPlayer, kCity, false},
        {"slots naming no petition", {150, -7, 40, 41}, {0, 0, 0, 0}, 3, kPlayer, kCity, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Slots(c.slots, c.solved);
        SetParam(446, c.nLimit);
        const CCity* city = c.nCity >= 0 ? pcCity(c.nCity) : nullptr;
        EXPECT_EQ(IsPetitionExisting(pcForce(c.nForce), city), c.bExisting);
    }
}

// ---- the dialogue ----

class CPetitionDialogueTest : public CPetitionTest {
protected:
    // Petition 1 trains leadership (presented by officer B); 2 cannot be paid for; 3 is solved; 4
    // raises no ability; 5 teaches what nobody can learn.
    void SetUp() override {
        CPetitionTest::SetUp();
        Petition(1, {.nRaised = 0, .nIncrease = 2, .nGold = 100, .nFood = 50, .nMeiseiChange = 5,
                     .nPresenter = kOfficerB});
        Petition(2, {.nRaised = 1, .nIncrease = 1, .nGold = kStartMoney + 1});
        Petition(3, {.nRaised = 2, .nIncrease = 1});
        Petition(4, {.nRaised = -1, .nIncrease = 1});
        Petition(5, {.nRaised = 3, .nSkill = 9, .nNeedAbility = 3, .nNeedValue = 99});
        Slots({1, 2, 3, 4, 5}, {0, 0, 1, 0, 0});
    }
    // What changed: the leadership growth of A, B and C and the district's gold.
    static std::vector<int32_t> Granted() {
        return {pcPerson(kOfficerA)->nGetTousotsuGrow(), pcPerson(kOfficerB)->nGetTousotsuGrow(),
                pcPerson(kOfficerC)->nGetTousotsuGrow(), pcDistrict(0)->nGetGold()};
    }
};

// The petition list shows the unsolved petitions that raise an ability; the officer list the healthy
// officers who qualify, by leadership; a cancelled officer list goes back to the petition list, a no
// opens the officer list again; only an affordable petition someone can take on may be chosen.
TEST_F(CPetitionDialogueTest, ListsAndAnswersLeadToTheGrant) {
    const CEngineBlock engine(kEngineBytes);
    constexpr int32_t kPet = kListDataPetition;
    constexpr int32_t kMan = kListDataPerson;
    const std::vector<int32_t> none = {0, 0, 0, kStartMoney};
    struct SCase {
        const char* pszWhat;
        std::vector<int32_t> rows;
        std::vector<bool> answers;
        std::vector<int32_t> lists;
        std::vector<int32_t> granted;
    };
    const SCase cases[] = {
        {"the petition list cancelled", {-1}, {}, {kPet}, none},
        {"a petition that cannot be paid for", {1}, {}, {kPet}, none},
        {"a petition nobody can take on", {2}, {}, {kPet}, none},
        {"the officer list cancelled", {0, -1, -1}, {}, {kPet, kMan, kPet}, none},
        {"granted to the best leader", {0, 0}, {true}, {kPet, kMan}, {2, 0, 0, kStartMoney - 100}},
        {"a no, then the second best", {0, 0, 1}, {false, true}, {kPet, kMan, kMan}, {0, 0, 2, kStartMoney - 100}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        TearDown();
        SetUp();
        Script(c.rows, c.answers);
        DoPetition(pcForce(kPlayer));
        EXPECT_EQ(ListKinds(), c.lists);
        EXPECT_EQ(Granted(), c.granted);
        EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
        const list_ctrl_script::SOpenCall* petitions = list_ctrl_script::pGetOpenCall(0);
        ASSERT_NE(petitions, nullptr);
        EXPECT_EQ(petitions->uiCount, 3u);  // 1, 2 and 5
        EXPECT_EQ(petitions->eCaption, DLGCAPTION_PETITION);
        // On the petitions' tab, its columns shown (with none the lines had none).
        EXPECT_EQ(petitions->pcTabs, SParamPetition::pGetTabSet(SParamPetition::kTabSetFeature));
        if (const list_ctrl_script::SOpenCall* officers = list_ctrl_script::pGetOpenCall(1);
            officers != nullptr && officers->eKind == kListDataPerson) {
            EXPECT_EQ(officers->uiCount, 4u);
            ASSERT_NE(officers->pcTabs, nullptr);
            EXPECT_EQ(officers->pcTabs->pnColumns[1], 15);  // leadership first
            EXPECT_EQ(officers->eCaption, DLGCAPTION_PETITION);
        }
        const SShown opening = ShownMessage(kMsgOpening);
        EXPECT_EQ(opening.nSpeaker, nAdviser());
        EXPECT_EQ(opening.nPerson(1), kSovereign);
        EXPECT_EQ(opening.nNum(0), 4);  // unsolved: 1, 2, 4 and 5
        EXPECT_EQ(opening.nNum(1), 2);  // 3 may be granted, one was
    }
}

// The whole grant: the presenter's line, the confirmation naming the officer and the petition, the
// officer's line, his growth, the fame, the costs and the slot solved.
TEST_F(CPetitionDialogueTest, GrantSpeaksConfirmsAndPays) {
    const CEngineBlock engine(kEngineBytes);
    Script({0, 0}, {true});
    DoPetition(pcForce(kPlayer));
    EXPECT_EQ(PetitionMessages(), (std::vector<int32_t>{kMsgOpening, kMsgPresenter, kMsgConfirm, kMsgOutcome}));
    EXPECT_EQ(ShownMessage(kMsgPresenter).nSpeaker, kOfficerB);
    EXPECT_EQ(ShownMessage(kMsgPresenter).nNum(0), 1);
    EXPECT_EQ(ShownMessage(kMsgConfirm).eKind, MES_KIND_YES_NO);
    EXPECT_EQ(ShownMessage(kMsgConfirm).nPerson(0), kOfficerA);
    EXPECT_EQ(ShownMessage(kMsgConfirm).strText(0), "P1");
    EXPECT_EQ(ShownMessage(kMsgOutcome).nSpeaker, kOfficerA);
    EXPECT_EQ(pcPerson(kOfficerA)->nGetTousotsuGrow(), 2);
    EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), kStartFaith + 5);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), kStartMoney - 100);
    EXPECT_EQ(pcDistrict(0)->nGetFood(), kStartMoney - 50);
    EXPECT_EQ(SolvedFlags(), (std::vector<int32_t>{1, 0, 1, 0, 0, 0}));
}

// The dialogue opens only with a healthy officer and while petitions may still be granted; without
// its own heap no list opens and the error log says why.
TEST_F(CPetitionDialogueTest, DialogueNeedsHealthyOfficersTheGrantLimitAndItsHeap) {
    struct SCase {
        const char* pszWhat;
        bool bWounded;
        int32_t nLimit;
        bool bEngine;
        std::vector<int32_t> messages;
        bool bList;
    };
    const SCase cases[] = {
        {"everyone wounded", true, 3, true, {kMsgNobodyHealthy}, false},
        {"one granted, limit 1", false, 1, true, {}, false},
        {"no heap to be had", false, 3, false, {kMsgOpening}, false},
        {"all well", false, 3, true, {kMsgOpening}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        TearDown();
        SetUp();
        for (int32_t p : {kSovereign, kOfficerA, kOfficerB, kOfficerC}) {
            Person(p).Health(c.bWounded ? 1 : 0);
        }
        SetParam(446, c.nLimit);
        ResetShown();
        std::string log;
        CErrLogFile::SetTap([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                                 &log);
        {
            const CEngineBlock* engine = c.bEngine ? new CEngineBlock(kEngineBytes) : nullptr;
            DoPetition(pcForce(kPlayer));
            delete engine;
        }
        CErrLogFile::SetTap(nullptr, nullptr);
        EXPECT_EQ(PetitionMessages(), c.messages);
        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), c.bList ? 1u : 0u);
        EXPECT_EQ(log.find("petitions") != std::string::npos, !c.bEngine && !c.messages.empty());
    }
    DoPetition(nullptr);
}

// A wounded officer is not offered.
TEST_F(CPetitionDialogueTest, WoundedOfficersAreNotOffered) {
    const CEngineBlock engine(kEngineBytes);
    Person(kOfficerA).Health(1);
    Script({0, -1, -1});
    DoPetition(pcForce(kPlayer));
    ASSERT_EQ(ListKinds(), (std::vector<int32_t>{kListDataPetition, kListDataPerson, kListDataPetition}));
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(1)->uiCount, 3u);
}

// Every way out gives the 2 MiB heap back: cancels in a row leave the game allocator as it was, and
// each dialogue still gets its heap from an allocator that holds only one.
TEST_F(CPetitionDialogueTest, CancelsGiveTheScratchHeapBack) {
    const CEngineBlock engine(CTurnScratchHeap::kScratchHeapSize + (1u << 20));
    ovra::IMemoryAllocator* game = CEngineBlock::pGetGameAllocator();
    ASSERT_NE(game, nullptr);
    const uint32_t usedBefore = game->GetUsedSize();
    const std::vector<std::vector<int32_t>> scripts = {{-1}, {0, -1, -1}, {1}, {-1}, {0, 0, 0, -1, -1}};
    for (uint32_t i = 0; i < scripts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "dialogue " << i);
        ResetScripts();
        Script(scripts[i]);
        DoPetition(pcForce(kPlayer));
        EXPECT_GE(list_ctrl_script::uiGetOpenCount(), 1u) << "the heap was had";
        EXPECT_EQ(game->GetUsedSize(), usedBefore);
    }
    EXPECT_EQ(pcDistrict(0)->nGetGold(), kStartMoney);
}

// The officer list offers those who can still train the ability (growth below parameter 447, base
// plus growth below 448) or who lack the skill and reach the needed value in the raised ability; when
// nobody does, a narration and everyone. A petition raising no ability 0..3 opens no list.
TEST_F(CPetitionDialogueTest, OfficerListOffersTheQualifiedOrEveryone) {
    const CEngineBlock engine(kEngineBytes);
    CTurnScratchHeap heap;
    ASSERT_TRUE(heap.bCreate("a test"));
    Person(kOfficerC).Grow(4, 0, 0, 0);
    Person(kOfficerB).Skill(3, 1);
    const EPerson officers[] = {static_cast<EPerson>(kSovereign), static_cast<EPerson>(kOfficerA),
                                static_cast<EPerson>(kOfficerB), static_cast<EPerson>(kOfficerC)};
    struct SCase {
        const char* pszWhat;
        SPetitionRow row;
        int32_t nGrowCap;
        int32_t nAbilityCap;
        std::vector<int32_t> offered;  // empty: no list
        bool bNarration;
    };
    const SCase cases[] = {
        {"all may train", {.nRaised = 0, .nIncrease = 1}, 100, 200, {10, 11, 12, 13}, false},
        {"growth cap 4", {.nRaised = 0, .nIncrease = 1}, 4, 200, {10, 11, 12}, false},
        {"ability cap 74", {.nRaised = 0, .nIncrease = 1}, 100, 74, {10, 12}, false},
        {"war 70 to learn", {.nRaised = 1, .nSkill = 3, .nNeedValue = 70}, 100, 200, {13}, false},
        {"war 96 to learn", {.nRaised = 1, .nSkill = 3, .nNeedValue = 96}, 100, 200, {10, 11, 12, 13}, true},
        {"raises ability 5", {.nRaised = 5, .nIncrease = 1}, 100, 200, {}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ResetScripts();
        ResetShown();
        SetParam(447, c.nGrowCap);
        SetParam(448, c.nAbilityCap);
        Petition(9, c.row);
        Script({static_cast<int32_t>(c.offered.size()) - 1}, {true});
        const CPerson* chosen = pSelBushouList(pcPetition(9), officers, 4, heap.pGetAllocator());
        std::vector<int32_t> messages;
        if (c.bNarration) {
            messages.push_back(kMsgNobodyQualifies);
        }
        if (!c.offered.empty()) {
            messages.push_back(kMsgConfirm);
        }
        EXPECT_EQ(PetitionMessages(), messages);
        if (c.offered.empty()) {
            EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
            EXPECT_EQ(chosen, nullptr);
            continue;
        }
        ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, c.offered.size());
        ASSERT_NE(list_ctrl_script::pGetOpenCall(0)->pcTabs, nullptr);
        // The raised ability's column (officer columns 15 to 18) comes first after the name.
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->pcTabs->pnColumns[1], 15 + c.row.nRaised);
        // Related tab 31 + ability copied into the command set's first tab.
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->pcTabs, SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand));
        EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->pcTabs->pnColumns, SParamPerson::pcGetRelatedTab(31 + c.row.nRaised)->pnColumns);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->eGetNumber(), c.offered.back());
    }
    EXPECT_EQ(pSelBushouList(nullptr, officers, 4, heap.pGetAllocator()), nullptr);
    EXPECT_EQ(pSelBushouList(pcPetition(9), officers, 0, heap.pGetAllocator()), nullptr);
    EXPECT_EQ(pSelBushouList(pcPetition(9), officers, 4, nullptr), nullptr);
}

// Slots that name no petition (out of the table, or a record naming another number) give no row
// and never reach an outcome.
TEST_F(CPetitionDialogueTest, BadSlotsOfferNothing) {
    const CEngineBlock engine(kEngineBytes);
    Petition(40, {.nRaised = 0, .nIncrease = 1}, 41);
    Slots({150, -7, 40, 41, 100});
    Script({0, 0}, {true});
    DoPetition(pcForce(kPlayer));
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 0u);
    EXPECT_EQ(ShownMessage(kMsgOpening).nNum(0), 0);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), kStartMoney);
    EXPECT_EQ(SlotValues(), (std::vector<int32_t>{150, -7, 40, 41, 100, -1}));
    EXPECT_EQ(SolvedFlags(), std::vector<int32_t>(6, 0));
}

// The screen's growth sub-command runs the dialogue only while petitions wait, with the screen
// inactive meanwhile, and shows the screen again afterwards.
TEST_F(CPetitionDialogueTest, GrowthSubCommandRunsWaitingPetitions) {
    const CEngineBlock engine(kEngineBytes);
    // The screen's city panel reads the city types.
    g_GameData.cGetCityTypeElement()->Bind();
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "waiting" : "none waiting");
        ResetScripts();
        ResetShown();
        Slots({1}, {waiting ? 0 : 1});
        CTacMainBase screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kCity), 1, pGetTacsAllocator()));
        screen.SetActive(1);
        g_StandInJournal.Clear();
        Script({-1});
        screen.SeichouSubCmd();
        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), waiting ? 1u : 0u);
        EXPECT_EQ(PetitionMessages(), waiting ? std::vector<int32_t>{kMsgOpening} : std::vector<int32_t>{});
        std::vector<std::string> screenCalls;
        for (const std::string& name : JournalNames()) {
            if (name.rfind("CTacMainBase::", 0) == 0) {
                screenCalls.push_back(name);
            }
        }
        EXPECT_EQ(screenCalls, (std::vector<std::string>{"CTacMainBase::SeichouSubCmd", "CTacMainBase::SetActive",
                                                         "CTacMainBase::SetActive", "CTacMainBase::DrawAll",
                                                         "CTacMainBase::UpdateUI", "CTacMainBase::SetUIVisible"}));
        EXPECT_EQ(screen.isActive(), 1);
    }
}

// ---- the outcome ----

// The officer comes back unhurt while max(A, (B + ability)^2 / 100) is above the draw 0..99 of the
// officer and the petition; A, B = 100, 20 / 50, 10 / 0, 0 for risk 0 / 1 / 2 (above 2 counts as 2).
TEST_F(CPetitionTest, WoundThresholdIsTheFloorOrTheSquaredAbility) {
    struct SCase {
        int32_t nRisk;
        int32_t nLeadership;
        int32_t nThreshold;
    };
    const SCase cases[] = {
        {0, 1, 100}, {1, 1, 50}, {1, 90, 100}, {2, 100, 100}, {2, 50, 25}, {2, 1, 0}, {5, 50, 25}, {-3, 50, 100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "risk " << c.nRisk << " leadership " << c.nLeadership);
        Petition(9, {.nRaised = 0, .nRisk = c.nRisk});
        Person(kOfficerB).Abilities(c.nLeadership, 90, 40, 60);
        int32_t wounded = 0;
        constexpr int32_t kDraws = 60;
        for (int32_t key = 0; key < kDraws; ++key) {
            Person(kOfficerB).Health(0);
            GameKey(key);
            ASSERT_EQ(pcPerson(kOfficerB)->nGetTousotsu(), c.nLeadership);
            const bool expected = nDraw(99, kOfficerB, 9) >= c.nThreshold;
            ResetShown();
            DoPetitionResult(pcForce(kPlayer), pcPerson(kOfficerB), pcPetition(9));
            ASSERT_EQ(pcPerson(kOfficerB)->nGetHealth(), expected ? 1 : 0) << "key " << key;
            EXPECT_EQ(SoundsPlayed().front(), expected ? 25 : 23);
            EXPECT_EQ(ShownMessage(kMsgOutcome).nNum(1), expected ? 1 : 0);
            wounded += expected ? 1 : 0;
        }
        if (c.nThreshold == 25) {
            EXPECT_GT(wounded, 0);
            EXPECT_LT(wounded, kDraws);
        }
    }
}

// The outcome raises the ability by the increase within the caps or teaches the skill (also when
// he is wounded), changes the fame, pays from the sovereign's district (not below 0) and marks the
// petition solved.
TEST_F(CPetitionTest, OutcomeGrowsTheOfficerAndPays) {
    struct SCase {
        const char* pszWhat;
        SPetitionRow row;
        int32_t nGrowCap;
        int32_t nGold;
        int32_t nWarGrow;
        bool bSkill;
        int32_t nGoldAfter;
        int32_t nFaithAfter;
    };
    const SCase cases[] = {
        {"war +3", {.nRaised = 1, .nIncrease = 3, .nGold = 100, .nFood = 60, .nMeiseiChange = 5}, 100, 1000, 3,
         false, 900, kStartFaith + 5},
        {"war held by the growth cap", {.nRaised = 1, .nIncrease = 3}, 2, 1000, 2, false, 1000, kStartFaith},
        {"a skill", {.nRaised = 1, .nSkill = 7, .nMeiseiChange = -10}, 100, 1000, 0, true, 1000, kStartFaith - 10},
        {"30 gold paying 50", {.nRaised = 1, .nIncrease = 1, .nGold = 50}, 100, 30, 1, false, 0, kStartFaith},
        {"wounded and taught", {.nRaised = 0, .nSkill = 7, .nRisk = 2}, 100, 1000, 0, true, 1000, kStartFaith},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        TearDown();
        SetUp();
        Petition(9, c.row);
        Slots({4, 9});
        SetParam(447, c.nGrowCap);
        pcDistrict(0)->SetGold(c.nGold);
        // At risk 2 a leadership of 5 is always wounded: (0 + 5)^2 / 100 = 0.
        Person(kOfficerB).Abilities(c.row.nRisk == 2 ? 5 : 50, 90, 40, 60);
        ResetShown();
        DoPetitionResult(pcForce(kPlayer), pcPerson(kOfficerB), pcPetition(9));
        EXPECT_EQ(pcPerson(kOfficerB)->nGetBuryokuGrow(), c.nWarGrow);
        EXPECT_EQ(pcPerson(kOfficerB)->IsGetSkills(static_cast<ESkill>(7)), c.bSkill);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), c.nGoldAfter);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), kStartMoney - c.row.nFood);
        EXPECT_EQ(pcForce(kPlayer)->nGetFaith(), c.nFaithAfter);
        EXPECT_EQ(SolvedFlags(), (std::vector<int32_t>{0, 1, 0, 0, 0, 0}));
        const SShown outcome = ShownMessage(kMsgOutcome);
        EXPECT_EQ(outcome.nSpeaker, kOfficerB);
        EXPECT_EQ(outcome.nPerson(1), kSovereign);
        EXPECT_EQ(outcome.nNum(0), 9);
        EXPECT_EQ(pcPerson(kOfficerB)->nGetHealth(), c.row.nRisk == 2 ? 1 : 0);
    }
}

// Without a force, an officer, his sovereign or the petition nothing happens.
TEST_F(CPetitionTest, OutcomeNeedsEveryParty) {
    Petition(9, {.nRaised = 1, .nIncrease = 3, .nGold = 100});
    Slots({9});
    Person(30).Abilities(50, 50, 50, 50);  // a free officer: no force, no sovereign
    DoPetitionResult(nullptr, pcPerson(kOfficerB), pcPetition(9));
    DoPetitionResult(pcForce(kPlayer), nullptr, pcPetition(9));
    DoPetitionResult(pcForce(kPlayer), pcPerson(kOfficerB), nullptr);
    DoPetitionResult(pcForce(kPlayer), pcPerson(30), pcPetition(9));
    EXPECT_EQ(pcPerson(kOfficerB)->nGetBuryokuGrow(), 0);
    EXPECT_EQ(pcPerson(30)->nGetBuryokuGrow(), 0);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), kStartMoney);
    EXPECT_EQ(SolvedFlags(), std::vector<int32_t>(6, 0));
    EXPECT_TRUE(Shown().empty());
}

}  // namespace petition_test
