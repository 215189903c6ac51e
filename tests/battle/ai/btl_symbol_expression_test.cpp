// The expression language: operands found by depth, each operator on literals (division by zero, the
// wrap of the smallest integer over -1), the battle functions on a small battle (distances, troops,
// the units in range, the reserve, operands outside 0 and 1), an exhausted pool, the order a pool
// hands its nodes out in, and the function-set loader on built buffers, a truncated one among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_function_set.h"
#include "battle/ai/btl_symbol_node_pool.h"
#include "battle/ai/symbol_expression.h"
#include "battle/scene/btl_scene_manager.h"
#include "support/test_heap.h"

namespace algo_test {
namespace {

constexpr int32_t Op(uint32_t id) { return static_cast<int32_t>(CSymbolNode::kOperatorBit | id); }
constexpr int32_t Fn(uint32_t id) { return static_cast<int32_t>(CSymbolNode::kFunctionBit | id); }
constexpr int32_t kEnd = static_cast<int32_t>(CSymbolNode::kEndSymbol);
constexpr int32_t kInvalid = CSymbolNode::nInvalid();

class CSymbolTest : public CAlgoTest {
protected:
    void SetUp() override
    {
        CAlgoTest::SetUp();
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        ASSERT_NE(g_pBtlSymbolNodePool, nullptr);
    }
    int32_t Evaluate(const std::vector<int32_t>& symbols)
    {
        CBtlSymbolExpression& e = m_aExpressions[m_nUsed++ % 64];
        for (int32_t i = 0; i < 2; ++i) {
            e.SetObj(i, m_apObj[i]);
            e.SetPos(i, m_aPos[i]);
        }
        EXPECT_TRUE(e.bCreate(symbols.data(), static_cast<int32_t>(symbols.size())));
        return e.nEvaluation();
    }
    CBtlSymbolExpression m_aExpressions[64];
    int32_t m_nUsed = 0;
    IBtlFocusableObj* m_apObj[2] = {};
    CNPOINT m_aPos[2];
};

TEST_F(CSymbolTest, OperatorsOnLiterals)
{
    struct SCase {
        std::vector<int32_t> symbols;
        int32_t value;
    };
    const SCase cases[] = {
        {{Op(1), 5, 7, kEnd}, 12},
        {{Op(2), 5, 7}, -2},
        {{Op(3), 6, 7}, 42},
        {{Op(4), 9, 0, kEnd}, 9},
        // Battle literals below 0x20000000 only: negatives are built.
        {{Op(4), Op(2), 0, 7, 2}, -3},
        {{Op(5), 7, 3, kEnd}, 1},
        {{Op(5), 7, 0}, 0},
        {{Op(6), 2, 10, 20}, 20},
        {{Op(6), 1, 10, 20}, 10},
        {{Op(7), 0, 5}, 0},
        {{Op(7), 3, 5}, 1},
        {{Op(8), 0, 0}, 0},
        {{Op(8), 0, 4}, 1},
        {{Op(9), 6, 3}, 5},
        {{Op(10), 0}, 1},
        {{Op(11), 4, 4}, 1},
        {{Op(12), 4, 4}, 0},
        {{Op(13), 5, 4}, 1},
        {{Op(14), 5, 4}, 0},
        {{Op(15), 4, 4}, 1},
        {{Op(16), 5, 4}, 0},
        {{Op(17), Op(2), 0, 3, 2}, 2},
        {{Op(18), Op(2), 0, 3, 2}, -3},
        {{Op(19), 300, 100}, 255},
        {{Op(19), Op(2), 0, 5, 1}, -1'275},
        {{Op(20)}, kInvalid},
        // Nested by depth: (3 + 4) x (10 - 8).
        {{Op(3), Op(1), 3, 4, Op(2), 10, 8}, 14},
        // One literal then the end symbol: the end node (0) is the second operand.
        {{Op(1), 5, kEnd}, 5},
        // An add directly followed by the end symbol: 0 plus the invalid value.
        {{Op(1), kEnd}, kInvalid},
        // An operand missing behaves as the smallest integer.
        {{Op(14), 3}, 0},
        {{Op(18), 3}, kInvalid},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Evaluate(c.symbols), c.value) << c.symbols.size() << " " << c.symbols[0];
    }
    // The smallest integer (-0x10000000 x 8) over -1 wraps to itself; its remainder is 0.
    EXPECT_EQ(Evaluate({Op(4), Op(3), Op(2), 0, 0x10000000, 8, Op(2), 0, 1}), INT32_MIN);
    EXPECT_EQ(Evaluate({Op(5), Op(3), Op(2), 0, 0x10000000, 8, Op(2), 0, 1}), 0);
    EXPECT_EQ(Evaluate({Op(4), Op(2), 0, 9, Op(2), 0, 1}), 9);
    // An empty expression yields the invalid value.
    CBtlSymbolExpression empty;
    EXPECT_EQ(empty.nEvaluation(), kInvalid);
}

TEST_F(CSymbolTest, OperandsAreFoundByDepth)
{
    CBtlSymbolExpression e;
    const int32_t symbols[] = {Op(1), Op(3), 2, 3, 4};
    ASSERT_TRUE(e.bCreate(symbols, 5));
    const CSymbolNode* add = e.pcGetChild(0);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->nGetDepth(), 1);
    const CSymbolNode* mul = add->pcGetChild(0);
    const CSymbolNode* four = add->pcGetChild(1);
    ASSERT_NE(mul, nullptr);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->uiGetSymbol(), 4u);
    EXPECT_EQ(four->nGetDepth(), 2);
    EXPECT_EQ(mul->pcGetChild(1)->uiGetSymbol(), 3u);
    EXPECT_EQ(mul->pcGetChild(1)->nGetDepth(), 3);
    EXPECT_EQ(add->pcGetChild(2), nullptr);
    EXPECT_EQ(e.nEvaluation(), 10);
}

