// The battle-unit columns over fixture units on a realm laid out in memory: the commander's columns
// with and without a commander, the force or foreign force, the troop arm's glyphs and category, the
// tactic's cost, the standing and commander-in-chief, the captor, the state's bit priority, the state
// flags and battle values, the view range raised to 1, the attack target through the state stack (in
// and out of range), the orders of the name, id, soldier-set and standing columns, and the unit kind
// as message parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_soldier.h"
#include "catalogue_fixture.h"
#include "gamedata/foreigner_force.h"
#include "params/param_butai.h"
#include "text/msg_param_source.h"
#include "text/str_enum_text.h"

namespace param_butai_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::kCross;

constexpr char kGlyphs[] = "\xf0\xb1\xf0\xb2";
constexpr char kTai[] = "\x91\xe0";            // "隊"
constexpr char kShugun[] = "\x8e\xe5\x8c\x52";  // "主軍"
constexpr char kEngun[] = "\x89\x87\x8c\x52";   // "援軍"
constexpr int32_t kArmyCode = 2048;
constexpr int32_t kNoOfficer = 1600;

// A battle object that is not a unit (a fort), for the target rule.
class CFakeFort : public IBtlFocusableObj {
public:
    void ManagedUpdate() override {}
    EBtlObjType eGetObjType() const override { return BTL_OBJ_FORT; }
    bool isAttackTargetable() const override { return true; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = CNPOINT(); }
};

class ParamButaiTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10).Born(160);
        Named(10, "\x8a\x40", "\x94\xf5", "b").Location(kArmyCode + 3).Put<SPersonSaveData::kTactics>(7);
        Named(11, "\x91\xba", "\x8d\xf4", "a").Serve(0, 0).Location(kArmyCode + 3);
        pcPerson(10)->pGetRecord()->Set<SPersonSaveData::kFace>(321);
        CityName(0, "\x90\xac", "s");
        Army(3, 0, 0, 10, 0, {});
        g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kState>(3);
        Heika(4, 9, "\x95\xba\x8a\xed")->Set<SHeikaSaveData::kEquipType>(3);
        Tactics(7, "\x90\xed", "\x90\xe0")->Set<STacticsSaveData::kCost>(25);
        Rebuild();
    }

    static CUnitFormation Unit(int32_t commander, int32_t id)
    {
        CUnitFormation unit;
        unit.SetBushouID(static_cast<EPerson>(commander));
        unit.SetUnitID(id);
        unit.SetHeika(static_cast<EHeika>(4));
        return unit;
    }
    static std::vector<int32_t> SortedIds(std::initializer_list<CUnitFormation*> units, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (CUnitFormation* unit : units) {
            rows.emplace_back(unit);
        }
        return Sorted(rows, &SParamButai::GetListParam, column, ascending, &SParamButai::i_index);
    }
};

// The commander's columns, the troop arm, the tactic and the unit's own numbers; a unit whose commander
// names no officer answers the empty text and -1 wherever a commander is needed.
TEST_F(ParamButaiTest, CommanderTroopsAndTactic)
{
    CUnitFormation unit = Unit(10, 5);
    unit.SetHeiryoku(4000);
    unit.SetShouhei(300);
    unit.SetTousotsu(81);
    unit.SetBuryoku(72);
    unit.SetChiryoku(63);
    const std::string name = std::string(pcPerson(10)->strGetFullName());
    const std::string unitName = name + kTai;
    ExpectColumns(&SParamButai::GetListParam, &unit,
                  {{0, unitName.c_str(), 10},
                   {1, name.c_str(), 10},
                   {2, kGlyphs, 9},
                   {3, "4000", 4000},
                   {4, "300", 300},
                   {5, kCircle, 1},
                   {6, pcForce(0)->strGetName(), 0},
                   {7, "81", 81},
                   {8, "72", 72},
                   {9, "63", 63},
                   {10, "\x90\xed", 7},
                   {11, "2", 2},
                   {12, "\x90\xe0", 7},
                   {35, "10", 10},
                   {36, pcDistrict(0)->strGetName(), 0},
                   {37, "\x90\xac", 0},
                   {38, kParamEmptyText, 10},
                   {39, kParamEmptyText, 10},
                   {41, "321", 321},
                   {44, str::strGetHeikaType(3), 3},
                   {45, kEngun, 3},
                   {46, kCross, 0},
                   {47, "5", 5}});

    CUnitFormation lost = Unit(kNoOfficer, 6);
    lost.SetHeika(static_cast<EHeika>(40));
    ExpectColumns(&SParamButai::GetListParam, &lost,
                  {{0, kTai, -1},
                   {1, kParamEmptyText, -1},
                   {2, kParamEmptyText, -1},
                   {5, kParamEmptyText, -1},
                   {6, kParamEmptyText, -1},
                   {10, kParamEmptyText, -1},
                   {11, kParamEmptyText, -1},
                   {12, kParamEmptyText, -1},
                   {35, "1600", 1600},
                   {36, kParamEmptyText, -1},
                   {37, kParamEmptyText, -1},
                   {41, kParamEmptyText, -1},
                   {43, kParamEmptyText, -1},
                   {44, kParamEmptyText, -1},
                   {45, kParamEmptyText, -1}});
}

