// Surfaces from G1T streams: the file and texture headers are read by the graphics device's G1T
// parser, each texture's top image (laid out as the surface lays its image out) is copied for the
// formats whose images the surfaces take (9, 96, 98) and skipped for the others, and the images of
// existing surfaces are reloaded only into surfaces of the same size, format and byte count.
#include <cstring>
#include <new>
#include <utility>

#include "core/fs/input_stream.h"
#include "core/fs/input_stream_util.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/archives_mgr.h"
#include "gfx/device/cafe_g1t.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2_records.h"
#include "ui/framework/quor_surface.h"

namespace quor_surface_stream {

// The largest texture side a surface takes from a stream (log2).
constexpr uint32_t kMaxLog2Side = 12;
// Level trimming is not asked for: every level stays as the file has it.
constexpr uint32_t kKeepAllLevels = 15;

// Whether a texture's image is copied into its surface.
bool isCopiedFormat(ovra::OVRA_PIXEL_FORMAT format) { return CQuorSurface::isStreamCopiedFormat(format); }

// One texture of the stream, its header read: size, format and the bytes its image chain takes.
struct STexture {
    int32_t nWidth;
    int32_t nHeight;
    ovra::OVRA_PIXEL_FORMAT eFormat;
    uint32_t uiChainBytes;  // every level as the file holds them
    ovra::S_G1T_TEXTURE_INFO info;
};

// Reads the file header and steps over the texture table and the attribute block.
bool bReadFileHeader(ovra::IInputStream* stream, ovra::S_G1T_HEADER* header)
{
    return stream != nullptr && ovra::ReadG1THeader(stream, header) &&
           ovra::bStreamSkip(stream, uint64_t{header->uiTextureCount} * 4 + header->uiAttributeSize);
}

// Reads a texture's headers; false for anything but a plain two-dimensional texture up to 4,096
// pixels a side whose image chain has a layout.
bool bReadTextureHeader(ovra::IInputStream* stream, const ovra::S_G1T_HEADER& header, STexture* texture)
{
    ovra::S_G1T_TEXTURE_INFO& info = texture->info;
    if (!ovra::bReadG1TTextureHeader(stream, header.uiVersion, 0, kKeepAllLevels, &info)) {
        return false;
    }
    const ovra::S_G1T_TEX_HEADER& h = info.FileHeader;
    if (h.uiType() != ovra::kG1TTypeTwoD || h.uiLog2Width() > kMaxLog2Side || h.uiLog2Height() > kMaxLog2Side) {
        return false;
    }
    texture->nWidth = 1 << h.uiLog2Width();
    texture->nHeight = 1 << h.uiLog2Height();
    texture->eFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(h.uiFormat());
    ovra::S_CAFE_RAW_SURFACE_SIZEDESC chain = {};
    if (!CQuorSurface::bTextureSize(static_cast<uint32_t>(texture->nWidth), static_cast<uint32_t>(texture->nHeight),
                                    static_cast<int32_t>(h.uiMipCount()), texture->eFormat, &chain)) {
        return false;
    }
    texture->uiChainBytes = chain.size;
    return true;
}

}  // namespace quor_surface_stream

