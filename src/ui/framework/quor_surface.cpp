// Drawing surfaces (least body): image memory, creation from a texture container, pixel locking and
// the draw journal.
#include "ui/framework/quor_surface.h"

#include <cstring>
#include <new>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/lowlib/big_endian.h"
#include "core/fs/input_stream_util.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

constexpr uint32_t kG1TMagic = 0x47315447u;  // "G1TG"
constexpr uint32_t kG1TVersion0020 = 0x30303230u;
constexpr uint32_t kG1TVersion0030 = 0x30303330u;
constexpr uint32_t kG1TVersion0050 = 0x30303530u;
constexpr uint32_t kG1TVersion0060 = 0x30303630u;
constexpr uint32_t kMaxTextures = 1024;
constexpr uint32_t kMaxLog2Side = 12;
constexpr uint32_t kMinExtendedHeader = 12;

bool bReadWord(ovra::IInputStream* stream, uint32_t* value)
{
    uint8_t bytes[4];
    if (!ovra::bStreamReadExact(stream, bytes, sizeof(bytes))) {
        return false;
    }
    *value = uiReadBe32(bytes);
    return true;
}

// The container header up to the first texture header: the texture count and the version.
bool bReadContainerHeader(ovra::IInputStream* stream, uint32_t* textureCount, uint32_t* version)
{
    uint8_t head[20];
    if (!ovra::bStreamReadExact(stream, head, sizeof(head))) {
        return false;
    }
    const uint32_t magic = uiReadBe32(head);
    const uint32_t v = uiReadBe32(head + 4);
    const uint32_t headerSize = uiReadBe32(head + 12);
    const uint32_t count = uiReadBe32(head + 16);
    const bool knownVersion = v == kG1TVersion0020 || v == kG1TVersion0030 || v == 0x30303430u ||
                              v == kG1TVersion0050 || v == kG1TVersion0060;
    if (magic != kG1TMagic || !knownVersion || count < 1 || count > kMaxTextures) {
        return false;
    }
    uint32_t fixedSize = sizeof(head);
    uint32_t attributeBlock = 0;
    if (v >= kG1TVersion0030) {
        uint32_t unused = 0;
        if (!bReadWord(stream, &unused)) {
            return false;
        }
        fixedSize += 4;
    }
    if (v >= kG1TVersion0050) {
        if (!bReadWord(stream, &attributeBlock)) {
            return false;
        }
        fixedSize += 4;
    }
    if (headerSize < fixedSize) {
        return false;
    }
    // The rest of the header, the texture offset table and the attribute block.
    if (!ovra::bStreamSkip(stream, static_cast<uint64_t>(headerSize - fixedSize) + uint64_t{4} * count + attributeBlock)) {
        return false;
    }
    *textureCount = count;
    *version = v;
    return true;
}

}  // namespace

CQuorSurface::CQuorSurface() : m_pAllocator(nullptr), m_isReturned(0), m_isArrayElement(0), m_uiDrawCount(0)
{
    ResetData();
}

CQuorSurface::~CQuorSurface() { Destroy(); }

void CQuorSurface::ResetData()
{
    m_pdwImage = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    m_eFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(0);
    m_isRenderTarget = 0;
    m_isLocked = 0;
    m_TexElem = ovra::S_CAFE_TEXCTX_ELEM();
    // An element of an array keeps the allocator its array goes back to.
    if (m_isArrayElement == 0) {
        m_pAllocator = nullptr;
    }
}

bool CQuorSurface::bCreateImage(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget,
                                bool clear)
{
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide || format < 0 ||
        format >= ovra::OVRA_PIXEL_FORMAT_COUNT) {
        return false;
    }
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    Destroy();
    m_pAllocator = allocator;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint32_t* image = clear ? new (std::nothrow) uint32_t[pixels]() : new (std::nothrow) uint32_t[pixels];
    if (image == nullptr) {
        return false;
    }
    m_pdwImage = image;
    m_nWidth = width;
    m_nHeight = height;
    m_eFormat = format;
    m_isRenderTarget = renderTarget;
    return true;
}

bool CQuorSurface::bCreateEmptyImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator,
                                     ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget)
{
    if (allocator != nullptr) {
        m_pAllocator = allocator;
    }
    return bCreateImage(width, height, format, renderTarget, true);
}

