// The device's draws: the fetch-shader bind, the 3-D draws over the bound declaration, streams
// and index stream (every range checked against what the streams hold before the GPU sees it), and
// the copy of a render target into a surface.
#include <algorithm>
#include <cstdint>

#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {

namespace cafe_graphics_device_draw {

// The restart index of each index size.
constexpr uint32_t kRestartIndex16 = 0xFFFF;
constexpr uint32_t kRestartIndex32 = 0xFFFFFFFFu;

bool bHasMemory(const CCafeVertexStream* stream) { return stream != nullptr && stream->pGetMemory() != nullptr; }

// The vertices a binding's stream holds past its offset (no bound without a stride); 0 when the
// offset lies past the stream.
uint64_t ullVertexRoom(const S_GD_VERTEX_STREAM_BINDING& binding)
{
    const uint32_t size = binding.pStream->uiGetSize();
    if (binding.uiOffset > size) {
        return 0;
    }
    return binding.uiStride != 0 ? (size - binding.uiOffset) / binding.uiStride : UINT64_MAX;
}

// Whether rect covers the whole of a width x height surface.
bool bCoversWhole(const S_INT_RECT& rect, uint32_t width, uint32_t height)
{
    return rect.left == 0 && rect.top == 0 && rect.right == static_cast<int32_t>(width) &&
           rect.bottom == static_cast<int32_t>(height);
}

CCafeFetchShader* pFetchShaderOf(const S_GD_RENDER_STATE& rs)
{
    return const_cast<CCafeFetchShader*>(static_cast<const CCafeFetchShader*>(rs.pFetchShader));
}

}  // namespace cafe_graphics_device_draw

void CCafeGraphicsDevice::SetFetchShaderInternal()
{
    S_GD_RENDER_STATE& rs = m_RenderState;
    if ((m_uiDirty & kGdDirtyFetchShader) == 0 || rs.pVertexShader == nullptr || rs.pVertexDecl == nullptr) {
        return;
    }
    CCafeFetchShader* fetch = nullptr;
    {
        plat::CMutexLock lock(&m_FetchShaderMutex);
        fetch = pGetFetchShaderManager()->GetFetchShader(rs.pVertexShader, rs.pVertexDecl);
    }
    if (fetch == nullptr) {
        return;  // the bit stays: the next draw tries again
    }
    m_uiDirty &= ~kGdDirtyFetchShader;
    GX2SetFetchShader(fetch->pGetShader());
    rs.pFetchShader = fetch;
}

void CCafeGraphicsDevice::ApplyForDraw()
{
    SetRenderTargetInternal();
    UpdateRenderState();
    SetShadersInternal();
    SetTextureInternal();
}

bool CCafeGraphicsDevice::bBindAttributeBuffers(bool declarationOnly, uint64_t vertexEnd)
{
    namespace cgdd = cafe_graphics_device_draw;
    bool slots[kGdStreamSlots] = {};
    if (declarationOnly) {
        const CCafeVertexDeclaration* declaration = m_RenderState.pVertexDecl;
        if (declaration == nullptr) {
            return false;
        }
        for (uint32_t e = 0; e < declaration->uiGetCount(); ++e) {
            const int32_t slot = declaration->pGetElements()[e].sStream;
            if (slot < 0 || static_cast<uint32_t>(slot) >= kGdStreamSlots ||
                !cgdd::bHasMemory(m_RenderState.aStream[slot].pStream)) {
                return false;
            }
            slots[slot] = true;
        }
    } else {
        for (uint32_t slot = 0; slot < kGdStreamSlots; ++slot) {
            slots[slot] = cgdd::bHasMemory(m_RenderState.aStream[slot].pStream);
        }
    }
    // A range past the vertices a stream holds would make the GPU read past its memory.
    for (uint32_t slot = 0; slot < kGdStreamSlots; ++slot) {
        if (slots[slot] && cgdd::ullVertexRoom(m_RenderState.aStream[slot]) < vertexEnd) {
            return false;
        }
    }
    for (uint32_t slot = 0; slot < kGdStreamSlots; ++slot) {
        if (!slots[slot]) {
            continue;
        }
        const S_GD_VERTEX_STREAM_BINDING& binding = m_RenderState.aStream[slot];
        const uint32_t offset = std::min(binding.uiOffset, binding.pStream->uiGetSize());
        binding.pStream->GetUpdater().InvalidateResource();
        GX2SetAttribBuffer(slot, binding.pStream->uiGetSize() - offset, binding.uiStride,
                           static_cast<const uint8_t*>(binding.pStream->pGetMemory()) + offset);
    }
    return true;
}

