// The imperial seal's return: only a lost seal returns, hidden in a city drawn at random and held by
// nobody, and only once the game has left the historical course by the test that does not count
// forces.
#include "strategy/turn/gyokuji_revival.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "strategy/ai/historical_course_fixture.h"

namespace gyokuji_revival_test {

using historical_course_fixture::CHistoricalCourseTest;
using realm_test::kNone;

constexpr int32_t kSeal = 178;
constexpr int32_t kHolderForce = 1;

class CGyokujiRevivalTest : public CHistoricalCourseTest {
protected:
    void SetUp() override {
        CHistoricalCourseTest::SetUp();
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(kSeal));
        r->Set<SItemSaveData::kNumber>(kSeal);
        r->pbyGet<SItemSaveData::kName>()[0] = 'G';
    }
    static CItem* pcSeal() { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kSeal)); }
    // The seal's force, owner, city and status.
    static std::vector<int32_t> Place() {
        const CItem* seal = pcSeal();
        return {seal->eGetForce(), seal->eGetOwner(), seal->eGetCity(), seal->eGetStatus()};
    }
    // Held by no officer in every case here.
    static void Put(int32_t force, int32_t city, int32_t status) {
        pcSeal()->SetOwner(static_cast<EPerson>(kNone));
        pcSeal()->SetForce(static_cast<EForce>(force));
        pcSeal()->SetCity(static_cast<ECity>(city));
        pcSeal()->SetStatus(static_cast<EItemStatus>(status));
    }
};

TEST_F(CGyokujiRevivalTest, OnlyALostSealReturnsAndOnlyOffTheHistoricalCourse) {
    const auto offCourse = [] { g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(1); };
    // Many forces off the course for kind 0 only: the seal does not count forces.
    const auto fewForces = [this] { SetParam(128, 40); };
    const std::vector<int32_t> hidden = {kNone, kNone, quorfunc::RandI(39, kSeal, 0, 0, 0), ITEM_STATUS_HIDDEN};
    struct SCase {
        const char* pszWhat;
        int32_t nForce, nCity, nStatus;
        std::function<void()> fnCourse;
        bool bReturns;
    };
    const SCase cases[] = {
        {"lost, off the course", kNone, kNone, ITEM_STATUS_LOST, offCourse, true},
        {"lost, off the course past the last year", kNone, kNone, ITEM_STATUS_LOST, [this] { SetParam(132, 185); },
         true},
        {"lost, on the course", kNone, kNone, ITEM_STATUS_LOST, [] {}, false},
        {"lost, off only by the count of forces", kNone, kNone, ITEM_STATUS_LOST, fewForces, false},
        {"hidden in city 5", kNone, 5, ITEM_STATUS_HIDDEN, offCourse, false},
        {"held by a force", kHolderForce, kNone, ITEM_STATUS_HELD, offCourse, false},
    };
    for (const SCase& c : cases) {
        KeepCourse();
        Put(c.nForce, c.nCity, c.nStatus);
        c.fnCourse();
        const std::vector<int32_t> before = Place();
        GyokujiRevival();
        EXPECT_EQ(Place(), c.bReturns ? hidden : before) << c.pszWhat;
    }
}

TEST_F(CGyokujiRevivalTest, AMissingSealIsLeftAlone) {
    Put(kNone, kNone, ITEM_STATUS_LOST);
    g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(kSeal))->pbyGet<SItemSaveData::kName>()[0] = 0;
    g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(1);
    GyokujiRevival();
    EXPECT_EQ(Place(), (std::vector<int32_t>{kNone, kNone, kNone, ITEM_STATUS_LOST}));
}

}  // namespace gyokuji_revival_test
