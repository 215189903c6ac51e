// The engine's one graphics device over the platform GPU: created once in a block of the device
// allocator with its fence slots, it keeps the device allocator, two safe allocators over the MEM1
// and foreground regions, its three mutexes, the TV scan buffer, the render-target stack and the
// context state, and presents and counts the frames.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "core/system/safe_memory_allocator.h"
#include "gfx/device/cafe_fetch_shader.h"
#include "gfx/device/cafe_2d_types.h"
#include "gfx/device/cafe_render_state.h"
#include "gfx/device/memory_stack.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/gd_texture_enums.h"
#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_mutex.h"

struct GX2ContextState;

namespace ovra {

class IMemoryAllocator;
class CSoundDevice;
struct S_PD_GD_PRESENT_PARAMS;
class CCafeSurface;
class CCafeTexture;
// Textures, surfaces and texture contexts.
class IInputStream;
class CCafeTexContext;
class CCafeTexContextMaster;
class CCafeCubeTexture;
class CCafeVolumeTexture;
struct S_CAFE_TEXCTX_ELEM;
struct S_GFX2_UNIFORM;
// The 2-D batch.
class CCafe2DStreamset;
enum OVRA_GD_STREAM_USAGE : int32_t;

class CDebugWriter;
class CHeadUpDisplay;

// What the overlay prints with: a text writer in a fixed character grid (the debug writer).
class IOverlayWriter {
public:
    virtual ~IOverlayWriter() = default;
    // The debug writer behind this writer, which the head-up display draws with; null for others.
    virtual CDebugWriter* pGetDebugWriter() { return nullptr; }
    // Foreground colour as 0xRRGGBBAA for what is printed next.
    virtual void SetForeGroundColor(uint32_t rgba) = 0;
    // Prints text; a new line moves to the start of the next line.
    virtual void Print(const char* text) = 0;
};
// The shader library's shader objects.
class CShader;
// Shaders, declarations, streams and draws.
class CCafeVertexProcessor;
class CCafe2DStreamset;
struct S_GD_VERTEX_ELEMENT;

// The allocation tag of the graphics device and its resources.
constexpr uint16_t kAllocTagGraphics = 5;

// Start-up parameters, copied whole into the device; the defaults are those of a fresh record.
struct S_PD_GD_INIT_PARAMS {
    void* pCommandBuffer = nullptr;  // the GPU command-buffer pool
    uint32_t uiCommandBufferSize = 0;
    // Fetch shaders and their lists; null: the device allocator and the system's default allocator.
    IMemoryAllocator* pFetchShaderAllocator = nullptr;
    uint32_t uiFenceSlots = 64;      // fence slots per frame parity
    uint32_t uiTVRenderMode = 3;     // platform TV render mode; 0: from the reset parameters
    void* pMem1 = nullptr;           // the MEM1 region
    uint32_t uiMem1Size = 0;
    uint32_t uiVertexCapacity = 0x28000;   // vertices of one frame's section of the 2-D ring
    uint32_t uiDisplayListSize = 0x200000; // one display-list buffer, before rounding up to 32
    void* pForeground = nullptr;     // the foreground region
    uint32_t uiForegroundSize = 0;
    uint32_t uiDrcRenderMode = 0;    // platform GamePad render mode; 0: no GamePad output
    uint32_t uiUnused = 0;
};

// Given to Reset, these replace the start-up words from the TV render mode to the GamePad mode.
struct S_PD_GD_RESET_PARAMS {
    uint32_t uiTVRenderMode;
    void* pMem1;
    uint32_t uiMem1Size;
    uint32_t uiVertexCapacity;
    uint32_t uiDisplayListSize;
    void* pForeground;
    uint32_t uiForegroundSize;
    uint32_t uiDrcRenderMode;
};

// A graphics context's parameters: one display-list buffer's bytes (rounded up to 32), the most
// display lists it records per frame, and its 2-D vertices per frame (0: no 2-D batch).
struct S_PD_GC_PARAMS {
    uint32_t uiDisplayListSize;
    uint32_t uiMaxDisplayLists;
    uint32_t uiVertexCapacity;
};

// Display reset parameters.
struct S_GD_PARAMS {
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint32_t uiBackBufferCount;  // 1-4, also the number of display-list buffers
    int32_t nColourFormat;       // any value but 9 is taken as 9
    int32_t nDepthFormat;        // 19 or 103 (no depth buffer); any other value is taken as 19
    int32_t nSwapInterval;       // vertical syncs per frame, at least 1
    int32_t nTVMode;             // the TV mode index
    int32_t nMultisampleMode;
    uint32_t uiMinDepthWidth;
    uint32_t uiMinDepthHeight;
    int32_t nDepthAsTexture;     // non-zero: the depth buffer is a render-target texture
    int32_t nOutputType;         // 1: sRGB scan-out
};

// Colour and depth formats Reset accepts.
constexpr int32_t kGdColourFormatRGBA8 = 9;
constexpr int32_t kGdDepthFormatD24S8 = 19;
constexpr int32_t kGdDepthFormatNone = 103;

// Clear flags of BeginScene and BeginRendering: any of 0x1-0x8 clears every colour target.
constexpr uint32_t kClearColour = 0x1;
constexpr uint32_t kClearColourMask = 0xF;
constexpr uint32_t kClearDepth = 0x10;
constexpr uint32_t kClearStencil = 0x20;

class CCafeGraphicsDevice : public CSafeResource {
public:
    // One entry of the render-target stack: the primary surface is the depth surface if there is
    // one, else the first colour surface.
    struct S_SCENE_SHELF {
        static constexpr int32_t kMaxColours = 8;
        int32_t nDepthCount;
        int32_t nColourCount;
        CCafeSurface* pPrimary;
        CCafeSurface* pDepth;
        CCafeSurface* apColour[kMaxColours];

        // Fills the shelf with depth (may be null) and the first count colours (each non-null one
        // at its own slot, count at most 8), taking a reference on each surface stored.
        void SetAndAddRef(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count);
        // Drops the references and empties the shelf.
        void ReleaseSurface();
    };
    // Shelves the render-target stack holds: as many as the console's block of 256 words held of
    // its 48-byte shelves (12 words, one more for the length).
    static constexpr uint32_t kRenderTargetLevels = (256 - 1) / CMemoryStack::WCOfPush(48);
    // Words of the render-target stack's block.
    static constexpr uint32_t kRenderTargetStackWords = CMemoryStack::uiWordsFor(kRenderTargetLevels, sizeof(S_SCENE_SHELF));

    // Creates the one device (index 0) in a block of allocator (null: the engine system's default
    // allocator), tag 5; a device that exists gains a reference instead. Null for another index or
    // when the block cannot be had.
    static CCafeGraphicsDevice* CreateGraphicsDevice(int32_t index, const S_PD_GD_INIT_PARAMS* params,
                                                     IMemoryAllocator* allocator);
    // The device, or null before CreateGraphicsDevice (the index is ignored).
    static CCafeGraphicsDevice* GetGraphicsDevice(int32_t index = 0);
    // Counts the devices created so far: resources made on a device that has been deleted since
    // (another serial now) are forgotten rather than released.
    static uint32_t uiGetCreationSerial() { return s_uiCreationSerial; }
    // Terms and destroys the device whatever its count and frees its block (null: the singleton).
    static void DeleteGraphicsDevice(CCafeGraphicsDevice* device = nullptr);
    void InterRelease() override;