bool CQuorSurface::bCreateFromStream(ovra::IInputStream* stream, CQuorSurface*& surfaces, uint32_t& count,
                                     ovra::IMemoryAllocator* allocator)
{
    if (stream == nullptr || allocator == nullptr || surfaces != nullptr || count != 0) {
        return false;
    }
    uint32_t textures = 0;
    uint32_t version = 0;
    if (!bReadContainerHeader(stream, &textures, &version)) {
        return false;
    }
    void* block = allocator->Alloc(static_cast<uint32_t>(sizeof(CQuorSurface)) * textures,
                                   ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    CQuorSurface* array = static_cast<CQuorSurface*>(block);
    for (uint32_t i = 0; i < textures; ++i) {
        new (&array[i]) CQuorSurface();
        array[i].m_pAllocator = allocator;
        array[i].m_isArrayElement = 1;
    }

    bool ok = true;
    for (uint32_t i = 0; i < textures && ok; ++i) {
        uint32_t word0 = 0;
        uint32_t word1 = 0;
        ok = bReadWord(stream, &word0) && bReadWord(stream, &word1);
        if (!ok) {
            break;
        }
        const uint32_t type = word0 >> 28;
        const uint32_t mips = (word0 >> 24) & 0xF;
        const uint32_t format = (word0 >> 16) & 0xFF;
        const uint32_t log2Width = (word0 >> 12) & 0xF;
        const uint32_t log2Height = (word0 >> 8) & 0xF;
        const uint32_t extended = word1 & 0xF;
        ok = type == 0 && mips == 1 && log2Width <= kMaxLog2Side && log2Height <= kMaxLog2Side;
        if (ok && extended != 0 && version >= kG1TVersion0060) {
            uint32_t extendedSize = 0;
            uint8_t rest[kMinExtendedHeader - 4];
            ok = bReadWord(stream, &extendedSize) && extendedSize >= kMinExtendedHeader &&
                 ovra::bStreamReadExact(stream, rest, sizeof(rest)) && ovra::bStreamSkip(stream, extendedSize - kMinExtendedHeader);
        }
        CQuorSurface& surface = array[i];
        // The image is read over at once: no need to clear it first.
        const auto pixelFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(format);
        ok = ok && surface.bCreateImage(1 << log2Width, 1 << log2Height, pixelFormat, 0, false);
        ok = ok && ovra::bStreamReadExact(stream, surface.m_pdwImage,
                              static_cast<uint32_t>(surface.m_nWidth) * static_cast<uint32_t>(surface.m_nHeight) * 4u);
    }
    if (!ok) {
        uint32_t made = textures;
        DestroyFromStream(array, made);
        return false;
    }
    surfaces = array;
    count = textures;
    return true;
}

void CQuorSurface::DestroyFromStream(CQuorSurface*& surfaces, uint32_t& count)
{
    if (surfaces != nullptr && count != 0) {
        ovra::IMemoryAllocator* allocator = surfaces[0].m_pAllocator;
        if (allocator != nullptr) {
            for (uint32_t i = 0; i < count; ++i) {
                surfaces[i].~CQuorSurface();
            }
            allocator->Free(surfaces);
            surfaces = nullptr;
        }
    }
    count = 0;
}

CQuorSurface* CQuorSurface::pNewFromAllocator(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(sizeof(CQuorSurface), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    CQuorSurface* surface = new (block) CQuorSurface();
    surface->SetAllocator(allocator);
    return surface;
}

void CQuorSurface::Destroy()
{
    delete[] m_pdwImage;
    ResetData();
}

void CQuorSurface::Clear()
{
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    const bool returned = m_isReturned != 0;
    Destroy();
    m_isReturned = 1;
    // An element of an array goes back with its array only (DestroyFromStream).
    if (allocator != nullptr && !returned && m_isArrayElement == 0) {
        this->~CQuorSurface();
        allocator->Free(this);
    }
}

void CQuorSurface::DrawSurface(const SDrawParameter& param)
{
    ++m_uiDrawCount;
    m_LastDraw = param;
    SDrawCall call{};
    call.eCall = EDrawCall::DRAW;
    call.pTarget = this;
    call.param = param;
    RecordDrawCall(call);
}

void CQuorSurface::DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CREGION& to, int32_t noWait)
{
    SDrawParameter param;
    param.pSource = source;
    param.rcSource = from;
    param.rcDestination = to;
    const bool sameSize = from.width == to.width && from.height == to.height;
    param.eAccessMode = static_cast<DRAW_ACCESS_MODE>(sameSize ? 0 : 1);
    param.isNoWait = noWait;
    DrawSurface(param);
}

uint32_t CQuorSurface::pdwGetPixelDataAndLock(uint32_t** pixels)
{
    if (pixels != nullptr) {
        *pixels = m_pdwImage;
    }
    if (m_pdwImage == nullptr) {
        return 0;
    }
    m_isLocked = 1;
    return static_cast<uint32_t>(m_nWidth) * 4u;
}

uint32_t CQuorSurface::UnlockPixelData()
{
    if (m_pdwImage == nullptr) {
        return 0;
    }
    m_isLocked = 0;
    return 1;
}

uint32_t CQuorSurface::dwGetPixel(int32_t x, int32_t y) const
{
    if (m_pdwImage == nullptr || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return 0;
    }
    return m_pdwImage[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)];
}
