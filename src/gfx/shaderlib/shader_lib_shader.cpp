// Shader-library programs: creation over a high-level shader and the walk that fills their
// parameter handle records from a state table.
#include "gfx/shaderlib/shader_lib_shader.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace shader_lib_shader {

// Builds a program object and its handle records as one block, fills the records from a state
// table, and tears the block down again. The CreateInstance overloads all go through one template,
// which sizes the block, constructs the object at its start and has InitInstance take a reference
// on the shader. bCreateParameterHandles later resolves each accepted parameter by name against
// that shader and writes its record behind the object. Destroy gives back the reference before it
// frees the block, so a program must not be used afterwards.
template <typename T>
T* pCreateProgram(uint32_t handleCount, CCafeShaderConstTable* shader, IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    // Summed in 64 bits because the allocator takes a 32-bit size: a huge handle count is refused
    // here instead of wrapping to a small block that the records would overrun.
    const uint64_t bytes = sizeof(T) + uint64_t{handleCount} * sizeof(S_SHLIB_HANDLE_RECORD);
    if (bytes > UINT32_MAX) {
        return nullptr;
    }
    void* block = allocator->AlignZ(static_cast<uint32_t>(bytes), alignof(S_SHLIB_HANDLE_RECORD),
                                    MakeAllocInfo(kAllocTagShaderLib));
    if (block == nullptr) {
        return nullptr;
    }
    T* program = new (block) T;
    program->InitInstance(handleCount, shader);
    return program;
}

}  // namespace shader_lib_shader

void CShaderLibShader::InitInstance(uint32_t handleCount, CCafeShaderConstTable* shader)
{
    m_uiHandleCount = handleCount;
    m_pShader = shader;
    if (shader != nullptr) {
        shader->uiIncRef();
    }
}

CShaderLibShader* CShaderLibShader::CreateInstance(uint32_t handleCount, CCafeShaderConstTable* shader,
                                                   IMemoryAllocator* allocator)
{
    return shader_lib_shader::pCreateProgram<CShaderLibShader>(handleCount, shader, allocator);
}

CShaderLibVertexShader* CShaderLibVertexShader::CreateInstance(uint32_t handleCount, CCafeHLVertexShader* shader,
                                                               IMemoryAllocator* allocator)
{
    return shader_lib_shader::pCreateProgram<CShaderLibVertexShader>(handleCount, shader, allocator);
}

CShaderLibPixelShader* CShaderLibPixelShader::CreateInstance(uint32_t handleCount, CCafeHLPixelShader* shader,
                                                             IMemoryAllocator* allocator)
{
    return shader_lib_shader::pCreateProgram<CShaderLibPixelShader>(handleCount, shader, allocator);
}

CCafeHLVertexShader* CShaderLibVertexShader::pGetHLShader() const
{
    // The downcast holds because this class's CreateInstance accepts only a CCafeHLVertexShader.
    return static_cast<CCafeHLVertexShader*>(m_pShader);
}

CCafeHLPixelShader* CShaderLibPixelShader::pGetHLShader() const { return static_cast<CCafeHLPixelShader*>(m_pShader); }

void CShaderLibShader::Destroy(IMemoryAllocator* allocator)
{
    if (m_pShader != nullptr && m_pShader->bDecRef()) {
        m_pShader->InterRelease();
    }
    m_pShader = nullptr;
    if (allocator != nullptr) {
        allocator->Free(this);
    }
}

bool CShaderLibShader::bCreateParameterHandles(bool pixel, const CShaderStateTable* table, uint32_t first,
                                               uint64_t mask)
{
    uint32_t r = first;
    const uint32_t count = table->uiGetParameterCount();
    const S_SHLIB_SHADER_PARAM_STATE* states = table->GetStates();
    // The second bound also keeps the shift of the 64-bit mask below 64, past which it would be
    // undefined.
    for (uint32_t i = 0; i < count && i < kShlibMaxParams; ++i) {
        const int16_t index = pixel ? states[i].sPixelIndex : states[i].sVertexIndex;
        if (index < 0 || ((mask >> i) & 1u) == 0) {
            continue;
        }
        // Records written before this point stay filled when the walk fails.
        if (r >= m_uiHandleCount) {
            return false;
        }
        S_SHLIB_HANDLE_RECORD& record = pGetMutableRecords()[r];
        const S_SHLIB_SHADER_PARAM_DECL* decl = table->GetParameterDecl(i);
        const void* handle = (m_pShader != nullptr && decl != nullptr)
                                 ? m_pShader->GetShaderParamHandleByNameImpl(decl->pcName)
                                 : nullptr;
        // A parameter the shader lacks still takes a record, so those after it keep their places.
        // With first 2, mask 0b101 and three parameters of this stage, parameters 0 and 2 land in
        // records 2 and 3.
        record.pHandle = handle;
        if (handle != nullptr) {
            record.nRegister = ShaderFunc::GetParameterRegister(m_pShader, handle);
            record.usArrayLength = static_cast<uint16_t>(m_pShader->GetArrayLengthOfImpl(handle));
        } else {
            record.nRegister = -1;
            record.usArrayLength = 0;
        }
        ++r;
    }
    return true;
}

int32_t ShaderFunc::GetParameterRegister(const CCafeShaderConstTable* shader, const void* uniform)
{
    S_GFX2_UNIFORM u = {};
    if (shader == nullptr || !shader->bGetUniform(uniform, &u)) {
        return -1;
    }
    // The uniform's offset in 32-bit values: its register times four components.
    const uint64_t offset = uint64_t{u.uiRegister} * 4u;
    // Register 5 gives 20. Register 0x1FFFFFFF gives 0x7FFFFFFC, the last that fits; 0x20000000
    // would turn negative in the signed result and is refused.
    if (offset > INT32_MAX || (offset & 3u) != 0) {
        return -1;
    }
    return static_cast<int32_t>(offset);
}

}  // namespace ovra
