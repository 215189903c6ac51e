// Shader-library programs: a device high-level shader with the list of parameter handle records
// through which the state tables upload their constants, laid out in the state manager's binding
// order.
#pragma once
#include <cstdint>

#include "gfx/shaderlib/shader_lib_types.h"

namespace ovra {

class CCafeShaderConstTable;
class CCafeHLVertexShader;
class CCafeHLPixelShader;
class CShaderStateTable;
class IMemoryAllocator;

class CShaderLibShader {
public:
    // A zero-filled block (tag 6) with room for handleCount records, holding one reference on
    // shader; null when the block cannot be had.
    static CShaderLibShader* CreateInstance(uint32_t handleCount, CCafeShaderConstTable* shader,
                                            IMemoryAllocator* allocator);
    // Drops the reference on the high-level shader and frees the block through allocator.
    void Destroy(IMemoryAllocator* allocator);

    CCafeShaderConstTable* pGetShader() const { return m_pShader; }
    uint32_t uiGetHandleCount() const { return m_uiHandleCount; }
    const S_SHLIB_HANDLE_RECORD* pGetRecords() const
    {
        return reinterpret_cast<const S_SHLIB_HANDLE_RECORD*>(reinterpret_cast<const uint8_t*>(this) + sizeof(*this));
    }
    // Record r, or null past the handle count.
    const S_SHLIB_HANDLE_RECORD* pGetRecord(uint32_t r) const
    {
        return r < m_uiHandleCount ? pGetRecords() + r : nullptr;
    }

    // Stores the count and the shader, adding a reference to it (creation only).
    void InitInstance(uint32_t handleCount, CCafeShaderConstTable* shader);

protected:
    // Fills records from first on for the table's parameters of this stage whose mask bit is set;
    // false at the first that would pass the handle count.
    bool bCreateParameterHandles(bool pixel, const CShaderStateTable* table, uint32_t first, uint64_t mask);
    S_SHLIB_HANDLE_RECORD* pGetMutableRecords()
    {
        return reinterpret_cast<S_SHLIB_HANDLE_RECORD*>(reinterpret_cast<uint8_t*>(this) + sizeof(*this));
    }

    CCafeShaderConstTable* m_pShader;
    uint32_t m_uiHandleCount;
    uint32_t m_uiReserved;
};
static_assert(sizeof(CShaderLibShader) % alignof(S_SHLIB_HANDLE_RECORD) == 0);

class CShaderLibVertexShader : public CShaderLibShader {
public:
    static CShaderLibVertexShader* CreateInstance(uint32_t handleCount, CCafeHLVertexShader* shader,
                                                  IMemoryAllocator* allocator);
    bool CreateParameterHandles(const CShaderStateTable* table, uint32_t first, uint64_t mask)
    {
        return bCreateParameterHandles(false, table, first, mask);
    }
    CCafeHLVertexShader* pGetHLShader() const;
};

class CShaderLibPixelShader : public CShaderLibShader {
public:
    static CShaderLibPixelShader* CreateInstance(uint32_t handleCount, CCafeHLPixelShader* shader,
                                                 IMemoryAllocator* allocator);
    bool CreateParameterHandles(const CShaderStateTable* table, uint32_t first, uint64_t mask)
    {
        return bCreateParameterHandles(true, table, first, mask);
    }
    CCafeHLPixelShader* pGetHLShader() const;
};

namespace ShaderFunc {
// The uniform's offset in 32-bit values, or -1 when it is not a multiple of 4.
int32_t GetParameterRegister(const CCafeShaderConstTable* shader, const void* uniform);
}  // namespace ShaderFunc

}  // namespace ovra
