// The function set's expressions: taken from an allocator, filled from the resource's symbol words.
#include "battle/ai/btl_algo_function_set.h"

#include <new>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "core/file/file_res_man_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"

// Builds a fixed array of expressions in one allocator block and fills it from a stream of
// four-byte words. Creation first releases an earlier set, then constructs the slots and passes
// the file's bytes to the loader. The loader adds words to the current expression until an end
// symbol moves it to the next. The allocator is remembered because the same one must take the
// block back.
bool CBtlAlgoFunctionSet::bCreate(uint32_t resource, ovra::IMemoryAllocator* allocator)
{
    Destroy();
    void* block = allocator != nullptr ? allocator->Alloc(static_cast<uint32_t>(sizeof(CBtlSymbolExpression) * kExpressionNum),
                                                          ovra::MakeAllocInfo(ovra::kAllocTagGame))
                                       : nullptr;
    if (block == nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    m_pExpressions = static_cast<CBtlSymbolExpression*>(block);
    // The block is raw memory, and Destroy runs the destructor on every slot, so all must be
    // constructed before anything can fail.
    for (int32_t n = 0; n < kExpressionNum; ++n) {
        new (&m_pExpressions[n]) CBtlSymbolExpression();
    }
    CResManFileInputStream stream;
    if (!stream.Open(resource, 0)) {
        return true;
    }
    std::vector<uint8_t> data(stream.GetFileSize());
    const uint32_t read = data.empty() ? 0 : stream.Read(reinterpret_cast<char*>(data.data()), 0, static_cast<uint32_t>(data.size()));
    stream.Close();
    return bLoad(data.data(), read);
}

bool CBtlAlgoFunctionSet::bLoad(const uint8_t* bytes, uint32_t size)
{
    m_nCompleted = 0;
    if (m_pExpressions == nullptr) {
        return false;
    }
    uint32_t at = 0;
    while (m_nCompleted < kExpressionNum) {
        // A resource that ends before the last end symbol stops here; what was completed stays.
        if (bytes == nullptr || size - at < 4 || at > size) {
            return false;
        }
        const uint32_t word = uiReadBe32(bytes + at);
        at += 4;
        CBtlSymbolExpression& expression = m_pExpressions[m_nCompleted];
        if (!expression.bAddSymbol(static_cast<int32_t>(word))) {
            return false;
        }
        // The end symbol has already been stored in the expression when its depth is built.
        if (word == CSymbolNode::kEndSymbol) {
            expression.CreateDepth();
            ++m_nCompleted;
        }
    }
    return true;
}

void CBtlAlgoFunctionSet::SetBattleSide(EBTL_SIDE side)
{
    // Does nothing before the array exists.
    for (int32_t n = 0; n < kExpressionNum && m_pExpressions != nullptr; ++n) {
        m_pExpressions[n].SetBattleSide(side);
    }
}

void CBtlAlgoFunctionSet::Destroy()
{
    // May be called repeatedly, since the pointers are cleared afterwards.
    if (m_pExpressions != nullptr && m_pAllocator != nullptr) {
        for (int32_t n = 0; n < kExpressionNum; ++n) {
            m_pExpressions[n].~CBtlSymbolExpression();
        }
        m_pAllocator->Free(m_pExpressions);
    }
    m_pExpressions = nullptr;
    m_pAllocator = nullptr;
    m_nCompleted = 0;
}
