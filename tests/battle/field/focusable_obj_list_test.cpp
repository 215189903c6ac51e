// The battle's object lists and their node pool: the order of adding, copying and the flag
// constructors, duplicates, deletes, positions, searches and the stable merge sort, the unit-id set,
// the lists checked against std::list under random work, and a pool that never allocates per node and
// reports its exhaustion instead of writing past its nodes.
#include "battle/field/focusable_obj_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <utility>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"

#include "battle/battle_heap_support.h"

namespace focusable_obj_list_test {

using battle_test::CErrLogCapture;
using battle_test::CTestHeap;
using battle_test::CTestObj;

// The lists draw their nodes from a pool reached through a global pointer, so each test runs with
// its own pool and unit manager installed there, and the previous pointers are put back
// afterwards. A test can therefore state exact node counts, since no node in its pool belongs to
// an earlier test.
class FocusableObjListTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSaved = g_pFocusableObjNodePool;
        g_pFocusableObjNodePool = &m_Pool;
        ASSERT_TRUE(m_Pool.bCreate(m_Heap.pGet()));
        m_pSavedUnits = g_pUnitManager;
        g_pUnitManager = &m_Units;
    }
    // The lists are locals of the test bodies, so they are gone before the pool under them is
    // destroyed here.
    void TearDown() override {
        m_Units.Destroy();
        g_pUnitManager = m_pSavedUnits;
        m_Pool.Destroy();
        g_pFocusableObjNodePool = m_pSaved;
    }

    // The list's (object, value) pairs in walk order.
    static std::vector<std::pair<const IBtlFocusableObj*, int32_t>> Walk(const CFocusableObjList& list) {
        // An empty list has no node at position 0, so the loop doesn't run and the result is
        // empty. Keeping the object beside the value tells apart two entries of equal value, or
        // two entries of one object.
        std::vector<std::pair<const IBtlFocusableObj*, int32_t>> out;
        for (const SFocusableObjNode* n = list.psGetNodeAt(0); n != nullptr; n = n->pNext) {
            out.emplace_back(n->pObj, n->nValue);
        }
        return out;
    }
    static std::vector<int32_t> Values(const CFocusableObjList& list) {
        std::vector<int32_t> out;
        for (const auto& [obj, value] : Walk(list)) {
            out.push_back(value);
        }
        return out;
    }

    // The heap is declared before the pool and the unit manager so that it is destroyed after
    // them; the pool's block comes from it.
    CTestHeap m_Heap{1 << 20};
    CFocusableObjNodePool m_Pool;
    CFocusableObjNodePool* m_pSaved = nullptr;
    CUnitManager m_Units;
    CUnitManager* m_pSavedUnits = nullptr;
    CTestObj m_A, m_B, m_C, m_D;
};

