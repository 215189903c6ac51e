// The small language of integer expressions: a tree of symbols (literals, operators) kept as a list
// of nodes in prefix order, operands found by their depth, evaluated recursively; the general node
// pool. The battle form with its functions builds on it.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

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

// A fixed array of general nodes handed out from a circular cursor; freed as a whole.
class CSymbolNodePool {
public:
    static constexpr int32_t kNodeNum = 4'096;

    CSymbolNodePool() = default;
    ~CSymbolNodePool() { Destroy(); }
    CSymbolNodePool(const CSymbolNodePool&) = delete;
    CSymbolNodePool& operator=(const CSymbolNodePool&) = delete;

    bool bCreate(ovra::IMemoryAllocator* allocator);
    // The first free node from the cursor on, once round the array; null when all are in use.
    CSymbolNode* GetFreeNode();
    void Destroy();
    bool isCreated() const { return m_pNodes != nullptr; }

private:
    CSymbolNode* m_pNodes = nullptr;
    int32_t m_nCursor = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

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
