// The promotion's parts: the candidates (best abilities, roles, faces, the special candidate, keyed
// draws), the officer record made from a candidate, the shared utilities and the expedition's start.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_candidates.h"
#include "modes/promotion/batteki_creation.h"
#include "modes/promotion/batteki_expedition_start.h"
#include "modes/promotion/batteki_hisaku_view.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "promotion_fixture.h"
#include "support/lists/list_script.h"
#include "support/test_heap.h"
#include "ui/widgets/sprite_kinds.h"

namespace promotion_test {

namespace {

using quorfunc::RandI;
using SP = SPersonSaveData;

int32_t nValue(int32_t k, uint32_t field) {
    return g_GameData.cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(k))->nGetRecordedParam(field);
}

bool IsIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

// House kind 2 with free faces: leadership is every candidate's best; candidate 0 leadership 60..65
// and the others 35..40; candidate 1's second role on a drawn ability (on leadership itself when the
// draw is 0, which keeps the best range); five male or female martial faces.
TEST_F(CPromotionTest, CandidatesOfKind2) {
    ASSERT_TRUE(bStartBattekiEvent(nullptr) == false);
    int32_t faces[5] = {};
    int32_t count = 0;
    SetBattekiPersonData(pcPlayer(), static_cast<EHouseDesignKind>(2), faces, count);
    EXPECT_EQ(count, 5);
    for (int32_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(eGetBattekiPersonBestParam(static_cast<EHouseDesignKind>(2), static_cast<EBattekiPerson>(slot)), 15);
    }
    EXPECT_TRUE(IsIn(nValue(0, 0), 60, 65));
    for (uint32_t f = 1; f < 4; ++f) {
        EXPECT_TRUE(IsIn(nValue(0, f), 35, 40)) << f;
    }
    // Candidate 1: the second role at position d (45..50), none when d is 0.
    const int32_t d = RandI(2, 1, 0, 0, 0);
    EXPECT_TRUE(IsIn(nValue(1, 0), 55, 60));
    for (uint32_t f = 1; f < 4; ++f) {
        const bool second = d != 0 && static_cast<int32_t>(f) == d;
        EXPECT_TRUE(second ? IsIn(nValue(1, f), 45, 50) : IsIn(nValue(1, f), 35, 40)) << f << " d " << d;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t category = batteki::nGetFaceCategory(faces[i] - batteki::kFaceFirst);
        EXPECT_TRUE(category == 0 || category == 1) << faces[i];
        EXPECT_EQ(std::count(faces, faces + count, faces[i]), 1);
    }
    // Skills from the martial pool (at most two), a tactic from the pool.
    for (int32_t slot = 0; slot < 4; ++slot) {
        int32_t skills = 0;
        for (uint32_t s = 0; s < 20; ++s) {
            if (pcRecord(slot)->eGetSkills(s) != 0) {
                ++skills;
                EXPECT_NE(std::string("3 4 7 8 11 13 ").find(std::to_string(s) + " "), std::string::npos) << s;
            }
        }
        EXPECT_LE(skills, 2);
    }
}

// The same turn, house kind and candidate give the same candidate again.
TEST_F(CPromotionTest, CandidatesRepeatForEqualKeys) {
    const auto make = [&](int32_t kind) {
        bStartBattekiEvent(pcPlayer());
        int32_t faces[5] = {};
        int32_t count = 0;
        SetBattekiPersonData(pcPlayer(), static_cast<EHouseDesignKind>(kind), faces, count);
        std::vector<uint8_t> bytes;
        for (int32_t k = 0; k < 5; ++k) {
            const uint8_t* raw = pcRecord(k)->pGetRecord()->aby;
            bytes.insert(bytes.end(), raw, raw + sizeof(SBattekiPersonSaveData));
        }
        bytes.insert(bytes.end(), reinterpret_cast<uint8_t*>(faces), reinterpret_cast<uint8_t*>(faces + 5));
        return bytes;
    };
    yes_no_script::SetUnscriptedAnswer(true);
    EXPECT_EQ(make(5), make(5));
    EXPECT_NE(make(5), make(0));
    yes_no_script::SetUnscriptedAnswer(false);
}

// House kind 5 with only male martial faces free: every best ability is leadership or war, and the
// male limit of three ends the faces at the first coin of 0 after three (a coin of 1 still takes one).
TEST_F(CPromotionTest, Kind5MaleFacesLimit) {
    for (int32_t k = 11; k < batteki::kFaceNum; ++k) {
        TakeSlot(batteki::kSlotFirst + k, batteki::kFaceFirst + k);
    }
    int32_t faces[5] = {-1, -1, -1, -1, -1};
    int32_t count = 0;
    SetBattekiPersonData(pcPlayer(), static_cast<EHouseDesignKind>(5), faces, count);
    int32_t expected = 0;
    for (int32_t slot = 0; slot < 5; ++slot) {
        const int32_t best = eGetBattekiPersonBestParam(static_cast<EHouseDesignKind>(5), static_cast<EBattekiPerson>(slot));
        EXPECT_TRUE(best == 15 || best == 16) << slot;
        if (RandI(1, slot, 0, 0, 0) == 0 && expected >= 3) {
            break;
        }
        ++expected;
    }
    EXPECT_EQ(count, expected);
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(batteki::nGetFaceCategory(faces[i] - batteki::kFaceFirst), 0);
    }
}

