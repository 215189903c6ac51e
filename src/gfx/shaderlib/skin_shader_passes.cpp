// The skin shader's passes: the lit pass into the light map with its render states saved, the two
// blur passes over the quad (horizontal into the intermediate texture, vertical into the blurred
// one) with everything the lit pass found put back, and the final pass over the blurred light map.
#include <algorithm>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "gfx/shaderlib/skin_shader.h"

namespace ovra {

namespace skin_shader_passes {

// Runs the caller's two passes over the four passes of the shader file. Caller pass 0 renders the
// lighting into the light map, and ending it triggers the horizontal and vertical blur draws;
// caller pass 1 opens the final file pass. BeginPass saves the render states it is about to
// change, and EndPass puts them back once the blurs are done. DrawBlurPass may be called only with
// the quad's stream and declaration bound, as EndPass does.
constexpr uint32_t kClearColours = 0xF;
constexpr uint32_t kColourSlot0Rendered = 1;
constexpr int32_t kCullNone = 1;
constexpr int32_t kTriangleStrip = 4;
// Must match a row of kQuad in skin_shader.cpp: five floats of 4 bytes each.
constexpr uint32_t kQuadStride = 20;
constexpr uint32_t kQuadVertices = 4;

// Level 0 of a texture as the one colour target of a scene.
bool bBeginSceneOn(CCafeGraphicsDevice* device, CCafeTexture* texture, uint32_t flags)
{
    CCafeSurface* colours[1] = {texture->pGetSurfaces()};
    return colours[0] != nullptr && device->BeginScene(colours, 1, true, flags, 0);
}

// count float4 registers of data into a program's uniform of handle (vertex or pixel stage).
void Upload(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program, const void* handle, bool pixel,
            uint32_t count, const float* data)
{
    S_GFX2_UNIFORM u = {};
    // A stage without the uniform is skipped silently. The count is 0 when the radius is 0, since
    // (0 + 1) / 2 rounds down to 0.
    if (program == nullptr || handle == nullptr || count == 0 || !program->bGetUniform(handle, &u)) {
        return;
    }
    if (pixel) {
        device->SetPixelShaderParamsInternal(u, 0, 4 * count, data);
    } else {
        device->SetVertexShaderParamsInternal(u, 0, 4 * count, data);
    }
}

}  // namespace skin_shader_passes

namespace skp = skin_shader_passes;

// Needs a device, which the callers check beforehand. With colourWrites false the colour-write
// switches stay as they are.
void CSkinShader::ApplyPassStates(bool colourWrites)
{
    CCafeGraphicsDevice* device = pGetDevice();
    device->SetDepthWriteEnable(false);
    device->SetDepthTestEnable(false);
    device->SetAlphaBlendEnable(0, false);
    device->SetAlphaTestEnable(false);
    device->SetCullMode(skp::kCullNone);
    if (colourWrites) {
        device->SetColourWriteEnable(0, true, true);
    }
}

bool CSkinShader::BeginPass(uint32_t pass)
{
    CCafeGraphicsDevice* device = pGetDevice();
    if (pass == 1) {
        return CShader::BeginPass(kFinalFilePass);
    }
    if (pass != 0 || device == nullptr || m_pLightMap == nullptr) {
        return false;
    }
    if (!skp::bBeginSceneOn(device, m_pLightMap, skp::kClearColours)) {
        return false;
    }
    // The scene on the light map is already open here, so a failed pass has to close it before
    // returning.
    if (!CShader::BeginPass(kLitFilePass)) {
        device->EndScene(skp::kColourSlot0Rendered);
        return false;
    }
    // Read after the base BeginPass and before ApplyPassStates overwrites them. For blending and
    // colour writes only target 0 is kept, the one target that ApplyPassStates touches.
    const S_GD_RENDER_STATE& s = device->GetRenderState();
    m_Saved.nCullMode = s.nCullMode;
    m_Saved.byAlphaTest = s.bAlphaTest ? 1 : 0;
    m_Saved.byBlend = s.abBlend[0] ? 1 : 0;
    m_Saved.byDepthTest = s.bDepthTest ? 1 : 0;
    m_Saved.byDepthWrite = s.bDepthWrite ? 1 : 0;
    m_Saved.byColourWrite = s.abColourWrite[0] ? 1 : 0;
    m_Saved.byAlphaWrite = s.abAlphaWrite[0] ? 1 : 0;
    ApplyPassStates(true);
    return true;
}

// Only the lit pass does the extra work; other passes go straight to the base class. The results
// of the blur draws are not checked, so the caller's stream, declaration and states are restored
// even when a draw fails.
void CSkinShader::EndPass()
{
    CCafeGraphicsDevice* device = pGetDevice();
    if (nGetPass() != static_cast<int32_t>(kLitFilePass) || device == nullptr) {
        CShader::EndPass();
        return;
    }
    // Rendering into the light map has to end before the horizontal pass samples it.
    device->EndScene(skp::kColourSlot0Rendered);
    // The caller's stream and declaration are kept over the blur passes.
    const S_GD_VERTEX_STREAM_BINDING kept = device->GetRenderState().aStream[0];
    CCafeVertexDeclaration* keptDecl = device->GetRenderState().pVertexDecl;
    // The extra references keep the caller's stream and declaration alive while the quad's take
    // their place on the device; they are dropped after both are bound again.
    AddRefResource(kept.pStream);
    AddRefResource(keptDecl);
    device->SetVertexStreamSource(0, m_pQuadStream, skp::kQuadStride, 0);
    device->SetVertexDeclaration(m_pQuadDecl);
    DrawBlurPass(m_pLightMap, m_pIntermediate, kHorizontalFilePass);
    // Takes the light map off unit 0 before the vertical pass, whose target may be that very
    // texture.
    device->SetTexture(0, nullptr);
    DrawBlurPass(m_pIntermediate, m_pBlurred, kVerticalFilePass);
    const uint32_t stride = kept.pStream != nullptr ? kept.pStream->usGetStride() : kept.uiStride;
    device->SetVertexStreamSource(0, kept.pStream, stride, kept.uiOffset);
    device->SetVertexDeclaration(keptDecl);
    bReleaseResource(kept.pStream);
    bReleaseResource(keptDecl);
    // Both blur passes put their source on unit 0, so the shader's own binding is set again,
    // unless it has none.
    if (pGetTextureBinding(0) != kNoBinding) {
        device->SetTexture(0, pGetTextureBinding(0));
    }
    device->SetCullMode(m_Saved.nCullMode);
    device->SetAlphaTestEnable(m_Saved.byAlphaTest != 0);
    device->SetAlphaBlendEnable(0, m_Saved.byBlend != 0);
    device->SetDepthTestEnable(m_Saved.byDepthTest != 0);
    device->SetDepthWriteEnable(m_Saved.byDepthWrite != 0);
    device->SetColourWriteEnable(0, m_Saved.byColourWrite != 0, m_Saved.byAlphaWrite != 0);
    CShader::EndPass();
}

bool CSkinShader::DrawBlurPass(CCafeTexture* source, CCafeTexture* target, uint32_t pass)
{
    CCafeGraphicsDevice* device = pGetDevice();
    if (source == nullptr || target == nullptr || device == nullptr) {
        return false;
    }
    // The call is qualified on purpose: this class's BeginPass takes caller pass numbers, so 1
    // would open the final pass and 2 would be refused.
    if (!CShader::BeginPass(pass)) {
        return false;
    }
    // Flags of 0 request no clearing, since the quad covers the whole target and is drawn without
    // blending.
    if (!skp::bBeginSceneOn(device, target, 0)) {
        CShader::EndPass();
        return false;
    }
    S_CAFE_TEXCTX_ELEM* element = &source->GetElem();
    device->SetTexture(0, element);
    // Both tables depend on the source size: going from 256 to 512 texels halves the offsets and
    // the distance scale. They must be rebuilt before the table is committed below. If the light
    // map and the intermediate texture differ in size, every pass rebuilds them.
    if (element->width != m_nCachedWidth || element->height != m_nCachedHeight) {
        m_nCachedWidth = element->width;
        m_nCachedHeight = element->height;
        UpdateOffsetTable();
        UpdateWeightTable();
    }
    device->SetTexture(static_cast<int32_t>(uiGetSamplerCount()), element);
    ApplyPassStates(false);
    if (CShaderStateTable* table = pGetParameterTable()) {
        table->CommitChangesBody(device, table->ullGetModifiedMask() & table->ullGetBoundMask());
        table->ClearModifiedMask();
        if (pass != kHorizontalFilePass && table->uiGetParameterCount() > kOffsets) {
            // The vertical taps go to "gbOff" past the table, which refers to the horizontal ones.
            const S_SHLIB_SHADER_PARAM_STATE& s = table->GetStates()[kOffsets];
            // Counts float4 registers, not single taps: radius 5 needs 3, or 12 floats, which are
            // rows 0 to 5 of the offset table with the last as padding. Radius 7 sends all 8 rows.
            // The minimum keeps the upload within what each program declares.
            const uint32_t taps = (uiRadius() + 1) / 2;
            skp::Upload(device, table->pGetVertexProgram(), s.pVertexHandle, false,
                        std::min<uint32_t>(taps, s.usVertexElementCount), m_aafVOffset[0]);
            skp::Upload(device, table->pGetPixelProgram(), s.pPixelHandle, true,
                        std::min<uint32_t>(taps, s.usPixelElementCount), m_aafVOffset[0]);
        }
    }
    device->DrawPrimitive(skp::kTriangleStrip, 0, skp::kQuadVertices);
    CShader::EndPass();
    device->EndScene(skp::kColourSlot0Rendered);
    return true;
}

// CommitChanges calls this after the base commit, so the texture is set at the device as well as
// in the binding. Without a blurred texture, null is set in both places.
void CSkinShader::BindBlurredLightMap()
{
    const CTextureUsageTable::S_SLOT* slot = GetUsageTable().pGetSlot(kUsageLightMap, false);
    if (slot == nullptr || slot->uiSampler >= kSamplers) {
        return;
    }
    S_CAFE_TEXCTX_ELEM* element = m_pBlurred != nullptr ? &m_pBlurred->GetElem() : nullptr;
    SetTextureBinding(slot->uiSampler, element);
    if (pGetDevice() != nullptr) {
        pGetDevice()->SetTexture(static_cast<int32_t>(slot->uiSampler), element);
    }
}

}  // namespace ovra
