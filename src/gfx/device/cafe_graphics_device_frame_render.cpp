// The device's frame: opening and closing it, presenting it, the scenes over the render-target
// stack with their clears and the end-of-scene invalidations, the display lists recorded per back
// buffer, and the overlay printed at the end of a frame.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/lowlib/census.h"
#include "core/system/cafe_system.h"
#include "gfx/debug/cafe_head_up_display.h"
#include "gfx/device/cafe_foreground.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_time.h"

namespace ovra {

namespace cafe_graphics_device_frame_render {

// EndDisplayList rounds each list's size up to this, so that the next list in the same buffer
// starts on a 32-byte boundary.
constexpr uint32_t kDisplayListAlign = 32;
// Bit 30 of the EndScene flags asks for the depth buffer; the low bits stand for colour slots, bit
// n for slot n.
constexpr uint32_t kEndSceneDepth = 0x40000000u;
constexpr uint32_t kGpuInputCaches = GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER | GX2_INVALIDATE_MODE_TEXTURE |
                                     GX2_INVALIDATE_MODE_UNIFORM_BLOCK | GX2_INVALIDATE_MODE_SHADER;
// Used as the size together with a null address, so that an invalidation covers the whole address
// range.
constexpr uint32_t kAllMemory = 0xFFFFFFFFu;
// Overlay colours (0xRRGGBBAA).
constexpr uint32_t kOverlayFrameColour = 0x2FAF2FFFu;
constexpr uint32_t kOverlayValueColour = 0xAFAF5FFFu;
constexpr uint32_t kOverlayWhite = 0xFFFFFFFFu;
constexpr uint32_t kOverlayPlatformColour = 0xAFAF5FAFu;

// Rounds up to a multiple of align: 33 with 32 gives (33 + 31) / 32 * 32 = 64, while 64 stays 64.
// The sum must not pass 32 bits, and align must not be 0.
uint32_t uiRoundUp(uint32_t value, uint32_t align) { return (value + align - 1) / align * align; }

// The whole surface as the device's viewport and scissor.
void ResetViewportToWholeSurface(CCafeSurface* surface)
{
    if (surface == nullptr || surface->surface.rtData == nullptr) {
        return;
    }
    // Written into the surface's own render-target data, first entry only; the values reach the
    // GPU when the device applies its viewport, for which bPushTargets sets the dirty flag.
    const S_CAFE_RT_RECT whole = {0, 0, surface->surface.width, surface->surface.height};
    surface->surface.rtData->viewport[0] = whole;
    surface->surface.rtData->scissor[0] = whole;
}

bool bHasColour(const CCafeGraphicsDevice::S_SCENE_SHELF* shelf)
{
    return shelf != nullptr && shelf->nColourCount != 0;
}

bool bHasDepth(const CCafeGraphicsDevice::S_SCENE_SHELF* shelf) { return shelf != nullptr && shelf->pDepth != nullptr; }

void SetOverlayText(IOverlayWriter* writer, uint32_t colour, const char* text)
{
    writer->SetForeGroundColor(colour);
    writer->Print(text);
}

}  // namespace cafe_graphics_device_frame_render

// ---- the frame ----

bool CCafeGraphicsDevice::BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil)
{
    // Frames do not nest: a second call before EndRendering fails and leaves the open frame as it
    // is.
    if (m_bRendering) {
        return false;
    }
    return BeginRenderingBody(clearFlags, colour, depth, stencil, true);
}