void CCafeGraphicsDevice::DrawPrimitive(int32_t type, int32_t firstVertex, int32_t vertexCount)
{
    const int32_t mode = CCafeRawGraphicsDevice::GetPrimitiveType(type);
    if (mode < 0 || firstVertex < 0 || vertexCount <= 0 ||
        !bBindAttributeBuffers(true, static_cast<uint64_t>(firstVertex) + static_cast<uint64_t>(vertexCount))) {
        return;
    }
    ApplyForDraw();
    Set2DTargetControl();
    GX2DrawEx(static_cast<uint32_t>(mode), static_cast<uint32_t>(vertexCount), static_cast<uint32_t>(firstVertex), 1);
    Restore2DTargetControl();
    ++m_ui3DDrawCount;
}

void CCafeGraphicsDevice::DrawIndexedPrimitive(int32_t type, int32_t /*unused0*/, int32_t /*unused1*/,
                                               int32_t firstIndex, int32_t indexCount)
{
    const int32_t mode = CCafeRawGraphicsDevice::GetPrimitiveType(type);
    CCafeIndexStream* indices = m_RenderState.pIndexStream;
    if (mode < 0 || indices == nullptr || indices->pGetMemory() == nullptr || indices->uiGetIndexSize() == 0 ||
        firstIndex < 0 || indexCount <= 0) {
        return;
    }
    // The range is kept inside the indices the stream holds: a first index past them draws
    // nothing, a count reaching past them is cut.
    const uint32_t held = indices->uiGetIndexCount();
    const uint32_t first = static_cast<uint32_t>(firstIndex);
    if (first >= held) {
        return;
    }
    const uint32_t count = std::min(static_cast<uint32_t>(indexCount), held - first);
    bBindAttributeBuffers(false, 0);
    ApplyForDraw();
    GX2DrawIndexedEx(static_cast<uint32_t>(mode), count, static_cast<uint32_t>(indices->nGetPlatformType()),
                     static_cast<const uint8_t*>(indices->pGetMemory()) + uint64_t{indices->uiGetIndexSize()} * first,
                     0, 1);
    ++m_ui3DDrawCount;
}

void CCafeGraphicsDevice::DrawIndexedPrimitiveInstances(int32_t type, uint32_t instances)
{
    namespace cgdd = cafe_graphics_device_draw;
    const int32_t mode = CCafeRawGraphicsDevice::GetPrimitiveType(type);
    CCafeIndexStream* indices = m_RenderState.pIndexStream;
    if (mode < 0 || instances == 0 || indices == nullptr || indices->pGetMemory() == nullptr ||
        indices->uiGetIndexSize() == 0 || indices->uiGetIndexCount() == 0) {
        return;
    }
    // A different restart index ends the pending 2-D vertices first, before this draw's bindings.
    const uint32_t restart = indices->uiGetIndexSize() == 2 ? cgdd::kRestartIndex16 : cgdd::kRestartIndex32;
    if (m_RenderState.uiRestartIndex != restart) {
        Flush2DForStateChange();
        m_RenderState.uiRestartIndex = restart;
    }
    if (!bBindAttributeBuffers(true, 0)) {
        return;
    }
    ApplyForDraw();
    // Streams marked with a step below per-vertex advance once per instance, in the fetch shader of
    // the current pair (its bit is clear once bound).
    CCafeFetchShader* fetch = (m_uiDirty & kGdDirtyFetchShader) == 0 ? cgdd::pFetchShaderOf(m_RenderState) : nullptr;
    if (fetch != nullptr) {
        const CCafeVertexDeclaration* declaration = m_RenderState.pVertexDecl;
        for (uint32_t e = 0; e < declaration->uiGetCount(); ++e) {
            const auto slot = static_cast<uint32_t>(declaration->pGetElements()[e].sStream);
            if (m_RenderState.aStream[slot].pStream->ucGetStep() < CCafeVertexStream::kStepPerVertex) {
                fetch->SetInstanceSetting(slot, 1);
            }
        }
        if (fetch->isChanged()) {
            fetch->CommitChange();
            GX2SetFetchShader(fetch->pGetShader());
        }
    }
    GX2DrawIndexedEx(static_cast<uint32_t>(mode), indices->uiGetIndexCount(),
                     static_cast<uint32_t>(indices->nGetPlatformType()), indices->pGetMemory(), 0, instances);
    ++m_ui3DDrawCount;
}

