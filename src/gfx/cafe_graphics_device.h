// The engine's graphics device: the one device that owns the TV output (1280 x 720 with its colour
// buffers) and the GamePad's mirrored picture, over the platform GPU. It counts the frames it
// presents; the colour buffer shown last is the frame count modulo the colour-buffer count.
#pragma once
#include <cstdint>

namespace ovra {

class IMemoryAllocator;

// Creation parameters: the command buffer, the MEM1 and foreground memory the device may use, and
// the engine's own words, passed through as given.
struct S_PD_GD_INIT_PARAMS {
    void* pCommandBuffer;
    uint32_t uiCommandBufferSize;
    uint32_t uiWord2;
    uint32_t uiWord3;
    uint32_t uiWord4;
    void* pMem1;
    uint32_t uiMem1Size;
    uint32_t uiWord7;
    uint32_t uiWord8;
    void* pForeground;
    uint32_t uiForegroundSize;
    uint32_t uiWord11;
};

// Display reset parameters.
struct S_GD_PARAMS {
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint32_t uiColourBufferCount;
    int32_t nDepthFormat;
    int32_t nColourFormat;
    int32_t nValue;  // positive
    int32_t nTVMode;
    int32_t nMultisampleMode;
    uint32_t uiRenderTargetWidth;
    uint32_t uiRenderTargetHeight;
    uint32_t uiWord10;
    uint32_t uiWord11;
};

// Clear flags of BeginScene and BeginRendering.
constexpr uint32_t kClearColour = 0x1;
constexpr uint32_t kClearDepth = 0x2;
constexpr uint32_t kClearStencil = 0x4;

class CCafeGraphicsDevice {
public:
    // Sets the one device up over the command buffer and memory of params (kind: 0); a device that
    // exists is set up again. Null when params is null or has no command buffer.
    static CCafeGraphicsDevice* CreateGraphicsDevice(int32_t kind, const S_PD_GD_INIT_PARAMS* params,
                                                     IMemoryAllocator* heap);
    // The device, or null before CreateGraphicsDevice.
    static CCafeGraphicsDevice* GetGraphicsDevice();
    // Forgets the device (the program keeps it to the end; tests start afresh with it).
    static void DeleteGraphicsDevice();

    // Resets the display to params (drcParams: none, null); false when the output refuses the mode.
    bool Reset(const S_GD_PARAMS* params, const void* drcParams);
    // Shows the finished frame on the TV (swapParams: null) and counts it.
    void Present(const void* swapParams);
    // Begins a scene on renderTarget (null: the default target), clearing what clearFlags name;
    // false while a scene is begun already.
    bool BeginScene(const void* renderTarget, uint32_t clearFlags, uint32_t clearColour, float clearDepth,
                    uint32_t clearStencil);
    void EndScene(uint32_t flags);
    // Finishes the frame begun by CCafeRawGraphicsDevice::BeginRendering.
    void EndRendering(uint32_t flags);

    uint32_t uiGetFrameCount() const { return m_uiFrameCount; }
    uint32_t uiGetColourBufferCount() const { return m_uiColourBufferCount; }
    int32_t isResetDone() const { return m_nResetDone; }
    void SetResetDone(int32_t done) { m_nResetDone = done; }
    bool isInScene() const { return m_bInScene; }
    const S_PD_GD_INIT_PARAMS& GetInitParams() const { return m_InitParams; }
    IMemoryAllocator* pGetHeap() const { return m_pHeap; }
    // The engine's GPU context state, restored after foreign drawing.
    const void* pGetContextState() const { return &m_ContextState; }

    // ---- journal, for tests ----
    struct SJournal {
        uint32_t uiBeginSceneCount;  // scenes begun
        uint32_t uiEndSceneCount;
        uint32_t uiLastClearFlags;
        float fLastClearDepth;
        const void* pLastRenderTarget;
        uint32_t uiEndRenderingCount;
        uint32_t uiLastEndFlags;
    };
    const SJournal& GetJournal() const { return m_Journal; }

private:
    CCafeGraphicsDevice() = default;

    struct SContextState {
        uint32_t uiWord;
    };

    S_PD_GD_INIT_PARAMS m_InitParams = {};
    IMemoryAllocator* m_pHeap = nullptr;
    uint32_t m_uiFrameCount = 0;
    uint32_t m_uiColourBufferCount = 0;
    int32_t m_nResetDone = 0;
    bool m_bInScene = false;
    SContextState m_ContextState = {};
    SJournal m_Journal = {};

    static CCafeGraphicsDevice* s_pDevice;  // null until created
};

}  // namespace ovra
