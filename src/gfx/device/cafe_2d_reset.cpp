// The 2-D batch's resources and ring: building the batch at a reset (declaration, ring of vertex
// sections, built-in shaders, default texture) and releasing it, the per-frame section advance and
// time stamp, 2-D stream-set creation and deletion, and the saved 3-D stream bindings.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_2d_reset {

// Builds and releases what the 2-D batch draws with, and treats one large vertex array as a ring
// with a section per back buffer. Reset2D first clears the old batch through Term2D, then creates
// the objects in order and stops at the first failure. Stamp2DSection has to run before
// Advance2DSection, because both work on m_ui2DSection and the advance moves it on. Counters and
// stamps, kept per section, show whether the GPU has passed the last use of a section. The saved
// 3-D bindings are independent of the ring.
constexpr uint32_t kStreamsetAlign = 64;
constexpr int32_t kDefaultTextureSize = 16;

// The 2-D vertex: position (three floats), colour (four normalised bytes), texture coordinates.
constexpr S_GD_VERTEX_ELEMENT k2DElements[] = {
    {0, 0, kGdDeclFloat3, 0, kGdUsagePosition, 0},
    {0, 12, kGdDeclUByte4N, 0, kGdUsageColour, 0},
    {0, 16, kGdDeclFloat2, 0, kGdUsageTexcoord, 0},
};

// Takes the address of the pointer so that the member itself becomes null. A second call then does
// nothing, which lets Term2D run on a half-built or already released batch.
template <typename T>
void Release(T** object)
{
    if (*object != nullptr) {
        bReleaseResource(*object);
        *object = nullptr;
    }
}

}  // namespace cafe_2d_reset

bool CCafeGraphicsDevice::Reset2D()
{
    namespace c2r = cafe_2d_reset;
    Term2D();
    m_p2DDeclaration = CreateVertexDeclaration(c2r::k2DElements, std::size(c2r::k2DElements));
    // One section per back buffer.
    const uint32_t sections = m_ResetParams.uiBackBufferCount;
    // The product is formed in 64 bits so that it cannot wrap before the limit test. A capacity of
    // 6000 with 3 sections gives 18000 vertices, or 432000 bytes; a zero capacity or back buffer
    // count is refused below.
    const uint64_t vertices = static_cast<uint64_t>(m_InitParams.uiVertexCapacity) * sections;
    if (m_p2DDeclaration == nullptr || sections > k2DMaxSections || vertices == 0 ||
        vertices > UINT32_MAX / sizeof(S_2D_VERTEX)) {
        return false;
    }
    m_p2DStreamset = Create2DStreamset(OVRA_GD_PRIMITIVE_TRIANGLELIST, static_cast<uint32_t>(vertices),
                                       OVRA_GD_STREAM_USAGE_DYNAMIC);
    if (m_p2DStreamset == nullptr) {
        return false;
    }
    m_ui2DSection = 0;
    m_b2DWait = false;
    // Equal start and end make an empty range until Advance2DSection runs. With 3 sections the
    // first advance selects section 1, then 2, then 0.
    m_ui2DSectionStart = 0;
    m_ui2DSectionEnd = 0;
    m_ui2DWrite = 0;
    m_ui2DPending = 0;
    m_n2DPendingType = OVRA_GD_PRIMITIVE_TRIANGLELIST;
    // Counters and stamps are cleared together, so a section that was never submitted has equal
    // values in both.
    std::memset(m_aull2DCounter, 0, sizeof(m_aull2DCounter));
    std::memset(static_cast<void*>(m_a2DStamp), 0, sizeof(m_a2DStamp));

    const S_BUILTIN_SHADER_IMAGE vertex = GetBuiltinShaderImage(E_BUILTIN_SHADER_2D_VERTEX);
    m_p2DVertexShader = CreateHLVertexShader(vertex.pData, vertex.uiSize);
    if (m_p2DVertexShader == nullptr) {
        return false;
    }
    // The render state holds the same pointer, so Term2D has to clear it there too before the
    // shader goes.
    m_RenderState.p2DVertexShader = m_p2DVertexShader;
    m_p2DProjection = m_p2DVertexShader->GetShaderParamHandleByNameImpl(kBuiltin2DProjectionUniform);
    // Operation n maps to enum value 1 + n, so operation 4 fetches value 5. A failure leaves the
    // earlier shaders in place for the next Term2D to release.
    for (uint32_t op = 0; op < k2DBuiltInTexOps; ++op) {
        const S_BUILTIN_SHADER_IMAGE pixel =
            GetBuiltinShaderImage(static_cast<E_BUILTIN_SHADER>(E_BUILTIN_SHADER_2D_PIXEL_OP0 + op));
        m_ap2DPixelShader[op] = CreateHLPixelShader(pixel.pData, pixel.uiSize);
        if (m_ap2DPixelShader[op] == nullptr) {
            return false;
        }
        m_ap2DPixelShader[op]->SetSamplerInfo(0, kBuiltin2DSampler);
    }

    m_pDefaultTexture = CreateTexture(c2r::kDefaultTextureSize, c2r::kDefaultTextureSize, 1,
                                      OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, static_cast<OVRA_GD_TEXTURE_USAGE>(1));
    if (m_pDefaultTexture == nullptr) {
        return false;
    }
    void* pixels = nullptr;
    const uint32_t rowBytes = m_pDefaultTexture->Lock(&pixels, 0, OVRA_LOCK_HINT_NONE);
    // Without mapped memory the texture would keep undefined texels, so it is dropped and
    // pGetDefaultTexture gives null.
    if (pixels == nullptr) {
        c2r::Release(&m_pDefaultTexture);
        return false;
    }
    // The row size comes from Lock because a row may be wider than 16 texels of 4 bytes. Every
    // texel becomes zero in all four channels.
    std::memset(pixels, 0, static_cast<size_t>(rowBytes) * c2r::kDefaultTextureSize);
    m_pDefaultTexture->Unlock(0);
    return true;
}