// The special candidate 4: with one city and P572 = 40, x = 1 + max(0, P573 - officers), then held to
// P574..P575; special values 65..75 and 50..60, otherwise 50..65 and 30..40; P572 missing leaves the
// values at 1 and the flag clear.
TEST_F(CPromotionTest, SpecialCandidate) {
    struct SCase {
        int32_t p572;
        int32_t p574;
        int32_t p575;
        bool bSpecial;
        int32_t bestLo, bestHi, otherLo, otherHi;
    };
    const SCase cases[] = {
        {40, 100, 100, true, 65, 75, 50, 60},
        {40, 0, 0, false, 50, 65, 30, 40},
        {0, 100, 100, false, 1, 1, 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.p572);
        SetParam(572, c.p572);
        SetParam(573, 50);
        SetParam(574, c.p574);
        SetParam(575, c.p575);
        batteki::SetSpecialCandidate(false);
        for (uint32_t f = 0; f < 4; ++f) {
            pcRecord(4)->SetRecordedParam(f, 1);
        }
        AllocateBattekiPersonParam(pcPlayer(), static_cast<EBattekiPerson>(4), 17);
        EXPECT_EQ(batteki::IsSpecialCandidate(), c.bSpecial);
        EXPECT_TRUE(IsIn(nValue(4, CBattekiPerson::kParamChiryoku), c.bestLo, c.bestHi));
        EXPECT_TRUE(IsIn(nValue(4, CBattekiPerson::kParamTousotsu), c.otherLo, c.otherHi));
        EXPECT_TRUE(IsIn(nValue(4, CBattekiPerson::kParamSeiji), c.otherLo, c.otherHi));
    }
}