    // Sets the display up for params (resetParams: replacements of the start-up words, or null).
    // False for a swap interval below 1, a TV mode index 4, 5 or above 9 (unless the start-up
    // parameters override the mode), a back-buffer count outside 1-4, a mode the output refuses, or
    // memory that cannot be had; what was built stays until the next Term.
    bool Reset(const S_GD_PARAMS& params, const S_PD_GD_RESET_PARAMS* resetParams);
    // Frees what Reset built.
    void Term();

    // False for n below 1; else n vertical syncs per frame from now on.
    bool ResetVSyncNum(int32_t n);

    // ---- graphics contexts ----
    // A context is a second device that records its drawing into display lists of its own, which
    // the device plays back. It has its own render state, render-target stack, 2-D batch, GPU
    // context state and shader state manager, and shares the device's back buffers, built-in
    // shaders, default texture and 2-D declaration. At most kMaxContexts exist at once.
    static constexpr uint32_t kMaxContexts = 3;
    struct S_GC_DISPLAY_LIST {
        uint8_t* pStart;
        uint32_t uiSize;
    };
    // The lowest free context number 1-3; null when all are taken, memory runs out, the 2-D stream
    // set or a shader state manager cannot be had (what was built is released).
    CCafeGraphicsDevice* CreateGraphicsContext(const S_PD_GC_PARAMS& params);
    // Runs from the context's last release: its bindings cleared, its shares and manager released,
    // its number freed, its block returned.
    void DeleteGraphicsContext(CCafeGraphicsDevice* context);
    // Plays the context's recorded list index on this device (an open list of the device is closed
    // around it); the device's context state is restored afterwards.
    void CallDisplayList(CCafeGraphicsDevice* context, uint32_t index);
    // A context's per-frame reset: display lists swapped, the recorded lists, saved 3-D bindings,
    // shader and stream bindings forgotten, every texture unit on the default texture.
    void SwapContextBuffers();
    // Binds a shader-library shader to this device or context: the shader holds a reference on it
    // and on its shader state manager instead of its previous ones (the shader library defines it).
    void SetToShader(CShader* shader);
    bool isContext() const { return m_pParentDevice != nullptr; }
    uint32_t uiGetContextNumber() const { return m_uiContextNumber; }
    // Bit n: context number n in use (bit 0: the device itself).
    uint32_t uiGetContextMask() const { return m_uiContextMask; }
    uint32_t uiGetRecordedListCount() const { return m_uiRecordedCount; }
    const S_GC_DISPLAY_LIST* pGetRecordedList(uint32_t index) const
    {
        return index < m_uiRecordedCount ? &m_pRecordedLists[index] : nullptr;
    }
    // What creates a shader state manager for a device or context (the shader library installs
    // it); contexts cannot be created without one.
    using TShaderStateManagerMaker = CResource* (*)(CCafeGraphicsDevice* device, IMemoryAllocator* allocator);
    static void SetShaderStateManagerMaker(TShaderStateManagerMaker maker);

    // The 3-D shader library's state manager of this device (null until one is created). The
    // device holds one reference on it, dropped when the device is deleted.
    CResource* pGetShaderStateManager() const { return m_pShaderStateManager; }
    void SetShaderStateManager(CResource* manager) { m_pShaderStateManager = manager; }

    // ---- memory ----
    // The allocator the device came from; every later block of device memory comes from it.
    IMemoryAllocator* pGetDeviceAllocator() const { return m_pAllocator; }
    // The safe allocator over the MEM1 region, usable once IsMem1Ready.
    CSafeMemoryAllocator* pGetMem1Allocator() { return &m_Mem1Allocator; }
    bool IsMem1Ready() const { return m_bMem1Ready; }
    // The safe allocator over the foreground region, usable once IsForegroundReady.
    CSafeMemoryAllocator* pGetForegroundAllocator() { return &m_ForegroundAllocator; }
    bool IsForegroundReady() const { return m_bForegroundReady; }
    // Places the foreground allocator over (base, size), or shuts it down when either is 0.
    void SetForegroundRegion(void* base, uint32_t size);
    // Fetch-shader objects and their lists (null: the device allocator, the system's default).
    IMemoryAllocator* pGetFetchShaderAllocator() const { return m_InitParams.pFetchShaderAllocator; }

    // ---- locks ----
    // Guards texture deletion and the vertex-declaration list.
    plat::SMutex* pGetLock() { return &m_Lock; }
    // Held while any device or context sets or clears the depth/stencil clear values.
    plat::SMutex* pGetClearMutex() { return &m_ClearMutex; }
    // Held while any device or context looks up a fetch shader.
    plat::SMutex* pGetFetchShaderMutex() { return &m_FetchShaderMutex; }

    // ---- render-target stack ----
    // Pushes a copy of shelf and makes it current; the stack holds the shelf's references from now
    // on. False (nothing changed) when the stack is full or has no block (before Reset).
    bool bPushShelf(const S_SCENE_SHELF& shelf);
    // Releases the current shelf's surfaces and pops it; the one below becomes current (null when
    // none is left).
    void PopRenderTarget();
    const S_SCENE_SHELF* pGetCurrentShelf() const { return m_pCurrentShelf; }
    uint32_t uiGetStackDepth() const { return m_uiStackDepth; }

    // ---- fences ----
    uint32_t uiGetFenceSlots() const { return m_InitParams.uiFenceSlots; }
    // The 8-byte slot number slot of the array for frames of parity (0 even, 1 odd); null outside.
    uint64_t* pGetFenceSlot(uint32_t parity, uint32_t slot);

    // ---- scan-out ----
    uint32_t uiGetTVRenderMode() const { return m_uiTVRenderMode; }
    uint32_t uiGetScanFormat() const;
    void* pGetTVScanBuffer() const { return m_pTVScanBuffer; }
    IMemoryAllocator* pGetTVScanAllocator() const { return m_pTVScanAllocator; }

    void* pGetDrcScanBuffer() const { return m_pDrcScanBuffer; }
    IMemoryAllocator* pGetDrcScanAllocator() const { return m_pDrcScanAllocator; }