TEST_F(FocusableObjListTest, AddsAtTheFrontAndCopiesInReverse) {
    CFocusableObjList list;
    list.Add(&m_A, 1, 0);
    list.Add(&m_B, 2, 0);
    list.Add(&m_C, 3, 0);
    // A null object is refused even though the last argument, 1, lets duplicates in; the count
    // below stays at 3.
    list.Add(nullptr, 4, 1);
    EXPECT_EQ(Values(list), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(list.nGetCount(), 3);
    // The copy walks its source from the front and adds each entry at its own front, so 3, 2, 1
    // becomes 1, 2, 3. It takes nodes of its own: 3 + 3 = 6 in use.
    const CFocusableObjList copy(&list);
    EXPECT_EQ(Values(copy), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(m_Pool.nGetUsedCount(), 6);
}

TEST_F(FocusableObjListTest, DuplicatesAndDeletes) {
    CFocusableObjList list;
    list.Add(&m_A, 3, 0);
    list.Add(&m_A, 5, 0);  // A is listed already, whatever its value
    EXPECT_EQ(list.nGetCount(), 1);
    list.Add(&m_A, 5, 1);
    list.Add(&m_B, 3, 0);
    EXPECT_EQ(list.nGetCount(), 3);

    list.Delete(&m_A, 3);  // only A's node of value 3
    EXPECT_EQ(Walk(list), (std::vector<std::pair<const IBtlFocusableObj*, int32_t>>{{&m_B, 3}, {&m_A, 5}}));
    // The walk is now A 3, B 3, A 5, with A on both sides of B, so the delete below has to unlink
    // the head as well as the tail.
    list.Add(&m_A, 3, 1);
    list.Delete(&m_A, -2);  // every node of A
    EXPECT_EQ(Walk(list), (std::vector<std::pair<const IBtlFocusableObj*, int32_t>>{{&m_B, 3}}));

    CFocusableObjList other;
    other.Add(&m_B, 9, 0);
    list.Add(&m_C, 1, 0);
    // Deleting by another list matches objects and ignores values: B is listed here with 3 and
    // there with 9, and still goes. Only C with 1 is left.
    list.Delete(&other);  // B goes with all its values
    EXPECT_EQ(Values(list), (std::vector<int32_t>{1}));
    // The list is its own argument here, so nodes disappear from the very list that says what to
    // delete; it must still end empty.
    list.Delete(&list);
    EXPECT_EQ(list.nGetCount(), 0);
    // The other list still holds its node for B, and the pool's count reaches 0 only once that is
    // returned too.
    other.ClearAll();
    EXPECT_EQ(m_Pool.nGetUsedCount(), 0);
}

TEST_F(FocusableObjListTest, PositionsAndSearches) {
    CFocusableObjList list;
    EXPECT_EQ(list.psGetNodeAt(0), nullptr);
    EXPECT_EQ(list.psSearchMinValue(), nullptr);
    EXPECT_EQ(list.psSearchMaxValue(), nullptr);
    list.Add(&m_A, 2, 0);  // walk order: C 2', B 2, A 2 after the next two adds
    list.Add(&m_B, 2, 0);
    list.Add(&m_C, 7, 0);
    // A negative position gives the front node, while one past the end gives null.
    EXPECT_EQ(list.psGetNodeAt(-4)->pObj, &m_C);
    EXPECT_EQ(list.psGetNodeAt(1)->pObj, &m_B);
    EXPECT_EQ(list.psGetNodeAt(2)->pObj, &m_A);
    EXPECT_EQ(list.psGetNodeAt(3), nullptr);
    EXPECT_EQ(list.psGetNodeAt(100), nullptr);
    EXPECT_EQ(list.psSearchMinValue()->pObj, &m_B);  // the earlier of the equal values
    EXPECT_EQ(list.psSearchMaxValue()->pObj, &m_C);
    EXPECT_EQ(list.psSearchObj(&m_A)->nValue, 2);
    EXPECT_EQ(list.psSearchObj(&m_D), nullptr);
    EXPECT_EQ(list.psSearchValue(2)->pObj, &m_B);
    EXPECT_EQ(list.psSearchValue(8), nullptr);

    // The searches don't report an entry that sits at the limit they start from: INT32_MAX is no
    // minimum and INT32_MIN no maximum. A null result therefore doesn't prove that the list is
    // empty.
    CFocusableObjList extremes;
    extremes.Add(&m_A, INT32_MAX, 0);
    EXPECT_EQ(extremes.psSearchMinValue(), nullptr);
    EXPECT_EQ(extremes.psSearchMaxValue()->pObj, &m_A);
    extremes.ClearAll();
    extremes.Add(&m_A, INT32_MIN, 0);
    EXPECT_EQ(extremes.psSearchMaxValue(), nullptr);
}

TEST_F(FocusableObjListTest, MergeSortIsStableBothWays) {
    struct SCase {
        int32_t nAscending;
        std::vector<const IBtlFocusableObj*> expected;
    };
    // Added so that the walk reads 3 (A), 1 (B), 3' (C), 2 (D).
    const SCase cases[] = {{0, {&m_A, &m_C, &m_D, &m_B}}, {1, {&m_B, &m_D, &m_A, &m_C}}};
    for (const SCase& c : cases) {
        // Each case builds its list afresh, because a sorted list would no longer show whether
        // equal values keep their original order.
        CFocusableObjList list;
        list.Add(&m_D, 2, 0);
        list.Add(&m_C, 3, 0);
        list.Add(&m_B, 1, 0);
        list.Add(&m_A, 3, 0);
        // The sort returns the new front node. Ascending, A 3, B 1, C 3, D 2 becomes B 1, D 2, A
        // 3, C 3, with A still ahead of C.
        EXPECT_EQ(list.MergeSort(c.nAscending)->pObj, c.expected.front());
        std::vector<const IBtlFocusableObj*> walked;
        for (const auto& [obj, value] : Walk(list)) {
            walked.push_back(obj);
        }
        EXPECT_EQ(walked, c.expected) << "ascending " << c.nAscending;
        EXPECT_EQ(list.nGetCount(), 4);
    }
}

TEST_F(FocusableObjListTest, UnitIdsFlagsAndTheUnitsInUse) {
    CUnitFormation units[3];
    // The slots leave gaps, so a unit's id can't be mistaken for its place in the array: units[1]
    // has id 2 and units[2] has id 17.
    m_Units.SetUnit(0, &units[0]);
    m_Units.SetUnit(2, &units[1]);
    m_Units.SetUnit(17, &units[2]);

    const CFocusableObjList byFlag(5u);  // bits 0 and 2
    EXPECT_EQ(Values(byFlag), (std::vector<int32_t>{0, 2}));  // the list of units in use is 17, 2, 0

    CFocusableObjList mixed;
    mixed.Add(&units[2], -1, 0);
    mixed.Add(&m_A, 4, 0);  // a fort adds nothing to the set
    CUnitFormation loose;
    mixed.Add(&loose, 0, 0);  // a unit without a slot neither
    mixed.Add(&units[0], -1, 0);
    // Slot 17 gives 0x20000 and slot 0 gives 0x1. The values stored with the entries, here -1,
    // play no part in the set.
    EXPECT_EQ(mixed.unGetUnitIDFlag(), 0x20001u);
    CFocusableObjList empty;
    EXPECT_EQ(empty.unGetUnitIDFlag(), 0u);

    CFocusableObjList side1;
    side1.Merge(&mixed, 1, 0xFFFF0000u);  // units of slots 16..31 only
    EXPECT_EQ(Walk(side1), (std::vector<std::pair<const IBtlFocusableObj*, int32_t>>{{&units[2], -1}}));
}

// Random adds, deletes, merges and sorts on three lists, each checked after every step against the
// same work done on std::list; the pool holds exactly the nodes the lists hold.
TEST_F(FocusableObjListTest, BehavesAsStdListUnderRandomWork) {
    using SEntry = std::pair<const IBtlFocusableObj*, int32_t>;
    std::vector<CTestObj> objects(12);
    CFocusableObjList lists[3];
    std::list<SEntry> models[3];
    // The fixed seed makes a failing step come up again on the next run.
    std::mt19937 random(20120121u);
    const uint32_t usedBefore = m_Heap.pGet()->GetUsedSize();
    int32_t busiest = 0;
    const auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    for (int32_t step = 0; step < 4000; ++step) {
        const uint32_t k = pick(3);
        CFocusableObjList& list = lists[k];
        std::list<SEntry>& model = models[k];
        CTestObj* obj = &objects[pick(12)];
        // Values run from -3 to 3 over only twelve objects, so equal values and repeated objects
        // are frequent. The range includes -2, which Delete takes as a match for any value.
        const int32_t value = static_cast<int32_t>(pick(7)) - 3;
        switch (pick(6)) {
        case 0:
        case 1: {
            const bool duplicate = pick(2) == 1;
            list.Add(obj, value, duplicate ? 1 : 0);
            const bool listed = std::any_of(model.begin(), model.end(), [&](const SEntry& e) { return e.first == obj; });
            if (duplicate || !listed) {
                model.emplace_front(obj, value);
            }
            break;
        }
        case 2: {
            const int32_t match = pick(2) == 1 ? -2 : value;
            list.Delete(obj, match);
            // When the random value itself is -2, the list drops all of the object's entries, so
            // the model tests for -2 rather than for how the match was chosen.
            model.remove_if([&](const SEntry& e) { return e.first == obj && (match == -2 || e.second == match); });
            break;
        }
        case 3: {
            const uint32_t from = pick(3);
            // A merge adds at most as many nodes as its source holds, so with this check it leaves
            // no more than half the pool in use. Merging a list into itself with duplicates
            // doubles it, which would otherwise soon fill the pool.
            if (m_Pool.nGetUsedCount() + lists[from].nGetCount() > CFocusableObjNodePool::kNodeNum / 2) {
                list.ClearAll();  // the lists stay well inside the pool (exhaustion is tested apart)
                model.clear();
                break;
            }
            const bool duplicate = pick(2) == 1;
            // The source is copied first because it may be the target's own model, which grows at
            // the front during the loop below.
            const std::list<SEntry> source = models[from];
            // A mask of 0 turns the unit filter off, so objects that are no units are merged too.
            list.Merge(&lists[from], duplicate ? 1 : 0, 0);
            for (const SEntry& e : source) {
                // The check looks at the model as it grows, so without duplicates an object listed
                // twice in the source is added once, with the value met first.
                const bool listed = std::any_of(model.begin(), model.end(), [&](const SEntry& m) { return m.first == e.first; });
                if (duplicate || !listed) {
                    model.push_front(e);
                }
            }
            break;
        }
        case 4: {
            const int32_t ascending = static_cast<int32_t>(pick(2));
            list.MergeSort(ascending);
            // std::list's sort is stable, so the comparison below also checks the order of equal
            // values.
            model.sort([&](const SEntry& a, const SEntry& b) { return ascending != 0 ? a.second < b.second : a.second > b.second; });
            break;
        }
        default:
            if (pick(8) == 0) {
                list.ClearAll();
                model.clear();
            }
            break;
        }
        ASSERT_EQ(Walk(list), std::vector<SEntry>(model.begin(), model.end())) << "step " << step;
        ASSERT_EQ(list.nGetCount(), static_cast<int32_t>(model.size()));
        // The sum would differ if a removed node were not given back, or if two lists shared one.
        ASSERT_EQ(m_Pool.nGetUsedCount(), lists[0].nGetCount() + lists[1].nGetCount() + lists[2].nGetCount());
        // Each step only adds or only gives back, so its end shows its peak.
        busiest = std::max(busiest, m_Pool.nGetUsedCount());
        ASSERT_EQ(m_Pool.nGetHighWater(), busiest) << "step " << step;
    }
    // The pool's block was allocated in SetUp, before the first reading, so equal readings show
    // that the work left no further allocation on the heap.
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), usedBefore);
}

