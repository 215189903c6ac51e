// The engine's graphics device: creation in one block with its fence slots, deletion, the display
// reset with its memory regions, context state, render-target stack and TV scan buffer, and the
// frame's presentation.
#include "gfx/device/cafe_graphics_device.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "core/system/cafe_system.h"
#include "gfx/debug/cafe_head_up_display.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_foreground.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_surface_layout.h"
#include "platform/kernel/os_thread.h"

namespace ovra {

namespace cafe_graphics_device {

// The block has this alignment and the fence slots start at a multiple of it, so the slot array is
// aligned to 64 as well.
constexpr uint32_t kDeviceAlign = 64;
constexpr uint32_t kContextStateAlign = 256;
constexpr uint32_t kScanBufferAlign = 4096;
// The safe allocators over the MEM1 and foreground regions.
constexpr int32_t kRegionAlignShift = 4;
constexpr int32_t kRegionClassShift = 4;
constexpr int32_t kRegionClassCount = 16;

// Works for any non-zero align, not just powers of two: 100 with 64 gives 163 / 64 * 64 = 128. A
// value of 0 stays 0.
uint64_t ullRoundUp(uint64_t value, uint64_t align) { return (value + align - 1) / align * align; }

// The render-target stack's block: as many shelves of this build as the console's block held.
constexpr uint32_t kStackWords = CCafeGraphicsDevice::kRenderTargetStackWords;

// TV mode index to platform TV render mode; 0 where the index is refused.
constexpr uint32_t kTVModeTable[] = {
    GX2_TV_RENDER_MODE_STANDARD_480P, GX2_TV_RENDER_MODE_WIDE_720P, GX2_TV_RENDER_MODE_STANDARD_480P,
    GX2_TV_RENDER_MODE_STANDARD_480P, 0, 0, GX2_TV_RENDER_MODE_WIDE_720P, GX2_TV_RENDER_MODE_WIDE_1080P,
    GX2_TV_RENDER_MODE_WIDE_1080P, GX2_TV_RENDER_MODE_WIDE_720P,
};

uint32_t uiTVRenderModeOf(int32_t index)
{
    // The sign is tested before the cast. Indices 4 and 5 hit the zero entries and 10 lies past
    // the table, so all three give 0, which Reset takes as a refusal.
    if (index < 0 || static_cast<uint32_t>(index) >= sizeof(kTVModeTable) / sizeof(kTVModeTable[0])) {
        return 0;
    }
    return kTVModeTable[index];
}

// The back-buffer size a render mode sets; other modes keep the size asked for.
void ApplyRenderModeSize(uint32_t mode, uint32_t* width, uint32_t* height)
{
    // The pointers are read as the requested size and overwritten for the known modes: a request
    // for 1920x1080 under the wide 720p mode leaves 1280x720.
    switch (mode) {
    case GX2_TV_RENDER_MODE_STANDARD_480P:
        *width = 640;
        *height = 480;
        break;
    case GX2_TV_RENDER_MODE_WIDE_480P:
        *width = 854;
        *height = 480;
        break;
    case GX2_TV_RENDER_MODE_WIDE_720P:
        *width = 1280;
        *height = 720;
        break;
    case GX2_TV_RENDER_MODE_WIDE_1080P:
        *width = 1920;
        *height = 1080;
        break;
    default:
        break;
    }
}

}  // namespace cafe_graphics_device

CCafeGraphicsDevice* CCafeGraphicsDevice::s_pDevice = nullptr;
// Grows with each device created and does not go down on deletion, so a new device at the address
// of a deleted one can still be told apart.
uint32_t CCafeGraphicsDevice::s_uiCreationSerial = 0;

// Params and allocator matter just for the call that really creates the device; while one exists,
// later calls add a reference and ignore both. The display is not touched here beyond GX2Init:
// targets, lists and scan buffer wait for Reset.
CCafeGraphicsDevice* CCafeGraphicsDevice::CreateGraphicsDevice(int32_t index, const S_PD_GD_INIT_PARAMS* params,
                                                               IMemoryAllocator* allocator)
{
    namespace cgd = cafe_graphics_device;
    g_StandInJournal.Record("ovra::CCafeGraphicsDevice::CreateGraphicsDevice", index);
    if (index != 0 || g_StandInJournal.bTakeFailure("ovra::CCafeGraphicsDevice::CreateGraphicsDevice")) {
        return nullptr;
    }
    // A local copy lets null params fall back to the defaults of the structure, such as 64 fence
    // slots per parity.
    const S_PD_GD_INIT_PARAMS given = params != nullptr ? *params : S_PD_GD_INIT_PARAMS{};
    // The test for an existing device and the creation happen under one lock, so two threads
    // cannot both find none and build two.
    CCafeGraphicsDevice* device = WithSystemLock([&]() -> CCafeGraphicsDevice* {
        if (s_pDevice != nullptr) {
            s_pDevice->uiIncRef();
            return s_pDevice;
        }
        IMemoryAllocator* from = allocator != nullptr ? allocator : pGetSystemDefaultAllocator();
        const uint64_t head = cgd::ullRoundUp(sizeof(CCafeGraphicsDevice), cgd::kDeviceAlign);
        // Each slot number needs 16 bytes: 8 for even frames and 8 for odd ones. 64 slots take
        // 1024 bytes; 5 slots take 80, rounded up to 128. The sum is 64-bit so that a huge slot
        // count is caught by the next test.
        const uint64_t bytes = head + cgd::ullRoundUp(static_cast<uint64_t>(given.uiFenceSlots) * 16, cgd::kDeviceAlign);
        if (from == nullptr || bytes > UINT32_MAX) {
            return nullptr;
        }
        void* block = from->Align(static_cast<uint32_t>(bytes), cgd::kDeviceAlign, MakeAllocInfo(kAllocTagGraphics));
        if (block == nullptr) {
            return nullptr;
        }
        CCafeGraphicsDevice* created = new (block) CCafeGraphicsDevice();
        plat::MutexInit(&created->m_Lock);
        created->m_InitParams = given;
        created->m_pAllocator = from;
        created->m_pFenceSlots = reinterpret_cast<uint64_t*>(static_cast<uint8_t*>(block) + head);
        // The constructor covers the object alone; the slots behind it are raw memory and get
        // their starting value here, all bits set.
        std::memset(created->m_pFenceSlots, 0xFF, static_cast<size_t>(given.uiFenceSlots) * 16);
        created->m_uiFrameNumber = 1;
        // Creation fixes which thread bIsCreatorThread answers true for, so the thread that calls
        // this matters.
        created->m_ullCreatorThread = plat::ThreadCurrentId();
        created->m_uiCreatorCore = OSGetCoreId();
        plat::MutexInit(&created->m_ClearMutex);
        plat::MutexInit(&created->m_FetchShaderMutex);
        created->SetRefCount(1);
        s_pDevice = created;
        ++s_uiCreationSerial;
        GX2Init(given.pCommandBuffer, given.uiCommandBufferSize);
        return created;
    });
    return device;
}

CCafeGraphicsDevice* CCafeGraphicsDevice::GetGraphicsDevice(int32_t /*index*/) { return s_pDevice; }

// Does not look at the reference count: the caller must make sure nobody still uses the device.
// Null stands for the singleton, and with no device at all the call does nothing.
void CCafeGraphicsDevice::DeleteGraphicsDevice(CCafeGraphicsDevice* device)
{
    namespace cgd = cafe_graphics_device;
    if (device == nullptr) {
        device = s_pDevice;
    }
    if (device == nullptr) {
        return;
    }
    if (CResource* manager = device->m_pShaderStateManager) {
        // The manager's last release gives its reference on the device back: one more keeps the
        // device from being deleted twice over.
        device->m_pShaderStateManager = nullptr;
        AddRefResource(device);
        bReleaseResource(manager);
    }
    WithSystemLock([device]() {
        // The head-up display lets go of the device (and the device of its reference).
        if (CHeadUpDisplay* hud = device->m_pHeadUpDisplay; hud != nullptr) {
            if (hud->GetGraphicsDevice() == device) {
                hud->SetGraphicsDevice(nullptr);
            } else {
                // The display has since been given to another device, so this device drops its own
                // pointer and reference and leaves the display's device alone.
                device->SetHeadUpDisplay(nullptr);
            }
        }
        // Term still makes GX2 calls, such as turning the TV off and ending an open list, so it
        // must come before the shutdown.
        device->Term();
        GX2Shutdown();
        // Read out now because the pointer is a member of the object destroyed below, and the
        // block is still to be freed through it.
        IMemoryAllocator* allocator = device->m_pAllocator;
        plat::MutexDestroy(&device->m_FetchShaderMutex);
        plat::MutexDestroy(&device->m_ClearMutex);
        plat::MutexDestroy(&device->m_Lock);
        device->~CCafeGraphicsDevice();
        allocator->Free(device);
        // The fence slots went with the block; the singleton pointer is cleared so that a later
        // creation builds a new device.
        if (s_pDevice == device) {
            s_pDevice = nullptr;
        }
    });
}

bool CCafeGraphicsDevice::bIsCreatorThread() const { return plat::ThreadCurrentId() == m_ullCreatorThread; }

// The last release of either kind lands here. A context goes back to its parent, which owns its
// number and memory; the device deletes itself.
void CCafeGraphicsDevice::InterRelease()
{
    if (m_pParentDevice != nullptr) {
        m_pParentDevice->DeleteGraphicsContext(this);
    } else {
        DeleteGraphicsDevice(this);
    }
}

void CCafeGraphicsDevice::SetForegroundRegion(void* base, uint32_t size)
{
    // The region is stored even when it is empty, so a later Reset without replacement parameters
    // sets up the same one.
    m_InitParams.pForeground = base;
    m_InitParams.uiForegroundSize = size;
    m_ForegroundAllocator.Term();
    // Init is skipped for an empty region. When the flag ends up false, pAllocScanBuffer turns to
    // the device allocator instead.
    m_bForegroundReady = base != nullptr && size != 0 &&
                         m_ForegroundAllocator.Init(base, size, cafe_graphics_device::kRegionAlignShift,
                                                    cafe_graphics_device::kRegionClassShift,
                                                    cafe_graphics_device::kRegionClassCount);
}

// Takes the old display down and builds the new one step by step. A failing step returns at once
// and leaves the earlier ones standing; the next Term, which also opens every later Reset,
// releases them.
bool CCafeGraphicsDevice::Reset(const S_GD_PARAMS& given, const S_PD_GD_RESET_PARAMS* resetParams)
{
    namespace cgd = cafe_graphics_device;
    // Tested before Term, so a bad interval leaves the current display working; the other refusals
    // come after it has been torn down.
    if (given.nSwapInterval < 1) {
        return false;
    }
    Term();
    ResetRenderStates();

    // From here on the corrected copy is used, so m_ResetParams holds the formats really in use: a
    // depth format of 20 is stored as 19, while 103 is kept.
    S_GD_PARAMS params = given;
    params.nColourFormat = kGdColourFormatRGBA8;
    if (params.nDepthFormat != kGdDepthFormatNone) {
        params.nDepthFormat = kGdDepthFormatD24S8;
    }
    // The replacements are written into the start-up parameters and so stay in force for later
    // resets that pass null.
    if (resetParams != nullptr) {
        m_InitParams.uiTVRenderMode = resetParams->uiTVRenderMode;
        m_InitParams.pMem1 = resetParams->pMem1;
        m_InitParams.uiMem1Size = resetParams->uiMem1Size;
        m_InitParams.uiVertexCapacity = resetParams->uiVertexCapacity;
        m_InitParams.uiDisplayListSize = resetParams->uiDisplayListSize;
        m_InitParams.pForeground = resetParams->pForeground;
        m_InitParams.uiForegroundSize = resetParams->uiForegroundSize;
        m_InitParams.uiDrcRenderMode = resetParams->uiDrcRenderMode;
    }

    // Without a region the allocator and its ready flag are left as they were.
    if (m_InitParams.pMem1 != nullptr && m_InitParams.uiMem1Size != 0) {
        m_Mem1Allocator.Term();
        m_bMem1Ready = m_Mem1Allocator.Init(m_InitParams.pMem1, m_InitParams.uiMem1Size, cgd::kRegionAlignShift,
                                            cgd::kRegionClassShift, cgd::kRegionClassCount);
    }
    SetForegroundRegion(m_InitParams.pForeground, m_InitParams.uiForegroundSize);

    m_ResetParams = params;
    // A non-zero start-up mode wins and nTVMode is not consulted. With the default of 3, an
    // nTVMode of 4 is accepted; with 0 it is looked up and refused.
    const uint32_t renderMode =
        m_InitParams.uiTVRenderMode != 0 ? m_InitParams.uiTVRenderMode : cgd::uiTVRenderModeOf(params.nTVMode);
    if (renderMode == 0) {
        return false;
    }
    m_uiTVRenderMode = renderMode;
    m_uiBackBufferWidth = params.uiWidth;
    m_uiBackBufferHeight = params.uiHeight;
    // The back buffers take the size of the mode, while the display call below still receives the
    // width and height the caller asked for.
    cgd::ApplyRenderModeSize(renderMode, &m_uiBackBufferWidth, &m_uiBackBufferHeight);

    // Term has freed the previous block. Until Init below gives the stack its memory, bPushShelf
    // has no room and fails.
    m_pStackBlock = static_cast<uint32_t*>(
        m_pAllocator->Align(cgd::kStackWords * 4, 4, MakeAllocInfo(kAllocTagGraphics)));
    if (m_pStackBlock == nullptr) {
        return false;
    }
    m_RenderTargetStack.Init(m_pStackBlock, cgd::kStackWords);

    // The output accepts the mode or refuses it (a host display may refuse one).
    const SGX2DisplayParams display = {params.uiWidth,        params.uiHeight,          params.uiBackBufferCount,
                                       params.nDepthFormat,   params.nColourFormat,     params.nSwapInterval,
                                       params.nTVMode,        params.nMultisampleMode,  params.uiMinDepthWidth,
                                       params.uiMinDepthHeight};
    if (!GX2ResetDisplay(&display)) {
        return false;
    }
    // The back-buffer stamps and display-list pointers are arrays of four, and the count is a
    // divisor further down, so the range must hold before anything is built from it.
    if (params.uiBackBufferCount < 1 || params.uiBackBufferCount > 4) {
        return false;
    }
    // The order matters: Reset2D sizes its ring by the number of back buffers, which
    // bCreateBackBuffers counts up. The first failure stops the chain.
    if (!bCreateBackBuffers(params) || !Reset2D() || !bCreateDisplayListMemory(params.uiBackBufferCount)) {
        return false;
    }

    m_pContextState = static_cast<GX2ContextState*>(
        m_pAllocator->Align(kGx2ContextStateBytes, cgd::kContextStateAlign, MakeAllocInfo(kAllocTagGraphics)));
    if (m_pContextState == nullptr) {
        return false;
    }
    GX2SetupContextStateEx(m_pContextState, 1);

    if (!bSetUpTVScanBuffer()) {
        return false;
    }
    ResetVSyncNum(params.nSwapInterval);
    GX2SetRasterizerClipControlEx(1, 1, 1);
    // The first presents after a reset find no earlier frame to wait for.
    m_uiBackBufferIndex = 1 % params.uiBackBufferCount;
    m_uiPresentSkips = params.uiBackBufferCount - 1;
    m_fRefreshRate = 60.0f;
    std::fill(std::begin(m_aullBackBufferStamp), std::end(m_aullBackBufferStamp), 0);
    // Makes the first frame start like one that follows a present, so the 2-D ring moves on at its
    // beginning.
    m_bPresented = true;
    GX2SetPointLimits(0.0f, 256.0f);
    return true;
}

// Colour slot i of the shelf becomes back buffer i, and each surface's creation reference belongs
// to the shelf. TermFrame gives them back, also after a failure half way.
bool CCafeGraphicsDevice::bCreateBackBuffers(const S_GD_PARAMS& params)
{
    const auto multisample = static_cast<OVRA_GD_MULTISAMPLE>(params.nMultisampleMode);
    const auto output = static_cast<OVRA_GD_OUTPUT>(params.nOutputType);
    // The shelf is overwritten without releasing anything, which relies on Term having emptied it.
    m_BackBufferShelf = S_SCENE_SHELF{};
    for (uint32_t i = 0; i < params.uiBackBufferCount; ++i) {
        CCafeSurface* buffer =
            CreateSurface(static_cast<int32_t>(m_uiBackBufferWidth), static_cast<int32_t>(m_uiBackBufferHeight),
                          static_cast<OVRA_PIXEL_FORMAT>(params.nColourFormat), multisample, output);
        if (buffer == nullptr) {
            return false;
        }
        m_BackBufferShelf.apColour[i] = buffer;
        ++m_BackBufferShelf.nColourCount;
        // Counted as they are made, so that Term releases what a failed reset built.
        m_uiBackBufferCount = i + 1;
    }
    m_BackBufferShelf.pPrimary = m_BackBufferShelf.apColour[0];
    if (params.nDepthFormat == kGdDepthFormatNone) {
        return true;
    }
    // Sized from the back buffers as the render mode left them, so that a mode that changes the
    // size never keeps a depth buffer smaller than the targets it is used with.
    const auto width = static_cast<int32_t>(std::max(m_uiBackBufferWidth, params.uiMinDepthWidth));
    const auto height = static_cast<int32_t>(std::max(m_uiBackBufferHeight, params.uiMinDepthHeight));
    const auto format = static_cast<OVRA_PIXEL_FORMAT>(params.nDepthFormat);
    CCafeSurface* depth = nullptr;
    if (params.nDepthAsTexture != 0) {
        m_pDepthTexture = CreateRenderTargetTexture(width, height, 1, format, multisample, output);
        if (m_pDepthTexture == nullptr) {
            return false;
        }
        depth = m_pDepthTexture->pGetSurfaces();
        // The surface belongs to the texture, so the shelf needs a reference of its own; a surface
        // from CreateSurface already comes with one. TermFrame then drops the shelf's and the
        // texture's separately.
        AddRefResource(depth);
    } else {
        depth = CreateSurface(width, height, format, multisample, output);
    }
    if (depth == nullptr) {
        return false;
    }
    m_BackBufferShelf.pDepth = depth;
    m_BackBufferShelf.nDepthCount = 1;
    // Depth replaces colour buffer 0 as the primary surface. The pointer is an alias and holds no
    // reference.
    m_BackBufferShelf.pPrimary = depth;
    return true;
}

// One block is split into equal buffers, one per back buffer. A list size of 0x200000 with two
// buffers takes 0x400000 bytes, the second buffer starting 0x200000 in; a size of 0 or a total
// beyond 32 bits is refused.
bool CCafeGraphicsDevice::bCreateDisplayListMemory(uint32_t backBuffers)
{
    namespace cgd = cafe_graphics_device;
    const uint64_t each = cgd::ullRoundUp(m_InitParams.uiDisplayListSize, 32);
    const uint64_t total = each * backBuffers;
    if (each == 0 || total > UINT32_MAX) {
        return false;
    }
    m_pDisplayListBlock = m_pAllocator->Align(static_cast<uint32_t>(total), 32, MakeAllocInfo(kAllocTagGraphics));
    if (m_pDisplayListBlock == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < backBuffers; ++i) {
        m_apDisplayList[i] = static_cast<uint8_t*>(m_pDisplayListBlock) + each * i;
    }
    m_uiDisplayListBytes = static_cast<uint32_t>(each);
    // No list is open yet, and the usage figures, the maximum included, start again with each
    // reset.
    m_pDisplayListStart = nullptr;
    m_uiDisplayListIndex = 0;
    m_uiDisplayListUsed = 0;
    m_uiDisplayListPrevUsage = 0;
    m_uiDisplayListMaxUsage = 0;
    return true;
}

// Pointers and counts are cleared as things go, so it also runs on a device that was never reset
// or was half built.
void CCafeGraphicsDevice::TermFrame()
{
    // The open list records into the block freed below, so it has to be ended first.
    if (m_pDisplayListStart != nullptr) {
        // A list left open is dropped, not run.
        GX2EndDisplayList(m_pDisplayListStart);
        m_pDisplayListStart = nullptr;
    }
    FreeDeviceBlock(&m_pDisplayListBlock);
    std::fill(std::begin(m_apDisplayList), std::end(m_apDisplayList), nullptr);
    m_uiDisplayListBytes = 0;
    m_uiDisplayListUsed = 0;
    m_BackBufferShelf.ReleaseSurface();
    bReleaseResource(m_pDepthTexture);
    m_pDepthTexture = nullptr;
    m_bRendering = false;
}

// Goes from users to owners: bindings, the 2-D batch and stacked shelves let go of surfaces first,
// then the back buffers, and the stack's memory goes after its shelves. It also runs before the
// first Reset, with little to free.
void CCafeGraphicsDevice::Term()
{
    // Read once, so that every later step decides on the same answer even if the foreground
    // changes meanwhile.
    const bool foreground = IsForeground();
    // Output is turned off before the buffer it scans from is freed further down.
    if (foreground && m_pTVScanBuffer != nullptr) {
        GX2SetTVEnable(0);
    }
    TermDrawResources();
    ClearResourceBindings();
    Stored3DResourceInit();
    Term2D();
    // Each pop releases the surfaces of one shelf, which needs the stack's words still in place.
    while (m_pCurrentShelf != nullptr) {
        PopRenderTarget();
    }
    TermFrame();
    // A count of 0 marks the device as not set up; CreateGraphicsContext refuses on it.
    m_uiBackBufferCount = 0;
    m_RenderTargetStack.Term();
    FreeDeviceBlock(&m_pStackBlock);
    if (foreground) {
        FreeScanBuffer(&m_pTVScanBuffer, &m_pTVScanAllocator);
    }
    FreeDeviceBlock(&m_pContextState);
    // MEM1 holds what was handed over with the foreground; in the background it is left alone.
    if (foreground && m_bMem1Ready) {
        m_Mem1Allocator.Clear();
    }
}

// Whichever allocator served the request is written to *from, because the buffer must be freed
// through the same one.
void* CCafeGraphicsDevice::pAllocScanBuffer(uint32_t size, IMemoryAllocator** from)
{
    namespace cgd = cafe_graphics_device;
    const S_MEM_ALLOC_INFO info = MakeAllocInfo(kAllocTagGraphics);
    void* buffer = nullptr;
    if (m_bForegroundReady) {
        buffer = m_ForegroundAllocator.AlignZ(size, cgd::kScanBufferAlign, info);
        *from = &m_ForegroundAllocator;
    }
    // Reached both when the foreground region is not ready and when it has no room left.
    if (buffer == nullptr) {
        buffer = m_pAllocator->AlignZ(size, cgd::kScanBufferAlign, info);
        *from = m_pAllocator;
    }
    if (buffer == nullptr) {
        *from = nullptr;
    }
    return buffer;
}

// Clearing both pointers makes a second call harmless.
void CCafeGraphicsDevice::FreeScanBuffer(void** buffer, IMemoryAllocator** from)
{
    if (*buffer != nullptr && *from != nullptr) {
        (*from)->Free(*buffer);
    }
    *buffer = nullptr;
    *from = nullptr;
}

bool CCafeGraphicsDevice::bSetUpTVScanBuffer()
{
    uint32_t size = 0;
    int32_t scale = 0;
    const uint32_t format = uiGetScanFormat();
    GX2CalcTVSize(m_uiTVRenderMode, format, m_ResetParams.uiBackBufferCount, &size, &scale);
    // A size of 0 means there is nothing to scan out for this mode and format, so the setup fails
    // before any allocation.
    if (size == 0) {
        return false;
    }
    m_pTVScanBuffer = pAllocScanBuffer(size, &m_pTVScanAllocator);
    if (m_pTVScanBuffer == nullptr) {
        return false;
    }
    // The zeros were written by the CPU and may still sit in its cache; this pushes them out to
    // memory before the display reads the buffer.
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_pTVScanBuffer, size);
    GX2SetTVBuffer(m_pTVScanBuffer, size, m_uiTVRenderMode, format, m_ResetParams.uiBackBufferCount);
    GX2SetTVEnable(1);
    return true;
}

