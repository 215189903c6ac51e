// A surface: GPU image memory with a size, pitch and engine pixel format, either a standalone
// render target or one mip level of a texture; its render-target data (the GPU colour or depth
// buffer, scissors, viewports and clear values); the pixel-format lookups and the size and
// alignment computation the device runs before it allocates an image.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/gd_texture_enums.h"
#include "gfx/resources/pixel_format.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

class CCafeGraphicsDevice;

// Size (image plus mips), alignment and pitch of a surface about to be allocated.
struct S_CAFE_RAW_SURFACE_SIZEDESC {
    uint32_t size;
    uint32_t alignment;
    uint32_t pitch;
};

// A rectangle of the render-target stack: x, y, width, height.
struct S_CAFE_RT_RECT {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

constexpr uint32_t kCafeRTSlots = 4;

struct S_CAFE_RT_DATA {
    // The GPU buffer describing the surface: a colour buffer, or a depth buffer for depth formats.
    union {
        GX2ColorBuffer colorBuffer;
        GX2DepthBuffer depthBuffer;
    };
    S_CAFE_RT_RECT scissor[kCafeRTSlots];
    S_CAFE_RT_RECT viewport[kCafeRTSlots];
    float depthClear[kCafeRTSlots];
    uint32_t stencilClear[kCafeRTSlots];
    // The GPU surface inside the buffer (the buffer's own start).
    GX2Surface* surface;
    // The texture whose level this is, or null.
    GX2Texture* texture;
};

struct S_CAFE_SURFACE {
    // Flags word: 31..30 multisample; 29..22 mip level (signed, -1 standalone); 21..20 output.
    static constexpr uint32_t kMultisampleShift = 30;
    static constexpr uint32_t kLevelShift = 22;
    static constexpr uint32_t kOutputShift = 20;

    // Maps the image for the processor (through a tiling aperture for tiled formats) and returns
    // the bytes of one row (block row for the block formats); needs render-target data. 0 and a
    // null address when it has none or the mapping is refused.
    uint32_t GetMemPtr(void** out);
    // Ends the mapping and makes the CPU's writes visible to the texture cache at once.
    void ReleaseMemPtr();

    OVRA_GD_MULTISAMPLE eGetMultisample() const
    {
        return static_cast<OVRA_GD_MULTISAMPLE>(flags >> kMultisampleShift & 0x3u);
    }
    int32_t nGetLevel() const { return static_cast<int8_t>(flags >> kLevelShift & 0xFFu); }
    OVRA_GD_OUTPUT eGetOutput() const { return static_cast<OVRA_GD_OUTPUT>(flags >> kOutputShift & 0x3u); }

    void* memory;
    uint32_t imageSize;
    uint16_t width;
    uint16_t height;
    uint16_t pitch;
    uint32_t format;  // OVRA_PIXEL_FORMAT
    uint32_t flags;
    uint32_t renderTarget;
    OVRA_CAFE_GD_ALLOC_TYPE allocation;
    S_CAFE_RT_DATA* rtData;
    uint32_t aperture;
};

class CCafeSurface : public CResource {
public:
    // Table lookups by engine pixel format.
    static uint32_t GetRawSurfaceFormat(OVRA_PIXEL_FORMAT format);
    static uint32_t GetBitsPerPixel(OVRA_PIXEL_FORMAT format);
    static uint32_t GetCompSel(OVRA_PIXEL_FORMAT format);
    static bool IsRenderTargetFormat(OVRA_PIXEL_FORMAT format);
    // The paired GPU format (sRGB form when toSRGB, linear form otherwise), or 0.
    static uint32_t GetExchangeSRGBLinearFormat(uint32_t rawFormat, bool toSRGB);
    // Size, alignment and pitch of an image for use (a GX2SurfaceUse). The caller zeroes out.
    // False for a cube whose depth is not 6, a format without a GPU format, an unsupported
    // multisample setting, or sizes the GPU cannot lay out; other uses leave out zero. A texture use's
    // answer is worked out once per shape on each thread while no GPU call log records, and again
    // every time while one does (the log sees each layout's calls).
    static bool GetSurfaceSizeAndAlign(S_CAFE_RAW_SURFACE_SIZEDESC* out, uint32_t width, uint32_t height,
                                       uint32_t depth, int32_t mips, OVRA_PIXEL_FORMAT format,
                                       OVRA_GD_MULTISAMPLE multisample, OVRA_TEXTURE_TYPE type, uint32_t use);

    // Over memory the device allocated; level -1 for a standalone surface.
    CCafeSurface(void* memory, OVRA_CAFE_GD_ALLOC_TYPE allocation, uint32_t width, uint32_t height, uint32_t pitch,
                 OVRA_PIXEL_FORMAT format, int32_t level);

    // Describes the surface to the GPU as a colour or depth buffer in rt (which the device placed
    // behind the surface), with every scissor and viewport the whole surface. False without a GPU
    // format or with an unsupported multisample setting; output 1 on a format without an sRGB form
    // renders linear and records output 0.
    bool InitAsRenderTarget(OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output, S_CAFE_RT_DATA* rt,
                            GX2Texture* texture);

    // Hands the surface to the device's deletion.
    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    S_CAFE_SURFACE surface = {};
};

}  // namespace ovra