    // ---- frame ----
    uint32_t uiGetFrameCount() const { return m_uiFrameCount; }
    uint32_t uiGetFrameNumber() const { return m_uiFrameNumber; }
    // The thread that created the device and its core: cache maintenance that needs the GPU runs in
    // full only there.
    bool bIsCreatorThread() const;
    uint32_t uiGetCreatorCore() const { return m_uiCreatorCore; }
    // The back buffers of the last successful reset; 0 before one and after Term.
    uint32_t uiGetColourBufferCount() const { return m_uiBackBufferCount; }
    const S_GD_PARAMS& GetResetParams() const { return m_ResetParams; }
    uint32_t uiGetBackBufferWidth() const { return m_uiBackBufferWidth; }
    uint32_t uiGetBackBufferHeight() const { return m_uiBackBufferHeight; }
    int32_t isResetDone() const { return m_nResetDone; }
    void SetResetDone(int32_t done) { m_nResetDone = done; }
    bool isInScene() const { return m_uiStackDepth != 0; }
    bool isRendering() const { return m_bRendering; }
    const S_PD_GD_INIT_PARAMS& GetInitParams() const { return m_InitParams; }
    // The engine's GPU context state (null before Reset), restored after foreign drawing.
    GX2ContextState* pGetContextState() const { return m_pContextState; }

    // ---- textures, surfaces and texture contexts ----
    // Every texture of a G1T file, read from the stream's position, as one context with one
    // reference; null, with nothing left allocated, for a malformed or truncated file or memory
    // that cannot be had. The second form drops top mip levels (TextureUtil::ApplyLevelSkip).
    CCafeTexContext* CreateTexContext(IInputStream* stream);
    CCafeTexContext* CreateTexContext(IInputStream* stream, uint32_t skipLevels, uint32_t maxLevel);
    // A context of count empty handles, without master or images; null when it cannot be had.
    CCafeTexContext* CreateTexContext(uint32_t count);
    // Drops the context's reference to its master, destroys the context and frees it.
    void DeleteTexContext(CCafeTexContext* context);
    // Frees every element's image, then destroys and frees the master.
    void DeleteTexContextMaster(CCafeTexContextMaster* master);

    // A 2-D texture of levels mip levels with one surface per level, one reference; null for a
    // format without a GPU format, a size the GPU cannot lay out, or memory that cannot be had.
    CCafeTexture* CreateTexture(int32_t width, int32_t height, int32_t levels, OVRA_PIXEL_FORMAT format,
                                OVRA_GD_TEXTURE_USAGE usage);
    // The same as a render target (each level initialised as one; depth formats get Hi-Z); null
    // also for a format that cannot be a render target. The image goes where allocation says.
    CCafeTexture* CreateRenderTargetTexture(int32_t width, int32_t height, int32_t levels, OVRA_PIXEL_FORMAT format,
                                            OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                            OVRA_CAFE_GD_ALLOC_TYPE allocation = OVRA_CAFE_GD_ALLOC_DEVICE);
    CCafeCubeTexture* CreateCubeTexture(int32_t size, int32_t levels, OVRA_PIXEL_FORMAT format,
                                        OVRA_GD_TEXTURE_USAGE usage);
    // Frees a cube's image (a MEM1 image whatever the foreground) and the cube.
    void DeleteCubeTexture(CCafeCubeTexture* cube);
    // Volume textures are not supported on this platform: always null, and deletion does nothing.
    CCafeVolumeTexture* CreateVolumeTexture(int32_t width, int32_t height, int32_t depth, int32_t levels,
                                            OVRA_PIXEL_FORMAT format, OVRA_GD_TEXTURE_USAGE usage);
    void DeleteVolumeTexture(CCafeVolumeTexture* volume);
    // A one-level render-target surface in device memory, one reference; null as CreateTexture.
    CCafeSurface* CreateSurface(int32_t width, int32_t height, OVRA_PIXEL_FORMAT format,
                                OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output);
    // Releases Hi-Z, destroys the level surfaces, frees the images (MEM1 ones only in the
    // foreground) and the texture.
    void DeleteTexture(CCafeTexture* texture);
    // A standalone surface frees its image (MEM1 only in the foreground) and Hi-Z and itself; a
    // level surface of a texture only gets its one reference back.
    void DeleteSurface(CCafeSurface* surface);
    // Hi-Z memory for a depth render-target surface (MEM1 when ready, else the device allocator),
    // enabled in its depth buffer; false, with Hi-Z off, when it cannot be had.
    bool AllocHiZ(CCafeSurface* surface);
    // Frees the Hi-Z memory where it came from (MEM1 only in the foreground) and turns Hi-Z off.
    void ReleaseHiZ(CCafeSurface* surface);
    // Makes element a one-level 2-D texture over the surface's image, without attributes, with the
    // default sampler options.
    void SetupPlaneTexElement(S_CAFE_TEXCTX_ELEM* element, CCafeSurface* surface);

    // The bodies of the creations above: renderTarget picks the render-target kind, allocation the
    // image's memory (MEM1 when ready, else the device allocator).
    CCafeTexContext* CreateTexContextInternal(IInputStream* stream, uint32_t skipLevels, uint32_t maxLevel);
    CCafeTexture* CreateTextureInternal(int32_t width, int32_t height, int32_t levels, OVRA_PIXEL_FORMAT format,
                                        OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                        OVRA_GD_TEXTURE_USAGE usage, bool renderTarget,
                                        OVRA_CAFE_GD_ALLOC_TYPE allocation);
    CCafeCubeTexture* CreateCubeTextureInternal(int32_t size, int32_t levels, OVRA_PIXEL_FORMAT format,
                                                OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                                OVRA_GD_TEXTURE_USAGE usage, bool renderTarget,
                                                OVRA_CAFE_GD_ALLOC_TYPE allocation);
    CCafeSurface* CreateSurfaceInternal(int32_t width, int32_t height, OVRA_PIXEL_FORMAT format,
                                        OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output, bool renderTarget,
                                        OVRA_CAFE_GD_ALLOC_TYPE allocation);
    // ---- end of textures, surfaces and texture contexts ----

