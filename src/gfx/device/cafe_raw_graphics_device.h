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
struct GX2StreamOutBuffer;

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

    // Draws the platform's error viewer on the TV (tv non-zero) or the GamePad: a display list
    // being recorded is closed first and reopened after, and the viewer draws over a cleared GPU
    // context, after which the device's context state is set again. On this host the viewer draws
    // nothing; the journal counts it.
    void DrawError(char tv);

    // ---- the fetch-shader factory: sets and fetch shaders from the fetch-shader allocator (the
    // device allocator when none was given), lists from the system's default allocator ----
    // A set initialised for shader; null when it cannot be had or the shader's attributes have no
    // known meaning.
    CCafeFetchShaderSet* CreateFetchShaderSet(CCafeHLVertexShader* shader) const;
    // A fetch shader for the declaration with one reference; null as CCafeFetchShader::Create.
    CCafeFetchShader* CreateFetchShader(CCafeVertexDeclaration* declaration, uint32_t attributeCount) const;
    static void DeleteFetchShader(CCafeFetchShader* fetch);
    static void DeleteFetchShaderSet(CCafeFetchShaderSet* set);
    // Empties the device's fetch-shader cache.
    void ResetFetchShaderManager() const;

    // ---- stream out, recorded only: the GPU calls go to the call log and nothing is written ----
    // A stream-out buffer of size bytes for buffer index (0-3) from the device allocator, its data
    // followed by the 4-byte context word; null for another index, size 0 or memory that cannot
    // be had.
    GX2StreamOutBuffer* CreateStreamOutBuffer(uint32_t size, int32_t index) const;
    void DeleteStreamOutBuffer(GX2StreamOutBuffer* buffer) const;
    // Rasterisation off and stream out into buffer, and back.
    static void BeginStreamOut(GX2StreamOutBuffer* buffer);
    static void EndStreamOut(GX2StreamOutBuffer* buffer);

    // ---- stencil: the device's render-state setters (nothing without a device) ----
    void EnableStencilTest(char front, char back) const;
    void SetStencilTestFunc(int32_t frontCompare, int32_t frontRef, int32_t frontReadMask, int32_t backCompare,
                            int32_t backRef, int32_t backReadMask) const;
    void SetStencilTestOp(int32_t frontFail, int32_t frontDepthFail, int32_t frontPass, int32_t backFail,
                          int32_t backDepthFail, int32_t backPass) const;
    void SetStencilWriteMask(int32_t front, int32_t back) const;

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
        uint32_t uiDrawErrorCount;  // error viewer drawings
        bool bLastErrorOnTV;
    };
    static SJournal GetJournal();
    static void ResetJournal();

private:
    // Counts an error-viewer drawing in the journal.
    static void NoteDrawError(bool tv);
    // Sizes, allocates and hands over the GamePad scan buffer; false when it cannot be had.
    bool bSetUpDrcScanBuffer();

    CCafeGraphicsDevice* m_pDevice;
};

}  // namespace ovra
