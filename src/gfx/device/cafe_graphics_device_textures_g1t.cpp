// Texture contexts: building one from a G1T file (every size and offset checked before anything is
// allocated for it, a failure part-way frees what was built), empty contexts, and their deletion.
#include <new>

#include "core/fs/input_stream.h"
#include "core/fs/input_stream_util.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_g1t.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_tex_context.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_graphics_device_textures_g1t {

// Alignment of the master and context blocks, and of the first element inside a master block.
constexpr uint32_t kBlockAlign = 64;

// Rounds up to a multiple of step, which must not be zero: 200 with step 64 gives 263 / 64 = 4,
// times 64 = 256.
constexpr uint64_t ullRoundUp(uint64_t value, uint64_t step) { return (value + step - 1) / step * step; }

// Where the parts of a master block lie: the master, the elements, the attribute block.
struct SMasterLayout {
    // Byte offsets from the start of the block, where the master itself lies.
    uint64_t ullElements;
    // Directly after the last element, without padding.
    uint64_t ullAttributes;
    uint64_t ullTotal;
};

// With a 40-byte master, three elements of 256 bytes and 100 bytes of attributes, the elements
// start at 64, the attributes at 64 + 768 = 832, and the total is 932. Count and attribute size
// come from the file, so the sums are kept in 64 bits for the caller to compare with the 32-bit
// limit.
SMasterLayout MasterLayout(uint32_t count, uint32_t attributeSize)
{
    SMasterLayout layout{};
    layout.ullElements = ullRoundUp(sizeof(CCafeTexContextMaster), kBlockAlign);
    layout.ullAttributes = layout.ullElements + uint64_t{count} * sizeof(S_CAFE_TEXCTX_ELEM);
    layout.ullTotal = layout.ullAttributes + attributeSize;
    return layout;
}

// A context block: the context, then count handles.
uint64_t ullContextBytes(uint32_t count)
{
    // In 64 bits so that a huge count cannot wrap: 0x40000000 handles of 4 bytes are 0x100000000,
    // which 32 bits would turn into 0.
    return ullRoundUp(sizeof(CCafeTexContext), alignof(S_CAFE_TEXCTX_ELEM*)) + uint64_t{count} * sizeof(void*);
}

// Must round exactly as ullContextBytes does, or the handles would run past the end of the block.
S_CAFE_TEXCTX_ELEM** ppContextHandles(void* block)
{
    return reinterpret_cast<S_CAFE_TEXCTX_ELEM**>(static_cast<uint8_t*>(block) +
                                                   ullRoundUp(sizeof(CCafeTexContext), alignof(S_CAFE_TEXCTX_ELEM*)));
}

// Frees the elements' images and destroys them, then the master, and frees its block.
void DestroyMaster(CCafeTexContextMaster* master, IMemoryAllocator* allocator)
{
    // Works for a master that is only partly filled, because CreateTexContextInternal constructs
    // every element before it reads the first texture.
    S_CAFE_TEXCTX_ELEM* elements = master->pGetElements();
    for (uint32_t i = 0; i < master->uiGetCount(); ++i) {
        // Null when loading stopped before this texture got an image.
        if (elements[i].memory != nullptr) {
            allocator->Free(elements[i].memory);
        }
        elements[i].~S_CAFE_TEXCTX_ELEM();
    }
    // The elements and attributes share the master's block, so this one Free releases them all.
    master->~CCafeTexContextMaster();
    allocator->Free(master);
}

