// The address checker's view of the battle's node pools (the path lists' elements, the object lists'
// nodes, the expression nodes): a node the pool has not handed out, a node read after its list gave it
// back, an expression node cleared on its own and a node of a pool destroyed are each reported; every
// node handed out, a given-back or cleared one taken again among them, is usable whole, and the heap's
// memory is whole again after the pool. The reports are checked only in the builds with the checker.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "battle/ai/btl_symbol_node_pool.h"
#include "battle/battle_heap_support.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "platform/kernel/os_heap_checker.h"
#include "support/heap_checker_death.h"

namespace battle_pools_checker_test {
namespace {

using heap_checker_death::ReadByte;

constexpr uint32_t kHeapBytes = 2u << 20;

// A byte of a node, read so that the optimiser keeps the read.
template <class T>
void ReadNode(const T* node)
{
    static_cast<void>(ReadByte(reinterpret_cast<const uint8_t*>(node)));
}

// The battle's path finder and object-list pool over a heap of their own, in place of the program's
// while the object lives.
class CBattlePools {
public:
    CBattlePools() : m_Heap(kHeapBytes), m_pFinder(std::make_unique<CBtlPathFinder>())
    {
        m_pSavedFinder = g_pBtlPathFinder;
        m_pSavedNodes = g_pFocusableObjNodePool;
        g_pBtlPathFinder = m_pFinder.get();
        g_pFocusableObjNodePool = &m_Nodes;
        m_bReady = m_pFinder->rGetPool().bCreate(m_Heap.pGet()) && m_Nodes.bCreate(m_Heap.pGet()) &&
                   m_Symbols.bCreate(m_Heap.pGet());
    }
    ~CBattlePools()
    {
        DestroyPools();
        g_pBtlPathFinder = m_pSavedFinder;
        g_pFocusableObjNodePool = m_pSavedNodes;
    }
    CBattlePools(const CBattlePools&) = delete;
    CBattlePools& operator=(const CBattlePools&) = delete;