void CCafeGraphicsDevice::Term2D()
{
    namespace c2r = cafe_2d_reset;
    m_b2DOpen = false;
    m_ui2DPending = 0;
    S_GD_RENDER_STATE& rs = m_RenderState;
    // Nothing may keep pointing at what goes now.
    if (rs.p2DVertexShader == m_p2DVertexShader) {
        rs.p2DVertexShader = nullptr;
    }
    for (CCafeHLPixelShader*& shader : m_ap2DPixelShader) {
        // Only a built-in shader is unbound; a custom pixel shader in the render state is not in
        // this array and stays bound.
        if (shader != nullptr && rs.p2DPixelShader == shader) {
            rs.p2DPixelShader = nullptr;
        }
        c2r::Release(&shader);
    }
    c2r::Release(&m_p2DVertexShader);
    // The handle was obtained from the vertex shader just released, so it must not outlive it.
    m_p2DProjection = nullptr;
    if (m_p2DDeclaration != nullptr) {
        m_p2DDeclaration->Release();  // counted under the device lock
        m_p2DDeclaration = nullptr;
    }
    c2r::Release(&m_p2DStreamset);
    c2r::Release(&m_pDefaultTexture);
    m_ui2DSectionStart = 0;
    m_ui2DSectionEnd = 0;
    m_ui2DWrite = 0;
}

S_CAFE_TEXCTX_ELEM* CCafeGraphicsDevice::pGetDefaultTexture() const
{
    // The result points into the texture object and is valid only until the next Term2D or
    // Reset2D.
    return m_pDefaultTexture != nullptr ? &m_pDefaultTexture->GetElem() : nullptr;
}

void CCafeGraphicsDevice::Advance2DSection()
{
    const uint32_t sections = m_ResetParams.uiBackBufferCount;
    if (m_p2DStreamset == nullptr || sections == 0) {
        return;
    }
    // The old section is closed first, so that its written bytes reach the GPU and BeginVertices
    // can succeed for the next one.
    if (m_p2DStreamset->isOpen()) {
        m_p2DStreamset->EndVertices();
    }
    m_ui2DSection = (m_ui2DSection + 1) % sections;
    // With a capacity of 6000, section 2 covers vertices 12000 to 17999. The 32-bit product fits
    // because Reset2D limited capacity times sections.
    m_ui2DSectionStart = m_ui2DSection * m_InitParams.uiVertexCapacity;
    m_ui2DSectionEnd = m_ui2DSectionStart + m_InitParams.uiVertexCapacity;
    m_ui2DWrite = m_ui2DSectionStart;
    m_ui2DPending = 0;
    // This only notes that the section may still be in use by the GPU; no waiting happens here.
    m_b2DWait = true;
}

