// An officer's current order: by his action unit's command, his army, or neither; the out-values the
// call leaves alone; and the order column's texts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "rules/quorfunc_mibun.h"
#include "text/str_enum_text.h"
#include "realm_fixture.h"

namespace meirei_test {
namespace {

using realm_test::kNone;

// Checks the order query against hand-written answers. Calc presets the four out-values with a
// marker, runs the rule for one officer and returns everything as one SOut, which the tests
// compare as a whole. The fixture puts officer 30 into service in city 0; InUnit or a case's own
// step then moves him by writing the global game data that the rule reads. The text test at the
// end needs no realm.
constexpr int32_t kP = 30;
constexpr int32_t kUnit = 12;
constexpr int32_t kArmy = 4;
constexpr int32_t kUnitTarget = 17;
constexpr int32_t kUnitPeriod = 9;
// A 12345 in a result means the call did not write that out-value, which is different from writing
// -1, 255 or 65535.
constexpr int32_t kUnset = 12345;  // what the caller left in an out-value

// The out-values after one call, starting from kUnset in each.
struct SOut {
    bool bResult = false;
    int32_t nOrder = kUnset, nType = kUnset, nTarget = kUnset, nPeriod = kUnset;
    // Compares the untouched out-values too, so a stray write fails a case even when the returned
    // bool is right.
    bool operator==(const SOut&) const = default;
};

// Google Test finds this through the namespace of SOut and prints both sides by field when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const SOut& o) {
    return os << "{" << o.bResult << ", order " << o.nOrder << ", type " << o.nType << ", target " << o.nTarget
              << ", period " << o.nPeriod << "}";
}

SOut Calc(int32_t p) {
    // The rule takes these two by reference as enums, so they need locals of those types and are
    // copied into the integers of SOut after the call.
    EMeirei order = static_cast<EMeirei>(kUnset);
    EMokuhyouType type = static_cast<EMokuhyouType>(kUnset);
    SOut out;
    out.bResult = quorfunc::CalcMeireiMokuhyouKikan(static_cast<EPerson>(p), order, type, out.nTarget, out.nPeriod);
    out.nOrder = order;
    out.nType = type;
    return out;
}

// Force 0 (sovereign 1, district 0, city 0); officer 30 serves it in city 0.
class MeireiTest : public realm_test::CRealmTest {
protected:
    // Rebuild comes last because the lists are to be built from the records written before it.
    void SetUp() override {
        CRealmTest::SetUp();
        AddRealm(0, 0, 0, 1);
        Officer(kP, 0, 0);
        Rebuild();
    }
    // Officer 30 working in action unit 12 under the command.
    static void InUnit(int32_t command) {
        // Writes the save record directly. Target 17 and counter 9 differ from the "none" answers
        // 65535 and 255, so a result shows whether they were passed on.
        SActionUnitSaveData* u =
            g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(kUnit))->pGetRecord();
        u->Set<SActionUnitSaveData::kCommand>(command);
        u->Set<SActionUnitSaveData::kDistrict>(0);
        u->Set<SActionUnitSaveData::kCity>(0);
        u->Set<SActionUnitSaveData::kTarget>(kUnitTarget);
        u->Set<SActionUnitSaveData::kCounter>(kUnitPeriod);
        u->SetAt<SActionUnitSaveData::kPerson>(0, kP);
        // 256 + 12 = 268 is the location code for unit 12. The unit names him in slot 0 and he
        // names the unit, so both directions agree.
        pcPerson(kP)->pGetRecord()->Set<SPersonSaveData::kLocation>(256 + kUnit);
    }
};

TEST_F(MeireiTest, OrderByUnitCommand) {
    constexpr int32_t T = kUnitTarget;
    constexpr int32_t K = kUnitPeriod;
    struct SCase {
        int32_t nCommand;
        SOut expected;
    };
    // A row reads command, then result, order, type, target, period. Command 6 passes on both 17
    // and 9, command 8 passes on target 17 but answers 255 for the period, and command 0 has
    // neither.
    const SCase cases[] = {
        {0, {true, 0, 7, 65535, 255}},   {1, {true, 1, 7, 65535, 255}},   {2, {true, 2, 7, 65535, 255}},
        {3, {true, 3, 3, T, K}},         {4, {true, 4, 7, 65535, 255}},   {5, {true, 5, 4, T, K}},
        {6, {true, 6, 5, T, K}},         {7, {true, 7, 7, 65535, 255}},   {8, {true, 8, 2, T, 255}},
        {9, {true, 9, 7, 65535, 255}},   {10, {true, 10, 0, T, K}},       {11, {true, 11, 1, T, K}},
        {12, {true, 12, 1, T, K}},       {13, {true, 13, 1, T, K}},
        // Codes outside 0..13 (a free slot reads -1) write nothing and still answer true.
        {14, {true, kUnset, kUnset, kUnset, kUnset}},
        {63, {true, kUnset, kUnset, kUnset, kUnset}},
        {-1, {true, kUnset, kUnset, kUnset, kUnset}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nCommand);
        InUnit(c.nCommand);
        EXPECT_EQ(Calc(kP), c.expected);
    }
}