// The officer made from a candidate: birth year by face, female speech 10, affinity clamped at 0, the
// ruler as favourite 0, his own blood line, status 5, the ruler's district and city.
TEST_F(CPromotionTest, OfficerRecordFromCandidate) {
    Person(kRuler).Affinity(0);
    struct SCase {
        int32_t nFace;
        int32_t nAgeLo, nAgeHi;
        bool bFemale;
    };
    const SCase cases[] = {{1900, 18, 23, false}, {1908, 30, 35, false}, {1915, 23, 28, true}, {1930, 18, 23, true}};
    const int32_t year = g_GameData.nGetCurrentYear();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nFace);
        CPerson* officer = pcPerson(760);
        pcRecord(2)->SetTactic(12);
        pcRecord(2)->SetSkills(4, 1);
        pcRecord(2)->SetRecordedParam(CBattekiPerson::kParamSeiji, 77);
        InitializeBattekiPerson(static_cast<EBattekiPerson>(2), officer, pcPerson(kRuler), c.nFace);
        const SPersonSaveData* r = officer->pGetRecord();
        const int32_t age = year - r->nGet<SP::kBirthYear>();
        EXPECT_TRUE(IsIn(age, c.nAgeLo, c.nAgeHi)) << age;
        EXPECT_EQ(r->nGet<SP::kDebutYear>(), r->nGet<SP::kBirthYear>() - 15);
        EXPECT_TRUE(IsIn(r->nGet<SP::kDeathYear>() - r->nGet<SP::kBirthYear>(), 70, 80));
        EXPECT_EQ(r->nGet<SP::kSex>(), c.bFemale ? 1 : 0);
        EXPECT_EQ(r->nGet<SP::kCharacter>(), c.bFemale ? 10 : 0);
        EXPECT_EQ(r->nGet<SP::kVoiceType>(), c.bFemale ? 10 : 0);
        EXPECT_TRUE(IsIn(r->nGet<SP::kAffinity>(), 0, 4));
        EXPECT_EQ(r->nGetAt<SP::kFavorites>(0), kRuler);
        EXPECT_EQ(r->nGetAt<SP::kFavorites>(1), -1);
        EXPECT_EQ(r->nGet<SP::kBloodRelation>(), 760);
        EXPECT_EQ(r->nGet<SP::kFather>(), -1);
        EXPECT_EQ(r->nGet<SP::kMibun>(), kMibunShibou);
        EXPECT_EQ(r->nGet<SP::kRank>(), -1);  // 255: all ones, no rank
        EXPECT_EQ(r->nGet<SP::kSeijiBase>(), 77);
        EXPECT_EQ(r->nGet<SP::kTactics>(), 12);
        EXPECT_EQ(r->nGetAt<SP::kSkill>(4), 1);
        EXPECT_EQ(r->nGet<SP::kDistrict>(), 0);
        EXPECT_EQ(r->nGet<SP::kLocation>(), kCity);
        EXPECT_EQ(r->nGet<SP::kHouse>(), -1);
        EXPECT_EQ(r->nGet<SP::kRefusalForce>(), -1);
        EXPECT_EQ(r->nGet<SP::kFace>(), c.nFace);
        EXPECT_EQ(r->pbyGet<SP::kSeiName>()[0], 0);
        const int32_t plan = r->nGetAt<SP::kHisaku>(0);
        EXPECT_NE(std::string(" 0 5 11 14 17 21 ").find(" " + std::to_string(plan) + " "), std::string::npos);
        EXPECT_EQ(r->nGetAt<SP::kHisaku>(4), -1);
        EXPECT_EQ(pcRecord(2)->eGetPerson(), 760);
        EXPECT_EQ(pcRecord(2)->eGetType(), batteki::nGetFaceCategory(c.nFace - 1900) >= 2 ? 1 : 0);
    }
}