void CCafeGraphicsDevice::CopyColorRenderTarget(int32_t slot, const S_INT_RECT* source, CCafeSurface* destination,
                                                const S_INT_RECT* destinationRect)
{
    namespace cgdd = cafe_graphics_device_draw;
    if (m_pCurrentShelf == nullptr || slot < 0 || static_cast<uint32_t>(slot) >= S_SCENE_SHELF::kMaxColours ||
        destination == nullptr) {
        return;
    }
    CCafeSurface* from = m_pCurrentShelf->apColour[slot];
    if (from == nullptr || from->surface.rtData == nullptr || destination->surface.rtData == nullptr) {
        return;
    }
    const S_CAFE_SURFACE& src = from->surface;
    const S_CAFE_SURFACE& dst = destination->surface;
    const bool sameSize = src.width == dst.width && src.height == dst.height;
    const bool whole =
        (source == nullptr && destinationRect == nullptr) ||
        (source != nullptr && destinationRect != nullptr && cgdd::bCoversWhole(*source, src.width, src.height) &&
         cgdd::bCoversWhole(*destinationRect, dst.width, dst.height));
    if (sameSize && whole) {
        GX2CopySurface(src.rtData->surface, 0, 0, dst.rtData->surface, 0, 0);
        GX2SetContextState(m_pContextState);
        return;
    }
    CopyColorRenderTargetByDrawing(from, source, destination, destinationRect);
}

void CCafeGraphicsDevice::Draw2DStreamset(CCafe2DStreamset* set, uint32_t firstVertex, uint32_t vertexCount)
{
    if (set == nullptr || set->pGetVertices() == nullptr) {
        return;
    }
    FlushDL();
    const int32_t type = set->eGetPrimitiveType();
    const int32_t mode = CCafeRawGraphicsDevice::GetPrimitiveType(type);
    // The range stays inside the set: a first vertex past it draws nothing, a count reaching past
    // it is cut, and then to whole primitives.
    const uint32_t capacity = set->uiGetCapacity();
    if (mode < 0 || firstVertex >= capacity) {
        return;
    }
    uint32_t count = std::min(vertexCount, capacity - firstVertex);
    switch (type) {
    case OVRA_GD_PRIMITIVE_LINELIST:
    case OVRA_GD_PRIMITIVE_QUADSTRIP:
        count -= count % 2;
        break;
    case OVRA_GD_PRIMITIVE_TRIANGLELIST:
        count -= count % 3;
        break;
    case OVRA_GD_PRIMITIVE_QUADLIST:
        count -= count % 4;
        break;
    default:
        break;
    }
    if (count == 0) {
        return;
    }
    // The batch's choice of texture operation for this primitive type (points and lines: colour).
    const int32_t pendingType = m_n2DPendingType;
    m_n2DPendingType = type;
    Apply2DShaders();
    m_n2DPendingType = pendingType;
    SetShadersInternal();
    SetTextureInternal();
    set->GetUpdater().InvalidateResource();
    GX2SetAttribBuffer(0, capacity * static_cast<uint32_t>(sizeof(S_2D_VERTEX)),
                       static_cast<uint32_t>(sizeof(S_2D_VERTEX)), set->pGetVertices());
    GX2DrawEx(static_cast<uint32_t>(mode), count, firstVertex, 1);
    ++m_ui2DDrawCalls;
}

