// The pair rules of relationship combos (the combo table's unique pairs, their gates, the order of the
// kinship relations) and the battle record's clearing.
#include "battle/scene/combo_util.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scene/btl_record.h"
#include "rules/realm_fixture.h"
#include "support/realm_ids.h"

namespace combo_util_test {

// The two officers of every pair case; SetUp gives both a record, so a test only has to add the
// relation it wants.
constexpr int32_t kA = 10;
constexpr int32_t kB = 11;

// The realm fixture with the combo table (104 entries naming nobody) and the event record bound.
class CComboUtilTest : public realm_test::CRealmTest {
protected:
    // The base fixture has to come first. The combo entries are then blanked, so that a pair can
    // only match an entry the test itself writes, and the event record is bound because some
    // unique entries depend on an event flag.
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetComboElement()->Bind();
        g_GameData.cGetComboElement()->SetLoadedCount(104);
        for (uint32_t n = 0; n < 104; ++n) {
            Entry(static_cast<int32_t>(n), -1, -1, false);
        }
        g_GameData.cGetEventSaveDataElement()->Bind();
        Person(kA);
        Person(kB);
    }
    // Writes straight into the save record. The enabled flag is held apart from the two persons,
    // so an entry can name a pair and still be disabled.
    static void Entry(int32_t n, int32_t a, int32_t b, bool enabled) {
        SComboSaveData* r = g_GameData.cGetComboElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SComboSaveData::kPerson1>(a);
        r->Set<SComboSaveData::kPerson2>(b);
        r->Set<SComboSaveData::kUnique>(enabled ? 1 : 0);
    }
};

// Neighbouring rows overlap, which proves the whole chain: sworn 102, brothers 101, parent 100,
// spouses 99, hate 103, friends 98. The order does not follow the numbers, as hate stands between
// 99 and 98.
TEST_F(CComboUtilTest, TheRelationsAreTriedInTheirOrder) {
    struct SCase {
        const char* pszName;
        bool bSworn, bBrothers, bParent, bSpouses, bHate, bFriends;
        int32_t nCombo;
    };
    const SCase cases[] = {
        {"nothing", false, false, false, false, false, false, -1},
        {"friends", false, false, false, false, false, true, 98},
        {"hate before friends", false, false, false, false, true, true, 103},
        {"spouses before hate", false, false, false, true, true, true, 99},
        {"parent and child before spouses", false, false, true, true, false, false, 100},
        {"brothers before parent and child", false, true, true, false, false, false, 101},
        {"sworn brothers first", true, true, false, true, false, false, 102},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Rebuilding the realm keeps one row's relations out of the next. The pair stays balanced
        // with the calls gtest makes around the test body.
        TearDown();
        SetUp();
        // The sworn bond is a number both officers share, here kA's own, so kA carries his own
        // number too.
        if (c.bSworn) {
            Person(kA).Sworn(kA);
            Person(kB).Sworn(kA);
        }
        if (c.bBrothers) {
            Person(kA).Mother(50);
            Person(kB).Mother(50);
        }
        // Only the child's record names the parent; the parent is passed first in the query.
        if (c.bParent) {
            Person(kB).Father(kA);
        }
        if (c.bSpouses) {
            Person(kA).Mate(0, kB);
        }
        // Hate and liking are written on both sides, since a one-sided entry forms no combo.
        if (c.bHate) {
            Person(kA).Hate(0, kB);
            Person(kB).Hate(0, kA);
        }
        if (c.bFriends) {
            Person(kA).Favorite(0, kB);
            Person(kB).Favorite(0, kA);
        }
        EXPECT_EQ(ComboUtil::eGetCombo(P(kA), P(kB)), c.nCombo);
        EXPECT_EQ(ComboUtil::isActiveCombo(P(kA), P(kB)), c.nCombo != -1);
    }
}

// kB's record is left without any feeling towards kA, so both of kA's entries go unanswered and
// the result is -1.
TEST_F(CComboUtilTest, LikesAndDislikesCountOnlyBothWays) {
    Person(kA).Favorite(0, kB).Hate(1, kB);
    EXPECT_FALSE(ComboUtil::isActiveComboShinai(P(kA), P(kB)));
    EXPECT_FALSE(ComboUtil::isActiveComboHate(P(kA), P(kB)));
    EXPECT_EQ(ComboUtil::eGetCombo(P(kA), P(kB)), -1);
}