bool CCafeGraphicsDevice::BeginRenderingBody(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil,
                                             bool useDisplayList)
{
    namespace fr = cafe_graphics_device_frame_render;
    // Before a reset there is nothing to render into: no frame opens.
    if (pGetCurrentBackBuffer() == nullptr) {
        return false;
    }
    Reset2DDrawCalls();
    m_ui3DDrawCount = 0;
    // Has to be set before the BeginScene call below, which refuses to work outside a frame.
    m_bRendering = true;
    // The 2-D section advances only if a Present has happened since the last frame was opened.
    // Several frames between two presents keep using the same section.
    if (m_bPresented) {
        Advance2DSection();
    }
    // A context always records.
    if ((useDisplayList || isContext()) && m_apDisplayList[m_uiDisplayListIndex] != nullptr) {
        // The list buffer's range is cleared from the CPU cache before recording starts, so that
        // no old cached line is written back over the new commands.
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_apDisplayList[m_uiDisplayListIndex], m_uiDisplayListBytes);
        BeginDisplayList();
    }
    // Comes after the list is opened, so that when recording, the invalidation and the context
    // state become the first commands of the frame's list.
    GX2Invalidate(fr::kGpuInputCaches, nullptr, fr::kAllMemory);
    GX2SetContextState(m_pContextState);

    CCafeSurface* backBuffer = pGetCurrentBackBuffer();
    CCafeSurface* depthBuffer = pGetDepthBuffer();
    fr::ResetViewportToWholeSurface(backBuffer);
    fr::ResetViewportToWholeSurface(depthBuffer);
    CCafeSurface* colours[1] = {backBuffer};
    // Pushes the back buffer and depth buffer as the bottom scene of the frame; the EndScene in
    // EndRendering takes it off again. The result only says whether this scene opened:
    // m_bRendering stays set either way, and EndRendering is what clears it.
    const bool begun = BeginScene(colours, depthBuffer, 1, true, clearFlags, colour, depth, stencil);
    Stored3DResourceInit();
    m_bPresented = false;
    return begun;
}

void CCafeGraphicsDevice::EndRendering(uint32_t endSceneFlags)
{
    if (!m_bRendering) {
        return;
    }
    ++m_Journal.uiEndRenderingCount;
    m_Journal.uiLastEndFlags = endSceneFlags;
    const int64_t now = OSGetTime();
    // Frame time runs from one EndRendering to the next, so it includes the Present and any idle
    // time in between.
    m_llFrameTime = now - m_llLastEndRendering;
    m_llLastEndRendering = now;
    // The overlay's text goes through the 2-D batch with texel times colour.
    if (m_pOverlayWriter != nullptr && Begin2D()) {
        // The overlay borrows the 2-D texture operation, so the current operation and its pixel
        // shader are saved here and put back before End2D.
        const auto previousOp = static_cast<OVRA_GD_2D_TEXOP>(m_RenderState.n2DTexOp);
        CCafeHLPixelShader* previousShader = m_RenderState.p2DPixelShader;
        Set2DTexOp(OVRA_GD_2D_TEXOP_MODULATE, nullptr);
        PrintOverlay();
        if (m_pHeadUpDisplay != nullptr && m_pOverlayWriter->pGetDebugWriter() != nullptr) {
            m_pHeadUpDisplay->OnEndRenderingWithBegin2D(m_pOverlayWriter->pGetDebugWriter());
        }
        Set2DTexOp(previousOp, previousShader);
        End2D();
    }
    // The overlay above draws into the scene's targets, so the scene may be closed and its targets
    // popped only after that.
    EndScene(endSceneFlags);
    m_bRendering = false;
    Stamp2DSection();
    // These are stored after the overlay was printed, which is why the draw counts on screen
    // belong to the frame before. The present wait is zeroed here for the same reason: if Present
    // returns early, the next overlay shows 0 and not an old value.
    m_uiPrev2DDrawCalls = uiGet2DDrawCalls();
    m_uiPrev3DDrawCalls = m_ui3DDrawCount;
    m_llPresentWait = 0;
    // Closing the list submits it, or files it away for a context. With no list open the commands
    // went out directly, and a flush pushes them to the GPU.
    if (bIsDisplayListOpen()) {
        EndDisplayList();
    } else {
        GX2Flush();
    }
    // Nothing of this frame stays bound.
    BindDefaultTextureToAllUnits();
}

void CCafeGraphicsDevice::BindDefaultTextureToAllUnits()
{
    // Runs after the display list is closed, so these bindings are not part of the list. Without a
    // default texture the GPU units keep what they had, but the device's own records are cleared
    // all the same.
    S_CAFE_TEXCTX_ELEM* fallback = pGetDefaultTexture();
    for (uint32_t unit = 0; unit < kGdTextureSlots; ++unit) {
        if (fallback != nullptr) {
            GX2SetPixelTexture(&fallback->texture, unit);
            GX2SetPixelSampler(&fallback->sampler, unit);
        }
        m_RenderState.apTexture[unit] = nullptr;
        m_RenderState.apAppliedTexture[unit] = nullptr;
    }
}

namespace {

// One hook for the whole program, not one per device; null until SetSoundWorkStep is called, and
// Present then skips the sound work.
CCafeGraphicsDevice::PFN_SOUND_WORK_STEP s_pfnSoundWorkStep = nullptr;

}  // namespace

