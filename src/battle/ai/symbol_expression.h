// The small language of integer expressions: a tree of symbols (literals, operators) kept as a list
// of nodes in prefix order, operands found by their depth, evaluated recursively; the general node
// pool. The battle form with its functions builds on it.
#pragma once

#include <cstdint>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "platform/kernel/os_heap_checker.h"

#ifdef QUOR_HEAP_CHECKER
// Where the address checker watches the pools (no code elsewhere): the node arrays of the pools in
// use, so that a node cleared on its own, which knows no pool, is out of bounds again until a pool's
// search hands it out. A node of size bytes at node is forbidden when it is one of a pool of nodes of
// that size (a node cleared by its base class's Clear is left to the derived class's).
namespace symbol_pool_watch {
void NotePool(const void* nodes, size_t size, int32_t count);
void ForgetPool(const void* nodes);
void ForbidIfPooled(const void* node, size_t size);
}  // namespace symbol_pool_watch
#endif

class CSymbolNode {
public:
    // The invalid value: an evaluation with nothing to evaluate, a missing operand, a free node.
    static constexpr uint32_t kInvalid = 0x80000000u;
    static constexpr uint32_t kFunctionBit = 0x20000000u;
    static constexpr uint32_t kOperatorBit = 0x40000000u;
    static constexpr uint32_t kIdMask = 0x1FFFFFFFu;
    enum EOperator : uint32_t {
        OP_ROOT = 0,
        OP_ADD,
        OP_SUB,
        OP_MUL,
        OP_DIV,
        OP_RES,
        OP_IF,
        OP_AND,
        OP_OR,
        OP_XOR,
        OP_NOT,
        OP_EQ,
        OP_NEQ,
        OP_MORE,
        OP_LESS,
        OP_EQ_MORE,
        OP_EQ_LESS,
        OP_MAX,
        OP_MIN,
        OP_RATE,
        OP_INVALID,
        OP_END_OF,
        OP_NUM,
    };
    // The symbol that ends an expression of the function-set resource.
    static constexpr uint32_t kEndSymbol = kOperatorBit | OP_END_OF;

    CSymbolNode() = default;
    virtual ~CSymbolNode() = default;
    CSymbolNode(const CSymbolNode&) = delete;
    CSymbolNode& operator=(const CSymbolNode&) = delete;

    // The number of operands: 0 for a literal, the operator's arity otherwise (0 for an unknown one).
    virtual int32_t nGetFunctionSize() const;
    virtual int32_t nEvaluation() const;
    void Clear();

    // Operand k: the next node for 0, then the k-th following node whose depth is at most this one's
    // + 1 (unassigned depths count); null when the list ends first.
    CSymbolNode* pcGetChild(int32_t k) const;
    // Depth d to this node and its operands' subtrees in order.
    void CreateDepth(int32_t d);
    // The value of operand k (the invalid value when missing).
    int32_t nChild(int32_t k) const;

    uint32_t uiGetSymbol() const { return m_uiSymbol; }
    void SetSymbol(uint32_t symbol) { m_uiSymbol = symbol; }
    int32_t nGetDepth() const { return m_nDepth; }
    CSymbolNode* pcGetNext() const { return m_pNext; }
    void SetNext(CSymbolNode* next) { m_pNext = next; }
    bool isFree() const { return m_uiSymbol == kInvalid; }
    static constexpr int32_t nInvalid() { return static_cast<int32_t>(kInvalid); }

protected:
    // The general evaluation: a literal's word, an operator's function.
    int32_t nEvaluateGeneral() const;
    static int32_t nOperatorArity(uint32_t id);

    uint32_t m_uiSymbol = kInvalid;
    int32_t m_nDepth = -1;
    CSymbolNode* m_pNext = nullptr;
};

// A fixed array of N nodes handed out from a circular cursor (the first free node from the cursor
// on, once round the array; null when all are in use); freed as a whole. The nodes are made as the
// cursor first reaches them: those made are the array's first ones, and every node not yet made is
// free, so the first free node from the cursor is never one beyond the first not made. Where the
// address checker watches the pool, the nodes not yet handed out are out of bounds.
template <class TNode, int32_t N>
class TSymbolNodePool {
public:
    static constexpr int32_t kNodeNum = N;

    TSymbolNodePool() = default;
    ~TSymbolNodePool() { Destroy(); }
    TSymbolNodePool(const TSymbolNodePool&) = delete;
    TSymbolNodePool& operator=(const TSymbolNodePool&) = delete;

    // Takes the node array, every node free; false for a null allocator or a refused take.
    bool bCreate(ovra::IMemoryAllocator* allocator)
    {
        Destroy();
        void* block = allocator != nullptr ? allocator->Alloc(static_cast<uint32_t>(sizeof(TNode) * N), ovra::MakeAllocInfo(ovra::kAllocTagGame))
                                           : nullptr;
        if (block == nullptr) {
            return false;
        }
        m_pNodes = static_cast<TNode*>(block);
        m_nMade = 0;
        m_nCursor = 0;
        m_pAllocator = allocator;
        plat::HeapCheckerForbid(block, sizeof(TNode) * N);
#ifdef QUOR_HEAP_CHECKER
        symbol_pool_watch::NotePool(block, sizeof(TNode), N);
#endif
        return true;
    }
    // A node becomes usable as the search looks at it: one in use is usable already, and the first
    // free one is handed out.
    TNode* GetFreeNode()
    {
        for (int32_t n = 0; n < N && m_pNodes != nullptr; ++n) {
            const int32_t i = (m_nCursor + n) % N;
            plat::HeapCheckerAllow(&m_pNodes[i], sizeof(TNode));
            if (i == m_nMade) {
                new (&m_pNodes[i]) TNode();
                ++m_nMade;
            }
            if (m_pNodes[i].isFree()) {
                m_nCursor = i;
                return &m_pNodes[i];
            }
        }
        return nullptr;
    }
    void Destroy()
    {
        if (m_pNodes != nullptr && m_pAllocator != nullptr) {
#ifdef QUOR_HEAP_CHECKER
            symbol_pool_watch::ForgetPool(m_pNodes);
#endif
            plat::HeapCheckerAllow(m_pNodes, sizeof(TNode) * N);
            for (int32_t i = 0; i < m_nMade; ++i) {
                m_pNodes[i].~TNode();
            }
            m_pAllocator->Free(m_pNodes);
        }
        m_pNodes = nullptr;
        m_nMade = 0;
        m_pAllocator = nullptr;
    }
    bool isCreated() const { return m_pNodes != nullptr; }

private:
    TNode* m_pNodes = nullptr;
    // The nodes made, the array's first ones.
    int32_t m_nMade = 0;
    int32_t m_nCursor = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The general node pool: 4,096 nodes.
class CSymbolNodePool : public TSymbolNodePool<CSymbolNode, 4'096> {};

// An expression of general nodes: its own node is the root, the first node of its list its operand.
class CSymbolExpression : public CSymbolNode {
public:
    // Builds the list from the general pool's nodes and assigns depths; false when the pool runs out
    // (the nodes taken so far stay linked).
    bool bCreate(const int32_t* symbols, int32_t count);
    int32_t nEvaluation() const override;
    void CreateDepth();
    void Destroy() {}
};

// The general node pool (no part of the program sets it).
extern CSymbolNodePool* g_pSymbolNodePool;
