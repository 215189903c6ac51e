// The raw device's drawing services: the error viewer's context handling, the fetch-shader
// factory the cache's objects come from, stream-out buffers (recorded only) and the stencil
// setters of the render state.
#include <cstring>

#include "gfx/device/cafe_fetch_shader.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader_object_alloc.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_stream_out.h"

namespace ovra {

namespace cafe_raw_graphics_device_draw {

// Supplies the error viewer's context switch, the creation and release of fetch shaders,
// stream-out buffers and the stencil setters, all over the device the value holds. Fetch-shader
// objects take their allocators from the two helpers below and are given back by dropping a
// reference. A stream-out buffer is instead two plain blocks from the device allocator, a record
// and its data, which DeleteStreamOutBuffer frees through the same allocator. BeginStreamOut and
// EndStreamOut bracket the draws that fill such a buffer.
constexpr uint32_t kStreamOutAlign = 256;
// The context word the GPU keeps after a stream-out buffer's data.
constexpr uint32_t kStreamOutContextBytes = 4;

IMemoryAllocator* pFetchObjectAllocator(const CCafeGraphicsDevice* device)
{
    if (device == nullptr) {
        return nullptr;
    }
    IMemoryAllocator* given = device->pGetFetchShaderAllocator();
    return given != nullptr ? given : device->pGetDeviceAllocator();
}

// Prefers the opposite way round to the object allocator: the system's allocator comes first and
// the device's is only the fallback, so a missing device does not by itself give null.
IMemoryAllocator* pFetchListAllocator(const CCafeGraphicsDevice* device)
{
    IMemoryAllocator* system = pGetSystemDefaultAllocator();
    return system != nullptr ? system : (device != nullptr ? device->pGetDeviceAllocator() : nullptr);
}

}  // namespace cafe_raw_graphics_device_draw

void CCafeRawGraphicsDevice::DrawError(char tv)
{
    if (m_pDevice == nullptr) {
        return;
    }
    // Remembered because the list is closed below, and it must be reopened only if the caller had
    // one open.
    const bool listOpen = m_pDevice->bIsDisplayListOpen();
    if (listOpen) {
        // Closed first so that neither context switch is recorded into the caller's list and
        // replayed with it.
        m_pDevice->EndDisplayList();
    }
    // With no context state selected, what the viewer sets cannot be saved into the device's own
    // state.
    GX2SetContextState(nullptr);
    NoteDrawError(tv != 0);
    // Restored before the list is reopened, for the same reason that it was closed before the
    // switch.
    GX2SetContextState(m_pDevice->pGetContextState());
    if (listOpen) {
        m_pDevice->BeginDisplayList();
    }
}

// ---- fetch-shader factory ----

CCafeFetchShaderSet* CCafeRawGraphicsDevice::CreateFetchShaderSet(CCafeHLVertexShader* shader) const
{
    namespace crgdd = cafe_raw_graphics_device_draw;
    // Null without a device, in which case no set is attempted. Otherwise the same allocator is
    // passed for both object arguments, and only the lists come from elsewhere.
    IMemoryAllocator* objects = crgdd::pFetchObjectAllocator(m_pDevice);
    return objects != nullptr
               ? CCafeFetchShaderSet::Create(shader, objects, objects, crgdd::pFetchListAllocator(m_pDevice))
               : nullptr;
}

CCafeFetchShader* CCafeRawGraphicsDevice::CreateFetchShader(CCafeVertexDeclaration* declaration,
                                                            uint32_t attributeCount) const
{
    // Without a device the allocator passed is null, and the answer is left to Create.
    return CCafeFetchShader::Create(declaration, attributeCount,
                                    cafe_raw_graphics_device_draw::pFetchObjectAllocator(m_pDevice));
}

void CCafeRawGraphicsDevice::DeleteFetchShader(CCafeFetchShader* fetch)
{
    if (fetch != nullptr) {
        // Gives back one reference instead of freeing outright, so a fetch shader that others
        // still hold stays alive.
        fetch->InterRelease();
    }
}

void CCafeRawGraphicsDevice::DeleteFetchShaderSet(CCafeFetchShaderSet* set)
{
    if (set != nullptr) {
        set->InterRelease();
    }
}

void CCafeRawGraphicsDevice::ResetFetchShaderManager() const
{
    if (m_pDevice != nullptr) {
        m_pDevice->TermDrawResources();
    }
}

// ---- stream out ----

GX2StreamOutBuffer* CCafeRawGraphicsDevice::CreateStreamOutBuffer(uint32_t size, int32_t index) const
{
    namespace crgdd = cafe_raw_graphics_device_draw;
    // The sign is tested before the cast, which would turn -1 into 4294967295. The last test keeps
    // size + 4 from wrapping: 4294967291 is the largest size accepted, and 4294967292 would ask
    // for 0 bytes.
    if (m_pDevice == nullptr || size == 0 || index < 0 || static_cast<uint32_t>(index) >= kGx2StreamOutBuffers ||
        size > UINT32_MAX - crgdd::kStreamOutContextBytes) {
        return nullptr;
    }
    IMemoryAllocator* allocator = m_pDevice->pGetDeviceAllocator();
    // The scoped holder owns the record until Save, so the early return below frees it when the
    // data block cannot be had.
    ScopedFreeMemory<GX2StreamOutBuffer> record(static_cast<GX2StreamOutBuffer*>(allocator->AllocZ(
                                                    sizeof(GX2StreamOutBuffer), MakeAllocInfo(kAllocTagGraphics))),
                                                allocator);
    // The data is not requested when the record failed, so there is never a data block without an
    // owner.
    void* data = record.get() != nullptr ? allocator->Align(size + crgdd::kStreamOutContextBytes,
                                                            crgdd::kStreamOutAlign, MakeAllocInfo(kAllocTagGraphics))
                                         : nullptr;
    if (data == nullptr) {
        return nullptr;
    }
    // Clears the context word as well as the data. For a size of 1024 the block is 1028 bytes, and
    // the record's context pointer is data + 1024, while its size field stays 1024.
    std::memset(data, 0, size + crgdd::kStreamOutContextBytes);
    // The applied vertex shader has no stream-out layout on this platform: a stride of 0.
    *record.get() = GX2StreamOutBuffer{size, data, 0, static_cast<uint8_t*>(data) + size};
    // From here the caller owns both blocks. The record is still read through get() below, so Save
    // must give up only the freeing and keep the pointer.
    record.Save();
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, data, size);
    GX2SetStreamOutBuffer(static_cast<uint32_t>(index), record.get());
    return record.get();
}