void CCafeGraphicsDevice::SetSoundWorkStep(PFN_SOUND_WORK_STEP step) { s_pfnSoundWorkStep = step; }

void CCafeGraphicsDevice::Present(CSoundDevice* sound, const S_PD_GD_PRESENT_PARAMS* params)
{
    // The sound step comes before the foreground test in the other overload, so it also runs when
    // nothing is presented.
    if (sound != nullptr && s_pfnSoundWorkStep != nullptr) {
        s_pfnSoundWorkStep(sound);
    }
    // The cast selects the untyped overload, which ignores its argument: the present parameters
    // have no effect on the swap.
    Present(static_cast<const void*>(params));
}

void CCafeGraphicsDevice::Present(const void* /*swapParams*/)
{
    census::Updated("CCafeGraphicsDevice");
    // Nothing is presented while the foreground is released.
    if (!IsForeground()) {
        return;
    }
    const int64_t start = OSGetTime();
    // Submits pending commands before the waits below, so that the GPU is not left without the
    // work the CPU is about to wait for.
    GX2Flush();
    const uint32_t count = m_uiBackBufferCount;
    CCafeSurface* backBuffer = pGetCurrentBackBuffer();
    if (count != 0) {
        if (m_uiPresentSkips != 0) {
            --m_uiPresentSkips;
        } else {
            // The next index holds the oldest stamp. With 3 buffers and index 2, (2 + 1) % 3 = 0,
            // so this waits until the GPU is done with the work submitted when buffer 0 was last
            // presented, before that buffer is drawn into again. A pending skip uses up one
            // present without this wait.
            GX2WaitTimeStamp(m_aullBackBufferStamp[(m_uiBackBufferIndex + 1) % count]);
        }
        GX2WaitForVsync();
    }
    if (backBuffer != nullptr && backBuffer->surface.rtData != nullptr) {
        GX2CopyColorBufferToScanBuffer(&backBuffer->surface.rtData->colorBuffer, GX2_SCAN_TARGET_TV);
    }
    GX2SwapScanBuffers();
    // The copy to the scan buffer changes GPU registers, so the device's context state is loaded
    // again before anything else is drawn.
    GX2SetContextState(m_pContextState);
    GX2Flush();
    if (count != 0) {
        // The stamp belongs to the buffer just presented, so it must be stored before the index
        // moves on, and after the flush so that it covers the copy and the swap.
        m_aullBackBufferStamp[m_uiBackBufferIndex] = GX2GetLastSubmittedTimeStamp();
        m_uiBackBufferIndex = (m_uiBackBufferIndex + 1) % count;
    }
    m_llPresentWait = OSGetTime() - start;
    SwapDisplayList();
    // Fence slots are picked by the lowest bit of the frame number. Both counters restart at 0
    // together with the ++m_uiFrameNumber below, so the new frame fills the other set of slots
    // from the start.
    m_uiFenceNext = 0;
    m_uiFencesFlushed = 0;
    m_bPresented = true;
    ++m_uiFrameCount;
    ++m_uiFrameNumber;
}

CCafeSurface* CCafeGraphicsDevice::pGetBackBuffer(uint32_t index) const
{
    // Two limits apply: the number of back buffers in use and the fixed size of the shelf array
    // that holds them.
    if (index >= m_uiBackBufferCount || index >= S_SCENE_SHELF::kMaxColours) {
        return nullptr;
    }
    return m_BackBufferShelf.apColour[index];
}

// ---- the render-target stack and scenes ----

bool CCafeGraphicsDevice::bPushTargets(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count,
                                       bool resetViewport)
{
    S_SCENE_SHELF shelf;
    // The shelf takes a reference on each surface before the push. A refused push must give them
    // back here; after a successful one they stay with the entry on the stack.
    shelf.SetAndAddRef(colours, depth, count);
    if (!bPushShelf(shelf)) {
        shelf.ReleaseSurface();
        return false;
    }
    if (resetViewport) {
        // Only the shelf's primary surface gets a full viewport; the others keep theirs.
        cafe_graphics_device_frame_render::ResetViewportToWholeSurface(m_CurrentShelf.pPrimary);
    }
    m_uiDirty |= kGdDirtyRenderTarget | kGdDirtyViewport;
    return true;
}