    // Each pool gives its block back to the heap.
    void DestroyPools()
    {
        m_Symbols.Destroy();
        m_Nodes.Destroy();
        m_pFinder->rGetPool().Destroy();
    }
    bool isReady() const { return m_bReady; }
    ovra::CMemoryAllocator& Heap() { return *m_Heap.pGet(); }
    CBtlPathListElemPool& PathPool() { return m_pFinder->rGetPool(); }
    CFocusableObjNodePool& Nodes() { return m_Nodes; }
    CBtlSymbolNodePool& Symbols() { return m_Symbols; }
    SBtlPathNode* psNode() { return &m_Node; }
    IBtlFocusableObj* pObj() { return &m_Obj; }

private:
    battle_test::CTestHeap m_Heap;
    std::unique_ptr<CBtlPathFinder> m_pFinder;
    CFocusableObjNodePool m_Nodes;
    CBtlSymbolNodePool m_Symbols;
    SBtlPathNode m_Node;
    battle_test::CTestObj m_Obj;
    CBtlPathFinder* m_pSavedFinder = nullptr;
    CFocusableObjNodePool* m_pSavedNodes = nullptr;
    bool m_bReady = false;
};

TEST(BattlePoolCheckerDeath, ANodeNotHandedOutOrUsedAfterItsReturnIsReported)
{
    if (!plat::kHeapChecker) {
        GTEST_SKIP() << "built without the address checker";
    }
    heap_checker_death::ExpectEachReported({
        {"a path element read after its list was cleared",
         [] {
             CBattlePools pools;
             CBtlPathList list;
             list.AddAtTail(pools.psNode(), CNPOINT(1, 2));
             const SBtlPathListElem* element = list.AddAtTail(pools.psNode(), CNPOINT(3, 4));
             list.ClearAll();
             ReadNode(element);
         }},
        {"a path element read after its list cut it off",
         [] {
             CBattlePools pools;
             CBtlPathList list;
             SBtlPathListElem* keep = list.AddAtTail(pools.psNode(), CNPOINT(1, 2));
             const SBtlPathListElem* cut = list.AddAtTail(pools.psNode(), CNPOINT(3, 4));
             list.CutAfter(keep);
             ReadNode(cut);
         }},
        {"a path element read after it was deleted from its list",
         [] {
             CBattlePools pools;
             SBtlPathNode other;
             CBtlPathList list;
             const SBtlPathListElem* deleted = list.AddAtTail(&other, CNPOINT(1, 2));
             list.AddAtTail(pools.psNode(), CNPOINT(3, 4));
             list.Delete(&other);
             ReadNode(deleted);
         }},
        {"a path element the pool has not handed out",
         [] {
             CBattlePools pools;
             CBtlPathList list;
             const SBtlPathListElem* element = list.AddAtTail(pools.psNode(), CNPOINT(1, 2));
             ReadNode(element + 1);
         }},
        {"an object-list node read after its list gave it back",
         [] {
             CBattlePools pools;
             CFocusableObjList list;
             list.Add(pools.pObj(), 7, 1);
             const SFocusableObjNode* node = list.psGetNodeAt(0);
             list.ClearAll();
             ReadNode(node);
         }},
        {"an object-list node read after it was deleted from its list",
         [] {
             CBattlePools pools;
             battle_test::CTestObj other;
             CFocusableObjList list;
             list.Add(&other, 1, 1);
             list.Add(pools.pObj(), 2, 1);
             const SFocusableObjNode* node = list.psSearchObj(&other);
             list.Delete(&other, SFocusableObjNode::kValueCleared);
             ReadNode(node);
         }},
        {"an object-list node the pool has not handed out",
         [] {
             CBattlePools pools;
             CFocusableObjList list;
             list.Add(pools.pObj(), 7, 1);
             ReadNode(list.psGetNodeAt(0) + 1);
         }},
        {"an expression node the pool has not handed out",
         [] {
             CBattlePools pools;
             CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
             node->SetSymbol(1);
             ReadNode(node + 1);
         }},
        {"an expression node read after its pool was destroyed",
         [] {
             CBattlePools pools;
             CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
             node->SetSymbol(1);
             pools.Symbols().Destroy();
             ReadNode(node);
         }},
        {"a battle expression node read after it was cleared on its own",
         [] {
             CBattlePools pools;
             CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
             node->SetSymbol(1);
             pools.Symbols().GetFreeNode()->SetSymbol(2);
             node->Clear();
             ReadNode(node);
         }},
        {"a general expression node read after it was cleared on its own",
         [] {
             CBattlePools pools;
             CSymbolNodePool general;
             if (!general.bCreate(&pools.Heap())) {
                 return;
             }
             CSymbolNode* node = general.GetFreeNode();
             node->SetSymbol(1);
             node->Clear();
             ReadNode(node);
         }},
    });
}

// Each pool's nodes handed out, some given back and taken again, every byte of each written; then the
// pools destroyed and the heap's whole memory taken and written: none of it may be reported.
TEST(BattlePoolChecker, EveryNodeHandedOutIsUsableAndTheHeapIsWholeAgainAfterThePools)
{
    const battle_test::CErrLogCapture log;
    {
        CBattlePools pools;
        ASSERT_TRUE(pools.isReady());
        // Path elements: a list of 300, the middle hundred deleted, then 150 more.
        CBtlPathList paths;
        SBtlPathNode nodes[300];
        for (SBtlPathNode& node : nodes) {
            ASSERT_NE(paths.AddAtTail(&node, CNPOINT(1, 2)), nullptr);
        }
        for (int32_t i = 100; i < 200; ++i) {
            ASSERT_TRUE(paths.Delete(&nodes[i]));
        }
        CBtlPathList again;
        for (int32_t i = 0; i < 150; ++i) {
            SBtlPathListElem* element = again.AddAtTail(pools.psNode(), CNPOINT(3, 4));
            ASSERT_NE(element, nullptr);
            SBtlPathListElem copy = *element;
            std::memset(static_cast<void*>(element), 0x5A, sizeof(*element));
            *element = copy;
        }
        EXPECT_EQ(pools.PathPool().uiGetUsedNum(), 350u);
        EXPECT_TRUE(pools.PathPool().bHasFree(CBtlPathListElemPool::kElemNum - 350));
        // Object-list nodes: 200 added, those of even value deleted, 60 added again.
        CFocusableObjList objects;
        battle_test::CTestObj objs[2];
        for (int32_t i = 0; i < 200; ++i) {
            objects.Add(&objs[i % 2], i, 1);
        }
        objects.Delete(&objs[0], SFocusableObjNode::kValueCleared);
        for (int32_t i = 0; i < 60; ++i) {
            objects.Add(&objs[0], 1000 + i, 1);
            SFocusableObjNode* node = objects.psGetNodeAt(0);
            const SFocusableObjNode copy = *node;
            std::memset(static_cast<void*>(node), 0x5A, sizeof(*node));
            *node = copy;
        }
        EXPECT_EQ(objects.nGetCount(), 160);
        EXPECT_EQ(pools.Nodes().nGetUsedCount(), 160);
        // Expression nodes: 500 handed out and written.
        CBtlSymbolNode* taken[500] = {};
        for (int32_t i = 0; i < 500; ++i) {
            CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
            ASSERT_NE(node, nullptr);
            node->SetSymbol(static_cast<uint32_t>(i));
            EXPECT_EQ(node->nGetDepth(), -1);
            taken[i] = node;
        }
        // Ten of them cleared on their own and the rest of the pool taken: after the wrap the cleared
        // ones come again, each usable whole.
        for (int32_t i = 10; i < 20; ++i) {
            taken[i]->Clear();
        }
        for (int32_t i = 500; i < CBtlSymbolNodePool::kNodeNum; ++i) {
            CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
            ASSERT_NE(node, nullptr);
            node->SetSymbol(1);
        }
        for (int32_t i = 10; i < 20; ++i) {
            CBtlSymbolNode* node = pools.Symbols().GetFreeNode();
            ASSERT_EQ(node, taken[i]);
            EXPECT_EQ(node->nGetDepth(), -1);
            EXPECT_EQ(node->pcGetNext(), nullptr);
            node->SetSymbol(7);
            node->SetNext(node);
            node->SetContext(nullptr);
        }
        EXPECT_EQ(pools.Symbols().GetFreeNode(), nullptr);
        paths.ClearAll();
        again.ClearAll();
        objects.ClearAll();
        EXPECT_EQ(pools.PathPool().uiGetUsedNum(), 0u);
        EXPECT_EQ(pools.Nodes().nGetUsedCount(), 0);
        // The heap's memory, the pools gone, is the heap's again: its largest free area, where the
        // pools' blocks were, can be had and written whole.
        pools.DestroyPools();
        EXPECT_EQ(pools.Heap().GetUsedSize(), 0u);
        const uint32_t size = pools.Heap().GetMaxFreeAreaSize();
        void* block = pools.Heap().Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5A, size);
        pools.Heap().Free(block);
    }
}

}  // namespace
}  // namespace battle_pools_checker_test
