// The fetch-shader cache: the vertex-input description of each pair of a vertex shader and a
// vertex declaration, built once. Vertex shaders whose attribute lists match share a set; inside a
// set there is one fetch shader per declaration. Entries go only when the device deletes a shader
// or a declaration; a set left without fetch shaders is released.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/device/cafe_fetch_shader_list.h"
#include "gfx/resources/cafe_shader.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

class IMemoryAllocator;
class CCafeVertexDeclaration;

// Attribute streams one fetch shader may read.
inline constexpr uint32_t kMaxFetchStreams = 16;
// Index types of a stream: per vertex, or per instance with a divisor.
inline constexpr uint32_t kFetchIndexPerVertex = 0;
inline constexpr uint32_t kFetchIndexPerInstance = 1;

class CCafeFetchShader : public CResource {
public:
    CCafeFetchShader(CCafeVertexDeclaration* declaration, IMemoryAllocator* allocator)
        : m_pDeclaration(declaration), m_pAllocator(allocator)
    {
    }
    // A fetch shader for declaration in a block of allocator, one reference; null when it cannot
    // be had or attributeCount is past kMaxFetchStreams.
    static CCafeFetchShader* Create(CCafeVertexDeclaration* declaration, uint32_t attributeCount,
                                    IMemoryAllocator* allocator);
    void InterRelease() override;

    // Fills one stream per attribute that has an element of its usage and usage index in the
    // declaration (the first such element; attributes without one are skipped) and builds the
    // description. False for more than kMaxFetchStreams attributes.
    bool InitFetchShader(const CAFE_RAW_VERTEX_ATTRIBUTE* attributes, uint32_t count);
    // Makes the first per-vertex stream reading buffer per-instance with divisor; false when none.
    bool SetInstanceSetting(uint32_t buffer, uint32_t divisor);
    // Rebuilds the description after SetInstanceSetting.
    void CommitChange();

    const GX2FetchShader* pGetShader() const { return &m_Shader; }
    CCafeVertexDeclaration* pGetDeclaration() const { return m_pDeclaration; }
    uint32_t uiGetStreamCount() const { return m_uiStreamCount; }
    const GX2AttribStream& GetStream(uint32_t index) const { return m_aStreams[index % kMaxFetchStreams]; }
    uint32_t uiGetIndexType(uint32_t index) const { return m_auiIndexType[index % kMaxFetchStreams]; }
    uint32_t uiGetDivisor(uint32_t index) const { return m_auiDivisor[index % kMaxFetchStreams]; }
    bool isChanged() const { return m_bChanged; }

private:
    void Build();

    GX2FetchShader m_Shader = {};
    CCafeVertexDeclaration* m_pDeclaration;
    uint32_t m_uiStreamCount = 0;
    GX2AttribStream m_aStreams[kMaxFetchStreams] = {};
    uint32_t m_auiIndexType[kMaxFetchStreams] = {};
    uint32_t m_auiDivisor[kMaxFetchStreams] = {};
    bool m_bChanged = false;
    IMemoryAllocator* m_pAllocator;
};

class CCafeFetchShaderSet : public CResource {
public:
    explicit CCafeFetchShaderSet(IMemoryAllocator* allocator) : m_pAllocator(allocator) {}
    // A set in a block of allocator with one reference, initialised for shader (fetch shaders of
    // the set come from allocator too); null when it cannot be had or Init fails.
    static CCafeFetchShaderSet* Create(CCafeHLVertexShader* shader, IMemoryAllocator* allocator,
                                       IMemoryAllocator* attributeAllocator, IMemoryAllocator* listAllocator);
    void InterRelease() override;

    // Takes the shader's attribute list as the set's signature and assigns the shader. Null
    // allocators: the device's, and the system's default for the lists. False when an attribute
    // name has no known semantic or memory cannot be had (nothing kept).
    bool Init(CCafeHLVertexShader* shader, IMemoryAllocator* attributeAllocator, IMemoryAllocator* listAllocator);
    // Whether the signature holds a record equal in location, usage, index and name pointer.
    bool CompareAttribute(const CAFE_RAW_VERTEX_ATTRIBUTE& record) const;
    bool IsCompatibleAttributes(const CCafeHLVertexShader* shader) const;
    // Assigns a compatible shader (pointing it at the set); false, nothing changed, otherwise.
    bool AssignVertexShader(CCafeHLVertexShader* shader);
    // A new fetch shader of the set for declaration; null for an empty signature or failure.
    CCafeFetchShader* AssignVertexDeclaration(CCafeVertexDeclaration* declaration);
    bool IsAssigned(const CCafeHLVertexShader* shader) const;
    CCafeFetchShader* IsAssigned(const CCafeVertexDeclaration* declaration) const;
    void DeleteVertexShader(CCafeHLVertexShader* shader);
    void DeleteVertexDeclaration(const CCafeVertexDeclaration* declaration);
    uint32_t GetFetchShaderNum() const { return m_FetchShaders.GetCount(); }
    uint32_t uiGetShaderCount() const { return m_Shaders.GetCount(); }
    uint32_t uiGetAttributeCount() const { return m_Attributes.GetCount(); }

private:
    // The semantic record of the shader's attribute number index; false for an unknown name.
    static bool bAttributeRecord(const CCafeHLVertexShader* shader, uint32_t index, CAFE_RAW_VERTEX_ATTRIBUTE* out);
    // Frees the attribute array and empties the signature.
    void ClearAttributes();

    CCafeSimpleList<CAFE_RAW_VERTEX_ATTRIBUTE> m_Attributes;
    CCafeSimpleList<CCafeHLVertexShader> m_Shaders;
    CCafeSimpleList<CCafeFetchShader> m_FetchShaders;
    IMemoryAllocator* m_pAttributeAllocator = nullptr;
    CAFE_RAW_VERTEX_ATTRIBUTE* m_pAttributeArray = nullptr;
    IMemoryAllocator* m_pAllocator;
};

class CCafeFetchShaderManager {
public:
    // Where sets and fetch shaders (null: the device's allocator) and list nodes (null: the
    // system's default allocator) come from.
    void SetAllocators(IMemoryAllocator* objects, IMemoryAllocator* lists);

    // The fetch shader for the pair, built on first use; null when it cannot be built.
    CCafeFetchShader* GetFetchShader(CCafeHLVertexShader* shader, CCafeVertexDeclaration* declaration);
    // Forgets a deleted shader and the fetch shaders of a deleted declaration (either may be null),
    // then releases every set left without fetch shaders.
    void DeleteFromFetchShaderEntry(CCafeHLVertexShader* shader, CCafeVertexDeclaration* declaration);
    // Releases every set.
    void Reset();
    uint32_t uiGetSetCount() const { return m_Sets.GetCount(); }

private:
    IMemoryAllocator* pObjectAllocator() const;
    IMemoryAllocator* pListAllocator() const;

    CCafeSimpleList<CCafeFetchShaderSet> m_Sets;
    IMemoryAllocator* m_pObjects = nullptr;
    IMemoryAllocator* m_pLists = nullptr;
};

}  // namespace ovra