bool CCafeGraphicsDevice::PushRenderTarget(CCafeSurface* const* colours, int32_t count, bool resetViewport)
{
    // Null colours mean "keep the current ones". The caller's count is then replaced by the full
    // slot count, so that a surface in a higher slot is not lost; empty slots are passed on as
    // null.
    if (colours == nullptr && m_pCurrentShelf != nullptr) {
        colours = m_pCurrentShelf->apColour;
        count = S_SCENE_SHELF::kMaxColours;
    }
    // The null depth is final: unlike the next overload, this one does not inherit the current
    // depth surface.
    return bPushTargets(colours, nullptr, count, resetViewport);
}

bool CCafeGraphicsDevice::PushRenderTarget(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count,
                                           bool resetViewport)
{
    if (colours == nullptr && m_pCurrentShelf != nullptr) {
        colours = m_pCurrentShelf->apColour;
        count = S_SCENE_SHELF::kMaxColours;
    }
    // Colours and depth are inherited independently, so a caller can replace one and keep the
    // other.
    if (depth == nullptr && m_pCurrentShelf != nullptr) {
        depth = m_pCurrentShelf->pDepth;
    }
    return bPushTargets(colours, depth, count, resetViewport);
}

bool CCafeGraphicsDevice::PushRenderTarget(CCafeSurface* depth, bool resetViewport)
{
    if (depth == nullptr && m_pCurrentShelf != nullptr) {
        depth = m_pCurrentShelf->pDepth;
    }
    // No colours are passed and none inherited: the new entry has depth alone, even when the entry
    // below it has colour targets.
    return bPushTargets(nullptr, depth, 0, resetViewport);
}

bool CCafeGraphicsDevice::BeginScene(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count,
                                     bool resetViewport, uint32_t flags, uint32_t colour, float depthValue,
                                     uint32_t stencil)
{
    namespace fr = cafe_graphics_device_frame_render;
    if (!m_bRendering) {
        return false;
    }
    // Picks the overload by what will really be bound, inherited targets included. Null colours
    // over a shelf that has colours stay on the full path, because PushRenderTarget fills them in;
    // only when there is nothing to inherit does the scene become depth-only. The next test does
    // the same for depth.
    if (colours == nullptr && !fr::bHasColour(m_pCurrentShelf)) {
        return BeginScene(depth, resetViewport, flags, depthValue, stencil);
    }
    if (depth == nullptr && !fr::bHasDepth(m_pCurrentShelf)) {
        return BeginScene(colours, count, resetViewport, flags, colour);
    }
    if (!PushRenderTarget(colours, depth, count, resetViewport)) {
        return false;
    }
    ++m_Journal.uiBeginSceneCount;
    m_Journal.uiLastClearFlags = flags;
    m_Journal.fLastClearDepth = depthValue;
    ClearScene(flags, colour, depthValue, stencil);
    return true;
}

bool CCafeGraphicsDevice::BeginScene(CCafeSurface* const* colours, int32_t count, bool resetViewport, uint32_t flags,
                                     uint32_t colour)
{
    // The frame test comes first, so nothing is pushed outside a frame. Once the push has
    // succeeded the scene is open, and it needs a matching EndScene.
    if (!m_bRendering || !PushRenderTarget(colours, count, resetViewport)) {
        return false;
    }
    ++m_Journal.uiBeginSceneCount;
    m_Journal.uiLastClearFlags = flags & kClearColourMask;
    m_Journal.fLastClearDepth = 0.0f;
    // The flags are cut down to the colour bits because this scene has no depth target; the depth
    // and stencil values passed along are placeholders that the masked flags keep from being used.
    ClearScene(flags & kClearColourMask, colour, 0.0f, 0);
    return true;
}

bool CCafeGraphicsDevice::BeginScene(CCafeSurface* depth, bool resetViewport, uint32_t flags, float depthValue,
                                     uint32_t stencil)
{
    if (!m_bRendering || !PushRenderTarget(depth, resetViewport)) {
        return false;
    }
    ++m_Journal.uiBeginSceneCount;
    m_Journal.uiLastClearFlags = flags & (kClearDepth | kClearStencil);
    m_Journal.fLastClearDepth = depthValue;
    // The mirror case: colour bits are removed, and the colour 0 is not used.
    ClearScene(flags & (kClearDepth | kClearStencil), 0, depthValue, stencil);
    return true;
}