    // ---- render state ----
    // State setters compare with the stored value; a change flushes the pending 2-D vertices,
    // stores the value and sets its dirty bit. The GPU sees it at the next UpdateRenderState.
    // Every field to its default, every byte of both dirty words to 1.
    void ResetRenderStates();
    // The state every 2-D screen starts from.
    void SetNormalRenderState();
    void SetCullMode(int32_t cullMode);
    void SetFillMode(int32_t fillMode);
    void SetAlphaBlendEnable(uint32_t target, bool enable);
    void SetAlphaBlendWord(uint32_t blendWord);
    void SetAlphaTestEnable(bool enable);
    void SetAlphaTestFunc(int32_t compare, int32_t reference);
    void SetDepthTestEnable(bool enable);
    void SetDepthWriteEnable(bool enable);
    void SetDepthTestFunc(int32_t compare);
    void SetColourWriteEnable(uint32_t target, bool colour, bool alpha);
    void SetScissorTestEnable(bool enable);
    void SetPolygonOffsetEnable(bool enable);
    void SetPolygonOffset(float scale, float bias);
    void SetPointSize(float size);
    void SetClipPlane(uint32_t plane, const float* coefficients);
    void SetClipPlaneEnable(uint32_t mask);
    void EnableStencilTest(char front, char back);
    void SetStencilTestFunc(int32_t frontCompare, int32_t frontRef, int32_t frontReadMask, int32_t backCompare,
                            int32_t backRef, int32_t backReadMask);
    void SetStencilTestOp(int32_t frontFail, int32_t frontDepthFail, int32_t frontPass, int32_t backFail,
                          int32_t backDepthFail, int32_t backPass);
    void SetStencilWriteMask(int32_t front, int32_t back);
    // Stores the rectangle in the primary surface and the depth range in the record; applied at once
    // unless the render targets are about to be set.
    void SetViewport(const S_GD_VIEWPORT& viewport);
    // The primary surface's viewport and the record's depth range (zero without a primary surface).
    S_GD_VIEWPORT GetViewport() const;
    void SetScissorTestRect(const S_INT_RECT2& rect);
    // Requests element (null: the default texture) on a texture slot 0-15 (other slots are
    // ignored); like the other setters, only a change draws the pending 2-D vertices first.
    void SetTexture(int32_t slot, S_CAFE_TEXCTX_ELEM* element);
    // SetTexture for an element of the given pixel format, except that a depth-with-stencil image
    // (a format whose GPU format is 24-bit depth with 8-bit stencil or 32-bit float depth with
    // stencil) is never sampled: the slot takes the default texture instead.
    void SetTextureEx(int32_t slot, S_CAFE_TEXCTX_ELEM* element, OVRA_PIXEL_FORMAT format);
    // Forgets an element that is being deleted: every slot requesting it takes the default texture
    // (nothing, when the element is the default texture itself) and every unit holding it is cleared.
    void UnbindTextureElement(const S_CAFE_TEXCTX_ELEM* element);
    // Shaders and streams: a different shader or declaration flushes and marks its bit; a pixel
    // shader also marks every texture slot.
    void SetHLVertexShader(CCafeHLVertexShader* shader);
    void SetHLPixelShader(CCafeHLPixelShader* shader);
    void SetVertexDeclaration(CCafeVertexDeclaration* declaration);
    void SetIndexStreamSource(CCafeIndexStream* stream);
    // Stores the binding of stream slot 0-15 and gives the stream its stride.
    void SetVertexStreamSource(int32_t slot, CCafeVertexStream* stream, uint32_t stride, uint32_t offset);
    // Applies the shaders, then uploads count floats of data into uniform's registers from its
    // element firstVector on, clamped to the register file.
    void SetVertexShaderParamsInternal(const S_GFX2_UNIFORM& uniform, uint32_t firstVector, uint32_t count,
                                       const float* data);
    void SetPixelShaderParamsInternal(const S_GFX2_UNIFORM& uniform, uint32_t firstVector, uint32_t count,
                                      const float* data);
    // High-level parameter setters of the shader library: a single value goes out as one register
    // of four components, the given ones first and zeros after; an array of floats, float2,
    // float3, ints or bools goes out one padded register per element from the uniform's first
    // register on, as many elements as the register file holds.
    void SetHLVertexShaderParamBool(const S_GFX2_UNIFORM& uniform, int32_t value);
    void SetHLVertexShaderParamInt(const S_GFX2_UNIFORM& uniform, int32_t value);
    void SetHLVertexShaderParamFloat(const S_GFX2_UNIFORM& uniform, float value);
    void SetHLVertexShaderParamFloat2(const S_GFX2_UNIFORM& uniform, const float* values);
    void SetHLVertexShaderParamFloat3(const S_GFX2_UNIFORM& uniform, const float* values);
    void SetHLVertexShaderParamBoolArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const int32_t* values);
    void SetHLVertexShaderParamIntArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const int32_t* values);
    void SetHLVertexShaderParamFloatArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    void SetHLVertexShaderParamFloat2Array(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    void SetHLVertexShaderParamFloat3Array(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    void SetHLPixelShaderParamBool(const S_GFX2_UNIFORM& uniform, int32_t value);
    void SetHLPixelShaderParamInt(const S_GFX2_UNIFORM& uniform, int32_t value);
    void SetHLPixelShaderParamFloat(const S_GFX2_UNIFORM& uniform, float value);
    void SetHLPixelShaderParamFloat2(const S_GFX2_UNIFORM& uniform, const float* values);
    void SetHLPixelShaderParamFloat3(const S_GFX2_UNIFORM& uniform, const float* values);
    void SetHLPixelShaderParamBoolArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const int32_t* values);
    void SetHLPixelShaderParamIntArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const int32_t* values);
    void SetHLPixelShaderParamFloatArray(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    void SetHLPixelShaderParamFloat2Array(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    void SetHLPixelShaderParamFloat3Array(const S_GFX2_UNIFORM& uniform, uint32_t count, const float* values);
    const S_GD_RENDER_STATE& GetRenderState() const { return m_RenderState; }
    uint32_t uiGetDirty() const { return m_uiDirty; }
    uint32_t uiGetDirty2() const { return m_uiDirty2; }
    // Forgets every shader, declaration, stream and texture the record points at (they may be
    // deleted next).
    void ClearResourceBindings();
    // The render-target bit: the current shelf's surfaces go to the GPU at the next update.
    void SetRenderTargetDirty() { m_uiDirty |= kGdDirtyRenderTarget; }

    // Hands everything dirty to the GPU, in the order viewport, scissor, depth/stencil control,
    // stencil masks, polygon control, polygon offset, blend, alpha test, target channel masks,
    // point size, clip planes; each step clears its bit.
    void UpdateRenderState();
    void SetRenderTargetInternal();
    void SetViewportInternal();
    void SetScissorInternal(CCafeSurface* surface);
    void SetTargetMaskInternal();
    void SetZStencilStateInternal();
    void SetStencilMaskSettingInternal();
    void SetPolygonModeInternal();
    void SetPolygonOffsetInternal();
    void SetBlendSettingInternal();
    void SetAlphaTestSettingInternal();
    void SetPointSizeInternal();
    // The clip planes the applied vertex shader's clip-plane uniform can hold, enabled ones only.
    void SetClipPlaneInternal();
    // Binds the applied vertex and pixel shaders whose bits are set.
    void SetShadersInternal();
    // Binds the requested texture of each marked or reloading slot on its GPU unit (the pixel
    // shader's sampler location when it remaps them).
    void SetTextureInternal();
    // Times a state change asked the 2-D batch to draw what it holds.
    uint32_t uiGet2DFlushRequests() const { return m_ui2DFlushRequests; }
    // ---- end of render state ----

    // ---- frame ----
    // Whether a scene over these targets can begin: false for a count outside 0-7; with no colours,
    // true exactly when there is a depth surface; a multisampled first colour allows no others;
    // the depth surface must share the first colour's multisample mode and be at least as large;
    // every colour must match the first in multisample mode, size, pixel format and output.
    static bool IsBeginSceneAvailable(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count);

    // Fences: the GPU writes the frame number into a slot of the frame's parity once it has passed
    // everything asked before. A handle is (frame number, slot number + 1); (0, 0) is no fence.
    struct OVRA_GD_DL_FENCE_HANDLE {
        uint32_t uiFrame;
        uint32_t uiSlot;
    };
    // Places a fence after what was asked so far; the empty handle when this frame's slots are used up.
    OVRA_GD_DL_FENCE_HANDLE PlaceFence();
    // True for the empty handle, a handle naming no slot, or a fence the GPU has passed.
    bool IsFenceReleased(OVRA_GD_DL_FENCE_HANDLE handle);
    // Waits until the fence is passed, flushing first when it was placed after the last flush of
    // fences in this frame. A fence that is never written ends the program with a message after a
    // bounded number of polls instead of hanging.
    void Sync(OVRA_GD_DL_FENCE_HANDLE handle);
    // The first part of a wait: true when the fence is released already; otherwise its commands are
    // flushed when they have not reached the GPU yet (a display list being recorded is ended, ended
    // set, and another opened when keepOpen) and the answer is false, for the caller to poll.
    bool TrySyncInternal(OVRA_GD_DL_FENCE_HANDLE handle, bool keepOpen, bool& ended);
    // After a wait that ended the display list: the next list buffer, opened for recording.
    void ReopenDisplayList();

    // The frame: false while one is open; else BeginRenderingBody recording into a display list.
    bool BeginRendering(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil);
    // Opens the frame: the 2-D ring moves on after a present, the display list opens when asked,
    // the context state is set and a scene begins on the current back buffer and the depth buffer
    // with the clears asked for (flags: any of 0x1-0x8 colour, 0x10 depth, 0x20 stencil; the colour
    // as 0xRRGGBBAA). The result is that of the scene.
    bool BeginRenderingBody(uint32_t clearFlags, uint32_t colour, float depth, uint32_t stencil,
                            bool useDisplayList);
    // Every texture unit on the default texture and every texture record cleared.
    void BindDefaultTextureToAllUnits();
    // Closes the frame (only while one is open): the overlay when a writer is attached, the scene
    // ended with endSceneFlags, the 2-D ring section stamped when the frame drew 2-D vertices, the
    // display list closed or the commands flushed, every texture unit back on the default texture.
    void EndRendering(uint32_t endSceneFlags);
    // Shows the current back buffer on the TV (swapParams: not read): waits for the next back
    // buffer's time stamp (not while the first presents after a reset skip it) and the vertical
    // sync, scans out, swaps, stamps the back buffer and moves to the next. Nothing while the
    // foreground is released.
    void Present(const void* swapParams);
    // The per-frame present of the engine: the sound device (when given) runs one work step of its
    // library device, then the frame is presented with the parameters (null: the defaults).
    void Present(CSoundDevice* sound, const S_PD_GD_PRESENT_PARAMS* params);
    // The sound device's work step, which the sound front end installs while its device exists (the
    // graphics device does not reach the sound library itself); null: none.
    using PFN_SOUND_WORK_STEP = int32_t (*)(CSoundDevice* sound);
    static void SetSoundWorkStep(PFN_SOUND_WORK_STEP step);

    // Scenes: fail outside a frame. Null colours (depth) mean those of the current shelf; with none
    // there either the scene is depth-only (colour-only). A scene pushes its targets and clears
    // them as flags say; EndScene pops it.
    bool BeginScene(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count, bool resetViewport,
                    uint32_t flags, uint32_t colour, float depthValue, uint32_t stencil);
    bool BeginScene(CCafeSurface* const* colours, int32_t count, bool resetViewport, uint32_t flags,
                    uint32_t colour);
    bool BeginScene(CCafeSurface* depth, bool resetViewport, uint32_t flags, float depthValue, uint32_t stencil);
    // Clears the current shelf's colours (any of 0x1-0x8) to colour (0xRRGGBBAA), its depth (0x10)
    // and stencil (0x20).
    void ClearScene(uint32_t flags, uint32_t colour, float depth, uint32_t stencil);
    // Invalidates what was rendered (bit i: colour slot i; 0x40000000: depth, which depth textures
    // then receive), then pops the shelf.
    void EndScene(uint32_t flags);
    // Pushes a shelf (null colours, depth: the current shelf's); false when the stack is full.
    bool PushRenderTarget(CCafeSurface* const* colours, int32_t count, bool resetViewport);
    bool PushRenderTarget(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count, bool resetViewport);
    bool PushRenderTarget(CCafeSurface* depth, bool resetViewport);

    // Display lists, one buffer per back buffer.
    void BeginDisplayList();
    void EndDisplayList();
    void SwapDisplayList();
    bool bIsDisplayListOpen() const { return m_pDisplayListStart != nullptr; }
    // The previous frame's display-list bytes and the largest seen.
    uint32_t GetDisplayListUsage() const { return m_uiDisplayListPrevUsage; }
    uint32_t GetDisplayListUsageMax() const { return m_uiDisplayListMaxUsage; }

    // The back buffers and the depth buffer of the last reset (null outside).
    CCafeSurface* pGetBackBuffer(uint32_t index) const;
    // A context draws into the device's current back buffer.
    CCafeSurface* pGetCurrentBackBuffer() const
    {
        return pGetBackBuffer(isContext() ? m_pParentDevice->m_uiBackBufferIndex : m_uiBackBufferIndex);
    }
    CCafeSurface* pGetDepthBuffer() const { return m_BackBufferShelf.pDepth; }
    // The depth buffer's texture when it was made as one.
    CCafeTexture* pGetDepthTexture() const { return m_pDepthTexture; }
    uint32_t uiGetBackBufferIndex() const { return m_uiBackBufferIndex; }
    uint32_t uiGetPresentSkipCount() const { return m_uiPresentSkips; }
    uint64_t ullGetBackBufferTimeStamp(uint32_t index) const { return index < 4 ? m_aullBackBufferStamp[index] : 0; }
    bool isPresented() const { return m_bPresented; }
    // Draw calls of the last finished frame.
    uint32_t uiGetPrev2DDrawCalls() const { return m_uiPrev2DDrawCalls; }
    uint32_t uiGetPrev3DDrawCalls() const { return m_uiPrev3DDrawCalls; }

    // The overlay: drawn at the end of every frame while a writer is attached (level 0: the
    // heading, 1: timings and draw calls, 2: display-list use).
    void SetOverlayWriter(IOverlayWriter* writer) { m_pOverlayWriter = writer; }
    void SetOverlayLevel(int32_t level) { m_nOverlayLevel = level; }
    // The head-up display drawn after the overlay: the new one gains a reference and the old one
    // loses one (under the system lock).
    void SetHeadUpDisplay(CHeadUpDisplay* hud);
    CHeadUpDisplay* pGetHeadUpDisplay() const { return m_pHeadUpDisplay; }
    // A display being destroyed: forgotten when it is the attached one, its count untouched.
    void ForgetHeadUpDisplay(CHeadUpDisplay* hud);
    float fGetRefreshRate() const { return m_fRefreshRate; }
    // ---- end of frame ----

    // ---- draw ----
    // Shader 0 of the vertex (pixel) stage of a compiled-shader file of size bytes: its header
    // block and program are copied into device memory, so the file may go afterwards. The vertex
    // shader finds its clip-plane uniform under the current name or else the older one; the pixel
    // shader starts without sampler remapping. One reference; null for a malformed file or memory
    // that cannot be had (nothing left allocated).
    CCafeHLVertexShader* CreateHLVertexShader(const void* file, uint32_t size);
    CCafeHLPixelShader* CreateHLPixelShader(const void* file, uint32_t size);
    // Removes the shader from the fetch-shader cache, unbinds it when applied, frees its copies and
    // the object. The shaders' InterRelease ends here.
    void DeleteHLVertexShader(CCafeHLVertexShader* shader);
    void DeleteHLPixelShader(CCafeHLPixelShader* shader);
    // A declaration equal to one the device made (same count, same bytes) is that one with one more
    // reference; else a new one with one reference. Null for more than 16 elements, a null array
    // with a count, or memory that cannot be had. The combining form appends extra to base's
    // elements and refuses a total of 16 or more.
    CCafeVertexDeclaration* CreateVertexDeclaration(const S_GD_VERTEX_ELEMENT* elements, uint32_t count);
    CCafeVertexDeclaration* CreateVertexDeclaration(const CCafeVertexDeclaration* base,
                                                    const S_GD_VERTEX_ELEMENT* extra, uint32_t count);
    // Unlinks, unbinds, removes its fetch shaders from the cache and frees it.
    void DeleteVertexDeclaration(CCafeVertexDeclaration* declaration);
    // A stream over a new buffer of size bytes (data copied in when given); one reference; null for
    // an index format without an index size or memory that cannot be had.
    CCafeVertexStream* CreateVertexStream(const void* data, uint32_t size, OVRA_GD_STREAM_USAGE usage);
    CCafeIndexStream* CreateIndexStream(const void* data, uint32_t size, OVRA_GD_INDEX_FORMAT format,
                                        OVRA_GD_STREAM_USAGE usage);
    // Unbinds the stream and frees its buffer and object.
    void DeleteVertexStream(CCafeVertexStream* stream);
    void DeleteIndexStream(CCafeIndexStream* stream);
    void DeleteVertexProcessor(CCafeVertexProcessor* processor);

    // 3-D draws with the bound declaration, streams and shaders (everything dirty is applied
    // first). A missing stream or index buffer, an unmapped type, or a range outside the bound
    // streams draws nothing and counts nothing; an indexed range reaching past the index stream is
    // cut to the indices it holds. The second and third arguments of the indexed draw are unused.
    void DrawPrimitive(int32_t type, int32_t firstVertex, int32_t vertexCount);
    void DrawIndexedPrimitive(int32_t type, int32_t unused0, int32_t unused1, int32_t firstIndex, int32_t indexCount);
    void DrawIndexedPrimitiveInstances(int32_t type, uint32_t instances);
    // Draws vertices [first, first + count) of a 2-D stream set after flushing the batch; the range
    // is cut to the set's capacity and to whole primitives of its type.
    void Draw2DStreamset(CCafe2DStreamset* set, uint32_t firstVertex, uint32_t vertexCount);
    // Copies the current scene's colour target of slot into destination: a whole-surface copy when
    // both have one size and the rectangles are absent or whole, else a white sprite drawn with
    // texture operation 3 and blending off (the 2-D state is restored afterwards).
    void CopyColorRenderTarget(int32_t slot, const S_INT_RECT* source, CCafeSurface* destination,
                               const S_INT_RECT* destinationRect);

    // The fetch-shader cache (sets and fetch shaders from the fetch-shader allocator, else the
    // device's).
    CCafeFetchShaderManager* pGetFetchShaderManager();
    // Declarations the device keeps for sharing.
    uint32_t uiGetVertexDeclarationCount() const { return m_DrawResources.declarations.GetCount(); }
    // 3-D draws that reached the GPU.
    uint32_t uiGet3DDrawCount() const { return m_ui3DDrawCount; }
    // Empties the fetch-shader cache (Term does); the declarations stay shared.
    void TermDrawResources();
    // ---- end of draw ----

    // ---- 2d ----
    // The 2-D batch: sprites, fills, lines and points as 2-D vertices in pixels of the current
    // colour target, appended to this frame's section of a ring of (vertex capacity x back-buffer
    // count) vertices and drawn in as few draw calls as possible; a state change that affects the
    // pending vertices draws them first.
    // Builds the batch (Reset calls it after the back buffers; it first releases an earlier batch):
    // the 2-D declaration, the ring, the built-in shaders and the default texture. False when any
    // of them cannot be had.
    bool Reset2D();
    // Releases what Reset2D built (Term calls it).
    void Term2D();
    // Frame start after a present: the ring moves to the next section, whose previous use the GPU
    // must have finished before Begin2D writes into it.
    void Advance2DSection();
    // Frame end: when this frame wrote 2-D vertices, the section's counter grows by one and the
    // GPU writes it into the section's time stamp once it has read the vertices.
    void Stamp2DSection();
    // Opens the batch on the current shelf's colour target 0; false (nothing changed) without a
    // shelf, without a ring or while open. Waits, bounded, for the GPU to release the section.
    bool Begin2D();
    // Draws what is pending and puts back the bindings and states Begin2D changed; nothing when
    // the batch is not open.
    void End2D();
    // Selects the texture operation (shader: the pixel shader of operation 5); it takes effect at
    // the next flush.
    void Set2DTexOp(OVRA_GD_2D_TEXOP op, CCafeHLPixelShader* shader);
    // Requests the 2-D vertex shader (null: the built-in one); applied at once inside an open batch.
    void Set2DHLVertexShader(CCafeHLVertexShader* shader);
    // Requests the built-in shaders of an operation other than 5 for the next flush.
    void Set2DTexOpInternal(int32_t op);
    // Room for count vertices of type in this frame's section, written by the caller at the ring's
    // cursor; false (nothing drawn or flushed) when the section cannot hold them.
    bool Alloc2DVertices(OVRA_GD_PRIMITIVE_TYPE type, int32_t count);
    // The same for a run that samples texel for texel (texelForTexel) or not: a change of that
    // ends the pending run first.
    bool bAlloc2DRun(OVRA_GD_PRIMITIVE_TYPE type, int32_t count, bool texelForTexel);
    // One sprite (two triangles) from destination (pixels) and source (texture coordinates);
    // false when the section is full. TRect is S_INT_RECT or S_FLOAT_RECT.
    template <typename TRect>
    bool Draw2DSpriteInternal(const TRect& destination, const S_FLOAT_RECT& source, S_RGBA8 colour, float z);
    // One line from (x0, y0) to (x1, y1); false when the section is full.
    bool Draw2DLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const S_RGBA8& colour, float z);
    // Draws the pending vertices (after applying the render targets and states).
    void Flush2DDL();
    // The same, only when vertices are pending.
    void FlushDL();
    // Vertices written in this frame's section, pending ones included.
    uint32_t GetCurrent2DVertexNum() const;
    // A stream set of count 24-byte vertices in device memory, one reference; null for a usage
    // other than 0 and 1, a type the GPU cannot draw, no vertices or memory that cannot be had.
    CCafe2DStreamset* Create2DStreamset(OVRA_GD_PRIMITIVE_TYPE type, uint32_t count, OVRA_GD_STREAM_USAGE usage);
    // Destroys a stream set and frees its memory.
    void Delete2DStreamset(CCafe2DStreamset* set);
    // The 3-D stream bindings (declaration, index stream, vertex stream 0 with stride and offset):
    // saved before 2-D drawing, put back after, forgotten.
    void Store3DResource();
    void Restore3DResource();
    void Stored3DResourceInit();
    // What the batch holds.
    bool is2DOpen() const { return m_b2DOpen; }
    CCafe2DStreamset* pGet2DStreamset() const { return m_p2DStreamset; }
    CCafeVertexDeclaration* pGet2DDeclaration() const { return m_p2DDeclaration; }
    CCafeHLVertexShader* pGet2DVertexShader() const { return m_p2DVertexShader; }
    // The built-in pixel shader of operation op (0-4), else null.
    CCafeHLPixelShader* pGet2DPixelShader(int32_t op) const;
    // The 16x16 texture bound where no texture is asked for; null before Reset2D.
    S_CAFE_TEXCTX_ELEM* pGetDefaultTexture() const;
    uint32_t uiGet2DSection() const { return m_ui2DSection; }
    uint32_t uiGet2DPendingCount() const { return m_ui2DPending; }
    // Draw calls of the 2-D batch since the counter was last reset (the frame does at its start).
    uint32_t uiGet2DDrawCalls() const { return m_ui2DDrawCalls; }
    void Reset2DDrawCalls() { m_ui2DDrawCalls = 0; }
    // The section's completion counter and the value the GPU last wrote for it.
    uint64_t ullGet2DSectionCounter(uint32_t section) const;
    uint64_t ullGet2DSectionStamp(uint32_t section) const;
    // ---- end of 2d ----

    // ---- journal, for tests ----
    struct SJournal {
        uint32_t uiBeginSceneCount;  // scenes begun
        uint32_t uiEndSceneCount;
        uint32_t uiLastClearFlags;
        float fLastClearDepth;
        uint32_t uiEndRenderingCount;
        uint32_t uiLastEndFlags;
    };
    const SJournal& GetJournal() const { return m_Journal; }

private:
    // The platform side works on the GamePad output and the foreground state kept here.
    friend class CCafeRawGraphicsDevice;

    CCafeGraphicsDevice() = default;
    ~CCafeGraphicsDevice() override = default;

    // A scan buffer of size bytes, zeroed and aligned to 4096, from the foreground allocator or else
    // the device allocator; the allocator used goes to *from. Null when neither has room.
    void* pAllocScanBuffer(uint32_t size, IMemoryAllocator** from);
    // Frees *buffer through *from and clears both.
    static void FreeScanBuffer(void** buffer, IMemoryAllocator** from);
    // Sizes the TV scan buffer for the render mode, allocates it and hands it to the GPU with TV
    // output on; false when it cannot be had.
    bool bSetUpTVScanBuffer();
    // Frees a block of the device allocator and clears the pointer.
    template <typename T>
    void FreeDeviceBlock(T** block)
    {
        if (*block != nullptr) {
            m_pAllocator->Free(static_cast<void*>(*block));
            *block = nullptr;
        }
    }

    S_PD_GD_INIT_PARAMS m_InitParams = {};
    S_GD_PARAMS m_ResetParams = {};
    plat::SMutex m_Lock = {};
    plat::SMutex m_ClearMutex = {};
    plat::SMutex m_FetchShaderMutex = {};
    IMemoryAllocator* m_pAllocator = nullptr;
    CSafeMemoryAllocator m_Mem1Allocator;
    CSafeMemoryAllocator m_ForegroundAllocator;
    bool m_bMem1Ready = false;
    bool m_bForegroundReady = false;

    GX2ContextState* m_pContextState = nullptr;
    CResource* m_pShaderStateManager = nullptr;
    // Graphics contexts: a context's device and number, the device's mask of numbers in use, and a
    // context's table of recorded display lists.
    CCafeGraphicsDevice* m_pParentDevice = nullptr;
    uint32_t m_uiContextNumber = 0;
    uint32_t m_uiContextMask = 1;
    S_GC_DISPLAY_LIST* m_pRecordedLists = nullptr;
    uint32_t m_uiRecordedCount = 0;
    uint32_t m_uiRecordedCapacity = 0;
    static TShaderStateManagerMaker s_pShaderStateManagerMaker;

    uint64_t* m_pFenceSlots = nullptr;  // two arrays of uiFenceSlots slots, even frames first
    uint32_t m_uiFenceNext = 0;         // the slot number the next fence of this frame takes
    uint32_t m_uiFencesFlushed = 0;     // fences of this frame already flushed to the GPU
    uint32_t m_uiFrameNumber = 1;
    uint64_t m_ullCreatorThread = 0;
    uint32_t m_uiCreatorCore = 0;

    uint32_t* m_pStackBlock = nullptr;
    CMemoryStack m_RenderTargetStack;
    S_SCENE_SHELF m_CurrentShelf = {};       // a copy of the top of the stack
    S_SCENE_SHELF* m_pCurrentShelf = nullptr;  // &m_CurrentShelf, or null when the stack is empty
    uint32_t m_uiStackDepth = 0;

    void* m_pTVScanBuffer = nullptr;
    IMemoryAllocator* m_pTVScanAllocator = nullptr;
    uint32_t m_uiTVRenderMode = 0;
    // GamePad output: the scan buffer, the allocator it came from and the context state for
    // platform drawing on the GamePad.
    void* m_pDrcScanBuffer = nullptr;
    IMemoryAllocator* m_pDrcScanAllocator = nullptr;
    GX2ContextState* m_pDrcContextState = nullptr;
    uint32_t m_uiBackBufferCount = 0;
    uint32_t m_uiBackBufferWidth = 0;
    uint32_t m_uiBackBufferHeight = 0;

    uint32_t m_uiFrameCount = 0;
    int32_t m_nResetDone = 0;
    bool m_bRendering = false;
    SJournal m_Journal = {};

    // Render state: the record and the two dirty words.
    S_GD_RENDER_STATE m_RenderState = {};
    uint32_t m_uiDirty = 0;
    uint32_t m_uiDirty2 = 0;
    uint32_t m_ui2DFlushRequests = 0;
    // A state change: the 2-D batch draws what it holds before the new value is stored.
    void Flush2DForStateChange();
    // Stores value in *field when it differs, after the 2-D flush, and sets bits in the first dirty
    // word; false when nothing changed.
    template <typename T>
    bool bChangeState(T* field, T value, uint32_t bits)
    {
        if (*field == value) {
            return false;
        }
        Flush2DForStateChange();
        *field = value;
        m_uiDirty |= bits;
        return true;
    }
    // The primary surface of the current shelf, or null.
    CCafeSurface* pGetPrimarySurface() const;

    // ---- 2d ----
    // Ring sections: at most one per back buffer.
    static constexpr uint32_t k2DMaxSections = 4;
    // The 32-byte record the GPU writes a section's counter into.
    struct alignas(32) S_2D_TIME_STAMP {
        uint64_t ullValue;
        uint64_t aullUnused[3];
    };
    // The built-in pixel shader of an operation that is drawn (5 without a shader draws as 4).
    int32_t n2DDrawnTexOp() const;
    // The pending vertices' operation: the shaders it needs become requested and applied.
    void Apply2DShaders();
    // The shelf's depth or colour absence turned into GPU state around a draw, and put back.
    void Set2DTargetControl();
    void Restore2DTargetControl();
    // The texture of slot 0 and its unit when the pending run is drawn by point (it samples texel
    // for texel through the built-in shaders over the projection's whole target, with a filtering
    // sampler over one level); null otherwise.
    S_CAFE_TEXCTX_ELEM* p2DPointSampled(uint32_t* unit) const;
    // The texture of slot 0 and its unit when the pending run samples through a built-in shader
    // over the projection's whole target and the whole viewport; null otherwise.
    S_CAFE_TEXCTX_ELEM* p2DPlainSampled(uint32_t* unit) const;
    // The surface the pending run lays on the whole target unchanged, so that a copy of it leaves
    // the same pixels: one sprite texel for texel over all of a target of the texture's size and
    // format, at the neutral modulation, with nothing blended, tested or masked; null otherwise.
    const GX2Surface* p2DCopiedWhole() const;
    CCafe2DStreamset* m_p2DStreamset = nullptr;
    CCafeVertexDeclaration* m_p2DDeclaration = nullptr;
    CCafeHLVertexShader* m_p2DVertexShader = nullptr;
    const void* m_p2DProjection = nullptr;  // the handle of the vertex shader's projection
    CCafeHLPixelShader* m_ap2DPixelShader[k2DBuiltInTexOps] = {};
    CCafeTexture* m_pDefaultTexture = nullptr;
    uint32_t m_ui2DSection = 0;
    bool m_b2DWait = false;
    uint32_t m_ui2DSectionStart = 0;
    uint32_t m_ui2DSectionEnd = 0;
    uint32_t m_ui2DWrite = 0;    // first vertex of the pending run
    uint32_t m_ui2DPending = 0;
    int32_t m_n2DPendingType = OVRA_GD_PRIMITIVE_TRIANGLELIST;
    // Whether the pending run samples texel for texel.
    bool m_b2DPendingTexel = false;
    // Whether the open batch tells sprites drawn texel for texel apart: the backend renders, and
    // the built-in vertex shader projects this target (the colour target of Begin2D).
    bool m_b2DTexelRuns = false;
    const CCafeSurface* m_p2DProjected = nullptr;
    uint64_t m_aull2DCounter[k2DMaxSections] = {};
    S_2D_TIME_STAMP m_a2DStamp[k2DMaxSections] = {};
    bool m_b2DOpen = false;
    // What Begin2D overrode, for End2D.
    bool m_b2DSavedDepthTest = false;
    bool m_b2DSavedDepthWrite = false;
    int32_t m_n2DSavedCullMode = 0;
    uint32_t m_ui2DSavedClipPlanes = 0;
    uint32_t m_ui2DDrawCalls = 0;
    // The saved 3-D stream bindings.
    CCafeVertexDeclaration* m_pStored3DDeclaration = nullptr;
    CCafeIndexStream* m_pStored3DIndexStream = nullptr;
    S_GD_VERTEX_STREAM_BINDING m_Stored3DStream0 = {};
    // ---- end of 2d ----

    // ---- frame ----
    // The shelf of the back buffers (colour slot i: back buffer i) and the depth buffer.
    S_SCENE_SHELF m_BackBufferShelf = {};
    CCafeTexture* m_pDepthTexture = nullptr;
    uint32_t m_uiBackBufferIndex = 0;
    uint32_t m_uiPresentSkips = 0;
    uint64_t m_aullBackBufferStamp[4] = {};
    bool m_bPresented = false;
    // Display lists: one block split into a buffer per back buffer.
    void* m_pDisplayListBlock = nullptr;
    uint8_t* m_apDisplayList[4] = {};
    uint32_t m_uiDisplayListBytes = 0;
    uint8_t* m_pDisplayListStart = nullptr;  // the list being recorded
    uint32_t m_uiDisplayListIndex = 0;
    uint32_t m_uiDisplayListUsed = 0;
    uint32_t m_uiDisplayListPrevUsage = 0;
    uint32_t m_uiDisplayListMaxUsage = 0;
    // Frame counters and times (platform ticks).
    uint32_t m_uiPrev2DDrawCalls = 0;
    uint32_t m_uiPrev3DDrawCalls = 0;
    int64_t m_llLastEndRendering = 0;
    int64_t m_llFrameTime = 0;
    int64_t m_llPresentWait = 0;
    float m_fRefreshRate = 60.0f;
    IOverlayWriter* m_pOverlayWriter = nullptr;
    int32_t m_nOverlayLevel = 2;
    CHeadUpDisplay* m_pHeadUpDisplay = nullptr;
    // Frees what Reset built for the frame: display lists, back buffers, depth buffer.
    void TermFrame();
    // Builds the back buffers and the depth buffer (sized from the final back-buffer size and the
    // minimum depth size); false when one cannot be had.
    bool bCreateBackBuffers(const S_GD_PARAMS& params);
    bool bCreateDisplayListMemory(uint32_t backBuffers);
    // Pushes a shelf of these targets and sets the viewport of its primary surface to the whole
    // surface when asked; false when the stack is full.
    bool bPushTargets(CCafeSurface* const* colours, CCafeSurface* depth, int32_t count, bool resetViewport);
    // Depth test off for a colour-only shelf, colour writes off for a depth-only one.
    void ApplyTargetControl();
    void PrintOverlay();
    // ---- end of frame ----

    // ---- draw ----
    // The fetch-shader cache and the declarations the device made (for sharing equal ones); both
    // are emptied when the device goes.
    struct S_DRAW_RESOURCES {
        CCafeFetchShaderManager fetchShaders;
        CCafeSimpleList<CCafeVertexDeclaration> declarations;
        ~S_DRAW_RESOURCES();
        void Term();
    };
    S_DRAW_RESOURCES m_DrawResources;
    uint32_t m_ui3DDrawCount = 0;
    // Binds the attribute buffers of the bound declaration's stream slots (declarationOnly) or of
    // every slot holding a stream with memory; false, nothing bound, when a slot the declaration
    // names has no stream with memory or a stream holds fewer than vertexEnd vertices.
    bool bBindAttributeBuffers(bool declarationOnly, uint64_t vertexEnd);
    // Render targets, render state, shaders and textures, as every draw needs them.
    void ApplyForDraw();
    // Binds the fetch shader of the applied vertex shader and declaration when its bit is set.
    void SetFetchShaderInternal();
    // The copy of CopyColorRenderTarget that draws: source's rectangle (null: all of it) as one
    // white sprite into destination's rectangle (null: all of it), clamped to the destination.
    void CopyColorRenderTargetByDrawing(CCafeSurface* source, const S_INT_RECT* sourceRect, CCafeSurface* destination,
                                        const S_INT_RECT* destinationRect);
    // ---- end of draw ----

    static CCafeGraphicsDevice* s_pDevice;  // null until created
    static uint32_t s_uiCreationSerial;     // devices created so far
};

}  // namespace ovra