// Commander-in-chief, standing, city, a foreign force's name and the captor named as a unit.
TEST_F(ParamButaiTest, ArmyForceAndCaptor)
{
    g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kState>(1);
    CUnitFormation leader = Unit(10, 1);
    CUnitFormation follower = Unit(11, 2);
    ExpectColumns(&SParamButai::GetListParam, &leader, {{5, kCircle, 1}, {45, kShugun, 1}});
    ExpectColumns(&SParamButai::GetListParam, &follower, {{5, kParamEmptyText, 0}});

    // Officer 12 in city 0, no force but a foreign force; officer 11 captured by officer 10.
    AddForeignerForce(2, 1, 0, 12);
    Person(12).Location(0);
    Rebuild();
    const CForeignerForce* foreign = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(
        static_cast<EForeignerForce>(2));
    CUnitFormation tribe = Unit(12, 3);
    ExpectColumns(&SParamButai::GetListParam, &tribe,
                  {{6, foreign->strGetName(), 2}, {37, "\x90\xac", 0}, {45, kParamEmptyText, -1}});

    g_GameData.cGetButaiElement()->pGetRecord(11)->Set<SButaiSaveData::kGunzei>(10);
    g_GameData.cGetButaiElement()->pGetRecord(10)->Set<SButaiSaveData::kGunzei>(-1);
    const std::string captor = std::string(pcPerson(10)->strGetFullName()) + kTai;
    ExpectColumns(&SParamButai::GetListParam, &follower, {{43, captor.c_str(), 10}});
    ExpectColumns(&SParamButai::GetListParam, &leader, {{43, kParamEmptyText, -1}});
}

// The state code by the priority of bits 9, 7 and 8; the flags of columns 13 to 19; counters, battle
// values and the view range raised to 1.
TEST_F(ParamButaiTest, StateFlagsAndBattleValues)
{
    struct SCase {
        uint32_t dwState;
        int32_t nCode;
    };
    const char* const texts[] = {"\x92\xca\x8f\xed", "\x91\xde\x8b\x70", "\x95\xdf\x94\x9b", "\x8e\x80\x96\x53"};
    for (const SCase& c : {SCase{0, 0}, SCase{0x200 | 0x80, 1}, SCase{0x80 | 0x100, 2}, SCase{0x100, 3},
                           SCase{0x7F, 0}}) {
        CUnitFormation unit = Unit(10, 1);
        unit.SetState(c.dwState);
        ExpectColumn(&SParamButai::GetListParam, 42, &unit, texts[c.nCode], c.nCode);
    }

    CUnitFormation unit = Unit(10, 1);
    unit.SetState((1u << 0) | (1u << 4));  // routing and burning
    unit.SetAgitationCounter(12);
    unit.SetRevivalCounter(-3);
    unit.SetBeforeAttack(4);
    unit.SetAfterAttack(5);
    for (int32_t v = 0; v < CUnitFormation::BATTLE_VALUE_NUM; ++v) {
        unit.SetBattleValue(static_cast<CUnitFormation::EBattleValue>(v), 100 + v);
    }
    ExpectColumns(&SParamButai::GetListParam, &unit,
                  {{13, kCircle, 1}, {14, kCross, 0}, {15, kCross, 0}, {16, kCross, 0}, {17, kCross, 0},
                   {18, kCross, 0}, {19, kCircle, 1}, {20, "12", 12}, {21, "-3", -3}, {24, kParamEmptyText, 10},
                   {25, kParamEmptyText, 10}, {26, "4", 4}, {27, "5", 5}, {28, "100", 100}, {29, "101", 101},
                   {30, "102", 102}, {31, "103", 103}, {32, "104", 104}, {33, "105", 105}, {34, "106", 106}});
    unit.SetState((1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 11));
    ExpectColumns(&SParamButai::GetListParam, &unit,
                  {{13, kCross, 0}, {14, kCircle, 1}, {15, kCircle, 1}, {16, kCircle, 1}, {17, kCircle, 1},
                   {18, kCircle, 1}, {19, kCross, 0}});

    // A view range below 1 counts as 1 for the text, the value and the order.
    CUnitFormation near = Unit(10, 2);
    CUnitFormation blind = Unit(10, 3);
    CUnitFormation far = Unit(10, 4);
    near.SetViewRange(0);
    blind.SetViewRange(-5);
    far.SetViewRange(3);
    ExpectColumns(&SParamButai::GetListParam, &near, {{22, "1", 1}});
    ExpectColumns(&SParamButai::GetListParam, &blind, {{22, "1", 1}});
    EXPECT_EQ(SortedIds({&far, &near, &blind}, 22, true), (std::vector<int32_t>{2, 3, 4}));
}