void CCafeGraphicsDevice::ApplyTargetControl()
{
    namespace fr = cafe_graphics_device_frame_render;
    const bool colours = fr::bHasColour(m_pCurrentShelf);
    const bool depth = fr::bHasDepth(m_pCurrentShelf);
    // For a colour-only scene, depth testing and writing are switched off in GX2 directly; for a
    // depth-only one, colour writes are. This bypasses the device's own state setters, so the
    // matching dirty flag is set to have the tracked state sent again later. With both kinds of
    // target nothing changes.
    if (colours && !depth) {
        GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_NEVER);
        m_uiDirty |= kGdDirtyDepthStencil;
    } else if (depth && !colours) {
        GX2SetColorControl(0xCC, 0, 0, 0);
        m_uiDirty |= kGdDirtyBlend;
    }
}

void CCafeGraphicsDevice::ClearScene(uint32_t flags, uint32_t colour, float depth, uint32_t stencil)
{
    if (m_pCurrentShelf == nullptr) {
        return;
    }
    // Targets are bound before any clear, and the references taken below stay valid because
    // nothing is pushed or popped in this method.
    SetRenderTargetInternal();
    ApplyTargetControl();
    const S_SCENE_SHELF& shelf = *m_pCurrentShelf;
    if ((flags & kClearColourMask) != 0) {
        // The colour is 0xRRGGBBAA, scaled to 0..1 per channel. For 0xFF800000: r = 255 / 255 =
        // 1.0, g = 128 / 255, about 0.502, and b and a are 0. Every bound colour target gets the
        // same value.
        const float r = static_cast<float>(colour >> 24 & 0xFFu) / 255.0f;
        const float g = static_cast<float>(colour >> 16 & 0xFFu) / 255.0f;
        const float b = static_cast<float>(colour >> 8 & 0xFFu) / 255.0f;
        const float a = static_cast<float>(colour & 0xFFu) / 255.0f;
        for (CCafeSurface* target : shelf.apColour) {
            if (target != nullptr && target->surface.rtData != nullptr) {
                GX2ClearColor(&target->surface.rtData->colorBuffer, r, g, b, a);
            }
        }
        // GX2's clears overwrite GPU registers, so the context state is reloaded after them, here
        // and again after the depth clear.
        GX2SetContextState(m_pContextState);
    }
    // Translates the device's clear bits to GX2's, so that depth and stencil can be cleared
    // separately. A mode of 0 means neither was asked for, and the depth block is skipped.
    const uint32_t mode = ((flags & kClearDepth) != 0 ? GX2_CLEAR_FLAGS_DEPTH : 0u) |
                          ((flags & kClearStencil) != 0 ? GX2_CLEAR_FLAGS_STENCIL : 0u);
    if (mode != 0 && shelf.pDepth != nullptr && shelf.pDepth->surface.rtData != nullptr) {
        S_CAFE_RT_DATA* rt = shelf.pDepth->surface.rtData;
        // The mutex is taken from the one main device when it exists, so that contexts recording
        // on other threads share the same lock; a lock per context would not keep them apart.
        CCafeGraphicsDevice* singleton = s_pDevice != nullptr ? s_pDevice : this;
        plat::CMutexLock lock(singleton->pGetClearMutex());
        GX2SetClearDepthStencil(&rt->depthBuffer, depth, stencil & 0xFFu);
        GX2ClearDepthStencilEx(&rt->depthBuffer, depth, stencil & 0xFFu, mode);
        // The clear values are also kept with the render target, in its first entry, so that they
        // match what GX2 was given.
        rt->depthClear[0] = depth;
        rt->stencilClear[0] = stencil & 0xFFu;
        GX2SetContextState(m_pContextState);
    }
    // Both states are marked dirty and sent at once, because the clears and ApplyTargetControl
    // changed them without the setters knowing.
    m_uiDirty |= kGdDirtyDepthStencil | kGdDirtyBlend;
    SetZStencilStateInternal();
    SetBlendSettingInternal();
}

