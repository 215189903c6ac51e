// Graphics contexts: second devices that record their drawing into display lists of their own
// for the device to play, created in one block with their recorded-list table, render-target
// stack and display-list buffers, sharing the device's back buffers and 2-D resources.
#include <algorithm>
#include <new>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_graphics_context {

constexpr uint64_t kBlockAlign = 32;
constexpr uint32_t kStateAlign = 256;

// Rounds up to the next multiple of 32: 33 gives 64 / 32 * 32 = 64, while 64 stays 64 and 0 stays
// 0.
uint64_t ullRoundUp32(uint64_t value) { return (value + kBlockAlign - 1) / kBlockAlign * kBlockAlign; }

// Where the parts of a context's block lie.
struct SLayout {
    uint64_t ullTable;
    uint64_t ullStack;
    uint64_t ullLists;
    uint64_t ullListBytes;  // one buffer
    uint64_t ullTotal;
};

// The order is the device object, recorded-list table, render-target stack, then one display-list
// buffer per back buffer. Sizes are widened to 64 bits before they are multiplied, so a huge
// request shows up as a large ullTotal for the caller to refuse instead of wrapping round. With a
// 100-byte list size and three buffers, each buffer takes 128 bytes and the lists 384.
SLayout Layout(const S_PD_GC_PARAMS& params, uint32_t buffers)
{
    SLayout l = {};
    l.ullTable = ullRoundUp32(sizeof(CCafeGraphicsDevice));
    l.ullStack = l.ullTable + uint64_t{params.uiMaxDisplayLists} * sizeof(CCafeGraphicsDevice::S_GC_DISPLAY_LIST);
    l.ullLists = ullRoundUp32(l.ullStack + uint64_t{CCafeGraphicsDevice::kRenderTargetStackWords} * 4u);
    l.ullListBytes = ullRoundUp32(params.uiDisplayListSize);
    l.ullTotal = l.ullLists + l.ullListBytes * buffers;
    return l;
}

}  // namespace cafe_graphics_context

// Null until the shader library installs it. While it is null, CreateGraphicsContext ends by
// releasing the context it built and returns null.
CCafeGraphicsDevice::TShaderStateManagerMaker CCafeGraphicsDevice::s_pShaderStateManagerMaker = nullptr;

void CCafeGraphicsDevice::SetShaderStateManagerMaker(TShaderStateManagerMaker maker)
{
    s_pShaderStateManagerMaker = maker;
}

