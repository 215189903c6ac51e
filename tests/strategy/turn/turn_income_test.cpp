// The month's income and stipends: facility results credited once, quarterly volunteers, stipend
// raises for the computer and through the player's dialog (with its own scratch heap), and the
// payment in loyalty order with its shortage drops and treatment.
#include "strategy/turn/turn_income.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/file/err_log_file.h"
#include "core/system/system_test_support.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "officer_step_test_support.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_scratch_heap.h"

namespace turn_income_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

// The payment district: district 4 of the computer force, city 6, no ruler; its officers.
constexpr int32_t kPayDistrict = 4;
constexpr int32_t kPayCity = 6;
constexpr int32_t kPayA = 40;
constexpr int32_t kPayB = 41;
constexpr int32_t kPayC = 42;
constexpr int32_t kMsgAsk = 10011;
constexpr int32_t kMsgThanks = 10012;
constexpr int32_t kMsgShortage = 10049;
constexpr int32_t kMsgVolunteer = 10051;

class CTurnIncomeTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        s_nKazouScript = 0;
        kazou_cmd_hook::Set(&CTurnIncomeTest::nAnswerKazou);
        BuildRealm();
        // Every paid officer wishes min(best ability x parameter 295, parameter 297).
        SetParam(291, 1);
        SetParam(294, 1);
        SetWish(60, 60);
    }
    void TearDown() override {
        kazou_cmd_hook::Set(nullptr);
        DropEngine();
        COfficerStepTest::TearDown();
    }

    // The stipend prompt answered in the player's place: recorded as opened for its district; script 1
    // chooses officers 12 and 77 of those offered, 2 cancels, 0 closes without a decision.
    static inline int32_t s_nKazouScript = 0;
    static int32_t nAnswerKazou(const EPerson* offered, int32_t count, const CDistrict* district,
                                SStrategyKazouCmdParam& param) {
        g_StandInJournal.Record("kazou prompt", count, district != nullptr ? district->eGetNumber() : -1);
        const int32_t script = s_nKazouScript;
        s_nKazouScript = 0;
        if (script != 1) {
            return 0;
        }
        param.nCount = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (offered[i] == 12 || offered[i] == 77) {
                param.aePerson[param.nCount++] = offered[i];
            }
        }
        return 1;
    }

    void SetWish(int32_t step, int32_t cap) {
        SetParam(295, step);
        SetParam(297, cap);
    }
    // District 4 of the computer force in city 6, its officers A, B, C in falling loyalty.
    void PayDistrict(int32_t gold, int32_t giri, int32_t stipend = 60) {
        AddDistrict(kPayDistrict, kComputer, kNone);
        AddCity(kPayCity, kPayDistrict);
        const int32_t loyalty[3] = {200, 150, 100};
        const int32_t officers[3] = {kPayA, kPayB, kPayC};
        for (int32_t i = 0; i < 3; ++i) {
            Officer(officers[i], kPayDistrict, kPayCity).Chuusei(loyalty[i]).Houroku(stipend).Giri(giri);
        }
        Rebuild();
        pcDistrict(kPayDistrict)->SetGold(gold);
    }
    static int32_t nLoyalty(int32_t p) { return pcPerson(p)->nGetChuuseiBase(); }
    static int32_t nStipend(int32_t p) { return pcPerson(p)->nGetHouroku(); }

    // An engine system over a block of the size given: the game allocator the scratch heap takes from.
    void MakeEngine(uint32_t bytes) {
        systest::DropSystem();
        m_pEngineBlock = plat::pHeapAllocAligned(bytes, 64);
        ASSERT_NE(m_pEngineBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pEngineBlock, bytes, &params), nullptr);
    }
    void DropEngine() {
        systest::DropSystem();
        if (m_pEngineBlock != nullptr) {
            plat::HeapFree(m_pEngineBlock);
            m_pEngineBlock = nullptr;
        }
    }

    void* m_pEngineBlock = nullptr;
};

