// The battle's two element pools (the path lists' and the object lists'), each over a block of
// garbage, against the plain rule they both follow under random work: the first free element from the
// cursor on, round the pool once, the cursor moving to it; an element is free until it is filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "battle/battle_heap_support.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/focusable_obj_node_pool.h"

namespace element_pools_test {

// The rule over a pool of count elements: which are filled, and the cursor.
class CPlainPool {
public:
    explicit CPlainPool(uint32_t count) : m_abFilled(count, false) {}
    // The element the pool hands out next, -1 when all are filled.
    int32_t nFree()
    {
        const uint32_t count = static_cast<uint32_t>(m_abFilled.size());
        for (uint32_t n = 0; n < count; ++n) {
            const uint32_t i = (m_uiCursor + n) % count;
            if (!m_abFilled[i]) {
                m_uiCursor = i;
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    void Set(int32_t i, bool filled) { m_abFilled[static_cast<size_t>(i)] = filled; }
    uint32_t uiFilled() const
    {
        uint32_t filled = 0;
        for (const bool f : m_abFilled) {
            filled += f ? 1 : 0;
        }
        return filled;
    }

private:
    std::vector<bool> m_abFilled;
    uint32_t m_uiCursor = 0;
};

// Random work on a pool through its adapter (Take: the next element's index or -1; Fill, Empty,
// Filled: an element's state, the pool's count of filled ones): runs of takes, some long enough to
// wrap round the pool or fill it, takes left unfilled (the same element comes again), and runs of
// elements emptied at random, each take checked against the rule.
template <class TPool>
void CheckAgainstThePlainRule(TPool& pool, uint32_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    CPlainPool plain(count);
    std::vector<int32_t> filled;
    // The work must reach a full pool and take round its end.
    int32_t fulls = 0;
    int32_t wraps = 0;
    int32_t last = -1;
    for (int32_t step = 0; step < 3000; ++step) {
        const uint32_t op = random() % 100;
        if (op < 55 || filled.empty()) {
            // A run of takes, long enough now and then to reach the pool's end and wrap.
            const uint32_t run = random() % 8 == 0 ? count / 3 : 1 + random() % 6;
            for (uint32_t k = 0; k < run; ++k) {
                const int32_t expected = plain.nFree();
                const int32_t got = pool.nTake();
                ASSERT_EQ(got, expected) << "step " << step;
                if (got < 0) {
                    ++fulls;
                    break;
                }
                wraps += got < last ? 1 : 0;
                last = got;
                if (random() % 5 == 0) {
                    ASSERT_EQ(pool.nTake(), got) << "an element taken but not filled is still free";
                }
                pool.Fill(got);
                plain.Set(got, true);
                filled.push_back(got);
            }
        } else {
            const uint32_t run = random() % 8 == 0 ? count / 4 : 1 + random() % 6;
            for (uint32_t k = 0; k < run && !filled.empty(); ++k) {
                const size_t at = random() % filled.size();
                pool.Empty(filled[at]);
                plain.Set(filled[at], false);
                filled[at] = filled.back();
                filled.pop_back();
            }
        }
        if (step % 7 == 0) {
            ASSERT_EQ(pool.uiFilled(), plain.uiFilled()) << "step " << step;
        }
    }
    EXPECT_GT(fulls, 0);
    EXPECT_GT(wraps, 0);
}

// What an adapter holds: its pool, and the first element handed out (the block's first), which the
// indices count from.
template <class TPoolType, class TElemType, uint32_t Count>
class CAdapterBase {
public:
    using TPool = TPoolType;
    using TElem = TElemType;
    static constexpr uint32_t kCount = Count;

    explicit CAdapterBase(TPool& pool) : m_rPool(pool) {}

protected:
    // The index of an element handed out (checked clear first); -1 for none.
    int32_t nIndexOf(TElem* element, bool clear)
    {
        EXPECT_TRUE(element == nullptr || clear);
        if (element == nullptr) {
            return -1;
        }
        m_pFirst = m_pFirst != nullptr ? m_pFirst : element;
        return static_cast<int32_t>(element - m_pFirst);
    }

    TPool& m_rPool;
    TElem* m_pFirst = nullptr;
};

class CPathPoolAdapter : public CAdapterBase<CBtlPathListElemPool, SBtlPathListElem, CBtlPathListElemPool::kElemNum> {
public:
    using CAdapterBase::CAdapterBase;
    int32_t nTake()
    {
        SBtlPathListElem* e = m_rPool.GetFreeNode();
        return nIndexOf(e, e != nullptr && e->psNode == nullptr && e->psPrev == nullptr && e->psNext == nullptr &&
                               e->ptPos == CNPOINT(-1, -1) && e->ptPoint == CNPOINT(-1, -1));
    }
    void Fill(int32_t i) { m_pFirst[i].psNode = &m_Node; }
    void Empty(int32_t i) { m_pFirst[i].Clear(); }
    uint32_t uiFilled() const
    {
        const uint32_t used = m_rPool.uiGetUsedNum();
        EXPECT_TRUE(m_rPool.bHasFree(kCount - used));
        EXPECT_FALSE(m_rPool.bHasFree(kCount - used + 1));
        return used;
    }

private:
    SBtlPathNode m_Node;
};

class CObjPoolAdapter : public CAdapterBase<CFocusableObjNodePool, SFocusableObjNode, CFocusableObjNodePool::kNodeNum> {
public:
    using CAdapterBase::CAdapterBase;
    int32_t nTake()
    {
        SFocusableObjNode* node = m_rPool.psGetFreeNode();
        return nIndexOf(node, node != nullptr && node->pObj == nullptr && node->pNext == nullptr &&
                                  node->nValue == SFocusableObjNode::kValueCleared);
    }
    void Fill(int32_t i) { m_rPool.Take(&m_pFirst[i], &m_Obj, i); }
    void Empty(int32_t i) { m_rPool.Release(&m_pFirst[i]); }
    uint32_t uiFilled() const { return static_cast<uint32_t>(m_rPool.nGetUsedCount()); }

private:
    battle_test::CTestObj m_Obj;
};

// The adapter's pool over a block the heap filled with garbage when it was given back (so that the
// pool must make its elements before it hands them out), under the random work of a few seeds.
template <class TAdapter>
void CheckOverGarbage()
{
    const battle_test::CErrLogCapture log;
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        battle_test::CPoisoningHeap heap(1u << 20);
        constexpr uint32_t kBytes = static_cast<uint32_t>(sizeof(typename TAdapter::TElem)) * TAdapter::kCount;
        heap.Free(heap.Alloc(kBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        typename TAdapter::TPool pool;
        ASSERT_TRUE(pool.bCreate(&heap));
        TAdapter adapter(pool);
        CheckAgainstThePlainRule(adapter, TAdapter::kCount, seed);
        pool.Destroy();
    }
}

TEST(ElementPoolsTest, ThePathListPoolFollowsThePlainRule) { CheckOverGarbage<CPathPoolAdapter>(); }

TEST(ElementPoolsTest, TheObjectListPoolFollowsThePlainRule) { CheckOverGarbage<CObjPoolAdapter>(); }

}  // namespace element_pools_test
