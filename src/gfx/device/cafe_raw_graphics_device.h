// The graphics device's platform face: a value holding the device, built on the stack by code that
// knows it runs on this platform. It turns the engine's enumerations into the GPU's values (every
// lookup bounds-checked: an index outside its table, or a value the GPU does not support, answers
// -1), feeds the GamePad's screen with a copy of the TV picture, restores the engine's context
// state after platform drawing, and gives up and takes back the scan buffers in foreground memory
// when the program leaves and regains the foreground; nothing is presented in between.
#pragma once
#include <cstdint>

#include "gfx/device/cafe_graphics_device.h"

struct GX2ColorBuffer;

namespace ovra {

// GamePad reset parameters: the platform GamePad render mode (0: no GamePad output).
struct S_PD_GD_DRC_RESET_PARAMS {
    uint32_t uiDrcRenderMode;
};

// The platform index type and the bytes of one index of an index format.
struct S_GD_INDEX_TYPE {
    int32_t nPlatformType;  // -1: the format cannot be used
    uint32_t uiIndexSize;
};

class CCafeRawGraphicsDevice {
public:
    explicit CCafeRawGraphicsDevice(CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice())
        : m_pDevice(device)
    {
    }

    // ---- engine enumerations to platform values; -1 outside the table or unsupported ----
    static int32_t GetPrimitiveType(int32_t type);
    static int32_t GetCompareFunction(int32_t compare);
    static int32_t GetStencilFunction(int32_t op);
    static int32_t GetPolygonMode(int32_t fillMode);
    static int32_t GetBlendCombine(int32_t blendOp);
    static int32_t GetBlendFunction(int32_t blendFunc);
    static int32_t GetMultisampleMode(int32_t multisample);
    static int32_t GetSamplerClampOption(int32_t address);
    static int32_t GetSamplerFilter(int32_t filter);
    static int32_t GetSamplerMipFilter(int32_t mipFilter);
    static int32_t GetSamplerAnisoRatio(int32_t anisotropy);
    static int32_t GetVertexAttributeFormat(int32_t declType);
    static S_GD_INDEX_TYPE GetIndexDataType(int32_t indexFormat);

    // Restores the device's context state (after drawing that used the platform's default).
    void SetGraphicsContextState();

    // Starts GamePad output (params: replaces the GamePad mode; null keeps the start-up one). With
    // mode 0 nothing is allocated and the answer is true; false when the scan buffer or the
    // GamePad's context state cannot be had (what was allocated stays).
    bool InitDRC(const S_PD_GD_DRC_RESET_PARAMS* params);
    // Copies colourBuffer (null: the current back buffer) to the GamePad's first (which 0) or second
    // (which 1) scan target.
    bool CopyColoBufferToDRCScanBuffer(const GX2ColorBuffer* colourBuffer, uint32_t which);
    void TermDRC();

    // Gives up the scan buffers that lie in foreground memory and refuses presenting until
    // AcquireForeground; true.
    bool ReleaseForeground();
    // Takes (base, size) as the foreground region, builds the TV and GamePad scan buffers again (in
    // it when it has room, else in device memory) and allows presenting again; false when a scan
    // buffer cannot be had.
    bool AcquireForeground(void* base, uint32_t size);

    // Begins the TV frame, clearing what clearFlags name to colour, depth and stencil; false while a
    // frame is open. CCafeGraphicsDevice::EndRendering finishes it.
    bool BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil, char useDisplayList = 0);

    bool DeviceIsRendering() const;
    // The MEM1 allocator; null when there is no device or its MEM1 region is not set up.
    CSafeMemoryAllocator* GetGraphMemoryAllocator() const;

    CCafeGraphicsDevice* pGetDevice() const { return m_pDevice; }

    // The device's render-target texture with the image placed where allocation says; null without
    // a device or as the device's creation.
    CCafeTexture* CreateRenderTargetTexture(int32_t width, int32_t height, int32_t levels, OVRA_PIXEL_FORMAT format,
                                            OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                            OVRA_CAFE_GD_ALLOC_TYPE allocation) const
    {
        return m_pDevice != nullptr ? m_pDevice->CreateRenderTargetTexture(width, height, levels, format, multisample,
                                                                           output, allocation)
                                    : nullptr;
    }
    // The device's plane element over a surface's image (nothing without a device).
    void SetupPlaneTexElement(S_CAFE_TEXCTX_ELEM* element, CCafeSurface* surface) const
    {
        if (m_pDevice != nullptr) {
            m_pDevice->SetupPlaneTexElement(element, surface);
        }
    }

    // ---- the foreground calls' journal, for tests ----
    struct SJournal {
        uint32_t uiReleaseCount;
        uint32_t uiAcquireCount;
        uint32_t uiContextStateCount;
        void* pForeground;  // the block of the last acquire; null after a release
        uint32_t uiForegroundSize;
        uint32_t uiBeginRenderingCount;
        uint32_t uiLastClearFlags;
        uint32_t uiLastClearColour;
        float fLastClearDepth;
    };
    static SJournal GetJournal();
    static void ResetJournal();

private:
    // Sizes, allocates and hands over the GamePad scan buffer; false when it cannot be had.
    bool bSetUpDrcScanBuffer();

    CCafeGraphicsDevice* m_pDevice;
};

}  // namespace ovra
