// The facilities' results of a force's month: the result kind of every used slot of the force's
// cities (none, idle, working), the working unit's target for workshops and academies only, and the
// slots and cities that are left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "gamedata/action_unit.h"
#include "gamedata/realm/result.h"
#include "rules/domestic_fixture.h"
#include "strategy/turn/turn_tacs_main.h"

namespace turn_house_result_test {

using domestic_test::CDomesticTest;

// The result kind's five bits read without their sign: -1 is stored as all ones.
constexpr SRawField kResultKindBits = RawBits(4, 19, 15);

// Force 0 manages district 0 (city 5, its sovereign 10) and district 1 (city 6, ruler 11); city 7
// belongs to nobody. Every result record starts as kind 7 with values 55 and 66, so that what the
// step writes shows.
class TurnHouseResultTest : public CDomesticTest {
protected:
    static constexpr int32_t kForce = 0;
    static constexpr int32_t kCity = 5;
    static constexpr int32_t kSecondCity = 6;
    static constexpr int32_t kOtherCity = 7;

    void SetUp() override {
        CDomesticTest::SetUp();
        AddRealm(kForce, 0, kCity, 10);
        AddDistrict(1, kForce, 11);
        AddCity(kSecondCity, 1, 11);
        Officer(11, 1, kSecondCity);
        Rebuild();
        for (int32_t h = 0; h < CHouse::kHouseNum; ++h) {
            CResult* result = pcResult(h);
            result->SetResultKind(static_cast<EResultKind>(7));
            result->SetResultValue(0, 55);
            result->SetResultValue(1, 66);
        }
    }

    static CResult* pcResult(int32_t h) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(h));
    }
    static CResult* pcResult(int32_t city, int32_t slot) { return pcResult(city * 12 + slot); }
    // Officer p stands in action unit u, which carries command 6 with target.
    static void WorkInUnit(int32_t p, int32_t u, CHouse* house, int32_t target) {
        Unit(u, 6, kCity, {p});
        SActionUnitSaveData* record = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        record->Set<SActionUnitSaveData::kTarget>(target);
        Work(p, house);
    }
};

// Kind -1 without a design or while under construction, 0 when completed with nobody in an action
// unit, 1 otherwise (being extended always counts); the value is the working unit's target for a
// workshop or an academy only; the second value is always -1.
TEST_F(TurnHouseResultTest, EachUsedSlotGetsItsKindAndValue) {
    struct SCase {
        const char* pszName;
        int32_t nKind;  // facility kind, -1 an empty slot
        int32_t nStatus;
        int32_t nWorker;  // 0 none, 1 standing in a city, 2 in an action unit
        int32_t nTarget;
        int32_t nResultKind;
        int32_t nValue;
    };
    const SCase kCases[] = {
        {"an empty slot", -1, HOUSE_STATUS_COMPLETED, 0, 0, -1, -1},
        {"a market under construction", 0, HOUSE_STATUS_BUILDING, 2, 3, -1, -1},
        {"an idle market", 0, HOUSE_STATUS_COMPLETED, 0, 0, 0, -1},
        {"a market whose worker stands in the city", 0, HOUSE_STATUS_COMPLETED, 1, 0, 0, -1},
        {"a working market", 0, HOUSE_STATUS_COMPLETED, 2, 3, 1, -1},
        {"a working workshop", 3, HOUSE_STATUS_COMPLETED, 2, 4, 1, 4},
        {"an academy being extended, nobody there", 5, 2, 0, 0, 1, -1},
        {"a working academy", 5, HOUSE_STATUS_COMPLETED, 2, 17, 1, 17},
        {"an academy under construction with a researcher", 5, HOUSE_STATUS_BUILDING, 2, 9, -1, 9},
        {"a working search office", 6, HOUSE_STATUS_COMPLETED, 2, 12, 1, -1},
    };
    const int32_t used = static_cast<int32_t>(std::size(kCases));
    Slots(kCity, used);
    for (int32_t k = 0; k < used; ++k) {
        const SCase& c = kCases[k];
        CHouse* house = c.nKind >= 0 ? PutHouse(kCity, k, c.nKind, 1, c.nStatus) : pcHouse(kCity, k);
        if (c.nWorker == 1) {
            Officer(100 + k, 0, kCity);
            Work(100 + k, house);
        } else if (c.nWorker == 2) {
            Officer(100 + k, 0, kCity);
            WorkInUnit(100 + k, k, house, c.nTarget);
        }
    }
    // Beyond the used slots nothing is recorded.
    PutHouse(kCity, used, 0, 1);

    DoHouseResultOpe(pcForce(kForce));

    for (int32_t k = 0; k < used; ++k) {
        const SCase& c = kCases[k];
        SCOPED_TRACE(c.pszName);
        const CResult* result = pcResult(kCity, k);
        EXPECT_EQ(result->eGetResultKind(), c.nResultKind);
        EXPECT_EQ(result->nGetResultValue(0), c.nValue);
        EXPECT_EQ(result->nGetResultValue(1), -1);
        EXPECT_EQ(result->eGetDistrict(), 0);
        EXPECT_EQ(result->eGetPerson(), c.nWorker != 0 ? 100 + k : -1);
    }
    EXPECT_EQ(pcResult(kCity, 0)->pGetRecord()->nGet<kResultKindBits>(), 31);
    EXPECT_EQ(pcResult(kCity, used)->eGetResultKind(), 7);
    EXPECT_EQ(pcResult(kCity, used)->nGetResultValue(0), 55);
}

// Every district's cities are visited; a slot count above 12 stays inside the city's own twelve
// facilities; another force's city and a null force are left alone.
TEST_F(TurnHouseResultTest, OnlyTheForcesCitiesAndTheirOwnSlotsAreTouched) {
    Slots(kSecondCity, 15);
    PutHouse(kSecondCity, 11, 1, 2);
    Slots(kOtherCity, 1);
    PutHouse(kOtherCity, 0, 1, 2);

    DoHouseResultOpe(nullptr);
    EXPECT_EQ(pcResult(kSecondCity, 11)->eGetResultKind(), 7);

    DoHouseResultOpe(pcForce(kForce));
    EXPECT_EQ(pcResult(kSecondCity, 0)->eGetResultKind(), -1);
    EXPECT_EQ(pcResult(kSecondCity, 11)->eGetResultKind(), 0);
    EXPECT_EQ(pcResult(kSecondCity, 11)->eGetDistrict(), 1);
    // House 84 is city 7's first slot, right after city 6's twelfth.
    EXPECT_EQ(pcResult(kOtherCity, 0)->eGetResultKind(), 7);
    EXPECT_EQ(pcResult(kOtherCity, 0)->nGetResultValue(1), 66);
}

}  // namespace turn_house_result_test
