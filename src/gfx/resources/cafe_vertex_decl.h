// Vertex declarations: the element layout of a draw's vertex streams (up to 16 elements), counted
// under the device's lock, and the vertex processor, which this platform never creates.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class IMemoryAllocator;

// One element of a vertex: the stream slot, the byte offset in the vertex, the element type
// (OVRA_GD_DECL_TYPE), the method, and the semantic usage with its index.
struct S_GD_VERTEX_ELEMENT {
    int16_t sStream;
    int16_t sOffset;
    int8_t cType;
    uint8_t ucMethod;
    int8_t cUsage;
    int8_t cUsageIndex;
};
static_assert(sizeof(S_GD_VERTEX_ELEMENT) == 8, "a vertex element is 8 bytes");

inline constexpr uint32_t kMaxVertexElements = 16;

// Element types and usages the engine's own declarations are made of.
inline constexpr int8_t kGdDeclFloat2 = 1;
inline constexpr int8_t kGdDeclFloat3 = 2;
inline constexpr int8_t kGdDeclUByte4N = 13;
inline constexpr int8_t kGdUsagePosition = 0;
inline constexpr int8_t kGdUsageTexcoord = 5;
inline constexpr int8_t kGdUsageColour = 10;

class CCafeVertexDeclaration : public CResource {
public:
    // Copies count elements (at most kMaxVertexElements; the rest are dropped).
    CCafeVertexDeclaration(const S_GD_VERTEX_ELEMENT* elements, uint32_t count, IMemoryAllocator* allocator);
    // The same in a block of allocator with one reference; null for a null element array with a
    // nonzero count, more than kMaxVertexElements elements, or a block that cannot be had.
    static CCafeVertexDeclaration* Create(const S_GD_VERTEX_ELEMENT* elements, uint32_t count,
                                          IMemoryAllocator* allocator);
    // Hands the declaration to the device's deletion (which unlinks and unbinds it), or destroys it
    // without a device.
    void InterRelease() override;
    void Destroy();

    // Copies the elements into out and answers their count; 0 and nothing copied for a null out.
    uint32_t GetDeclaration(S_GD_VERTEX_ELEMENT* out) const;
    const S_GD_VERTEX_ELEMENT* pGetElements() const { return m_aElements; }
    uint32_t uiGetCount() const { return m_uiCount; }

    // The count changes under the device's lock (when a device exists); Release runs InterRelease
    // after unlocking when the count reaches 0. Both answer the new count.
    uint32_t AddRef();
    uint32_t Release();

private:
    S_GD_VERTEX_ELEMENT m_aElements[kMaxVertexElements] = {};
    uint32_t m_uiCount;
    IMemoryAllocator* m_pAllocator;
};

class CCafeVertexProcessor : public CResource {
public:
    explicit CCafeVertexProcessor(IMemoryAllocator* allocator) : m_pAllocator(allocator) {}
    void InterRelease() override;
    void Destroy();

private:
    IMemoryAllocator* m_pAllocator;
};

}  // namespace ovra
