// The battle form of the expression language: nodes that also know the battle functions (distances,
// troops, endurance, the units in a unit's ranges, a side's reserve) evaluated against the owning
// expression's two objects and positions, the battle's node pool and the battle expression.
#pragma once

#include <cstdint>

#include "battle/ai/symbol_expression.h"
#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"

class CBtlSymbolExpression;
class IBtlFocusableObj;

class CBtlSymbolNode : public CSymbolNode {
public:
    enum EFunction : uint32_t {
        FN_NULL = 0,
        FN_DISTANCE,
        FN_DISTANCE_RATE,
        FN_MILLI_METER,
        FN_METER,
        FN_SQUARE,
        FN_HEIKA,
        FN_ENDURANCE,
        FN_ENDURANCE_MAX,
        FN_IS_ALLY,
        FN_POWER,
        FN_YOBIHEI,
        FN_NUM_IN_BATTLE,
        FN_NUM_ATTACK_RANGE,
        FN_NUM_SIGHT_RANGE,
        FN_NUM_SENPOU_RANGE,
        FN_NUM_CUSTOM_RANGE,
        FN_POWER_ATTACK_RANGE,
        FN_POWER_SIGHT_RANGE,
        FN_POWER_SENPOU_RANGE,
        FN_POWER_CUSTOM_RANGE,
        FN_NUM,
    };
    // The field's diagonal (128 x 128 squares) in position units.
    static constexpr int32_t kFieldDiagonal = 9'268'190;

    int32_t nGetFunctionSize() const override;
    int32_t nEvaluation() const override;
    void Clear()
    {
        CSymbolNode::Clear();
        m_pContext = nullptr;
#ifdef QUOR_HEAP_CHECKER
        symbol_pool_watch::ForbidIfPooled(this, sizeof(CBtlSymbolNode));
#endif
    }
    void SetContext(const CBtlSymbolExpression* context) { m_pContext = context; }
    // The length of a vector: halved while a component reaches 32,767, the integer root shifted back.
    static int32_t nLength(const CNPOINT& v);

private:
    int32_t nEvaluateFunction(uint32_t id) const;

    const CBtlSymbolExpression* m_pContext = nullptr;
};

// The battle's node pool: 8,192 nodes made and freed with each battle.
class CBtlSymbolNodePool : public TSymbolNodePool<CBtlSymbolNode, 8'192> {};

// A battle expression: the root node, its list's tail, the two objects and positions the battle
// functions read, and the side.
class CBtlSymbolExpression : public CBtlSymbolNode {
public:
    CBtlSymbolExpression() = default;

    // Appends a node of symbol from the battle pool; false when it has none free.
    bool bAddSymbol(int32_t symbol);
    // Builds the list from symbols (the nodes taken so far stay linked on a failure), then depths.
    bool bCreate(const int32_t* symbols, int32_t count);
    void CreateDepth();
    int32_t nEvaluation() const override;
    void Destroy() {}

    IBtlFocusableObj* pcGetObj(int32_t i) const { return i == 0 || i == 1 ? m_apObj[i] : nullptr; }
    const CNPOINT* pcGetPos(int32_t i) const { return i == 0 || i == 1 ? &m_aPos[i] : nullptr; }
    void SetObj(int32_t i, IBtlFocusableObj* obj)
    {
        if (i == 0 || i == 1) {
            m_apObj[i] = obj;
        }
    }
    void SetPos(int32_t i, const CNPOINT& pos)
    {
        if (i == 0 || i == 1) {
            m_aPos[i] = pos;
        }
    }
    EBTL_SIDE eGetSide() const { return m_eSide; }
    void SetBattleSide(EBTL_SIDE side) { m_eSide = side; }

private:
    CSymbolNode* m_pTail = this;
    IBtlFocusableObj* m_apObj[2] = {};
    CNPOINT m_aPos[2];
    EBTL_SIDE m_eSide = BTL_SIDE_ATTACK;
};
