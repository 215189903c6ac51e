// Surface utilities between the surfaces and the graphics device: the render environment, the work
// texture context of a G1T stream being loaded, render-target creation (first in MEM1 while asked),
// the texture-unit records, the wait for the GPU, presenting a frame at once, the screen-sized
// stencil texture and the 1 x 1 dummy surface whose pixel the first draw of a frame writes.
#pragma once
#include <cstdint>

#include "gfx/resources/pixel_format.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
class CCafeSurface;
class CCafeTexContext;
class CCafeTexture;
class IInputStream;
}  // namespace ovra

class CCafeSurfaceUtil {
public:
    static constexpr int32_t kStencilWidth = 1280;
    static constexpr int32_t kStencilHeight = 720;

    // Sets the render environment up over the recorded engine pool (the device's default render
    // state when a device exists); false when no pool is recorded.
    static bool InitRenderEnv();
    // Makes the stencil texture (1,280 x 720, format 9, MEM1 first) when a device exists; false before
    // InitRenderEnv succeeded.
    static bool SetupStencilTexture();
    // Drops the stencil texture's reference and forgets it.
    static void CleanupStencilTexture();
    static ovra::CCafeTexture* pGetStencilTexture();
    // A count moved whenever a stencil texture is made or dropped: a holder of what the texture holds
    // learns by it that it is the same texture.
    static uint32_t uiGetStencilTexturesMade();
    // Forgets the pool, the stencil texture, the dummy surface and the records without releasing
    // anything (the device they came from is gone; tests start afresh).
    static void Reset();

    // The pool the render environment was set up over (null and 0 before).
    static void* pGetRenderEnvPool();
    static uint32_t GetRenderEnvPoolSize();
    static bool isStencilTextureReady();

    // The work texture context: the device's context of the whole G1T stream (null without a device
    // or for a stream the device cannot read), one at a time; cleaning up drops its reference.
    static ovra::CCafeTexContext* SetupWorkTexContext(ovra::IInputStream* stream);
    static ovra::CCafeTexContext* pGetWorkTexContext();
    static void CleanupWorkTexContext();

    // While asked, render targets are first tried in MEM1.
    static void BeginRTTAllocFromMem1();
    static void EndRTTAllocFromMem1();
    static bool isRTTAllocFromMem1();
    // A one-level render-target texture: in MEM1 in the format asked while that is asked and MEM1 has
    // room, otherwise in the device's pool in format 9 whatever the format asked. Null without a
    // device or when neither can be had.
    static ovra::CCafeTexture* pCreateRTT(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format);

    // Binds a texture (a context's first element) to texture unit unit when a device exists and
    // records it for unit 0 or 1.
    static void SetDrawTexture(int32_t unit, ovra::CCafeTexture* texture);
    static void SetDrawTexture(int32_t unit, ovra::CCafeTexContext* context);
    // Forgets the records: 0 unit 0's, 1 unit 1's, any other value both.
    static void InvalidateTextureInfo(int32_t which);
    static ovra::CCafeTexture* pGetDrawTexture(int32_t unit);
    static ovra::CCafeTexContext* pGetDrawTexContext(int32_t unit);
    // Around the sprite manager's screen pass: the records are forgotten.
    static void CallBeforeDrawToOffScreen();
    static void CallAfterDrawToOffScreen();

    // Before GPU work that reads constants the processor wrote: the GPU's uniform-block cache over
    // the engine pool is invalidated (nothing before InitRenderEnv).
    static void PrepareDraw();
    // The device's depth buffer, the screen pass's depth target; null without a device.
    static ovra::CCafeSurface* pGetDepthBuffer();
    // The battle map's current scale when the battle map manager exists, else 1.0.
    static float GetBtlMapScale();
    // Copies the top image of element element of the work texture context into texture when the
    // texture's format is 9, 96 or 98 and the element has the texture's size, format and byte count;
    // anything else copies nothing. True in every case.
    static bool bLoadTextureImage(ovra::CCafeTexture* texture, int32_t element);
    // The loops of the stream loaders over the work texture context. Creating: one surface per
    // element as one array from the allocator, each in the element's size and format (not a render
    // target) holding the element's image (formats 9, 96, 98); false, with no surfaces and count 0,
    // without a work context, for a context without elements, when surfaces or count is not empty
    // or a surface cannot be made. Reloading: the first count elements' images into surfaces made
    // in their sizes and formats; false without a work context, for more surfaces than elements or
    // at the first surface that does not match (those before it keep their new images).
    static bool bReadG1TData(CQuorSurface*& surfaces, uint32_t& count, ovra::IMemoryAllocator* allocator);
    static bool bReadG1TData(CQuorSurface* surfaces, uint32_t count);

    // Blocks until the GPU has finished all work queued so far (a fence placed and waited on when a
    // device exists), then forgets the records; answers 0xFFFFFFFF.
    static uint32_t WaitDrawDone();
    // Shows the frame at once: the display's rendering held around the device's present.
    static void Present();

    // The 1 x 1 format-9 render-target surface, from the device's allocator (the system heap without
    // a device); false, and none, when it cannot be had. Term gives it back.
    static bool InitDummySurface();
    static void TermDummySurface();
    static CQuorSurface* pGetDummySurface();
    // The first draw of a frame: the dummy's cleared pixel into pixel (0, 0) of the off-screen
    // picture, as a plain copy; nothing without the dummy or without a picture.
    static void DrawDummySurface(CQuorSurface* picture);
};
