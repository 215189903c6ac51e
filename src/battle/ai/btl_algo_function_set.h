// The battle AI's set of 85 battle expressions read from a resource of big-endian symbol words, each
// expression ended by the end symbol. No part of the battle loads it.
#pragma once

#include <cstdint>

#include "battle/ai/btl_symbol_node_pool.h"

class CBtlAlgoFunctionSet {
public:
    static constexpr int32_t kExpressionNum = 85;

    CBtlAlgoFunctionSet() = default;
    virtual ~CBtlAlgoFunctionSet() { Destroy(); }
    CBtlAlgoFunctionSet(const CBtlAlgoFunctionSet&) = delete;
    CBtlAlgoFunctionSet& operator=(const CBtlAlgoFunctionSet&) = delete;

    // Takes the 85 expressions from allocator and fills them from global resource id: true when the
    // resource cannot be read (the expressions stay empty) or was read whole; false for a null
    // allocator, a refused take, or bytes bLoad refuses.
    bool bCreate(uint32_t resource, ovra::IMemoryAllocator* allocator);
    // Fills the expressions from bytes (4 at a time, an expression ended by the end symbol, nothing
    // after the 85th): false when the battle pool runs out, a symbol cannot be stored, or the bytes
    // end before the 85th end symbol (the expressions completed so far are kept).
    bool bLoad(const uint8_t* bytes, uint32_t size);
    void SetBattleSide(EBTL_SIDE side);
    void Destroy();

    // Expression n (null outside 0..84 or before bCreate); the expressions completed by the last load.
    CBtlSymbolExpression* pcGetExpression(int32_t n) const
    {
        return m_pExpressions != nullptr && n >= 0 && n < kExpressionNum ? &m_pExpressions[n] : nullptr;
    }
    int32_t nGetCompleted() const { return m_nCompleted; }

private:
    CBtlSymbolExpression* m_pExpressions = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nCompleted = 0;
};
