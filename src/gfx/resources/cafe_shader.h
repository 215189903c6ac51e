// High-level vertex and pixel shaders over a checked compiled-shader record: uniform look-up by
// name (with the "[0]" retry for arrays), the pixel shader's sixteen sampler locations with their
// remap flag, the vertex shader's clip-plane uniform and fetch-shader set, and the semantic of a
// vertex attribute's name.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/device/gfx2_shader_file.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

class IMemoryAllocator;
class CCafeFetchShaderSet;

// The bytes of the look-up buffer that holds a name followed by "[0]", terminator included.
inline constexpr uint32_t kShaderParamNameBytes = 260;
// Sampler locations a pixel shader keeps, one per texture stage.
inline constexpr uint32_t kShaderSamplerStages = 16;
// The clip-plane uniform, and its name in older shaders.
inline constexpr const char* kClipPlaneUniform = "ovraClipPlane";
inline constexpr const char* kClipPlaneUniformOld = "pvxClipPlane";

// An attribute name's meaning: its input location, semantic usage (0-13), usage index, the name.
struct CAFE_RAW_VERTEX_ATTRIBUTE {
    uint32_t uiLocation;
    uint32_t uiUsage;
    uint32_t uiUsageIndex;
    const char* pcName;
};
// Semantic usages an attribute name can carry.
inline constexpr uint32_t kVertexUsageCount = 14;

// Parameter look-up shared by the shaders. A handle is the uniform's entry in its shader's record.
class CCafeShaderConstTable : public CResource {
public:
    // The uniform called name, else the one called name + "[0]" (an array by its bare name); null
    // when neither exists or name + "[0]" does not fit the look-up buffer.
    virtual const void* GetShaderParamHandleByNameImpl(const char* name) const;
    // The index itself: elements of an array are addressed by index.
    virtual uint32_t GetShaderParamHandleOfImpl(const void* variable, uint32_t index) const;
    // The array length of the uniform a handle names; 0 for a null or foreign handle.
    virtual uint32_t GetArrayLengthOfImpl(const void* variable) const;

    const S_GFX2_SHADER& GetRecord() const { return m_Record; }
    // The uniform a handle names; false for a null or foreign handle.
    bool bGetUniform(const void* handle, S_GFX2_UNIFORM* out) const;

    // The copies of the header block and program the record points into, when the device made
    // them; they are freed with the shader through its allocator.
    void AdoptImages(void* header, void* program)
    {
        m_pHeaderImage = header;
        m_pProgramImage = program;
    }
    const void* pGetHeaderImage() const { return m_pHeaderImage; }
    const void* pGetProgramImage() const { return m_pProgramImage; }

protected:
    CCafeShaderConstTable(const S_GFX2_SHADER& record, IMemoryAllocator* allocator)
        : m_Record(record), m_pAllocator(allocator)
    {
    }

    // Frees the adopted copies.
    void FreeImages();

    S_GFX2_SHADER m_Record;
    IMemoryAllocator* m_pAllocator;
    void* m_pHeaderImage = nullptr;
    void* m_pProgramImage = nullptr;
};

class CCafeHLPixelShader : public CCafeShaderConstTable {
public:
    // A shader over a checked record (whose bytes outlive it) in a block of allocator, with one
    // reference and every sampler location reset; null when the block cannot be had.
    static CCafeHLPixelShader* Create(const S_GFX2_SHADER& record, IMemoryAllocator* allocator);
    // Hands the shader to the device's deletion (which unbinds it), or destroys it without a device.
    void InterRelease() override;
    // Frees the adopted copies and the object.
    void Destroy();

    // Every location -1, the remap flag cleared.
    void ResetSamplerLocation();
    // Stage stage samples the shader's sampler called name: its location, or -1 when the shader
    // has none of that name or its location is not one of the sixteen units; sets the remap flag.
    // Stages past the sixteenth are ignored.
    void SetSamplerInfo(uint32_t stage, const char* name);
    // The location of a stage (-1 past the sixteenth) and whether any was assigned by name.
    int32_t nGetSamplerLocation(uint32_t stage) const;
    bool isSamplerRemapped() const { return m_bRemapped; }

    const GX2PixelShader* pGetShader() const { return &m_Shader; }

    // Use Create: the object must live in a block of allocator.
    CCafeHLPixelShader(const S_GFX2_SHADER& record, IMemoryAllocator* allocator);

private:
    GX2PixelShader m_Shader;
    int32_t m_anSamplerLocation[kShaderSamplerStages];
    bool m_bRemapped = false;
};

class CCafeHLVertexShader : public CCafeShaderConstTable {
public:
    // As CCafeHLPixelShader::Create; the clip-plane uniform is looked up once here.
    static CCafeHLVertexShader* Create(const S_GFX2_SHADER& record, IMemoryAllocator* allocator);
    // As the pixel shader's.
    void InterRelease() override;
    void Destroy();

    // The semantic of an attribute name: the first usage (in order 0-13) whose prefix the name
    // starts with directly followed by a decimal digit; the index is the number after it. Fills
    // usage, index and name (the location is left) and answers true; false, out untouched, when no
    // prefix matches.
    static bool GetVertexAttributeData(const char* name, CAFE_RAW_VERTEX_ATTRIBUTE* out);

    // The clip-plane uniform's handle, null when the shader has none.
    const void* pGetClipPlane() const { return m_pClipPlane; }
    // The fetch-shader set the cache assigned, null until then.
    CCafeFetchShaderSet* pGetFetchShaderSet() const { return m_pFetchShaderSet; }
    void SetFetchShaderSet(CCafeFetchShaderSet* set) { m_pFetchShaderSet = set; }

    const GX2VertexShader* pGetShader() const { return &m_Shader; }

    // Use Create: the object must live in a block of allocator.
    CCafeHLVertexShader(const S_GFX2_SHADER& record, IMemoryAllocator* allocator);

private:
    GX2VertexShader m_Shader;
    CCafeFetchShaderSet* m_pFetchShaderSet = nullptr;
    const void* m_pClipPlane = nullptr;
};

}  // namespace ovra
