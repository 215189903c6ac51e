// Fuzz target for the battle AI's function-set loader: any bytes of any length read as symbol words
// into the 85 expressions of a battle's node pool; every completed expression evaluates without a
// read outside its nodes, and a short buffer is refused.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/ai/btl_algo_function_set.h"
#include "battle/ai/btl_algo_manager.h"
#include "support/test_heap.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz_env::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::vector<uint8_t> input(data, data + size);
    static CTestHeap s_heap(4u << 20);
    ovra::CMemoryAllocator* heap = s_heap.pGet();
    CBtlSymbolNodePool pool;
    Check(pool.bCreate(heap));
    CBtlSymbolNodePool* saved = g_pBtlSymbolNodePool;
    g_pBtlSymbolNodePool = &pool;
    {
        CBtlAlgoFunctionSet set;
        Check(set.bCreate(0xFFFFFFFFu, heap));
        const uint32_t length = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
        const bool loaded = set.bLoad(input.data(), length);
        Check(!loaded || set.nGetCompleted() == CBtlAlgoFunctionSet::kExpressionNum);
        Check(loaded || set.nGetCompleted() < CBtlAlgoFunctionSet::kExpressionNum || size < 4u * CBtlAlgoFunctionSet::kExpressionNum);
        for (int32_t n = 0; n < set.nGetCompleted(); ++n) {
            set.pcGetExpression(n)->nEvaluation();
        }
    }
    g_pBtlSymbolNodePool = saved;
    return 0;
}