// The keyed shuffle, step by step as its rule reads: each step draws j below the bound m, lowers m and
// swaps the entry at the lowered m with the one at j, while m stays above 1 (max(1, count - 2) steps):
// count 2 swaps entry 0 with the draw below 1, count 3 entry 1 with the draw below 2, count 5 entries 3,
// 2 and 1 with the draws below 4, 3 and 2. The draws share the turn's one raw number.
TEST_F(CPromotionTest, ShuffleSteps) {
    const auto draw = [](int32_t bound) { return static_cast<size_t>(RandI(bound, 7, 0, 0, 0)); };
    struct SCase {
        uint32_t uiCount;
        std::vector<std::pair<size_t, int32_t>> aSwap;  // the entry swapped, the draw's bound
    };
    const SCase cases[] = {
        {2, {{0, 1}}},
        {3, {{1, 2}}},
        {5, {{3, 4}, {2, 3}, {1, 2}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiCount);
        std::vector<int32_t> buffer = {10, 11, 12, 13, 14};
        buffer.resize(c.uiCount);
        std::vector<int32_t> expected = buffer;
        for (const auto& [entry, bound] : c.aSwap) {
            std::swap(expected[entry], expected[draw(bound)]);
        }
        BattekiShuffleBuffer(buffer.data(), c.uiCount, 7);
        EXPECT_EQ(buffer, expected);
    }
    int32_t one = 4;
    BattekiShuffleBuffer(&one, 1, 7);
    EXPECT_EQ(one, 4);
}

// Troop arms and foreign troop arms, and the ability names.
TEST_F(CPromotionTest, ArmConversionsAndNames) {
    EXPECT_EQ(eGetForeignerHeikaFromHeika(11), -1);
    EXPECT_EQ(eGetForeignerHeikaFromHeika(12), 0);
    EXPECT_EQ(eGetForeignerHeikaFromHeika(17), 5);
    EXPECT_EQ(eGetHeikaFromForeignerHeika(3), 15);
    EXPECT_STREQ(strGetParamName(0), "\x93\x9d\x97\xa6");
    EXPECT_STREQ(strGetParamName(3), "\x92\x6d\x97\xcd");
    EXPECT_STREQ(strGetParamName(4), "");
    EXPECT_STREQ(strGetParamName(-1), "");
}

// The tactic and troop-arm choices of the promoted officer: no learned tactic and an own tactic of
// cost 0 give an empty list; an arm his tactic cannot use, answered no, changes nothing.
TEST_F(CPromotionTest, TacticAndArmChoices) {
    CTacticsElement* tactics = g_GameData.cGetTacticsElement();
    tactics->SetLoadedCount(30);
    const auto tactic = [&](int32_t t, int32_t cost, std::initializer_list<int32_t> arms) {
        STacticsSaveData* r = tactics->pGetRecord(static_cast<uint32_t>(t));
        r->Set<STacticsSaveData::kNumber>(t);
        std::memcpy(r->pbyGet<STacticsSaveData::kName>(), "T", 1);
        r->Set<STacticsSaveData::kCost>(cost);
        for (uint32_t i = 0; i < 3; ++i) {
            r->SetAt<STacticsSaveData::kEquipHeika>(i, 0);
        }
        for (const int32_t a : arms) {
            r->SetAt<STacticsSaveData::kEquipHeika>(static_cast<uint32_t>(a), 1);
        }
    };
    CHeikaElement* heikas = g_GameData.cGetHeikaElement();
    heikas->SetLoadedCount(18);
    for (uint32_t h = 0; h < 18; ++h) {
        SHeikaSaveData* r = heikas->pGetRecord(h);
        r->Set<SHeikaSaveData::kNumber>(static_cast<int32_t>(h));
        r->Set<SHeikaSaveData::kEquipType>(static_cast<int32_t>(h % 3));
        std::memcpy(r->pbyGet<SHeikaSaveData::kName>(), "H", 1);
    }
    tactic(6, 0, {0});
    tactic(12, 30, {1});
    tactic(15, 30, {0});
    CBattekiPerson* record = pcRecord(2);
    record->SetActive(true);
    record->SetPerson(760);
    record->SetTactic(6);
    for (uint32_t k = 0; k < 5; ++k) {
        record->SetTactics(k, -1);
    }
    Person(760).Put<SP::kTactics>(15).Put<SP::kHeika>(0);

    CTestHeap heap;
    batteki::SetAllocator(heap.pGet());
    list_ctrl_script::Clear();
    SetTacticsDialog();
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 0u);
    EXPECT_EQ(pcPerson(760)->pGetRecord()->nGet<SP::kTactics>(), 15);

    // Arm 1 conflicts with tactic 15 (arms of category 0 only); the own tactic 12 is offered, refused.
    record->SetTactic(12);
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(1);
    yes_no_script::PushAnswer(false);
    SetHeikaDialog();
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 3u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(pcPerson(760)->pGetRecord()->nGet<SP::kHeika>(), 0);
    EXPECT_EQ(pcPerson(760)->pGetRecord()->nGet<SP::kTactics>(), 15);
    // Answered yes: the own tactic comes with the arm.
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(1);
    yes_no_script::PushAnswer(true);
    SetHeikaDialog();
    EXPECT_EQ(pcPerson(760)->pGetRecord()->nGet<SP::kHeika>(), 1);
    EXPECT_EQ(pcPerson(760)->pGetRecord()->nGet<SP::kTactics>(), 12);
    list_ctrl_script::Stop();
    batteki::SetAllocator(nullptr);
}