// Reads one texture of the file into element: header, attributes, image. False on any fault of the
// file or when memory cannot be had; what was allocated is in element->memory.
bool bReadTexture(IInputStream* stream, const S_G1T_HEADER& header, uint32_t skipLevels, uint32_t maxLevel,
                  uint8_t* attributes, uint32_t* attributeCursor, IMemoryAllocator* allocator,
                  S_CAFE_TEXCTX_ELEM* element)
{
    // Two headers come back: FileHeader describes the texture as stored, Header what is kept of
    // it. Both are needed, to know how many bytes to pass over and how many to load.
    S_G1T_TEXTURE_INFO info{};
    if (!bReadG1TTextureHeader(stream, header.uiVersion, skipLevels, maxLevel, &info)) {
        return false;
    }
    uint8_t* chain = nullptr;
    // The cursor carries on from one texture to the next through the shared attribute block. The
    // chain points into that block, which lives as long as the master.
    if (!bChainG1TAttributes(attributes, header.uiAttributeSize, info.FileHeader.uiAttributeCount(), attributeCursor,
                             &chain)) {
        return false;
    }
    const auto type = static_cast<OVRA_TEXTURE_TYPE>(info.Header.uiType());
    const auto format = static_cast<OVRA_PIXEL_FORMAT>(info.Header.uiFormat());
    // One rule for both headers, so that their sizes can be compared and subtracted. Edges are
    // stored as powers of two: 8 and 7 mean 256 by 128. A cube counts its six faces as depth.
    const auto sizeOf = [type, format](const S_G1T_TEX_HEADER& h, S_CAFE_RAW_SURFACE_SIZEDESC* out) {
        *out = S_CAFE_RAW_SURFACE_SIZEDESC{};
        const uint32_t depth = type == OVRA_TEXTURE_TYPE_CUBE ? 6u : 1u;
        return CCafeSurface::GetSurfaceSizeAndAlign(out, 1u << h.uiLog2Width(), 1u << h.uiLog2Height(), depth,
                                                    static_cast<int32_t>(h.uiMipCount()), format,
                                                    OVRA_GD_MULTISAMPLE_NONE, type, GX2_SURFACE_USE_TEXTURE);
    };
    S_CAFE_RAW_SURFACE_SIZEDESC inFile{};
    S_CAFE_RAW_SURFACE_SIZEDESC kept{};
    // The kept part may not be larger than the stored one, since the unsigned subtraction for the
    // skip below would wrap.
    if (!sizeOf(info.FileHeader, &inFile) || !sizeOf(info.Header, &kept) || kept.size > inFile.size) {
        return false;
    }
    // The whole chain must be in the stream before memory is taken for it.
    const uint64_t left = stream->ullBytesLeft();
    // A stream that cannot tell its remaining length passes here; if it is too short, the exact
    // read below fails instead.
    if (left != IInputStream::kBytesLeftUnknown && left < inFile.size) {
        return false;
    }
    void* image = allocator->Align(kept.size, kept.alignment, MakeAllocInfo(kAllocTagGraphics));
    if (image == nullptr) {
        return false;
    }
    // Recorded before anything else can fail, so that DestroyMaster finds the image and frees it.
    element->memory = image;
    const uint32_t width = 1u << info.Header.uiLog2Width();
    const uint32_t height = 1u << info.Header.uiLog2Height();
    const uint32_t depth = type == OVRA_TEXTURE_TYPE_CUBE ? 6u : 1u;
    const auto levels = static_cast<int32_t>(info.Header.uiMipCount());
    // The element's own layout must fit in the bytes allocated. On failure the pointer is set
    // again, so the image is still freed whatever Init left in the element.
    if (!element->Init(image, type, width, height, depth, levels, format,
                       reinterpret_cast<S_G1T_TEX_ATTR_HEADER*>(chain)) ||
        element->totalSize > kept.size) {
        element->memory = image;  // freed with the master
        return false;
    }
    // The dropped levels come first in the file. With 0x15000 bytes stored and 0x5000 kept,
    // 0x10000 are passed over and the last 0x5000 are read.
    if (!bStreamSkip(stream, inFile.size - kept.size) || !bStreamReadExact(stream, image, kept.size)) {
        return false;
    }
    // The CPU has just written the image, so its cache must be flushed to memory before the GPU
    // samples from there.
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, image, kept.size);
    const S_G1T_TEX_HEADER& h = info.Header;
    element->SetMinMipLevel(static_cast<int32_t>(info.uiSmallestMip));
    element->SetMipLodBias(info.fLodBias);
    element->SetTexAddrMode(static_cast<OVRA_GD_TEXADDRESS>(h.uiAddressU()), static_cast<OVRA_GD_TEXADDRESS>(h.uiAddressV()),
                            static_cast<OVRA_GD_TEXADDRESS>(h.uiAddressW()));
    // A texture with a single level gets no mip filter, whatever its header says.
    element->SetTexFilterMode(static_cast<OVRA_GD_TEXFILTER>(h.uiMagFilter()),
                              static_cast<OVRA_GD_TEXFILTER>(h.uiMinFilter()),
                              levels > 1 ? static_cast<OVRA_GD_MIPFILTER>(h.uiMipFilter()) : OVRA_GD_MIPFILTER_NONE);
    element->SetAnisoSampleNum(static_cast<OVRA_GD_ANISOTROPIC>(h.uiAnisotropy()));
    element->SetColorSpace(static_cast<OVRA_GD_COLOR_SPACE>(info.uiColourSpace));
    return true;
}

}  // namespace cafe_graphics_device_textures_g1t

CCafeTexContext* CCafeGraphicsDevice::CreateTexContext(IInputStream* stream)
{
    // No levels skipped, and the largest maxLevel a uint32_t can hold.
    return CreateTexContextInternal(stream, 0, 0xFFFFFFFFu);
}

CCafeTexContext* CCafeGraphicsDevice::CreateTexContext(IInputStream* stream, uint32_t skipLevels, uint32_t maxLevel)
{
    return CreateTexContextInternal(stream, skipLevels, maxLevel);
}