uint32_t CCafeGraphicsDevice::uiGetScanFormat() const
{
    // The colour format is always 8-bit RGBA; sRGB output scans out its sRGB form.
    return m_ResetParams.nOutputType == 1 ? static_cast<uint32_t>(GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB)
                                          : static_cast<uint32_t>(GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM);
}

// A refused value keeps the interval that was in force.
bool CCafeGraphicsDevice::ResetVSyncNum(int32_t n)
{
    if (n < 1) {
        return false;
    }
    m_ResetParams.nSwapInterval = n;
    return true;
}

// Whatever the shelf held is overwritten without a release, so it must be empty on entry. Colours
// {A, null, B} with a count of 3 fill slots 0 and 2 and give nColourCount 2: that field is a
// number of surfaces, not the last slot used.
void CCafeGraphicsDevice::S_SCENE_SHELF::SetAndAddRef(CCafeSurface* const* colours, CCafeSurface* depth,
                                                      int32_t count)
{
    *this = S_SCENE_SHELF{};
    if (depth != nullptr) {
        AddRefResource(depth);
        pDepth = depth;
        nDepthCount = 1;
    }
    for (int32_t slot = 0; colours != nullptr && slot < count && slot < kMaxColours; ++slot) {
        if (colours[slot] != nullptr) {
            AddRefResource(colours[slot]);
            apColour[slot] = colours[slot];
            ++nColourCount;
        }
    }
    // Without depth the primary is slot 0, which is null when that slot was left empty.
    pPrimary = pDepth != nullptr ? pDepth : apColour[0];
}

