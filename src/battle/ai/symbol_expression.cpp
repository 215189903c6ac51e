// The general expression nodes: operands by depth, the operators, the general node pool.
#include "battle/ai/symbol_expression.h"

#include <algorithm>

// Evaluates small integer expressions held as one linked list in prefix order, where the tree
// exists only in the depth stored in each node. bCreate takes nodes from the general pool, links
// them behind the root and then runs CreateDepth. The depths must be in place before nEvaluation,
// because pcGetChild uses them to step over the subtrees of earlier operands. Evaluation recurses
// through nChild and leaves the list unchanged, so an expression can be evaluated repeatedly.
CSymbolNodePool* g_pSymbolNodePool = nullptr;

namespace {

constexpr int32_t kNoValue = static_cast<int32_t>(CSymbolNode::kInvalid);

// Divisor 0 taken as 1; INT_MIN / -1 gives INT_MIN (the quotient wraps).
int32_t nDiv(int32_t a, int32_t b)
{
    if (b == 0) {
        return a;
    }
    return b == -1 ? static_cast<int32_t>(0u - static_cast<uint32_t>(a)) : a / b;
}

// Matches nDiv: dividing by 0, taken as 1, or by -1 leaves no remainder. Testing for -1 also
// avoids INT_MIN % -1, which is undefined.
int32_t nRes(int32_t a, int32_t b) { return b == 0 || b == -1 ? 0 : a % b; }

// Unsigned, so that an overflowing product wraps instead of being undefined; callers cast the
// result back.
uint32_t uiMul(int32_t a, int32_t b) { return static_cast<uint32_t>(a) * static_cast<uint32_t>(b); }

}  // namespace

int32_t CSymbolNode::nOperatorArity(uint32_t id)
{
    static constexpr int8_t kArity[OP_NUM] = {1, 2, 2, 2, 2, 2, 3, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0};
    return id < OP_NUM ? kArity[id] : 0;
}

int32_t CSymbolNode::nGetFunctionSize() const
{
    return (m_uiSymbol & kOperatorBit) != 0 ? nOperatorArity(m_uiSymbol & kIdMask) : 0;
}

int32_t CSymbolNode::nEvaluation() const { return nEvaluateGeneral(); }

void CSymbolNode::Clear()
{
    // This value alone marks the node as free for its pool. The node before it is not unlinked
    // here.
    m_uiSymbol = kInvalid;
    m_nDepth = -1;
    m_pNext = nullptr;
#ifdef QUOR_HEAP_CHECKER
    symbol_pool_watch::ForbidIfPooled(this, sizeof(CSymbolNode));
#endif
}

#ifdef QUOR_HEAP_CHECKER
namespace symbol_pool_watch {
namespace {

struct SPool {
    const char* pcNodes = nullptr;
    size_t uiSize = 0;
    int32_t nCount = 0;
};
// Pools in use at once: the battle's, the general one and a test's few; past that a pool goes unwatched.
SPool s_aPools[8];

}  // namespace

void NotePool(const void* nodes, size_t size, int32_t count)
{
    // Drops an earlier entry for the same address first, so a pool noted twice holds one slot.
    ForgetPool(nodes);
    for (SPool& pool : s_aPools) {
        if (pool.pcNodes == nullptr) {
            pool = SPool{static_cast<const char*>(nodes), size, count};
            return;
        }
    }
}

void ForgetPool(const void* nodes)
{
    for (SPool& pool : s_aPools) {
        if (pool.pcNodes == nodes) {
            pool = SPool{};
        }
    }
}

void ForbidIfPooled(const void* node, size_t size)
{
    const char* at = static_cast<const char*>(node);
    for (const SPool& pool : s_aPools) {
        if (pool.pcNodes == nullptr || pool.uiSize != size || at < pool.pcNodes ||
            at >= pool.pcNodes + pool.uiSize * static_cast<size_t>(pool.nCount)) {
            continue;
        }
        if (static_cast<size_t>(at - pool.pcNodes) % size == 0) {
            plat::HeapCheckerForbid(node, size);
        }
        return;
    }
}

}  // namespace symbol_pool_watch
#endif