// The loaders' access to a surface's image.
class CQuorSurfaceStreamLoader {
public:
    // Takes the texture's image chain from the stream into surface, whose image has the texture's
    // size and format: the top image is copied for the copied formats, the rest is stepped over. The
    // copy replaces the whole picture: the clear of a new one is spared, except for a surface loaded
    // again (fresh false), whose picture a failed read leaves as it would over the cleared one. A new
    // picture read through archive (the stream itself) from the archive's kept bytes is not copied
    // but left pending on them; the stream passes over it as a read would.
    static bool bTakeImage(ovra::IInputStream* stream, const quor_surface_stream::STexture& texture,
                           CQuorSurface* surface, bool fresh, const CArchiveInputStream* archive = nullptr)
    {
        const uint32_t top = surface->m_uiImageBytes;
        if (surface->m_pImage == nullptr || surface->m_nWidth != texture.nWidth ||
            surface->m_nHeight != texture.nHeight || surface->m_eFormat != texture.eFormat ||
            top > texture.uiChainBytes) {
            return false;
        }
        if (!quor_surface_stream::isCopiedFormat(texture.eFormat)) {
            return ovra::bStreamSkip(stream, texture.uiChainBytes);
        }
        if (!fresh) {
            surface->BringPictureUpToDate();
        }
        surface->m_bPictureStale = false;
        surface->MarkPictureChanged();
        std::shared_ptr<const uint8_t> kept = fresh && archive != nullptr ? archive->pShareUnread(top) : nullptr;
        if (kept != nullptr) {
            // The bytes are there (pShareUnread answered): the pass over them cannot fall short.
            if (!ovra::bStreamSkip(stream, top)) {
                return false;
            }
            surface->m_pPendingPicture = std::move(kept);
            surface->m_bClearPending = false;
            return ovra::bStreamSkip(stream, texture.uiChainBytes - top);
        }
        if (!ovra::bStreamReadExact(stream, surface->m_pImage, top)) {
            return false;
        }
        surface->m_bClearPending = false;
        return ovra::bStreamSkip(stream, texture.uiChainBytes - top);
    }

    // Creates the images of the stream's count textures, the file header read, in surfaces[0..count)
    // and takes each one's image; false at the first texture that cannot be had (the images made so
    // far stay for the caller to destroy).
    static bool bCreateImages(ovra::IInputStream* stream, const ovra::S_G1T_HEADER& header, CQuorSurface* surfaces,
                              uint32_t count)
    {
        using namespace quor_surface_stream;
        for (uint32_t i = 0; i < count; ++i) {
            STexture texture = {};
            if (!bReadTextureHeader(stream, header, &texture) ||
                !surfaces[i].bCreateImage(texture.nWidth, texture.nHeight, 0, nullptr, texture.eFormat, 0) ||
                !bTakeImage(stream, texture, &surfaces[i], true)) {
                return false;
            }
        }
        return true;
    }

    // The surface from the first texture of the stream (archive, when given, the stream itself);
    // without an image when the stream cannot be read.
    static void CreateOneTex(ovra::IInputStream* stream, const CArchiveInputStream* archive, CQuorSurface* surface)
    {
        using namespace quor_surface_stream;
        ovra::S_G1T_HEADER header = {};
        STexture texture = {};
        if (!bReadFileHeader(stream, &header) || !bReadTextureHeader(stream, header, &texture) ||
            !surface->bCreateImage(texture.nWidth, texture.nHeight, 0, nullptr, texture.eFormat, 0)) {
            return;
        }
        if (!bTakeImage(stream, texture, surface, true, archive)) {
            surface->Destroy();
            return;
        }
        CopySampler(texture.info, surface);
    }

    static void MarkArrayElement(CQuorSurface* surface, ovra::IMemoryAllocator* allocator)
    {
        surface->m_pAllocator = allocator;
        surface->m_isArrayElement = 1;
    }

    static void CopySampler(const ovra::S_G1T_TEXTURE_INFO& info, CQuorSurface* surface)
    {
        surface->m_TexElem.SetMinMipLevel(static_cast<int32_t>(info.uiSmallestMip));
        surface->m_TexElem.SetMipLodBias(info.fLodBias);
        surface->m_TexElem.SetColorSpace(static_cast<ovra::OVRA_GD_COLOR_SPACE>(info.uiColourSpace));
    }
};

bool CQuorSurface::isStreamCopiedFormat(ovra::OVRA_PIXEL_FORMAT format)
{
    return format == ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || format == ovra::OVRA_PIXEL_FORMAT_BC1 ||
           format == ovra::OVRA_PIXEL_FORMAT_BC3;
}