TEST_F(CSymbolTest, BattleFunctionsOnASmallBattle)
{
    CUnitFormation& a = Unit(0, 40, 60);
    CUnitFormation& b = Unit(16, 43, 60);
    CUnitFormation& c = Unit(17, 44, 60);
    a.SetHeikaCategory(1);
    a.SetHeiryoku(2'000);
    a.SetHeiryokuMax(3'000);
    b.SetHeiryoku(1'500);
    b.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 10);
    c.SetHeiryoku(500);
    c.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 10);
    a.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&b, 0, 0);
    a.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&c, 0, 0);
    Scene().SetYobihei(700, 1);
    m_apObj[0] = &a;
    m_apObj[1] = &b;
    m_aPos[0] = a.ptGetCommanderPos();
    m_aPos[1] = m_aPos[0] + CNPOINT(153'600, 0);
    const int32_t near = b.ptGetCommanderPos().x - a.ptGetCommanderPos().x;
    struct SCase {
        const char* name;
        std::vector<int32_t> symbols;
        int32_t value;
    };
    const SCase cases[] = {
        {"distance of 3 squares", {Fn(1)}, 153'600},
        {"distance rate", {Fn(2)}, 4},
        {"metres", {Fn(4), 2}, 2'048},
        {"squares", {Fn(5), 2}, 102'400},
        {"troop type", {Fn(6), 0}, 1},
        {"troops", {Fn(7), 0}, 2'000},
        {"troops of object 1", {Fn(10), 1}, 1'500},
        {"maximum troops", {Fn(8), 0}, 3'000},
        {"allies", {Fn(9)}, 0},
        {"reserve of side 1", {Fn(11), 1}, 700},
        {"units in sight", {Fn(14), 0}, 2},
        {"power in sight", {Fn(18), 0}, 20'000},
        {"enemies within reach", {Fn(16), 0, 0, near}, 1},
        {"enemy power within reach", {Fn(20), 0, 0, near + 51'200}, 20'000},
        {"own side within reach (none but itself)", {Fn(16), 0, 1, near}, 0},
        {"a missing reach counts nobody", {Fn(16), 0, 0}, 0},
        {"in a comparison", {Op(13), Fn(7), 0, Fn(7), 1}, 1},
        {"object 2 is no object", {Fn(7), 2}, kInvalid},
        {"object -1 is no object", {Fn(6), -1}, kInvalid},
        {"side 2 has no reserve", {Fn(11), 2}, kInvalid},
        {"the null function", {Fn(0)}, kInvalid},
        {"an unknown function", {Fn(21)}, kInvalid},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Evaluate(c.symbols), c.value) << c.name;
    }
}

TEST_F(CSymbolTest, AnExhaustedPoolRefusesAndTheInvalidValueIsNeverStored)
{
    CBtlSymbolExpression e;
    EXPECT_FALSE(e.bAddSymbol(kInvalid));
    int32_t added = 0;
    while (e.bAddSymbol(1) && added <= CBtlSymbolNodePool::kNodeNum) {
        ++added;
    }
    EXPECT_EQ(added, CBtlSymbolNodePool::kNodeNum);
    CBtlSymbolExpression other;
    const int32_t symbols[] = {Op(1), 1, 2};
    EXPECT_FALSE(other.bCreate(symbols, 3));
    // The general pool is set by no part of the program: its expressions cannot be built.
    CSymbolExpression general;
    EXPECT_FALSE(general.bCreate(symbols, 3));
    CSymbolNodePool pool;
    ASSERT_TRUE(pool.bCreate(&m_pWorld->Heap()));
    g_pSymbolNodePool = &pool;
    EXPECT_TRUE(general.bCreate(symbols, 3));
    EXPECT_EQ(general.nEvaluation(), 3);
    g_pSymbolNodePool = nullptr;
}

// The big-endian bytes of the symbols.
std::vector<uint8_t> Bytes(const std::vector<int32_t>& symbols)
{
    std::vector<uint8_t> out(symbols.size() * 4);
    for (size_t i = 0; i < symbols.size(); ++i) {
        const uint32_t word = static_cast<uint32_t>(symbols[i]);
        for (size_t b = 0; b < 4; ++b) {
            out[i * 4 + b] = static_cast<uint8_t>(word >> (24 - 8 * b));
        }
    }
    return out;
}

TEST_F(CSymbolTest, TheFunctionSetLoadsEightyFiveExpressionsAndStopsAtTheEndOfATruncatedBuffer)
{
    CBtlAlgoFunctionSet set;
    // A resource that cannot be read leaves the 85 expressions empty.
    ASSERT_TRUE(set.bCreate(0xFFFFFFFFu, &m_pWorld->Heap()));
    EXPECT_EQ(set.pcGetExpression(84)->nEvaluation(), kInvalid);
    std::vector<int32_t> words;
    for (int32_t n = 0; n < CBtlAlgoFunctionSet::kExpressionNum; ++n) {
        words.insert(words.end(), {Op(1), n, 1, kEnd});
    }
    words.insert(words.end(), {Op(1), 5, 5, kEnd});
    const std::vector<uint8_t> whole = Bytes(words);
    m_Manager.Destroy();
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    EXPECT_TRUE(set.bLoad(whole.data(), static_cast<uint32_t>(whole.size())));
    EXPECT_EQ(set.nGetCompleted(), 85);
    EXPECT_EQ(set.pcGetExpression(0)->nEvaluation(), 1);
    EXPECT_EQ(set.pcGetExpression(84)->nEvaluation(), 85);
    struct SCase {
        uint32_t bytes;
        int32_t completed;
    };
    // Cut inside the tenth expression, inside a word, and with no bytes at all.
    const SCase cases[] = {{9 * 16 + 8, 9}, {9 * 16 + 6, 9}, {0, 0}};
    for (const SCase& c : cases) {
        m_Manager.Destroy();
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        ASSERT_TRUE(set.bCreate(0xFFFFFFFFu, &m_pWorld->Heap()));
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + c.bytes);
        EXPECT_FALSE(set.bLoad(cut.data(), c.bytes)) << c.bytes;
        EXPECT_EQ(set.nGetCompleted(), c.completed) << c.bytes;
        if (c.completed > 0) {
            EXPECT_EQ(set.pcGetExpression(c.completed - 1)->nEvaluation(), c.completed);
        }
    }
    set.SetBattleSide(BTL_SIDE_DEFENCE);
    EXPECT_EQ(set.pcGetExpression(0)->eGetSide(), BTL_SIDE_DEFENCE);
    set.Destroy();
}

// A pool hands out the first free node from the last one handed out, in array order, once round:
// a node stays free until its symbol is set, the nodes after the cursor come before a freed one
// behind it, a full pool gives the freed one after wrapping and then none; a pool made again over
// the memory of a used one has every node free, and one destroyed gives its block back.
TEST(SymbolNodePoolTest, NodesComeInArrayOrderFromTheCursorAndWrap)
{
    CTestHeap heap;
    ASSERT_TRUE(heap.isReady());
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CSymbolNodePool pool;
        ASSERT_TRUE(pool.bCreate(heap.pGet()));
        CSymbolNode* first = pool.GetFreeNode();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isFree());
        EXPECT_EQ(pool.GetFreeNode(), first) << "not taken until its symbol is set";
        first->SetSymbol(1);
        first->SetNext(first);
        for (int32_t i = 1; i < CSymbolNodePool::kNodeNum; ++i) {
            CSymbolNode* node = pool.GetFreeNode();
            ASSERT_EQ(node, first + i);
            ASSERT_TRUE(node->isFree());
            ASSERT_EQ(node->pcGetNext(), nullptr);
            node->SetSymbol(1);
            node->SetNext(node);
            if (i == 2) {
                first[1].Clear();
            }
        }
        EXPECT_EQ(pool.GetFreeNode(), first + 1) << "the freed node, after the wrap";
        first[1].SetSymbol(1);
        EXPECT_EQ(pool.GetFreeNode(), nullptr);
        // The next round's pool is made over this memory, every node written.
    }
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace algo_test
