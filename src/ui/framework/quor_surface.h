// A drawing surface (least body): an image of a size and pixel format kept in CPU memory, created
// empty or from a texture container, with pixel locking and a journal of the draws it was asked for.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/pixel_format.h"

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

// How a draw maps the source onto the destination (4: through the four corner points).
enum DRAW_ACCESS_MODE : int32_t {};
// The blend kind of a draw (0 is the plain copy).
enum DRAW_TYPE : int32_t {};

class CQuorSurface {
public:
    // One draw of a source surface into this one.
    struct SDrawParameter {
        struct SCorner {
            float x;
            float y;
        };

        CQuorSurface* pSource = nullptr;
        CREGION rcSource;
        CREGION rcDestination;
        uint8_t byAlpha = 255;
        uint32_t dwColour = kNeutralColour;  // modulation colour 0xAARRGGBB
        uint32_t dwZValue = 0;
        uint32_t dwReserved = 0;
        int32_t isZTest = 0;
        int32_t isZWrite = 0;
        DRAW_ACCESS_MODE eAccessMode = static_cast<DRAW_ACCESS_MODE>(0);
        DRAW_TYPE eDrawType = static_cast<DRAW_TYPE>(0);
        CQuorSurface* pZSource = nullptr;
        CREGION rcZSource;
        int32_t nZOffset = 0;
        float fZScale = 1.0f;
        int32_t isNoWait = 0;
        SCorner aCorners[4] = {};
        int32_t nSideColour = -1;
    };

    // The modulation colour that leaves a picture unchanged.
    static constexpr uint32_t kNeutralColour = 0x40404040u;
    // Largest width or height of an image.
    static constexpr int32_t kMaxImageSide = 8192;

    // An empty surface.
    CQuorSurface();
    // Destroys the image; the object's own memory is the owner's business.
    ~CQuorSurface();
    CQuorSurface(const CQuorSurface&) = delete;
    CQuorSurface& operator=(const CQuorSurface&) = delete;

    // Gives the surface a blank image (every pixel 0) of the size and format; an image it held is
    // destroyed first. A non-null allocator is remembered as the one the object came from. False for
    // a size outside 1..8,192, an unknown format or when the image memory cannot be had.
    bool bCreateEmptyImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator,
                           ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget);

    // Reads a texture container from the stream's position and creates one surface per texture, as
    // one array from the allocator (tag 40). On success stores the array and its length; on failure
    // nothing is left allocated, surfaces is null and count 0. Fails when surfaces already holds an
    // array or count is not 0.
    //
    // Container: big-endian words "G1TG", version ("0020" to "0060"), a word not read, the header
    // size, the texture count N (1 to 1,024); from "0030" one more word, from "0050" the size of the
    // attribute block. After the header: N words, the attribute block, then per texture an 8-byte
    // header (type 4 bits, mip count 4, format 8, log2 width 4, log2 height 4, log2 depth 4, attribute
    // count 4; then address modes, filters, anisotropy and the extended-header flag in the low 4
    // bits), the extended header when flagged from "0060" on (its size, at least 12, first), and the
    // image. This stand-in takes two-dimensional single-level textures up to 4,096 pixels a side and
    // reads every image as width x height 32-bit pixels, rows top first.
    static bool bCreateFromStream(ovra::IInputStream* stream, CQuorSurface*& surfaces, uint32_t& count,
                                  ovra::IMemoryAllocator* allocator);
    // Destroys an array made by bCreateFromStream and gives it back to the allocator it came from;
    // surfaces becomes null and count 0. Nothing else happens for a null array or a count of 0.
    static void DestroyFromStream(CQuorSurface*& surfaces, uint32_t& count);

    // A new empty surface object from the allocator (tag 40) that remembers it, so that Clear gives it
    // back; null without an allocator or when the memory cannot be had.
    static CQuorSurface* pNewFromAllocator(ovra::IMemoryAllocator* allocator);

    // Releases the image and forgets the allocator (a surface of an array keeps its array's).
    void Destroy();
    // Destroys the surface and, once only, gives the object back to the allocator it came from; a
    // surface of an array made by bCreateFromStream is only destroyed (the array goes back whole).
    void Clear();

    // Draws (records) a source rectangle of another surface into a destination rectangle of this one.
    void DrawSurface(const SDrawParameter& param);
    // Copies (records) a source rectangle into a destination rectangle: alpha 255, neutral colour,
    // access mode 0 when both have the same size, else 1, draw type 0.
    void DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CREGION& to, int32_t noWait);
    // The same copy to a point: the destination has the source rectangle's size.
    void DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CNPOINT& to, int32_t noWait);
    // Draws (records) a source rectangle blended at alpha into a destination rectangle.
    void DrawSurfaceBlend(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha);
    // Clears the whole surface to value (recorded in the draw journal only).
    void DrawFillClear(int32_t value);

    // Locks the image for CPU access: stores its first pixel through pixels (when given) and returns
    // the row pitch in bytes; 0 (and null) without an image.
    uint32_t pdwGetPixelDataAndLock(uint32_t** pixels);
    // Ends the CPU access; 0 without an image.
    uint32_t UnlockPixelData();

    bool isImage() const { return m_pdwImage != nullptr; }
    int32_t nGetWidth() const { return m_nWidth; }
    int32_t nGetHeight() const { return m_nHeight; }
    ovra::OVRA_PIXEL_FORMAT eGetFormat() const { return m_eFormat; }
    bool isRenderTarget() const { return m_isRenderTarget != 0; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    void SetAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    bool isReturned() const { return m_isReturned != 0; }
    // The texture element of the image; null without an image.
    ovra::S_CAFE_TEXCTX_ELEM* pGetTexElem() { return isImage() ? &m_TexElem : nullptr; }
    // The pixel at (x, y), or 0 outside the image.
    uint32_t dwGetPixel(int32_t x, int32_t y) const;

    // The draw journal: how many draws were asked for and the last one.
    uint32_t uiGetDrawCount() const { return m_uiDrawCount; }
    const SDrawParameter& GetLastDraw() const { return m_LastDraw; }

private:
    bool bCreateImage(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget, bool clear);
    void ResetData();

    uint32_t* m_pdwImage;
    int32_t m_nWidth;
    int32_t m_nHeight;
    ovra::OVRA_PIXEL_FORMAT m_eFormat;
    int32_t m_isRenderTarget;
    int32_t m_isLocked;
    ovra::S_CAFE_TEXCTX_ELEM m_TexElem;
    ovra::IMemoryAllocator* m_pAllocator;
    int32_t m_isReturned;
    int32_t m_isArrayElement;
    uint32_t m_uiDrawCount;
    SDrawParameter m_LastDraw;
};