void CCafeGraphicsDevice::EndScene(uint32_t flags)
{
    namespace fr = cafe_graphics_device_frame_render;
    if (m_pCurrentShelf == nullptr) {
        return;
    }
    const S_SCENE_SHELF& shelf = *m_pCurrentShelf;
    for (uint32_t slot = 0; slot < S_SCENE_SHELF::kMaxColours; ++slot) {
        const CCafeSurface* target = shelf.apColour[slot];
        // Flags choose the slots to invalidate: 0x5 covers slots 0 and 2. A chosen slot that is
        // empty is passed over.
        if ((flags & (1u << slot)) != 0 && target != nullptr) {
            GX2Invalidate(GX2_INVALIDATE_MODE_COLOR_BUFFER, target->surface.memory, target->surface.imageSize);
        }
    }
    CCafeSurface* depth = shelf.pDepth;
    if ((flags & fr::kEndSceneDepth) != 0 && depth != nullptr && depth->surface.rtData != nullptr) {
        S_CAFE_RT_DATA* rt = depth->surface.rtData;
        // Depth writes have to be flushed out of the depth cache before the conversion or
        // expansion below reads the surface.
        GX2Invalidate(GX2_INVALIDATE_MODE_DEPTH_BUFFER, depth->surface.memory, depth->surface.imageSize);
        const uint32_t format = depth->surface.format;
        // The two D24S8 formats go through a separate texture surface, and only if the target has
        // one; other formats are expanded in place and sampled from the same memory.
        if (format == OVRA_PIXEL_FORMAT_LINEAR_D24S8 || format == OVRA_PIXEL_FORMAT_D24S8) {
            // A depth texture samples what the depth buffer holds only once converted.
            if (rt->texture != nullptr) {
                const int32_t level = depth->surface.nGetLevel();
                // A negative mip level is treated as level 0; slice 0 is the one converted.
                GX2ConvertDepthBufferToTextureSurface(&rt->depthBuffer, &rt->texture->surface,
                                                      level > 0 ? static_cast<uint32_t>(level) : 0u, 0);
            }
        } else {
            GX2ExpandDepthBuffer(&rt->depthBuffer);
            GX2SetContextState(m_pContextState);
            // The expansion rewrote the depth memory itself, so the texture cache must drop its
            // old copy before the surface is sampled.
            GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE | GX2_INVALIDATE_MODE_DEPTH_BUFFER, depth->surface.memory,
                          depth->surface.imageSize);
        }
    }
    ++m_Journal.uiEndSceneCount;
    // Last on purpose: shelf refers to the current stack entry, so neither it nor the surfaces
    // taken from it may be used after the pop.
    PopRenderTarget();
}

// ---- display lists ----

void CCafeGraphicsDevice::BeginDisplayList()
{
    uint8_t* buffer = m_apDisplayList[m_uiDisplayListIndex];
    // Does nothing without a buffer, while a list is already open, or when the buffer is full. In
    // the last case commands go to the GPU directly instead of being recorded.
    if (buffer == nullptr || m_pDisplayListStart != nullptr || m_uiDisplayListUsed >= m_uiDisplayListBytes) {
        return;
    }
    // Several lists can share one buffer: each starts where the one before ended, and gets only
    // the space that is left.
    m_pDisplayListStart = buffer + m_uiDisplayListUsed;
    GX2BeginDisplayListEx(m_pDisplayListStart, m_uiDisplayListBytes - m_uiDisplayListUsed, 1);
}

void CCafeGraphicsDevice::EndDisplayList()
{
    if (m_pDisplayListStart == nullptr) {
        return;
    }
    const uint32_t size = GX2EndDisplayList(m_pDisplayListStart);
    // An empty list is neither called nor kept, and takes up no space in the buffer.
    if (size != 0) {
        if (isContext()) {
            // A context keeps its lists for the device to play; past its capacity a list is dropped.
            if (m_uiRecordedCount < m_uiRecordedCapacity) {
                // Only a pointer into the list buffer is kept, so that part of the buffer must not
                // be recorded over until the device has played the list.
                m_pRecordedLists[m_uiRecordedCount++] = {m_pDisplayListStart, size};
            }
        } else {
            GX2CallDisplayList(m_pDisplayListStart, size);
        }
        // With 64 bytes used, a list of 100 is rounded up to 128 and the next one starts at 192.
        // The limit keeps the rounding from passing the buffer's end, which would make the
        // remaining size in BeginDisplayList wrap around.
        m_uiDisplayListUsed =
            std::min(m_uiDisplayListBytes,
                     m_uiDisplayListUsed + cafe_graphics_device_frame_render::uiRoundUp(
                                               size, cafe_graphics_device_frame_render::kDisplayListAlign));
    }
    // Null marks "no list open", the state that BeginDisplayList and bIsDisplayListOpen go by, so
    // it is reset for an empty list too.
    m_pDisplayListStart = nullptr;
}