TEST_F(MeireiTest, OrderByPlaceAndStanding) {
    struct SCase {
        const char* pszName;
        std::function<void()> fnPlace;
        SOut expected;
    };
    // Standing counts before place: a free officer gets false even inside unit 12, while a
    // prisoner of no force there still gets the unit's order 6. With false, order, target and
    // period become -1 and the type is left alone.
    const SCase cases[] = {
        {"serving in a city", [] {}, {true, -1, 7, 65535, 255}},
        {"serving in a foreign city", [this] { Person(kP).Location(66); }, {true, -1, 7, 65535, 255}},
        {"with an army",
         [this] {
             CGunzei* army = g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(kArmy));
             army->SetLeader(static_cast<EPerson>(kP));
             army->SetTargetCity(static_cast<ECity>(23));
             // 2048 + 4 = 2052 places him with army 4. The answer is then order 14 with the army's
             // target city 23.
             Person(kP).Location(2048 + kArmy);
         },
         {true, 14, 1, 23, 255}},
        {"prisoner of no force", [this] { Person(kP).Mibun(kMibunHoryo).District(kNone); }, {true, -1, 7, 65535, 255}},
        {"prisoner of no force in a unit",
         [this] {
             InUnit(6);
             Person(kP).Mibun(kMibunHoryo).District(kNone);
         },
         {true, 6, 5, kUnitTarget, kUnitPeriod}},
        {"free officer", [this] { Person(kP).Mibun(kMibunZaiya).District(kNone); }, {false, -1, kUnset, -1, -1}},
        {"in an empty district slot", [this] { Person(kP).District(9); }, {false, -1, kUnset, -1, -1}},
        {"free officer in a unit",
         [this] {
             InUnit(6);
             Person(kP).Mibun(kMibunZaiya).District(kNone);
         },
         {false, -1, kUnset, -1, -1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Returns him to service in city 0, since the case before may have changed his status,
        // district or location.
        Officer(kP, 0, 0);
        c.fnPlace();
        EXPECT_EQ(Calc(kP), c.expected);
    }
}

// No such officer: false, and nothing written.
TEST_F(MeireiTest, MissingOfficerWritesNothing) {
    // 1500 is one past the last officer, 1499. Unlike a free officer, these leave all four
    // out-values at 12345.
    for (int32_t p : {-1, 1500, 65535}) {
        EXPECT_EQ(Calc(p), (SOut{false, kUnset, kUnset, kUnset, kUnset})) << p;
    }
}

TEST(MeireiText, OrderTexts) {
    // The texts are compared byte by byte. 255 is a case of its own, so its neighbours 254 and 256
    // are checked beside it; they share one text with 15 and -1.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "\x8b\xe0\x92\xb2\x92\x42"},         {1, "\x95\xba\x97\xc6\x92\xb2\x92\x42"},
        {2, "\x95\xe5\x95\xba"},                 {3, "\x95\xba\x8a\xed\x90\xbb\x91\xa2"},
        {4, "\x88\xf8\x94\xb2\x91\x6a\x8e\x7e"}, {5, "\x94\xe9\x8d\xf4\x8a\x4a\x94\xad"},
        {6, "\x8c\xa4\x8b\x86"},                 {7, "\x92\x54\x8d\xf5"},
        {8, "\x93\x6f\x97\x70"},                 {9, "\x96\xbc\x90\xba\x8f\xe3\x8f\xb8"},
        {10, "\x8a\x4f\x8c\xf0"},                {11, "\x97\x41\x91\x97"},
        {12, "\x88\xda\x93\xae"},                {13, "\x8b\x41\x8a\xd2"},
        {14, "\x8f\x6f\x90\x77"},                {255, ""},
        {15, "\x81\x7c"},                        {-1, "\x81\x7c"},
        {254, "\x81\x7c"},                       {256, "\x81\x7c"},
    };
    for (const auto& [order, text] : cases) {
        EXPECT_EQ(str::strGetMeirei(static_cast<EMeirei>(order)), text) << order;
    }
}

}  // namespace
}  // namespace meirei_test
