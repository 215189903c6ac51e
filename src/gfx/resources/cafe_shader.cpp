// High-level shaders: uniform look-up, sampler locations, attribute semantics.
#include "gfx/resources/cafe_shader.h"

#include <cstdio>
#include <cstring>

#include "gfx/resources/cafe_shader_object_alloc.h"

namespace ovra {

namespace cafe_shader {

// The name prefix of each semantic usage, in usage order.
constexpr const char* kUsagePrefixes[kVertexUsageCount] = {
    "ovraPosition", "ovraBlendweight", "ovraBlendindices", "ovraNormal",    "ovraPsize",
    "ovraTexcoord", "ovraTangent",     "ovraBinormal",     "ovraTessfactor", "ovraPositiont",
    "ovraColor",    "ovraFog",         "ovraDepth",        "ovraSample",
};

// The range test is defined for negative char values too, where std::isdigit is not, and it does
// not depend on the locale.
bool bIsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at text, as atoi reads it (wrapping, as 32-bit arithmetic does).
uint32_t uiDecimal(const char* text)
{
    // Reading stops at the first non-digit, so "12abc" gives 12 and text that starts with no digit
    // gives 0. The value is unsigned so that overflow wraps with defined behaviour: "4294967297"
    // gives 1.
    uint32_t value = 0;
    for (; bIsDigit(*text); ++text) {
        value = value * 10u + static_cast<uint32_t>(*text - '0');
    }
    return value;
}

}  // namespace cafe_shader

// ---- look-up shared by both stages ----

const void* CCafeShaderConstTable::GetShaderParamHandleByNameImpl(const char* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    // The exact name goes first, so a name that already ends in "[0]" is found without the retry.
    const void* handle = pGfx2FindUniform(m_Record, name);
    if (handle != nullptr) {
        return handle;
    }
    // An array is declared as name[0]: retry with that, refusing a name the buffer cannot hold
    // whole (a cut name could match another uniform).
    char indexed[kShaderParamNameBytes] = {};
    const int written = std::snprintf(indexed, sizeof(indexed), "%s[0]", name);
    // snprintf returns the length it wanted, without the terminator, so a result equal to the
    // buffer size is already cut. With 260 bytes the longest name that fits has 256 characters
    // (256 + 3 + terminator). A negative result is an error and must be tested before the cast.
    if (written < 0 || static_cast<uint32_t>(written) >= sizeof(indexed)) {
        return nullptr;
    }
    return pGfx2FindUniform(m_Record, indexed);
}

uint32_t CCafeShaderConstTable::GetShaderParamHandleOfImpl(const void* /*variable*/, uint32_t index) const
{
    return index;
}

uint32_t CCafeShaderConstTable::GetArrayLengthOfImpl(const void* variable) const
{
    S_GFX2_UNIFORM uniform = {};
    return bGetUniform(variable, &uniform) ? uniform.uiArrayCount : 0;
}

bool CCafeShaderConstTable::bGetUniform(const void* handle, S_GFX2_UNIFORM* out) const
{
    return bGfx2UniformOfHandle(m_Record, handle, out);
}

void CCafeShaderConstTable::FreeImages()
{
    // The loop runs over the members' addresses so that each pointer can be cleared after its
    // block is freed; a second call then frees nothing.
    for (void** image : {&m_pHeaderImage, &m_pProgramImage}) {
        if (*image != nullptr) {
            m_pAllocator->Free(*image);
            *image = nullptr;
        }
    }
}

// ---- pixel shader ----

CCafeHLPixelShader::CCafeHLPixelShader(const S_GFX2_SHADER& record, IMemoryAllocator* allocator)
    : CCafeShaderConstTable(record, allocator),
      m_Shader{record.uiProgramSize, record.pProgram, record.pcSource}
{
    // The location array has no initialiser of its own, so this call gives it its first values.
    ResetSamplerLocation();
}

CCafeHLPixelShader* CCafeHLPixelShader::Create(const S_GFX2_SHADER& record, IMemoryAllocator* allocator)
{
    // The allocator is passed twice: the first supplies the block, the second reaches the
    // constructor and is kept for freeing that same block in Destroy.
    return pNewDeviceObject<CCafeHLPixelShader>(allocator, record, allocator);
}

void CCafeHLPixelShader::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteHLPixelShader(this);
    } else {
        Destroy();
    }
}