void CCafeGraphicsDevice::SwapDisplayList()
{
    // The usage covers the time since the last swap. Since ReopenDisplayList swaps as well as
    // Present, a frame split by a fence wait is counted in parts.
    m_uiDisplayListPrevUsage = m_uiDisplayListUsed;
    m_uiDisplayListMaxUsage = std::max(m_uiDisplayListMaxUsage, m_uiDisplayListUsed);
    m_uiDisplayListUsed = 0;
    if (m_uiBackBufferCount != 0) {
        // One buffer per back buffer, used in turn, so that the GPU can read one while the next is
        // recorded: with 2 the index goes 0, 1, 0. Without back buffers the same buffer is used
        // again.
        m_uiDisplayListIndex = (m_uiDisplayListIndex + 1) % m_uiBackBufferCount;
    }
}

// ---- the overlay ----

void CCafeGraphicsDevice::SetHeadUpDisplay(CHeadUpDisplay* hud)
{
    WithSystemLock([this, hud] {
        // The new reference is taken before the old one is released. If hud is the display already
        // held, releasing first could destroy it.
        AddRefResource(hud);
        CHeadUpDisplay* old = m_pHeadUpDisplay;
        m_pHeadUpDisplay = hud;
        bReleaseResource(old);
    });
}

void CCafeGraphicsDevice::ForgetHeadUpDisplay(CHeadUpDisplay* hud)
{
    // Only drops the pointer, without releasing a reference, and only if hud is still the current
    // display; a display set in the meantime stays.
    WithSystemLock([this, hud] {
        if (m_pHeadUpDisplay == hud) {
            m_pHeadUpDisplay = nullptr;
        }
    });
}

void CCafeGraphicsDevice::PrintOverlay()
{
    namespace fr = cafe_graphics_device_frame_render;
    IOverlayWriter* w = m_pOverlayWriter;
    char line[128];
    fr::SetOverlayText(w, fr::kOverlayFrameColour, "-- OVRA For Cafe[");
    fr::SetOverlayText(w, fr::kOverlayValueColour, "R2.0.0");
    fr::SetOverlayText(w, fr::kOverlayFrameColour, ":");
    fr::SetOverlayText(w, fr::kOverlayValueColour, "RTL");
    fr::SetOverlayText(w, fr::kOverlayFrameColour, "] --\n");
    if (m_nOverlayLevel >= 1) {
        // Times are raw OS ticks. Both belong to earlier work: the frame that has just been
        // measured, and the wait of the last Present, which busy leaves out.
        const int64_t frame = m_llFrameTime;
        const int64_t wait = m_llPresentWait;
        const double ticks = static_cast<double>(kTicksPerSecond);
        const int64_t busy = frame - wait;
        w->SetForeGroundColor(fr::kOverlayWhite);
        std::snprintf(line, sizeof(line), "PU CLCK %6d(%6d)\n", static_cast<int32_t>(busy), static_cast<int32_t>(frame));
        w->Print(line);
        std::snprintf(line, sizeof(line), "V  WAIT %6d\n", static_cast<int32_t>(wait));
        w->Print(line);
        // The first figure is the real rate, the one in brackets the rate without the present
        // wait. If a frame takes 1/60 s and half of it is waiting, this prints 60.00(120.00). A
        // tick count of 0 is replaced by 1 to avoid dividing by zero.
        std::snprintf(line, sizeof(line), "FPS      %2.2f(%4.2f)\n", ticks / static_cast<double>(frame != 0 ? frame : 1),
                      ticks / static_cast<double>(busy != 0 ? busy : 1));
        w->Print(line);
        std::snprintf(line, sizeof(line), "DRAW CALL 2D[%d] 3D[%d]\n", static_cast<int32_t>(m_uiPrev2DDrawCalls),
                      static_cast<int32_t>(m_uiPrev3DDrawCalls));
        w->Print(line);
    }
    // Levels add up: level 2 prints the block above as well. The usage figures are bytes, the last
    // swap's first and the highest so far in brackets.
    if (m_nOverlayLevel >= 2) {
        w->SetForeGroundColor(fr::kOverlayPlatformColour);
        w->Print("-- OVRA PLATFORM INFO --\n");
        std::snprintf(line, sizeof(line), "DL USAGE %d(%d)\n", static_cast<int32_t>(m_uiDisplayListPrevUsage),
                      static_cast<int32_t>(m_uiDisplayListMaxUsage));
        w->Print(line);
    }
}

}  // namespace ovra