// The unit attacked: the current state's target when it is a unit; a fort, no target or a state
// index outside the 16 entries give none, and such units sort after those with a unit target.
TEST_F(ParamButaiTest, AttackTargetThroughTheStateStack)
{
    CUnitFormation target = Unit(11, 9);
    CFakeFort fort;
    CUnitFormation onUnit = Unit(10, 1);
    CUnitFormation onFort = Unit(10, 2);
    CUnitFormation idle = Unit(10, 3);
    CUnitFormation broken = Unit(10, 4);
    // Each stack's entries are the test's own.
    CUnitState states[4][CUnitStateStack::kStateNum];
    CUnitFormation* const units[] = {&onUnit, &onFort, &idle, &broken};
    for (int32_t k = 0; k < 4; ++k) {
        units[k]->rGetStateStack().pState = states[k];
    }
    onUnit.rGetStateStack().nIndex = 15;
    states[0][15].pTarget = &target;
    states[1][0].pTarget = &fort;
    broken.rGetStateStack().nIndex = 16;
    const std::string name = std::string(pcPerson(11)->strGetFullName()) + kTai;
    for (const int32_t column : {23, 40}) {
        ExpectColumn(&SParamButai::GetListParam, column, &onUnit, name.c_str(), 11);
        ExpectColumn(&SParamButai::GetListParam, column, &onFort, kParamEmptyText, -1);
        ExpectColumn(&SParamButai::GetListParam, column, &idle, kParamEmptyText, -1);
        ExpectColumn(&SParamButai::GetListParam, column, &broken, kParamEmptyText, -1);
        EXPECT_EQ(SortedIds({&onFort, &broken, &onUnit}, column, true), (std::vector<int32_t>{1, 2, 4}));
    }
    broken.rGetStateStack().nIndex = -1;
    ExpectColumn(&SParamButai::GetListParam, 23, &broken, kParamEmptyText, -1);
}

// The name columns by the commanders' readings (no commander last), the id column the higher id
// first, the soldier-set column the units with soldiers first, the standing column codes by value
// with no army last.
TEST_F(ParamButaiTest, Orders)
{
    CUnitFormation b = Unit(10, 1);  // reading "b"
    CUnitFormation a = Unit(11, 2);  // reading "a"
    CUnitFormation none = Unit(kNoOfficer, 3);
    EXPECT_EQ(SortedIds({&none, &b, &a}, 0, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedIds({&none, &b, &a}, 1, true), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(SortedIds({&b, &none, &a}, 47, true), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(SortedIds({&b, &none, &a}, 47, false), (std::vector<int32_t>{1, 2, 3}));
    CUnitSoldier soldiers;
    a.SetUnitSoldier(&soldiers);
    EXPECT_EQ(SortedIds({&b, &none, &a}, 46, true), (std::vector<int32_t>{2, 1, 3}));
    ExpectColumn(&SParamButai::GetListParam, 46, &a, kCircle, 1);
    // Standing 3 (a reinforcement) before no army.
    EXPECT_EQ(SortedIds({&none, &b}, 45, true), (std::vector<int32_t>{1, 3}));
}

// The unit kind's message columns: the messages' unit slot holds troop-unit records, which are no
// battle units; they answer the empty text and 0 rather than being read as one.
TEST_F(ParamButaiTest, TroopUnitRecordsAreNoBattleUnitsForTheMessages)
{
    const CButai* troop = g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(10));
    for (const uint32_t column : {0u, 3u, 42u, 47u}) {
        char text[kMsgParamTextSize] = "old";
        EXPECT_EQ(nReadMsgColumn(MSG_OBJ_BUTAI, column, troop, text), 0) << column;
        EXPECT_STREQ(text, "") << column;
    }
}

}  // namespace param_butai_test