// Until the object is constructed, a failure frees the raw blocks by hand. From then on it
// releases the context's single reference, which reaches DeleteGraphicsContext through
// InterRelease, so whatever is stored in the context must already be in a state that function can
// take apart.
CCafeGraphicsDevice* CCafeGraphicsDevice::CreateGraphicsContext(const S_PD_GC_PARAMS& params)
{
    namespace cgc = cafe_graphics_context;
    // Contexts do not nest: the number mask and the shared resources belong to the device.
    if (isContext()) {
        return nullptr;
    }
    // Bit 0 of the mask stands for the device, so the search starts at 1. A mask of binary 0011
    // gives number 2; 1111 runs the loop to 4, which is refused below.
    uint32_t number = 1;
    while (number <= kMaxContexts && (m_uiContextMask & (1u << number)) != 0) {
        ++number;
    }
    const uint32_t buffers = m_uiBackBufferCount;
    const cgc::SLayout layout = cgc::Layout(params, buffers);
    // The buffer count is 0 before Reset and after Term, so a context needs a device with back
    // buffers. The allocator takes a 32-bit size, hence the limit on the total.
    if (number > kMaxContexts || buffers == 0 || layout.ullTotal > UINT32_MAX) {
        return nullptr;
    }
    void* block = m_pAllocator->Align(static_cast<uint32_t>(layout.ullTotal), cgc::kBlockAlign,
                                      MakeAllocInfo(kAllocTagGraphics));
    if (block == nullptr) {
        return nullptr;
    }
    // The GPU state needs 256-byte alignment and the block has 32, so it is an allocation of its
    // own and is freed separately.
    auto* state = static_cast<GX2ContextState*>(
        m_pAllocator->Align(kGx2ContextStateBytes, cgc::kStateAlign, MakeAllocInfo(kAllocTagGraphics)));
    if (state == nullptr) {
        m_pAllocator->Free(block);
        return nullptr;
    }
    uint8_t* base = static_cast<uint8_t*>(block);
    // The object sits at the very start of the block, so freeing the context pointer later returns
    // the table, stack and list buffers with it.
    CCafeGraphicsDevice* context = new (block) CCafeGraphicsDevice();
    // This makes isContext() true and sends the last release to DeleteGraphicsContext instead of
    // DeleteGraphicsDevice, so it has to be set before any path that can release the context.
    context->m_pParentDevice = this;
    context->m_InitParams = m_InitParams;
    context->m_ResetParams = m_ResetParams;
    context->m_pAllocator = m_pAllocator;
    context->m_uiContextNumber = number;
    context->m_pRecordedLists = reinterpret_cast<S_GC_DISPLAY_LIST*>(base + layout.ullTable);
    context->m_uiRecordedCapacity = params.uiMaxDisplayLists;
    context->m_pContextState = state;
    WithSystemLock([context]() { context->SetRefCount(1); });
    context->ResetRenderStates();
    context->m_pStackBlock = nullptr;  // the stack lives in the context's own block
    context->m_RenderTargetStack.Init(reinterpret_cast<uint32_t*>(base + layout.ullStack), kRenderTargetStackWords);

    // The device's back buffers and 2-D resources, each with one more reference.
    context->m_BackBufferShelf.SetAndAddRef(m_BackBufferShelf.apColour, m_BackBufferShelf.pDepth,
                                            m_BackBufferShelf.nColourCount);
    context->m_uiBackBufferCount = buffers;
    context->m_uiBackBufferWidth = m_uiBackBufferWidth;
    context->m_uiBackBufferHeight = m_uiBackBufferHeight;
    for (CResource* shared : {static_cast<CResource*>(m_pDefaultTexture), static_cast<CResource*>(m_p2DVertexShader)}) {
        AddRefResource(shared);
    }
    context->m_pDefaultTexture = m_pDefaultTexture;
    context->m_p2DVertexShader = m_p2DVertexShader;
    context->m_RenderState.p2DVertexShader = m_p2DVertexShader;
    for (uint32_t op = 0; op < k2DBuiltInTexOps; ++op) {
        AddRefResource(m_ap2DPixelShader[op]);
        context->m_ap2DPixelShader[op] = m_ap2DPixelShader[op];
    }
    if (m_p2DDeclaration != nullptr) {
        m_p2DDeclaration->AddRef();
    }
    context->m_p2DDeclaration = m_p2DDeclaration;
    context->m_p2DProjection = m_p2DProjection;
    if (params.uiVertexCapacity != 0) {
        // The ring holds one section per back buffer: a capacity of 0x28000 with two buffers makes
        // 0x50000 vertices. A product beyond 32 bits is treated like a failed creation.
        const uint64_t vertices = uint64_t{params.uiVertexCapacity} * buffers;
        context->m_p2DStreamset =
            vertices <= UINT32_MAX ? context->Create2DStreamset(OVRA_GD_PRIMITIVE_TRIANGLELIST,
                                                                static_cast<uint32_t>(vertices),
                                                                OVRA_GD_STREAM_USAGE_DYNAMIC)
                                   : nullptr;
        if (context->m_p2DStreamset == nullptr) {
            bReleaseResource(context);
            return nullptr;
        }
    }

    // These pointers lead into the context's own block. m_pDisplayListBlock stays null, so there
    // is no separate list memory to free.
    for (uint32_t i = 0; i < buffers; ++i) {
        context->m_apDisplayList[i] = base + layout.ullLists + layout.ullListBytes * i;
    }
    context->m_uiDisplayListBytes = static_cast<uint32_t>(layout.ullListBytes);
    GX2SetupContextStateEx(state, 1);
    // The device's own state is selected again after the new one is set up, so its next drawing
    // does not run under the context's state.
    if (m_pContextState != nullptr) {
        GX2SetContextState(m_pContextState);
    }
    context->m_bPresented = true;
    // The number is taken before the managers are made; if that fails, DeleteGraphicsContext
    // clears the bit again.
    m_uiContextMask |= 1u << number;

    // The device's shared shader state manager first, then the context's own. The device keeps
    // its manager's reference; the context's manager does not keep the context alive.
    bool managers = s_pShaderStateManagerMaker != nullptr;
    if (managers && m_pShaderStateManager == nullptr) {
        CResource* shared = s_pShaderStateManagerMaker(this, m_pAllocator);
        managers = shared != nullptr;
        bReleaseResource(shared);
    }
    if (managers) {
        managers = s_pShaderStateManagerMaker(context, m_pAllocator) != nullptr;
        if (managers) {
            bReleaseResource(context->m_pShaderStateManager);  // the creator's: the context holds one
            // Drops the reference the manager holds on the context. Otherwise the two would keep
            // each other alive and the caller's release would not be the last one.
            WithSystemLock([context]() { return context->bDecRef(); });
        }
    }
    if (!managers) {
        bReleaseResource(context);
        return nullptr;
    }
    return context;
}