void CCafeHLPixelShader::Destroy()
{
    // The images go first because their pointers live in this object. After the next call the
    // object is gone, so no member may be touched.
    FreeImages();
    DeleteDeviceObject(this, m_pAllocator);
}

void CCafeHLPixelShader::ResetSamplerLocation()
{
    for (int32_t& location : m_anSamplerLocation) {
        location = -1;
    }
    m_bRemapped = false;
}

void CCafeHLPixelShader::SetSamplerInfo(uint32_t stage, const char* name)
{
    if (stage >= kShaderSamplerStages) {
        return;
    }
    S_GFX2_SAMPLER sampler = {};
    int32_t location = -1;
    // Only the sixteen units exist: a location of 16 or more would index past them.
    if (bGfx2FindSampler(m_Record, name, &sampler) && sampler.uiLocation < kShaderSamplerStages) {
        location = static_cast<int32_t>(sampler.uiLocation);
    }
    // A failed look-up is stored as well: the stage loses any earlier location and holds -1, and
    // the shader still counts as remapped.
    m_anSamplerLocation[stage] = location;
    m_bRemapped = true;
}

int32_t CCafeHLPixelShader::nGetSamplerLocation(uint32_t stage) const
{
    return stage < kShaderSamplerStages ? m_anSamplerLocation[stage] : -1;
}

// ---- vertex shader ----

CCafeHLVertexShader::CCafeHLVertexShader(const S_GFX2_SHADER& record, IMemoryAllocator* allocator)
    : CCafeShaderConstTable(record, allocator),
      m_Shader{record.uiProgramSize, record.pProgram, record.pcSource}
{
    // The base constructor has already copied the record, which this look-up reads. The newer name
    // wins when a shader has both.
    m_pClipPlane = GetShaderParamHandleByNameImpl(kClipPlaneUniform);
    if (m_pClipPlane == nullptr) {
        m_pClipPlane = GetShaderParamHandleByNameImpl(kClipPlaneUniformOld);
    }
}

CCafeHLVertexShader* CCafeHLVertexShader::Create(const S_GFX2_SHADER& record, IMemoryAllocator* allocator)
{
    return pNewDeviceObject<CCafeHLVertexShader>(allocator, record, allocator);
}

void CCafeHLVertexShader::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteHLVertexShader(this);
    } else {
        Destroy();
    }
}

void CCafeHLVertexShader::Destroy()
{
    // Same order as in the pixel shader: images while the members still exist, then the object
    // itself.
    FreeImages();
    DeleteDeviceObject(this, m_pAllocator);
}

bool CCafeHLVertexShader::GetVertexAttributeData(const char* name, CAFE_RAW_VERTEX_ATTRIBUTE* out)
{
    using namespace cafe_shader;
    if (name == nullptr || out == nullptr) {
        return false;
    }
    for (uint32_t usage = 0; usage < kVertexUsageCount; ++usage) {
        const size_t length = std::strlen(kUsagePrefixes[usage]);
        // The digit test separates prefixes that begin alike: "ovraPositiont0" matches
        // "ovraPosition" but is followed by 't', so the loop goes on to usage 9. "ovraTexcoord3"
        // gives usage 5, index 3. Reading name[length] stays inside the string, since a full
        // prefix match means it is at worst the terminator.
        if (std::strncmp(name, kUsagePrefixes[usage], length) == 0 && bIsDigit(name[length])) {
            out->uiUsage = usage;
            out->uiUsageIndex = uiDecimal(name + length);
            // Only the pointer is kept, so the name must live as long as the attribute is used.
            out->pcName = name;
            return true;
        }
    }
    return false;
}

}  // namespace ovra