bool CQuorSurface::bLoadImageFromElement(ovra::S_CAFE_TEXCTX_ELEM* element)
{
    // The element must be what this picture was made for: the copy takes the picture's byte count.
    if (element == nullptr || m_pImage == nullptr || element->width != m_nWidth || element->height != m_nHeight ||
        element->eGetFormat() != m_eFormat || element->texture.surface.imageSize != m_uiImageBytes) {
        return false;
    }
    if (!isStreamCopiedFormat(m_eFormat)) {
        return true;
    }
    const void* view = element->Lock(0, 0);
    if (view == nullptr) {
        return false;
    }
    m_bPictureStale = false;
    MarkPictureChanged();
    m_pPendingPicture = nullptr;
    std::memcpy(m_pImage, view, m_uiImageBytes);
    m_bClearPending = false;
    element->Unlock();
    return true;
}

CQuorSurface* CQuorSurface::pNewArray(uint32_t count, ovra::IMemoryAllocator* allocator)
{
    const uint64_t bytes = uint64_t{sizeof(CQuorSurface)} * count;
    void* block = allocator != nullptr && count != 0 && bytes <= 0xFFFFFFFFu
                      ? allocator->Alloc(static_cast<uint32_t>(bytes), ovra::MakeAllocInfo(ovra::kAllocTagGame))
                      : nullptr;
    if (block == nullptr) {
        return nullptr;
    }
    CQuorSurface* array = static_cast<CQuorSurface*>(block);
    for (uint32_t i = 0; i < count; ++i) {
        new (&array[i]) CQuorSurface();
        CQuorSurfaceStreamLoader::MarkArrayElement(&array[i], allocator);
    }
    return array;
}

bool CQuorSurface::bCreateFromStream(ovra::IInputStream* stream, CQuorSurface*& surfaces, uint32_t& count,
                                     ovra::IMemoryAllocator* allocator)
{
    using namespace quor_surface_stream;
    ovra::S_G1T_HEADER header = {};
    if (allocator == nullptr || surfaces != nullptr || count != 0 || !bReadFileHeader(stream, &header)) {
        return false;
    }
    const uint32_t textures = header.uiTextureCount;
    CQuorSurface* array = pNewArray(textures, allocator);
    if (array == nullptr) {
        return false;
    }
    if (!CQuorSurfaceStreamLoader::bCreateImages(stream, header, array, textures)) {
        uint32_t made = textures;
        DestroyFromStream(array, made);
        return false;
    }
    surfaces = array;
    count = textures;
    return true;
}

bool CQuorSurface::bCreateFromStreamInto(ovra::IInputStream* stream, CQuorSurface* surfaces, uint32_t count)
{
    using namespace quor_surface_stream;
    ovra::S_G1T_HEADER header = {};
    if (surfaces == nullptr || count == 0 || !bReadFileHeader(stream, &header) || header.uiTextureCount != count) {
        return false;
    }
    if (!CQuorSurfaceStreamLoader::bCreateImages(stream, header, surfaces, count)) {
        for (uint32_t i = 0; i < count; ++i) {
            surfaces[i].Destroy();
        }
        return false;
    }
    return true;
}

bool CQuorSurface::bLoadFromStream(ovra::IInputStream* stream, CQuorSurface* surfaces, uint32_t count)
{
    using namespace quor_surface_stream;
    ovra::S_G1T_HEADER header = {};
    if (surfaces == nullptr || !bReadFileHeader(stream, &header) || count > header.uiTextureCount) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        STexture texture = {};
        if (!bReadTextureHeader(stream, header, &texture) ||
            !CQuorSurfaceStreamLoader::bTakeImage(stream, texture, &surfaces[i], false)) {
            return false;
        }
    }
    return true;
}

bool CQuorSurface::bCreateOneTexFromStream(ovra::IInputStream* stream)
{
    CQuorSurfaceStreamLoader::CreateOneTex(stream, nullptr, this);
    return true;  // the caller judges by the image
}

bool CQuorSurface::bCreateOneTexFromArchive(CArchiveInputStream* archive)
{
    CQuorSurfaceStreamLoader::CreateOneTex(archive, archive, this);
    return true;  // the caller judges by the image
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