TEST_F(CComboUtilTest, AUniqueComboComesFirstAndKeepsItsGate) {
    // The sworn bond holds for all rows, so an entry that is refused shows as 102 and not as -1.
    Person(kA).Sworn(kA);
    Person(kB).Sworn(kA);
    struct SCase {
        const char* pszName;
        int32_t nEntry;
        bool bEnabled;
        bool bSpouses;
        bool bEvent58;
        int32_t nCombo;
        bool bUnique;  // isActiveComboUnique
    };
    // The two results differ in the disabled row: eGetCombo passes over entry 12 and gives 102,
    // while isActiveComboUnique still answers true. The marriage and event gates turn both away.
    const SCase cases[] = {
        {"an open entry", 12, true, false, false, 12, true},
        {"a disabled entry: the relation", 12, false, false, false, 102, true},
        {"a married pair's entry, not married", 38, true, false, false, 102, false},
        {"a married pair's entry, married", 38, true, true, false, 38, true},
        {"an event's entry before the event", 41, true, false, false, 102, false},
        {"an event's entry after the event", 42, true, false, true, 42, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The realm is not rebuilt between rows here, so the last row's entry must be wiped or it
        // would still match the pair.
        for (int32_t n = 0; n < 104; ++n) {
            Entry(n, -1, -1, false);
        }
        // Stored as kB, kA but asked as kA, kB: the order within an entry does not matter.
        Entry(c.nEntry, kB, kA, c.bEnabled);
        // Mate and event flag are written in both directions on each row, so the marriage of the
        // fourth row does not reach the event rows.
        Person(kA).Mate(0, c.bSpouses ? kB : -1);
        g_GameData.cGetEventSaveDataElement()->pcGetEventSaveData(static_cast<EEventSaveData>(0))->SetIdentify(58, c.bEvent58);
        EXPECT_EQ(ComboUtil::eGetCombo(P(kA), P(kB)), c.nCombo);
        EXPECT_EQ(ComboUtil::isActiveComboUnique(P(kA), P(kB)), c.bUnique);
    }
}

TEST_F(CComboUtilTest, InvalidPairsAndIdsFormNoCombo) {
    // With a bond that would give 102 for the valid pair, a -1 below can only come from the other
    // id.
    Person(kA).Sworn(kA);
    Person(kB).Sworn(kA);
    for (const int32_t other : {-1, 1500, 4095}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(ComboUtil::eGetCombo(P(kA), P(other)), -1);
        EXPECT_FALSE(ComboUtil::isActiveComboGikyoudai(P(other), P(kA)));
        EXPECT_FALSE(ComboUtil::isActiveComboUnique(P(kA), P(other)));
    }
    // Entries past the loaded count are not looked at.
    Entry(60, kA, kB, true);
    // Entry 60 is enabled and names this very pair, but a count of 60 admits only 0 to 59, so the
    // sworn bond answers.
    g_GameData.cGetComboElement()->SetLoadedCount(60);
    EXPECT_EQ(ComboUtil::eGetCombo(P(kA), P(kB)), 102);
    // Unique combos end at 97. Numbers 98 to 103 are the relations, although the table itself has
    // 104 entries.
    for (const int32_t id : {-1, 0, 97, 98, 103, 104}) {
        EXPECT_EQ(ComboUtil::isUniqueCombo(static_cast<ECombo>(id)), id >= 0 && id <= 97) << id;
    }
}

// The record is static state, so no realm fixture is needed and values would otherwise outlive a
// battle.
TEST(CBtlRecordTest, InitializeClearsEveryFigure) {
    // This pointer is read again after Initialize, which therefore has to clear the rows in place.
    SBtlRecord* row = CBtlRecord::psGetBtlRecord(1, 15);
    ASSERT_NE(row, nullptr);
    row->ePerson = P(7);
    row->nAttackCount = 300;
    row->byTactics = 2;
    row->aeAnnihilateBushou[9] = P(8);
    CBtlRecord::SetBattleTime(1000, CBtlRecord::kTimeLimitOnline);
    CBtlRecord::SetHeadQuartersEnd(0, 5000, 200);
    CBtlRecord::SetEffectedHisaku(1, static_cast<EHisaku>(12));
    CBtlRecord::SetLastLineFallen();
    CBtlRecord::SetZenmetsu();
    // Confirms that the getters see the row written above; otherwise the empty values checked
    // later would prove nothing.
    ASSERT_EQ(CBtlRecord::eGetPerson(1, 15), 7);

    CBtlRecord::Initialize();

    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t i = 0; i < CBtlRecord::nGetIndexMax(); ++i) {
            // An empty person or plan is -1 but an empty figure is 0, so filling the record with
            // zeros would not be enough.
            EXPECT_EQ(CBtlRecord::eGetPerson(side, i), -1);
            EXPECT_EQ(CBtlRecord::nGetAttackCount(side, i), 0);
            EXPECT_EQ(CBtlRecord::byTacticsCount(side, i), 0);
        }
        EXPECT_EQ(CBtlRecord::nGetHeadQuartersHeiryoku(side), 0);
        EXPECT_EQ(CBtlRecord::nGetHeadQuartersShouhei(side), 0);
        EXPECT_EQ(CBtlRecord::eGetEffectedHisaku(side), -1);
    }
    EXPECT_EQ(row->aeAnnihilateBushou[9], -1);
    EXPECT_EQ(CBtlRecord::nGetBattleTime(), 0);
    EXPECT_EQ(CBtlRecord::nGetBattleTimeLimit(), 0);
    EXPECT_FALSE(CBtlRecord::IsLastLineFallen());
    EXPECT_FALSE(CBtlRecord::IsZenmetsu());
    // Rows outside the two sides' 16 read as empty and cannot be written.
    EXPECT_EQ(CBtlRecord::psGetBtlRecord(2, 0), nullptr);
    EXPECT_EQ(CBtlRecord::psGetBtlRecord(0, 16), nullptr);
    EXPECT_EQ(CBtlRecord::psGetBtlRecord(-1, 0), nullptr);
    // The getter must handle a row that does not exist and answer with the empty person.
    EXPECT_EQ(CBtlRecord::eGetPerson(0, -1), -1);
    CBtlRecord::SetEffectedHisaku(2, static_cast<EHisaku>(3));
    EXPECT_EQ(CBtlRecord::eGetEffectedHisaku(2), -1);
}

}  // namespace combo_util_test