void CCafeGraphicsDevice::S_SCENE_SHELF::ReleaseSurface()
{
    bReleaseResource(pDepth);
    // All eight slots are visited whatever nColourCount says, since used slots may have gaps
    // between them. pPrimary is not released because it repeats one of the others.
    for (CCafeSurface* colour : apColour) {
        bReleaseResource(colour);
    }
    *this = S_SCENE_SHELF{};
}

// Adds no references: on success the stack takes over those of the caller's shelf, and on false
// the caller still has to release them.
bool CCafeGraphicsDevice::bPushShelf(const S_SCENE_SHELF& shelf)
{
    // Records in the word stack are only 4-byte aligned, so shelves are copied in and out whole;
    // the current one is kept as a copy of the top.
    void* room = m_RenderTargetStack.Push(sizeof(S_SCENE_SHELF));
    if (room == nullptr) {
        return false;
    }
    std::memcpy(room, &shelf, sizeof(S_SCENE_SHELF));
    m_CurrentShelf = shelf;
    m_pCurrentShelf = &m_CurrentShelf;
    ++m_uiStackDepth;
    return true;
}

// Does nothing on an empty stack. Pop discards the stored words, and the references are given back
// through m_CurrentShelf, which holds the same pointers.
void CCafeGraphicsDevice::PopRenderTarget()
{
    if (m_pCurrentShelf == nullptr || m_RenderTargetStack.Pop() == nullptr) {
        return;
    }
    m_CurrentShelf.ReleaseSurface();
    --m_uiStackDepth;
    // The GPU still has the popped targets set, so the targets and viewport are marked for the
    // next state update.
    m_uiDirty |= kGdDirtyRenderTarget | kGdDirtyViewport;
    const void* top = m_RenderTargetStack.GetStackPointer();
    if (top == nullptr) {
        m_pCurrentShelf = nullptr;
        return;
    }
    // m_pCurrentShelf already points at m_CurrentShelf, so refilling it makes the shelf below
    // current.
    std::memcpy(&m_CurrentShelf, top, sizeof(S_SCENE_SHELF));
}

uint64_t* CCafeGraphicsDevice::pGetFenceSlot(uint32_t parity, uint32_t slot)
{
    // The slot limit applies within one parity. With 64 slots, parity 1 and slot 3 give index 67,
    // while slot 64 is refused rather than running into the other array.
    if (parity > 1 || slot >= m_InitParams.uiFenceSlots) {
        return nullptr;
    }
    return m_pFenceSlots + static_cast<size_t>(parity) * m_InitParams.uiFenceSlots + slot;
}

}  // namespace ovra