// Collects the texts handed to the error log (which records nothing) while it lives, into a
// fixed buffer: the engine system a test makes serves allocations, and is gone before the text is read.
class CIncomeErrLogCapture {
public:
    CIncomeErrLogCapture() { CErrLogFile::SetTap(&CIncomeErrLogCapture::Sink, this); }
    ~CIncomeErrLogCapture() { CErrLogFile::SetTap(nullptr, nullptr); }
    CIncomeErrLogCapture(const CIncomeErrLogCapture&) = delete;
    CIncomeErrLogCapture& operator=(const CIncomeErrLogCapture&) = delete;
    bool IsHolding(const char* text) const { return std::strstr(m_szText, text) != nullptr; }

private:
    static void Sink(void* context, const char* text) {
        auto* self = static_cast<CIncomeErrLogCapture*>(context);
        const size_t used = std::strlen(self->m_szText);
        std::strncat(self->m_szText, text, sizeof(self->m_szText) - used - 1);
    }
    char m_szText[1024] = {};
};

// ---- income ----

// A worked market's month is recorded by the gold action and credited by the income step once, with
// the cities' base income; a worked field's likewise into food.
TEST_F(CTurnIncomeTest, WorkedFacilitiesAreCreditedOnce) {
    SetParam(2, 30);
    SetParam(3, 20);
    SetParam(280, 100);
    Slots(0, 12);
    const struct {
        int32_t nKind;
        int32_t nSlot;
        int32_t nUnit;
        int32_t nWorker;
    } works[] = {{0, 1, 20, 100}, {1, 2, 21, 101}};
    int32_t yield[2] = {};
    for (const auto& w : works) {
        pDesignRecord(w.nKind, 1)->Set<SHouseDesignSaveData::kProductionType>(w.nKind);
        pDesignRecord(w.nKind, 1)->Set<SHouseDesignSaveData::kProductValue>(500);
        CHouse* house = PutHouse(0, w.nSlot, w.nKind, 1);
        Officer(w.nWorker, 0, 0).Abilities(70, 70, 70, 70);
        Unit(w.nUnit, w.nKind, {w.nWorker}, 0);
        Work(w.nWorker, house);
        yield[w.nKind] = house->CalcHouseIncome(static_cast<EProductionType>(w.nKind), nullptr);
        ASSERT_GT(yield[w.nKind], 0);
    }
    CDistrict* district = pcDistrict(0);
    district->SetGold(1000);
    district->SetFood(2000);
    const auto base = [](EProductionType type) {
        return pcCity(0)->CalcBaseIncome(type, 0) + pcCity(3)->CalcBaseIncome(type, 0);
    };
    const int32_t baseGold = base(PRODUCTION_TYPE_GOLD);
    const int32_t baseFood = base(PRODUCTION_TYPE_FOOD);
    Turn(1);

    TurnIncome();

    EXPECT_EQ(district->nGetGold(), 1000 + baseGold + yield[0]);
    EXPECT_EQ(district->nGetFood(), 2000 + baseFood + yield[1]);
}

// A result record credits its value 0 to the facility's district by its design's kind: a market's to
// gold, a field's to food; nothing for a cleared record, a value of 0 or below, another kind, or a
// design number outside the table. Sums stop at 10,000,000.
TEST_F(CTurnIncomeTest, ResultRecordsCreditByDesignKind) {
    struct SCase {
        const char* pszName;
        int32_t nDistrictField;
        int32_t nDesign;
        int32_t nValue;
        int32_t nGold;
        int32_t nGoldGain;
        int32_t nFoodGain;
    };
    const SCase cases[] = {
        {"market", 0, 0, 700, 1000, 700, 0},
        {"field", 0, 5, 700, 1000, 0, 700},
        {"recruiting office", 0, 10, 700, 1000, 0, 0},
        {"cleared record", -1, 0, 700, 1000, 0, 0},
        {"value 0", 0, 0, 0, 1000, 0, 0},
        {"value -1", 0, 0, -1, 1000, 0, 0},
        {"design 40", 0, 40, 700, 1000, 0, 0},
        {"design -2", 0, -2, 700, 1000, 0, 0},
        {"design 63", 0, 63, 700, 1000, 0, 0},
        {"at the cap", 0, 0, 700, 9'999'900, 100, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // City 3 of district 0 has no slot in use, so its unworked facilities record nothing.
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(36);
        r->Set<SResultSaveData::kDistrict>(c.nDistrictField);
        r->Set<SResultSaveData::kDesign>(c.nDesign);
        r->SetAt<SResultSaveData::kValue>(0, c.nValue);
        pcDistrict(0)->SetGold(c.nGold);
        pcDistrict(0)->SetFood(1000);
        Turn(1);
        TurnIncome();
        EXPECT_EQ(pcDistrict(0)->nGetGold(), c.nGold + c.nGoldGain);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), 1000 + c.nFoodGain);
    }
}