void CCafeRawGraphicsDevice::DeleteStreamOutBuffer(GX2StreamOutBuffer* buffer) const
{
    if (m_pDevice == nullptr || buffer == nullptr) {
        return;
    }
    IMemoryAllocator* allocator = m_pDevice->pGetDeviceAllocator();
    // The data goes first, because its address is held only in the record.
    if (buffer->dataPtr != nullptr) {
        allocator->Free(buffer->dataPtr);
    }
    allocator->Free(buffer);
}

void CCafeRawGraphicsDevice::BeginStreamOut(GX2StreamOutBuffer* buffer)
{
    // Rasterisation goes off before stream out goes on, so the draws in between write vertices and
    // no pixels. EndStreamOut undoes the two in reverse order.
    GX2SetRasterizerClipControlEx(0, 1, 1);
    GX2SetStreamOutEnable(1);
    GX2SetStreamOutContext(0, buffer, 1);
}

void CCafeRawGraphicsDevice::EndStreamOut(GX2StreamOutBuffer* buffer)
{
    // The write position is saved while stream out is still enabled, before the steps that switch
    // it off.
    GX2SaveStreamOutContext(0, buffer);
    if (buffer != nullptr) {
        // The GPU has just written this memory, and it may next be read as vertex attributes, by a
        // shader or by the CPU. Without this, those readers could see stale cached data.
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU | GX2_INVALIDATE_MODE_STREAM_OUT_BUFFER | GX2_INVALIDATE_MODE_SHADER |
                          GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER,
                      buffer->dataPtr, buffer->size);
    }
    GX2SetStreamOutEnable(0);
    GX2SetRasterizerClipControlEx(1, 1, 1);
}

// ---- stencil ----

void CCafeRawGraphicsDevice::EnableStencilTest(char front, char back) const
{
    if (m_pDevice != nullptr) {
        m_pDevice->EnableStencilTest(front, back);
    }
}

void CCafeRawGraphicsDevice::SetStencilTestFunc(int32_t frontCompare, int32_t frontRef, int32_t frontReadMask,
                                                int32_t backCompare, int32_t backRef, int32_t backReadMask) const
{
    if (m_pDevice != nullptr) {
        // The compare values and masks are passed on as given; the conversion tables are not
        // consulted here.
        m_pDevice->SetStencilTestFunc(frontCompare, frontRef, frontReadMask, backCompare, backRef, backReadMask);
    }
}

void CCafeRawGraphicsDevice::SetStencilTestOp(int32_t frontFail, int32_t frontDepthFail, int32_t frontPass,
                                              int32_t backFail, int32_t backDepthFail, int32_t backPass) const
{
    if (m_pDevice != nullptr) {
        m_pDevice->SetStencilTestOp(frontFail, frontDepthFail, frontPass, backFail, backDepthFail, backPass);
    }
}

void CCafeRawGraphicsDevice::SetStencilWriteMask(int32_t front, int32_t back) const
{
    if (m_pDevice != nullptr) {
        m_pDevice->SetStencilWriteMask(front, back);
    }
}

}  // namespace ovra