CSymbolNode* CSymbolNode::pcGetChild(int32_t k) const
{
    if (k < 0 || m_pNext == nullptr) {
        return nullptr;
    }
    if (k == 0) {
        return m_pNext;
    }
    // In ADD MUL 2 3 4 with MUL at depth 2, the literals 2 and 3 get depth 3, so ADD at depth 1
    // skips them and finds 4 as operand 1.
    int32_t counted = 0;
    for (CSymbolNode* node = m_pNext->m_pNext; node != nullptr; node = node->m_pNext) {
        if (node->m_nDepth <= m_nDepth + 1 && ++counted == k) {
            return node;
        }
    }
    return nullptr;
}

void CSymbolNode::CreateDepth(int32_t d)
{
    m_nDepth = d;
    const int32_t size = nGetFunctionSize();
    for (int32_t k = 0; k < size; ++k) {
        if (CSymbolNode* child = pcGetChild(k)) {
            // The whole subtree needs its depths before operand k + 1 is looked for; nodes still
            // at -1 would be counted as operands of this one.
            child->CreateDepth(d + 1);
        }
    }
}

int32_t CSymbolNode::nChild(int32_t k) const
{
    const CSymbolNode* child = pcGetChild(k);
    return child != nullptr ? child->nEvaluation() : kNoValue;
}

int32_t CSymbolNode::nEvaluateGeneral() const
{
    if ((m_uiSymbol & kOperatorBit) == 0) {
        return static_cast<int32_t>(m_uiSymbol);
    }
    const uint32_t id = m_uiSymbol & kIdMask;
    if (id == OP_END_OF) {
        return 0;
    }
    if (nOperatorArity(id) == 0) {
        return kNoValue;
    }
    // Operand 0 is evaluated for every operator, the others only where a case asks: OP_IF runs one
    // branch, and OP_AND and OP_OR may stop here. A missing operand enters the arithmetic as the
    // plain number INT_MIN.
    const int32_t a = nChild(0);
    switch (id) {
    case OP_ROOT: return a;
    case OP_ADD: return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(nChild(1)));
    case OP_SUB: return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(nChild(1)));
    case OP_MUL: return static_cast<int32_t>(uiMul(a, nChild(1)));
    case OP_DIV: return nDiv(a, nChild(1));
    case OP_RES: return nRes(a, nChild(1));
    case OP_IF: return a == 1 ? nChild(1) : nChild(2);
    case OP_AND: return a == 0 ? 0 : nChild(1) != 0 ? 1 : 0;
    case OP_OR: return a != 0 ? 1 : nChild(1) != 0 ? 1 : 0;
    case OP_XOR: return a ^ nChild(1);
    case OP_NOT: return a == 0 ? 1 : 0;
    case OP_EQ: return a == nChild(1) ? 1 : 0;
    case OP_NEQ: return a != nChild(1) ? 1 : 0;
    case OP_MORE: return a > nChild(1) ? 1 : 0;
    case OP_LESS: return a < nChild(1) ? 1 : 0;
    case OP_EQ_MORE: return a >= nChild(1) ? 1 : 0;
    case OP_EQ_LESS: return a <= nChild(1) ? 1 : 0;
    case OP_MAX: return std::max(a, nChild(1));
    case OP_MIN: return std::min(a, nChild(1));
    // A share of 255, capped above only: 50 of 200 gives 12750 / 200 = 63. The product wraps once
    // a exceeds 8421504.
    case OP_RATE: return std::min(nDiv(static_cast<int32_t>(uiMul(a, 255)), nChild(1)), 255);
    default: return kNoValue;
    }
}

bool CSymbolExpression::bCreate(const int32_t* symbols, int32_t count)
{
    CSymbolNode* tail = this;
    for (int32_t i = 0; i < count; ++i) {
        // The invalid value would leave its node free (and the list running into itself).
        CSymbolNode* node = g_pSymbolNodePool != nullptr && static_cast<uint32_t>(symbols[i]) != kInvalid
                                ? g_pSymbolNodePool->GetFreeNode()
                                : nullptr;
        if (node == nullptr) {
            return false;
        }
        // Setting the symbol is what takes the node; until then the pool would hand out the same
        // one again.
        node->SetSymbol(static_cast<uint32_t>(symbols[i]));
        tail->SetNext(node);
        tail = node;
    }
    CreateDepth();
    return true;
}

int32_t CSymbolExpression::nEvaluation() const { return pcGetNext() != nullptr ? nEvaluateGeneral() : nInvalid(); }

void CSymbolExpression::CreateDepth()
{
    // Must come first: the operand count is read from the symbol, and without OP_ROOT no operand
    // would receive a depth.
    m_uiSymbol = kOperatorBit | OP_ROOT;
    CSymbolNode::CreateDepth(0);
}