void CCafeGraphicsDevice::CopyColorRenderTargetByDrawing(CCafeSurface* source, const S_INT_RECT* sourceRect,
                                                         CCafeSurface* destination, const S_INT_RECT* destinationRect)
{
    S_CAFE_RT_DATA* target = destination->surface.rtData;
    S_GD_RENDER_STATE& rs = m_RenderState;
    // What the copy changes, to be put back.
    const S_CAFE_RT_RECT savedViewport = target->viewport[0];
    const S_CAFE_RT_RECT savedScissor = target->scissor[0];
    const int32_t savedOp = rs.n2DTexOp;
    CCafeHLVertexShader* const saved2DVertexShader = rs.p2DVertexShader;
    CCafeHLPixelShader* const saved2DPixelShader = rs.p2DPixelShader;
    const bool savedBlend = rs.abBlend[0];
    S_CAFE_TEXCTX_ELEM* const savedTexture = rs.apTexture[0];
    const bool running = m_b2DOpen;
    if (running) {
        End2D();
    }
    // The source's texture element lives only during this call, and a recorded command keeps its
    // address: the copy runs at once, between two parts of an open display list.
    const bool listOpen = bIsDisplayListOpen();
    if (listOpen) {
        EndDisplayList();
    }

    CCafeSurface* colours[1] = {destination};
    if (BeginScene(colours, 1, true, 0, 0)) {
        if (Begin2D()) {
            S_CAFE_TEXCTX_ELEM element = {};
            SetupPlaneTexElement(&element, source);
            SetTexture(0, &element);
            Set2DTexOp(OVRA_GD_2D_TEXOP_MODULATE, nullptr);
            SetAlphaBlendEnable(0, false);
            const float width = source->surface.width;
            const float height = source->surface.height;
            const S_FLOAT_RECT from = sourceRect != nullptr
                                          ? S_FLOAT_RECT{static_cast<float>(sourceRect->left) / width,
                                                         static_cast<float>(sourceRect->top) / height,
                                                         static_cast<float>(sourceRect->right) / width,
                                                         static_cast<float>(sourceRect->bottom) / height}
                                          : S_FLOAT_RECT{0.0f, 0.0f, 1.0f, 1.0f};
            const int32_t w = destination->surface.width;
            const int32_t h = destination->surface.height;
            S_INT_RECT to = destinationRect != nullptr ? *destinationRect : S_INT_RECT{0, 0, w, h};
            to = S_INT_RECT{std::clamp(to.left, 0, w), std::clamp(to.top, 0, h), std::clamp(to.right, 0, w),
                            std::clamp(to.bottom, 0, h)};
            Draw2DSpriteInternal(to, from, S_RGBA8{255, 255, 255, 255}, 0.0f);
            End2D();
            // The element lives here only: the unit must be bound again before its next use.
            SetTexture(0, savedTexture);
            rs.apAppliedTexture[0] = nullptr;
        }
        EndScene(1);
    }

    SetAlphaBlendEnable(0, savedBlend);
    Set2DHLVertexShader(saved2DVertexShader);
    Set2DTexOp(static_cast<OVRA_GD_2D_TEXOP>(savedOp), saved2DPixelShader);
    target->viewport[0] = savedViewport;
    target->scissor[0] = savedScissor;
    SetTexture(0, savedTexture);
    if (listOpen) {
        BeginDisplayList();
    }
    if (running) {
        Begin2D();
    }
}

}  // namespace ovra