// A null pointer or a context of another device is ignored. The teardown runs under the system
// lock, but the manager is released after it, while the context object still exists for the
// manager to refer to.
void CCafeGraphicsDevice::DeleteGraphicsContext(CCafeGraphicsDevice* context)
{
    if (context == nullptr || context->m_pParentDevice != this) {
        return;
    }
    CResource* manager = context->m_pShaderStateManager;
    context->m_pShaderStateManager = nullptr;
    WithSystemLock([&]() {
        context->SetRefCount(0);  // the manager's release below must not come back here
        context->ClearResourceBindings();
        context->Stored3DResourceInit();
        context->Term2D();
        context->m_BackBufferShelf.ReleaseSurface();
        // PopRenderTarget sets m_pCurrentShelf to null once the stack is empty, which ends the
        // loop; each pass gives back one shelf's surface references.
        while (context->m_pCurrentShelf != nullptr) {
            context->PopRenderTarget();
        }
        if (context->m_pDisplayListStart != nullptr) {
            GX2EndDisplayList(context->m_pDisplayListStart);  // dropped, not run
            context->m_pDisplayListStart = nullptr;
        }
        m_pAllocator->Free(context->m_pContextState);
        // Frees the number for the next context: with number 2, a mask of binary 0111 becomes
        // 0011.
        m_uiContextMask &= ~(1u << context->m_uiContextNumber);
    });
    bReleaseResource(manager);
    // The object was built with placement new, so its destructor is called by hand before the
    // block is freed.
    context->~CCafeGraphicsDevice();
    m_pAllocator->Free(context);
}

void CCafeGraphicsDevice::CallDisplayList(CCafeGraphicsDevice* context, uint32_t index)
{
    const S_GC_DISPLAY_LIST* list = context != nullptr ? context->pGetRecordedList(index) : nullptr;
    if (list == nullptr) {
        return;
    }
    const bool open = bIsDisplayListOpen();
    // While a list is open, GX2 commands are recorded into it. Closing it first issues the call
    // outside any recording, and a new list is opened afterwards for what follows.
    if (open) {
        EndDisplayList();
    }
    GX2CallDisplayList(list->pStart, list->uiSize);
    if (open) {
        BeginDisplayList();
    }
    // The played list ran with its context's GPU state, so the device's own is selected again;
    // before Reset there is none to select.
    if (m_pContextState != nullptr) {
        GX2SetContextState(m_pContextState);
    }
}

void CCafeGraphicsDevice::SwapContextBuffers()
{
    if (!isContext()) {
        return;
    }
    SwapDisplayList();
    // The table entries stay in memory, but pGetRecordedList answers null for every index until
    // new lists are recorded, so the device has to play a frame's lists before this call.
    m_uiRecordedCount = 0;
    Stored3DResourceInit();
    ClearResourceBindings();
    m_RenderState.p2DVertexShader = m_p2DVertexShader;  // the 2-D batch's own shader stays requested
    BindDefaultTextureToAllUnits();
    m_bPresented = true;
}

}  // namespace ovra