void CCafeGraphicsDevice::Stamp2DSection()
{
    // A section without vertices gets no new counter value, so nobody waits for a stamp on its
    // account.
    if (m_p2DStreamset == nullptr || GetCurrent2DVertexNum() == 0 || m_ui2DSection >= k2DMaxSections) {
        return;
    }
    const uint32_t section = m_ui2DSection;
    ++m_aull2DCounter[section];
    // The GPU writes the value at the bottom of the pipe, after the work submitted before it. If
    // the counter goes from 4 to 5, the stamp still reads 4 until that work is done.
    GX2SubmitUserTimeStamp(&m_a2DStamp[section].ullValue, m_aull2DCounter[section], GX2_PIPE_EVENT_BOTTOM, 0);
}

uint64_t CCafeGraphicsDevice::ullGet2DSectionCounter(uint32_t section) const
{
    // An index out of range gives 0 here and in ullGet2DSectionStamp, so the two still compare
    // equal.
    return section < k2DMaxSections ? m_aull2DCounter[section] : 0;
}

uint64_t CCafeGraphicsDevice::ullGet2DSectionStamp(uint32_t section) const
{
    return section < k2DMaxSections ? m_a2DStamp[section].ullValue : 0;
}

CCafe2DStreamset* CCafeGraphicsDevice::Create2DStreamset(OVRA_GD_PRIMITIVE_TYPE type, uint32_t count,
                                                         OVRA_GD_STREAM_USAGE usage)
{
    namespace c2r = cafe_2d_reset;
    // The count limit keeps the byte size below in 32 bits: the largest accepted count, 178956970,
    // needs 4294967280 bytes.
    if ((usage != OVRA_GD_STREAM_USAGE_STATIC && usage != OVRA_GD_STREAM_USAGE_DYNAMIC) ||
        CCafeRawGraphicsDevice::GetPrimitiveType(type) < 0 || count == 0 ||
        count > UINT32_MAX / sizeof(S_2D_VERTEX)) {
        return nullptr;
    }
    const S_MEM_ALLOC_INFO info = MakeAllocInfo(kAllocTagGraphics);
    void* object = m_pAllocator->Align(sizeof(CCafe2DStreamset), alignof(CCafe2DStreamset), info);
    if (object == nullptr) {
        return nullptr;
    }
    const uint32_t bytes = count * static_cast<uint32_t>(sizeof(S_2D_VERTEX));
    void* vertices = m_pAllocator->Align(bytes, c2r::kStreamsetAlign, info);
    if (vertices == nullptr) {
        m_pAllocator->Free(object);
        return nullptr;
    }
    CCafe2DStreamset* set = new (object) CCafe2DStreamset(vertices, bytes, type, count, usage);
    // The constructor leaves the set unreferenced; this one reference belongs to the caller.
    set->SetRefCount(1);
    return set;
}

void CCafeGraphicsDevice::Delete2DStreamset(CCafe2DStreamset* set)
{
    if (set == nullptr) {
        return;
    }
    // The array pointer has to be read before the destructor ends the object. Both blocks go back
    // to the allocator that Create2DStreamset used.
    void* vertices = set->pGetVertices();
    set->~CCafe2DStreamset();
    m_pAllocator->Free(vertices);
    m_pAllocator->Free(set);
}

void CCafeGraphicsDevice::Store3DResource()
{
    // There is one save slot: a second store overwrites the first, and vertex streams other than 0
    // are not saved.
    m_pStored3DDeclaration = m_RenderState.pVertexDecl;
    m_pStored3DIndexStream = m_RenderState.pIndexStream;
    m_Stored3DStream0 = m_RenderState.aStream[0];
}

void CCafeGraphicsDevice::Restore3DResource()
{
    // The bindings go back through the setters instead of straight into m_RenderState. The saved
    // values remain, so restoring twice sets the same bindings.
    SetVertexDeclaration(m_pStored3DDeclaration);
    SetIndexStreamSource(m_pStored3DIndexStream);
    SetVertexStreamSource(0, m_Stored3DStream0.pStream, m_Stored3DStream0.uiStride, m_Stored3DStream0.uiOffset);
}

void CCafeGraphicsDevice::Stored3DResourceInit()
{
    m_pStored3DDeclaration = nullptr;
    m_pStored3DIndexStream = nullptr;
    m_Stored3DStream0 = S_GD_VERTEX_STREAM_BINDING{};
}

}  // namespace ovra