// An empty context: room for count handles and no master behind them.
CCafeTexContext* CCafeGraphicsDevice::CreateTexContext(uint32_t count)
{
    using namespace cafe_graphics_device_textures_g1t;
    const uint64_t bytes = ullContextBytes(count);
    // Checked before the size is narrowed to 32 bits for the allocator.
    if (m_pAllocator == nullptr || bytes > 0xFFFFFFFFu) {
        return nullptr;
    }
    void* block = m_pAllocator->AlignZ(static_cast<uint32_t>(bytes), kBlockAlign, MakeAllocInfo(kAllocTagGraphics));
    if (block == nullptr) {
        return nullptr;
    }
    // The handles lie in the context's own block and go with it when it is freed.
    auto* context = new (block) CCafeTexContext(nullptr, ppContextHandles(block), count);
    context->ReloadAllTexHandle();
    context->SetRefCount(1);
    return context;
}

// Reads the stream strictly in order: header, a table of 4 bytes per texture that is passed over,
// attributes, then the textures. The master block is made first and filled; the context block is
// allocated only once every texture has loaded.
CCafeTexContext* CCafeGraphicsDevice::CreateTexContextInternal(IInputStream* stream, uint32_t skipLevels,
                                                               uint32_t maxLevel)
{
    using namespace cafe_graphics_device_textures_g1t;
    S_G1T_HEADER header{};
    // The product is taken in 64 bits, so a large texture count cannot wrap it to a short skip.
    if (stream == nullptr || m_pAllocator == nullptr || !ReadG1THeader(stream, &header) ||
        !bStreamSkip(stream, uint64_t{header.uiTextureCount} * 4)) {
        return nullptr;
    }
    const uint32_t count = header.uiTextureCount;
    const SMasterLayout layout = MasterLayout(count, header.uiAttributeSize);
    if (layout.ullTotal > 0xFFFFFFFFu) {
        return nullptr;
    }
    void* masterBlock =
        m_pAllocator->AlignZ(static_cast<uint32_t>(layout.ullTotal), kBlockAlign, MakeAllocInfo(kAllocTagGraphics));
    if (masterBlock == nullptr) {
        return nullptr;
    }
    auto* bytes = static_cast<uint8_t*>(masterBlock);
    auto* elements = reinterpret_cast<S_CAFE_TEXCTX_ELEM*>(bytes + layout.ullElements);
    // All elements are constructed before any reading, because DestroyMaster runs the destructor
    // of every one even if loading stops at the first texture.
    for (uint32_t i = 0; i < count; ++i) {
        new (&elements[i]) S_CAFE_TEXCTX_ELEM();
    }
    auto* master = new (masterBlock) CCafeTexContextMaster(count, elements);
    uint8_t* attributes = bytes + layout.ullAttributes;

    // Must be read before the textures, as each of them chains its attributes inside this block.
    bool ok = bStreamReadExact(stream, attributes, header.uiAttributeSize);
    uint32_t cursor = 0;
    // Stops at the first texture that fails; the images loaded so far stay in their elements for
    // DestroyMaster.
    for (uint32_t i = 0; i < count && ok; ++i) {
        ok = bReadTexture(stream, header, skipLevels, maxLevel, attributes, &cursor, m_pAllocator, &elements[i]);
    }
    void* contextBlock = nullptr;
    const uint64_t contextBytes = ullContextBytes(count);
    if (ok) {
        contextBlock =
            m_pAllocator->AlignZ(static_cast<uint32_t>(contextBytes), kBlockAlign, MakeAllocInfo(kAllocTagGraphics));
    }
    // Null both when reading failed and when the block could not be allocated, so one path undoes
    // either case.
    if (contextBlock == nullptr) {
        DestroyMaster(master, m_pAllocator);
        return nullptr;
    }
    // This one reference belongs to the context made next; DeleteTexContext gives it back.
    master->SetRefCount(1);
    auto* context = new (contextBlock) CCafeTexContext(master, ppContextHandles(contextBlock), count);
    context->ReloadAllTexHandle();
    context->SetRefCount(1);
    return context;
}

// Deletes the context but only releases its master, which has a reference count of its own.
void CCafeGraphicsDevice::DeleteTexContext(CCafeTexContext* context)
{
    if (context == nullptr) {
        return;
    }
    CCafeTexContextMaster* master = context->pGetMaster();
    // Detached first, so the context's destructor no longer finds the master after its reference
    // is given back.
    context->SetMaster(nullptr);
    if (master != nullptr) {
        bReleaseResource(master);
    }
    context->~CCafeTexContext();
    m_pAllocator->Free(context);
}

// Unbinds every element before any image is freed, all under m_Lock, so none stays bound while its
// memory goes back to the allocator.
void CCafeGraphicsDevice::DeleteTexContextMaster(CCafeTexContextMaster* master)
{
    if (master == nullptr) {
        return;
    }
    plat::MutexLock(&m_Lock);
    for (uint32_t i = 0; i < master->uiGetCount(); ++i) {
        UnbindTextureElement(&master->pGetElements()[i]);
    }
    cafe_graphics_device_textures_g1t::DestroyMaster(master, m_pAllocator);
    plat::MutexUnlock(&m_Lock);
}

}  // namespace ovra