// Volunteers come in months 0, 3, 6 and 9 to cities of forces with technology 14, up to 999,999
// soldiers; the player hears of the last of his cities' gains.
TEST_F(CTurnIncomeTest, VolunteersArriveQuarterlyWithTechnology14) {
    SetParam(328, 100);
    SetParam(402, 100);
    pcForce(kPlayer)->SetFaith(5000);
    struct SCase {
        const char* pszName;
        int32_t nTurn;
        int32_t nTech;
        int32_t nSoldiers;
        bool bGain;
    };
    const SCase cases[] = {
        {"month 0", 12, 1, 1000, true},   {"month 3", 3, 1, 1000, true},
        {"month 9", 9, 1, 1000, true},    {"month 1", 1, 1, 1000, false},
        {"month 11", 11, 1, 1000, false}, {"without technology 14", 3, 0, 1000, false},
        {"city full", 3, 1, 999'999, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcForce(kPlayer)->SetTechnologyLevel(14, c.nTech);
        for (int32_t city : {0, 1, 2, 3}) {
            pcCity(city)->SetSoldier(c.nSoldiers);
        }
        const int32_t gain = pcCity(0)->nCalcGiyuuheiShuunyuu();
        ASSERT_TRUE(c.nTech == 0 || gain > 0);
        Turn(c.nTurn);
        ClearRecords();
        TurnIncome();
        EXPECT_EQ(pcCity(0)->nGetSoldier(), c.bGain ? std::min(999'999, c.nSoldiers + gain) : c.nSoldiers);
        if (c.bGain) {
            // City 3 is the player's last city in city order.
            EXPECT_EQ(Sounds(), (std::vector<int32_t>{23}));
            ASSERT_EQ(Messages(), (std::vector<uint32_t>{kMsgVolunteer}));
            EXPECT_EQ(nArgPerson(0, 0), kSovereign);
            EXPECT_EQ(nArgNum(0, 0), pcCity(3)->nGetSoldier() - c.nSoldiers);
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
}

// ---- stipend raises ----

// A computer force's underpaid officer is raised to his wish and gains (W - S) x parameter 296 /
// parameter 295; the sovereign's son takes his wish without a change of loyalty. Parameter 295 at 0
// makes every wish 0 and divides nothing.
TEST_F(CTurnIncomeTest, ComputerRaisesMoveLoyaltyByTheDifference) {
    struct SCase {
        int32_t nA;  // parameter 296
        int32_t nB;  // parameter 295
        int32_t nStipend;
        int32_t nStipendAfter;
        int32_t nLoyaltyAfter;
        int32_t nSonStipend;
    };
    const SCase cases[] = {
        {5, 10, 100, 300, 150, 300},  // wish min(70 x 10, 300): +200 x 5 / 10
        {3, 7, 100, 300, 135, 300},   // +200 x 3 / 7 = 85
        {0, 10, 100, 300, 50, 300},
        {2, 1, 0, 70, 190, 70},       // wish 70 x 1: +70 x 2
        {5, 10, 300, 300, 50, 300},   // at his wish: not underpaid
        {5, 0, 100, 100, 50, 0},      // every wish 0
    };
    g_GameData.pGetGameBlock()->Set<SGameBlock::kAutoKazou>(1);  // the player's force is not asked
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nA << " / " << c.nB << ", stipend " << c.nStipend);
        SetParam(296, c.nA);
        SetWish(c.nB, 300);
        Officer(50, 3, 5).Abilities(70, 70, 70, 70).Houroku(c.nStipend).Chuusei(50);
        Officer(51, 3, 5).Abilities(70, 70, 70, 70).Father(kCompSovereign).Houroku(0).Chuusei(80);
        Rebuild();
        TurnHourokuKazou();
        EXPECT_EQ(nStipend(50), c.nStipendAfter);
        EXPECT_EQ(nLoyalty(50), c.nLoyaltyAfter);
        EXPECT_EQ(nStipend(51), c.nSonStipend);
        EXPECT_EQ(nLoyalty(51), 80);
    }
}

// The player's underpaid officers are raised only as he chooses in the stipend dialog, each chosen one
// thanking the sovereign; with the automatic raise setting on he is not asked and all are raised.
// Without a scratch heap of its own the dialog is not opened: an error line, and nobody is raised.
TEST_F(CTurnIncomeTest, PlayerRaisesFollowTheDialog) {
    struct SCase {
        const char* pszName;
        uint32_t uiEngineBytes;  // 0: no engine system
        int32_t nScript;         // 0 none, 1 choose officer 12, 2 cancel
        bool bAutomatic;
        bool bRaised11;
        bool bRaised12;
        bool bAsked;
        bool bOpened;
    };
    const SCase cases[] = {
        {"chooses one", 8u << 20, 1, false, false, true, true, true},
        {"cancels", 8u << 20, 2, false, false, false, true, true},
        {"closes without a script", 8u << 20, 0, false, false, false, true, true},
        {"automatic", 8u << 20, 1, true, true, true, false, false},
        {"no game allocator", 0, 1, false, false, false, true, false},
        {"game allocator too small", 1u << 20, 1, false, false, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(296, 1);
        SetWish(10, 300);
        for (int32_t p : {11, 12}) {
            Officer(p, p - 10, p - 10).Abilities(70, 70, 70, 70).Houroku(100).Chuusei(50);
        }
        Rebuild();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kAutoKazou>(c.bAutomatic ? 1 : 0);
        if (c.uiEngineBytes != 0) {
            MakeEngine(c.uiEngineBytes);
        }
        s_nKazouScript = c.nScript;
        ClearRecords();
        const CIncomeErrLogCapture capture;
        TurnHourokuKazou();
        DropEngine();

        EXPECT_EQ(nStipend(11), c.bRaised11 ? 300 : 100);
        EXPECT_EQ(nLoyalty(11), c.bRaised11 ? 70 : 50);
        EXPECT_EQ(nStipend(12), c.bRaised12 ? 300 : 100);
        EXPECT_EQ(nLoyalty(12), c.bRaised12 ? 70 : 50);
        const std::vector<int32_t> opened = CallArgs("kazou prompt", 1);
        EXPECT_EQ(opened, c.bOpened ? std::vector<int32_t>{0} : std::vector<int32_t>{}) << "opened for district 0";
        EXPECT_EQ(capture.IsHolding("stipend dialog"), c.bAsked && !c.bOpened);
        std::vector<uint32_t> messages;
        if (c.bAsked) {
            messages.push_back(kMsgAsk);
            EXPECT_EQ(Sounds(), (std::vector<int32_t>{21}));
        }
        if (c.bAsked && c.bRaised12) {
            messages.push_back(kMsgThanks);
            EXPECT_EQ(Speakers(), (std::vector<int32_t>{12}));
            EXPECT_EQ(nArgPerson(1, 0), 12);
            EXPECT_EQ(nArgPerson(1, 1), kSovereign);
        }
        EXPECT_EQ(Messages(), messages);
    }
}

// The scratch heap: a whole 2 MiB heap of its own from the game allocator, given back when destroyed.
TEST_F(CTurnIncomeTest, ScratchHeapIsAWholeBlockOfTheGameAllocator) {
    {
        const CIncomeErrLogCapture capture;
        CTurnScratchHeap heap;
        EXPECT_FALSE(heap.bCreate("a test"));
        EXPECT_EQ(heap.pGetAllocator(), nullptr);
        EXPECT_TRUE(capture.IsHolding("a test"));
    }
    MakeEngine(8u << 20);
    ovra::IMemoryAllocator* game = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    const uint32_t usedBefore = game->GetUsedSize();
    {
        CTurnScratchHeap heap;
        ASSERT_TRUE(heap.bCreate("a test"));
        EXPECT_GE(game->GetUsedSize(), usedBefore + CTurnScratchHeap::kScratchHeapSize);
        ovra::IMemoryAllocator* scratch = heap.pGetAllocator();
        ASSERT_NE(scratch, nullptr);
        EXPECT_GT(scratch->GetPoolSize(), CTurnScratchHeap::kScratchHeapSize - 1024);  // less its own table
        EXPECT_LE(scratch->GetPoolSize(), CTurnScratchHeap::kScratchHeapSize);
        void* big = scratch->Alloc(1u << 20, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        EXPECT_NE(big, nullptr);
        scratch->Free(big);
        EXPECT_TRUE(heap.bCreate("a test")) << "held already";
    }
    const uint32_t usedAfter = game->GetUsedSize();
    DropEngine();
    EXPECT_EQ(usedAfter, usedBefore);
}

// ---- payment ----

// 100 gold paying 60, 60, 60 in loyalty order: the first is paid, the second loses (6 - duty) x 40 / 60,
// the third (6 - duty); a duty of 6 or more costs nothing and never gains.
TEST_F(CTurnIncomeTest, ShortageDropsScaleWithThePaidShare) {
    struct SCase {
        int32_t nGiri;
        int32_t nDropB;
        int32_t nDropC;
    };
    const SCase cases[] = {{0, 4, 6}, {2, 2, 4}, {5, 0, 1}, {6, 0, 0}, {7, 0, 0}, {15, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "duty " << c.nGiri);
        PayDistrict(100, c.nGiri);
        TurnHouroku();
        EXPECT_EQ(pcDistrict(kPayDistrict)->nGetGold(), 0);
        EXPECT_EQ(nLoyalty(kPayA), 200);
        EXPECT_EQ(nLoyalty(kPayB), 150 - c.nDropB);
        EXPECT_EQ(nLoyalty(kPayC), 100 - c.nDropC);
    }
}

// Paid above his wish an officer gains a step of loyalty, but not once his district has run short;
// paid below it he loses one. A drop stops at 0.
TEST_F(CTurnIncomeTest, TreatmentGainsStopAtTheShortage) {
    struct SCase {
        const char* pszName;
        int32_t nGold;
        int32_t nAfterA;
        int32_t nAfterB;
        int32_t nGoldAfter;
    };
    const SCase cases[] = {
        {"enough gold", 300, 201, 151, 60},
        {"short at the second", 150, 201, 150, 0},
        {"short at the first", 100, 200, 150, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        PayDistrict(c.nGold, 6, 120);
        Officer(kPayC, kPayDistrict, kPayCity).Houroku(0).Chuusei(0);  // paid below his wish
        Rebuild();
        TurnHouroku();
        EXPECT_EQ(nLoyalty(kPayA), c.nAfterA);
        EXPECT_EQ(nLoyalty(kPayB), c.nAfterB);
        EXPECT_EQ(nLoyalty(kPayC), 0);
        EXPECT_EQ(pcDistrict(kPayDistrict)->nGetGold(), c.nGoldAfter);
    }
    PayDistrict(1000, 6, 0);
    Officer(kPayC, kPayDistrict, kPayCity).Houroku(0).Chuusei(100);
    Rebuild();
    TurnHouroku();
    EXPECT_EQ(nLoyalty(kPayC), 99);
}

// A shortage in the player's district blinks its cities on the force map, plays sound effect 25 and
// names the district; a computer district's shortage is not reported.
TEST_F(CTurnIncomeTest, ThePlayerHearsOfHisShortages) {
    const auto map = std::make_unique<CForceMap>();
    Officer(kOfficerBase, 0, 0).Houroku(500);
    Officer(kOfficerBase + 3, 3, 5).Houroku(500);
    Rebuild();
    pcDistrict(0)->SetGold(100);
    pcDistrict(3)->SetGold(100);
    ClearRecords();
    TurnHouroku();
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{25}));
    ASSERT_EQ(Messages(), (std::vector<uint32_t>{kMsgShortage}));
    EXPECT_EQ(nArgBase<CDistrict>(0, OBJECT_KIND_DISTRICT, 0), 0);
    // District 0 holds cities 0 and 3.
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCities", 0), (std::vector<int32_t>{(1 << 0) | (1 << 3)}));
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCities", 2), (std::vector<int32_t>{3}));
    EXPECT_EQ(CallArgs("CTacMainBase::BlinkCities", 3), (std::vector<int32_t>{1}));
}

}  // namespace turn_income_test