// The expedition's start: three trainings and no expedition under way; without a player the
// destination dialog cannot run: the farewell is said, the start turn stamped and the officer stays;
// once only. (The dialog played by input is CBattekiDestinationTest's.)
TEST_F(CPromotionTest, ExpeditionStart) {
    CBattekiPerson* record = pcRecord(1);
    record->SetActive(true);
    record->SetPerson(755);
    Person(755).Location(kCity);
    record->SetTraining(0, 3);
    record->SetTraining(1, 4);
    EXPECT_FALSE(bBattekiExpeditionStart(pcPlayer()));
    StartBattekiExpedition(pcPlayer());
    EXPECT_EQ(record->nGetStartTurn(), CBattekiPerson::kNoStartTurn);
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);

    record->SetTraining(2, 5);
    EXPECT_TRUE(bBattekiExpeditionStart(pcPlayer()));
    EXPECT_FALSE(bBattekiExpeditionStart(pcForce(1)));
    StartBattekiExpedition(pcPlayer());
    EXPECT_EQ(record->nGetStartTurn(), 5);
    EXPECT_EQ(pcPerson(755)->eGetLocationCity(), kCity);
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11211, 11212}));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBattekiExpeditionStartStartCmdDialog::DoModal"), 1u);
    // Without a screen's memory the event background is asked for and cannot be had: nothing to take down.
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBattekiBg::Put"), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBattekiBg::Take"), 0u);
    EXPECT_FALSE(batteki::rGetEventBg().IsOn());

    // Under way: a second call does nothing.
    mes_transcript::Clear();
    StartBattekiExpedition(pcPlayer());
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
}

// The post-process: a province with one city sends the officer there; with several the city is a
// keyed draw (the same for the same officer); a province without a city leaves him.
TEST_F(CPromotionTest, ExpeditionPostProcessMovesTheOfficer) {
    AddCity(3, 0);
    AddCity(4, 0);
    AddCity(6, 0);
    g_GameData.cGetCityElement()->pGetRecord(3)->Set<SCitySaveData::kProvince>(4);
    g_GameData.cGetCityElement()->pGetRecord(4)->Set<SCitySaveData::kProvince>(5);
    g_GameData.cGetCityElement()->pGetRecord(6)->Set<SCitySaveData::kProvince>(5);
    CBattekiPerson* record = pcRecord(0);
    record->SetActive(true);
    record->SetPerson(751);
    const auto start = [&](int32_t province) {
        Person(751).Location(kCity);
        record->SetStartTurn(CBattekiPerson::kNoStartTurn);
        BattekiExpeditionStartPostProcess(province);
        EXPECT_EQ(record->nGetStartTurn(), 5);
        return static_cast<int32_t>(pcPerson(751)->eGetLocationCity());
    };
    EXPECT_EQ(start(4), 3);
    const int32_t drawn = start(5);
    EXPECT_TRUE(drawn == 4 || drawn == 6) << drawn;
    EXPECT_EQ(start(5), drawn);
    EXPECT_EQ(start(1), kCity);
    EXPECT_EQ(start(-1), kCity);
}

}  // namespace promotion_test

namespace promotion_test {

// The secret-plan view: a plate for each plan that exists, in slot order without gaps (plans 0 and 2
// valid, 1 none: plates at y 47 and 78).
TEST_F(CPromotionTest, PlanViewPlatesByValidPlan) {
    CTestHeap heap;
    for (const int32_t plan : {3, 7}) {
        std::memcpy(g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan))->pbyGet<SHisakuSaveData::kName>(),
                    "P", 1);
    }
    Person(760).Hisaku(0, 3).Hisaku(1, -1).Hisaku(2, 7).Hisaku(3, -1).Hisaku(4, 12);
    CBattekiPersonHisakuView view;
    ASSERT_TRUE(view.Create(0x100, 0x60000, nullptr, CREGION(40, 50, 190, 210), heap.pGet(), static_cast<EPerson>(760)));
    ASSERT_EQ(view.nGetPlateNum(), 2);
    EXPECT_EQ(view.pcGetPlate(0)->rcGetArea().y, 47);
    EXPECT_EQ(view.pcGetPlate(1)->rcGetArea().y, 78);
    EXPECT_EQ(view.pcGetPlate(1)->rcGetArea().x, 20);
    EXPECT_EQ(view.pcGetPlate(2), nullptr);
    view.Destroy();
    EXPECT_EQ(view.nGetPlateNum(), 0);
}

}  // namespace promotion_test