TEST_F(FocusableObjListTest, AnExhaustedPoolRefusesAndSaysSoOnce) {
    const CErrLogCapture log;
    std::vector<CTestObj> objects(CFocusableObjNodePool::kNodeNum);
    CFocusableObjList full;
    for (CTestObj& obj : objects) {
        full.Add(&obj, 1, 1);
    }
    ASSERT_EQ(full.nGetCount(), CFocusableObjNodePool::kNodeNum);
    // Taking the very last node is not exhaustion; only a request that finds none free counts.
    EXPECT_EQ(m_Pool.uiGetExhaustedCount(), 0u);

    CFocusableObjList other;
    other.Add(&m_A, 1, 0);
    // The merge may be refused once or once per entry, so the count below is only bounded from
    // below: the two adds and the merge give at least three refusals, yet one log line.
    other.Merge(&full, 1, 0);
    full.Add(&m_B, 2, 1);
    EXPECT_EQ(other.nGetCount(), 0);
    EXPECT_EQ(full.nGetCount(), CFocusableObjNodePool::kNodeNum);
    // The refused add left the full list as it was, with the last object added still in front.
    EXPECT_EQ(full.psGetNodeAt(0)->pObj, &objects.back());
    EXPECT_GT(m_Pool.uiGetExhaustedCount(), 2u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(m_Pool.nGetHighWater(), CFocusableObjNodePool::kNodeNum);

    full.Delete(&objects[5], -2);  // one node free again: the next add takes it
    other.Add(&m_A, 1, 0);
    EXPECT_EQ(other.nGetCount(), 1);
    full.ClearAll();
    other.ClearAll();
    EXPECT_EQ(m_Pool.nGetUsedCount(), 0);
    EXPECT_EQ(m_Pool.nGetHighWater(), CFocusableObjNodePool::kNodeNum) << "the most at once stays";
}

TEST_F(FocusableObjListTest, ThePoolTakesOneBlockAndGivesItBack) {
    CTestHeap small(1024);
    CFocusableObjNodePool pool;
    EXPECT_FALSE(pool.bCreate(nullptr));
    // The heap is too small for the pool's nodes. After both failed attempts the pool hands out
    // null, and the same object can still be created properly below.
    EXPECT_FALSE(pool.bCreate(small.pGet()));
    EXPECT_FALSE(pool.isCreated());
    EXPECT_EQ(pool.psGetFreeNode(), nullptr);

    // The fixture's own pool already occupies this heap, so the sizes are compared with this
    // reading and not with zero.
    const uint32_t before = m_Heap.pGet()->GetUsedSize();
    ASSERT_TRUE(pool.bCreate(m_Heap.pGet()));
    // A lower bound is used because the heap may need some bytes of its own beyond the nodes.
    EXPECT_GE(m_Heap.pGet()->GetUsedSize(), before + CFocusableObjNodePool::kNodeNum * sizeof(SFocusableObjNode));
    pool.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), before);
    // A second Destroy finds nothing left to give back and must do no harm.
    pool.Destroy();
}

}  // namespace focusable_obj_list_test
