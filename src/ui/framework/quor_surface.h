// A drawing surface: an image of a size and pixel format, laid out as the GPU lays out a texture of
// that size (rows a pitch apart), optionally with a Z/alpha image of the same size; created empty
// or from G1T streams, locked for CPU access, filled, drawn into and colour-transformed. The image
// is held in CPU memory and mirrored in a device texture while a graphics device exists: fills and
// colour transforms work on the processor's picture, draws of one surface into another (and
// triangles and lines) go through the device, and each side is brought up to date from the other
// when it is next used. Draws are also recorded in the draw journal.
#pragma once
#include <cstdint>
#include <memory>

#include "core/lowlib/geometry.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/pixel_format.h"
#include "ui/framework/display/quor_surface_vertex.h"

class CArchiveInputStream;

namespace ovra {
class CCafeTexture;
struct S_CAFE_RAW_SURFACE_SIZEDESC;
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

// How a draw maps the source onto the destination (4: through the four corner points).
enum DRAW_ACCESS_MODE : int32_t {};
// The blend kind of a draw (0 is the plain copy; 0-16 have a blend, others draw with blending off).
enum DRAW_TYPE : int32_t {};

namespace quor_surface_gpu {
struct SStencilDraw;
}  // namespace quor_surface_gpu

class CQuorSurface {
public:
    // One draw of a source surface into this one.
    struct SDrawParameter {
        using SCorner = SSurfacePoint;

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
    static constexpr uint32_t kNeutralColour = kSurfaceNeutralColour;
    // Largest width or height of an image.
    static constexpr int32_t kMaxImageSide = 8192;
    // Flag word: bit 0 is set when text was put into the surface (cleared by every draw, fill and
    // line into it); bit 1 asks for text put in with alpha.
    static constexpr uint16_t kFlagUpdate = 0x01;
    static constexpr uint16_t kFlagTextAlpha = 0x02;
    // The access mode that draws through the four corner points.
    static constexpr int32_t kAccessCorners = 4;
    // Draw handle answered after a wait.
    static constexpr uint32_t kDrawDone = 0xFFFFFFFFu;

    // An empty surface.
    CQuorSurface();
    // Destroys the image; the object's own memory is the owner's business.
    ~CQuorSurface();
    CQuorSurface(const CQuorSurface&) = delete;
    CQuorSurface& operator=(const CQuorSurface&) = delete;

    // Whether the CPU may write pixels of a format: every format but the block-compressed ones and
    // those without a plain layout (6-8, 16-18, 71, 72, 80-83, 86-102).
    static bool isCpuAccessFormat(ovra::OVRA_PIXEL_FORMAT format);

    // Gives the surface an image of the size and format (and a Z/alpha image of the same size when
    // withZAlpha is non-zero); an image it held is destroyed first. A non-null allocator is
    // remembered as the one the object came from. False for a width or height outside 1..8,192, an
    // unknown format or when the memory cannot be had; a failed Z/alpha image leaves the main image.
    bool bCreateImage(int32_t width, int32_t height, int32_t withZAlpha, ovra::IMemoryAllocator* allocator,
                      ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget);
    // bCreateImage without (with) the Z/alpha image; a format-9 image is then cleared to 0.
    bool bCreateEmptyImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator,
                           ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget);
    bool bCreateEmptyImageWithZAlphaBuffer(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator,
                                           ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget);

    // Reads a G1T stream (the graphics device's parser) and creates one surface per texture, as one
    // array from the allocator (tag 40), each surface holding its texture's top image in the
    // texture's size and format: images of formats 9, 96 and 98 are copied, others stay cleared.
    // On success stores the array and its length; on failure nothing is left allocated, surfaces is
    // null and count 0. Fails when surfaces already holds an array or count is not 0.
    static bool bCreateFromStream(ovra::IInputStream* stream, CQuorSurface*& surfaces, uint32_t& count,
                                  ovra::IMemoryAllocator* allocator);
    // The same into count surfaces the caller owns (no array of an allocator): false, every image of
    // them destroyed, when the stream is bad or holds other than count textures.
    static bool bCreateFromStreamInto(ovra::IInputStream* stream, CQuorSurface* surfaces, uint32_t count);
    // Reloads the images of count existing surfaces from the first count textures of a G1T stream.
    // A texture's image is copied only into a surface of the same size and format whose image has
    // the same byte count; false when the stream is bad, holds fewer textures, or a surface does not
    // match (surfaces before it keep their new images).
    static bool bLoadFromStream(ovra::IInputStream* stream, CQuorSurface* surfaces, uint32_t count);
    // Creates this surface from the first texture of a G1T stream (not a render target). Answers
    // true whatever the stream held: the caller judges by the image (isImage); a stream that cannot
    // be read leaves the surface without one.
    bool bCreateOneTexFromStream(ovra::IInputStream* stream);
    // The same from an opened archive: while the archive reads decoded bytes kept for it, the picture
    // is not copied now but by whatever first reaches it (bytes and owner held until then), and a
    // picture that nobody reads is never copied.
    bool bCreateOneTexFromArchive(CArchiveInputStream* archive);
    // Destroys an array made by bCreateFromStream and gives it back to the allocator it came from;
    // surfaces becomes null and count 0. Nothing else happens for a null array or a count of 0.
    static void DestroyFromStream(CQuorSurface*& surfaces, uint32_t& count);

    // The size record of a 2-D texture of the size, level count and format as the graphics device
    // lays it out (false when it cannot).
    static bool bTextureSize(uint32_t width, uint32_t height, int32_t levels, ovra::OVRA_PIXEL_FORMAT format,
                             ovra::S_CAFE_RAW_SURFACE_SIZEDESC* size);

    // The formats whose images the stream loaders copy: 9, 96 and 98.
    static bool isStreamCopiedFormat(ovra::OVRA_PIXEL_FORMAT format);
    // An array of count empty surfaces from the allocator (tag 40), each remembering it as the
    // allocator its array goes back to (DestroyFromStream); null for a count of 0, without an
    // allocator or when the memory cannot be had.
    static CQuorSurface* pNewArray(uint32_t count, ovra::IMemoryAllocator* allocator);
    // Copies the top image of a texture element (a linear view of it) into this surface's picture:
    // only images of formats 9, 96 and 98 are copied, others leave the picture as it is (true). False
    // without an image, or when the element's size, format or byte count differs from the picture's.
    bool bLoadImageFromElement(ovra::S_CAFE_TEXCTX_ELEM* element);

    // A new empty surface object from the allocator (tag 40) that remembers it, so that Clear gives it
    // back; null without an allocator or when the memory cannot be had.
    static CQuorSurface* pNewFromAllocator(ovra::IMemoryAllocator* allocator);

    // Releases the images and forgets the allocator (a surface of an array keeps its array's).
    void Destroy();
    // Destroys the surface and, once only, gives the object back to the allocator it came from; a
    // surface of an array made by bCreateFromStream is only destroyed (the array goes back whole).
    void Clear();
    // One use more; Release lowers the count, never below 0.
    void AddUse() { ++m_uiUseCount; }
    void Release();
    uint32_t uiGetUseCount() const { return m_uiUseCount; }

    // ---- drawing (draws are recorded in the draw journal) ----
    // Draws a source rectangle of another surface into a destination rectangle of this one; refused
    // (nothing recorded as drawn) without a source, with a zero size, without images, or into a
    // format the CPU access test refuses. Clears the update flag.
    uint32_t DrawSurface(const SDrawParameter& param);
    // A draw the caller composes into the picture on the processor itself: recorded, checked and
    // answered as DrawSurface, the update flag cleared, nothing drawn on the device.
    uint32_t DrawSurfaceOnProcessor(const SDrawParameter& param);
    // The same from arguments: no Z source, Z scale 1.0, no side colour.
    uint32_t DrawSurface(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha,
                         uint32_t colour, uint32_t zValue, uint32_t reserved, int32_t zTest, int32_t zWrite,
                         DRAW_ACCESS_MODE mode, DRAW_TYPE type, int32_t noWait);
    // Copies a source rectangle into a destination rectangle: alpha 255, neutral colour, access
    // mode 0 when both have the same size, else 1, draw type 0.
    void DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CREGION& to, int32_t noWait);
    // The same copy to a point: the destination has the source rectangle's size.
    void DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CNPOINT& to, int32_t noWait);
    // Draws a source rectangle blended at alpha (draw type 2, access mode 1) into a destination.
    void DrawSurfaceBlend(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha);
    // Repeats the source rectangle over the destination rectangle, clipping the last row and column;
    // nothing for a null source or a source rectangle without area.
    void DrawSurfaceTile(CQuorSurface* source, const CREGION& from, const CREGION& to);

    // Fills a region with a plain colour 0xAARRGGBB: draw type 0 stores it, draw type 2 blends it
    // by its alpha, other types change nothing; the region is clipped to the image. Nothing on a
    // format the CPU access test refuses. Clears the update flag.
    uint32_t DrawFill(const CREGION& region, uint32_t colour, DRAW_TYPE type, int32_t noWait);
    // Fills the whole surface with 0 (recorded in the draw journal with the argument given).
    uint32_t DrawFillClear(int32_t noWait);
    // The same clear of a surface whose pixels outside a region hold 0 already: journalled as
    // DrawFillClear, only the region is filled.
    uint32_t DrawFillClearWithin(const CREGION& region, int32_t noWait);
    // Fills a triangle with a plain colour (journal only: triangles need the GPU); the blend is the
    // one of fills: off for draw type 0, the standard alpha blend otherwise.
    uint32_t DrawFillTriangle(const SSurfaceTriangle& triangle, uint32_t colour, DRAW_TYPE type, int32_t noWait);
    // A one-pixel line (journal only); nothing when the points are equal or either lies outside
    // the image.
    uint32_t DrawLine(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type, int32_t noWait);

    // ---- batch draws: into the scene and 2-D batch the caller has begun on the device ----
    // A record into the current target of the screen pass: culled against off-screen picture
    // screen of the display, skipped at vertex alpha 0; depth, blend, the source's device texture
    // and the pixel operation set up (the depth-value mode reads the stencil texture); the quad, or
    // the two triangles through the corners for access mode 4. Nothing without a device batch.
    static void DrawToOffScreen(const SDrawParameter& param, int32_t screen);
    // A record's Z source into the stencil target (the stencil pass): depth and blending off, the
    // Z source on unit 0 and the stencil texture on unit 1 through the stencil-pass shader; culled
    // against the display's picture. True when the quad was queued, with what it reads in *made.
    static bool bPrepareDrawToOffScreenForCafe(const SDrawParameter& param, quor_surface_gpu::SStencilDraw* made);
    // A one-pixel line into the current target of the screen pass; both ends must lie inside the
    // display's picture.
    static void DrawLineToOffScreen(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type);

    // ---- colour transforms of the whole image (CPU, formats the CPU access test allows) ----
    // Blends black (white) at alpha strength & 0xFF over the image (a fill of draw type 2).
    uint32_t ChangeBlack(int32_t strength);
    uint32_t ChangeWhite(int32_t strength);
    // Moves each pixel toward its gray value (sepia tone) by strength 0 (none) to 255 (full).
    uint32_t ChangeGray(int32_t strength);
    uint32_t ChangeSepia(int32_t strength);
    // Multiplies the colour channels by alpha; alpha becomes 0.
    void MultipleAlpha();
    // Shifts the hue of pixels whose hue lies in hueFrom..hueTo (wrapping when hueTo < hueFrom) by
    // hueShift degrees and changes their saturation and value.
    void ChangeHSVColorWithRange(int32_t hueFrom, int32_t hueTo, int32_t hueShift, int32_t saturationDelta,
                                 int32_t valueDelta);
    // Reverses the byte order of every pixel.
    uint32_t SwapRGBA();

    // ---- pixel access ----
    // Locks the image for CPU access: stores its first pixel through pixels (when given) and returns
    // the row pitch in bytes; 0 (and null) without an image.
    uint32_t pdwGetPixelDataAndLock(uint32_t** pixels);
    void LockPixelData() { pdwGetPixelDataAndLock(nullptr); }
    // Ends the CPU access; 0 without an image.
    uint32_t UnlockPixelData();
    // Ends the CPU access of the Z/alpha image.
    void UnlockZData() { m_pdwZPixels = nullptr; }
    // Copies a blockSize block of 32-bit pixels, rows sourcePitch pixels apart, into an area of
    // areaSize (rows areaSize.x apart); false for a null pointer or a block larger than the area.
    static bool bLoadData(uint32_t* destination, const CNPOINT& areaSize, int32_t sourcePitch, const uint32_t* source,
                          const CNPOINT& blockSize);
    // Copies a block of pixels into the top-left corner of the image (and of the Z/alpha image);
    // false without an image, for a null array or a block larger than the image.
    bool bLoadPixelData(const CNPOINT& size, int32_t pitch, const uint32_t* pixels);
    bool bLoadPixelDataWithZAlphaBuffer(const CNPOINT& size, int32_t pitch, const uint32_t* pixels,
                                        const uint32_t* zPixels);
    // A format-9 render-target image with a Z/alpha image, its pixels still to be loaded.
    bool bCreateImageForPixelDataWithZAlphaBuffer(const CNPOINT& size, ovra::IMemoryAllocator* allocator);
    // The image above, then both loaded.
    bool bCreateImageFromPixelDataWithZAlphaBuffer(const CNPOINT& size, int32_t pitch, const uint32_t* pixels,
                                                   const uint32_t* zPixels, ovra::IMemoryAllocator* allocator);

    // ---- operations of the interface that do nothing ----
    // What bCreateTexture would describe; nothing reads it.
    struct SCreateTextureParameter {};
    // An image is made from pixels only with its Z/alpha image (above): false, nothing made.
    bool bCreateImageFromPixelData(const CNPOINT& size, int32_t pitch, uint32_t* pixels,
                                   ovra::IMemoryAllocator* allocator);
    // Nothing is saved: true.
    bool bSavePixelData();
    bool bSavePixelDataWithZAlphaBuffer();
    // Textures are made with the image: true, nothing made.
    bool bCreateTexture(const SCreateTextureParameter& parameter);
    // Surfaces are never resized (a new size means a new surface): false, nothing changed.
    bool bResize(const CNPOINT& size);
    bool bResizeWithCuttingSpace();
    // No space is ever cut off: (0, 0).
    CNPOINT ptGetCuttingSpaceSize() const;
    // Every draw method is accepted: true.
    static bool bCheckDrawMethod(uint32_t method);

    bool isImage() const { return m_pImage != nullptr; }
    bool hasZAlpha() const { return m_pZImage != nullptr; }
    int32_t nGetWidth() const { return m_nWidth; }
    int32_t nGetHeight() const { return m_nHeight; }
    ovra::OVRA_PIXEL_FORMAT eGetFormat() const { return m_eFormat; }
    // Bytes of the image (its top level as laid out) and of one row.
    uint32_t uiGetImageBytes() const { return m_uiImageBytes; }
    uint32_t uiGetPitchBytes() const { return m_uiPitchBytes; }
    bool isRenderTarget() const { return m_isRenderTarget != 0; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    void SetAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    bool isReturned() const { return m_isReturned != 0; }
    // A count that moves whenever the picture may have changed (written, locked, drawn into on the
    // device, made or destroyed): a holder of the picture learns by it that it is as it was.
    uint32_t uiGetPictureChanges() const { return m_uiPictureChanges; }
    // A number no other surface made in this process has: with the count above, it tells one surface's
    // picture from that of another made later where the first stood in memory.
    uint32_t uiGetSerial() const { return m_uiSerial; }
    uint16_t wGetFlag() const { return m_wFlag; }
    void SetFlag(uint16_t bits) { m_wFlag = static_cast<uint16_t>(m_wFlag | bits); }
    void ResetFlag(uint16_t bits) { m_wFlag = static_cast<uint16_t>(m_wFlag & ~bits); }
    // The texture element of the image; null without an image.
    ovra::S_CAFE_TEXCTX_ELEM* pGetTexElem() { return isImage() ? &m_TexElem : nullptr; }
    // The format-9 pixel at (x, y) as stored (bytes R, G, B, A in memory), or 0 outside the image.
    uint32_t dwGetPixel(int32_t x, int32_t y) const;

    // ---- the device texture: the picture as the GPU reads it and draws into it ----
    // The picture stays the surface's own; the device texture mirrors it. It is made on first use
    // while a graphics device exists (a render-target texture for a format-9 surface, so that any
    // of them can be drawn into; a plain one for other formats) and brought up to date when the
    // picture changed on the processor since (every lock counts as a change). Null without a
    // device, an image, or when the device cannot make the texture.
    ovra::CCafeTexture* pGetDeviceTexture();
    // The device texture for a draw of the device from or into it: pGetDeviceTexture, except while
    // the GPU backend draws nothing (the null one: its draws neither read the texture's memory nor
    // write it). The texture is then made but not brought up to date: the picture stays the truth
    // and reaches the texture when it is asked for with pGetDeviceTexture.
    ovra::CCafeTexture* pGetDeviceTextureToDraw();
    // The texture as it stands, without making or updating it (null when none is made).
    ovra::CCafeTexture* pPeekDeviceTexture() const { return m_pDeviceTexture; }
    // The Z/alpha picture's device texture: a 24-bit depth, 8-bit stencil render target of the
    // surface's size, made on first use (with the device texture's device) and the depth target of
    // own-scene draws into this surface. The GPU alone writes it: it starts as the far depth 1.0 with
    // stencil 255, and *uncleared stays set until a scene has cleared it so (MarkDeviceZCleared).
    // Null without a Z/alpha picture, a device, or when the device cannot make it.
    ovra::CCafeTexture* pGetDeviceZTexture(bool* uncleared);
    void MarkDeviceZCleared() { m_bDeviceZUncleared = false; }
    // The GPU drew into the device texture: the picture is read back from it before the processor
    // next reads or writes it. Nothing when the texture was drawn into without being brought up to
    // date (pGetDeviceTextureToDraw while the backend draws nothing): it holds nothing newer.
    void MarkDeviceDrawn();
    // Whether the processor's picture is newer than the device texture.
    bool isDeviceTextureStale() const { return m_bDeviceStale; }
    // Whether a backend that draws nothing took a draw into this surface: its picture then lacks what
    // was drawn, so its pixels cannot tell where it is clear.
    bool isPictureMissingDraws() const { return m_bPictureMissingDraws; }
    // Nothing reads this picture back (a loading strip or a card that is only shown, never pointed
    // at): while the backend draws nothing its draws are not made in the picture as well, which then
    // misses them. Forgotten when the surface is made again.
    void SetPictureNotReadBack() { m_bPictureNotReadBack = true; }
    bool isPictureNotReadBack() const { return m_bPictureNotReadBack; }
    // Nothing reads this picture until a pixel of it is asked for or it is drawn from (a territory
    // piece that only pointing reads, with nobody watching): while the backend draws nothing, a draw
    // made in the picture as well waits until the picture is next reached (read, written, or drawn
    // from) and is made then, so a picture never reached is never composed. The draw's source must
    // stay as it is until then. Forgotten when the surface is made again.
    void SetPictureDrawnWhenReached() { m_bDrawWhenReached = true; }
    bool isPictureDrawnWhenReached() const { return m_bDrawWhenReached; }
    // Whether a draw waits to be made in the picture.
    bool isDrawOwed() const { return m_bDrawOwed; }
    // Whether every pixel of the picture is known to be transparent black (format 9, all bytes 0)
    // without reading it: a new picture not yet reached, or a whole fill of 0 not yet written.
    bool isKnownTransparentBlack() const;

    // The draw journal: how many draws were asked for and the last one.
    uint32_t uiGetDrawCount() const { return m_uiDrawCount; }
    const SDrawParameter& GetLastDraw() const { return m_LastDraw; }

private:
    // Lays an image of the size and format out as a one-level texture; false when the layout has
    // no size. Sets the pitch and byte count.
    bool bLayOut(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format);
    // bCreateImage, then a format-9 image cleared to 0.
    bool bCreateCleared(int32_t width, int32_t height, int32_t withZAlpha, ovra::IMemoryAllocator* allocator,
                        ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget);
    void ResetData();
    // Whether draws and CPU fills may touch this surface.
    bool isWritable() const { return isImage() && isCpuAccessFormat(m_eFormat); }
    // The journal of a draw asked for.
    void Journal(const SDrawParameter& param);
    // Records a draw and checks it (a source, sizes, images, a writable destination); when it is
    // accepted the update flag is cleared.
    bool bAcceptDraw(const SDrawParameter& param);
    // The picture changed on the processor (the device texture is behind); a whole fill not yet
    // written is forgotten (the callers read the picture first or replace it whole).
    void MarkPictureChanged()
    {
        MakeOwedDraw();
        ++m_uiPictureChanges;
        m_bDeviceStale = true;
        m_bFillPending = false;
    }
    // Whether a draw accepted into this surface leaves its picture as it is: a plain copy of a known
    // transparent-black source into a known transparent-black picture.
    bool bDrawLeavesPicture(const SDrawParameter& param) const;
    // Brings the picture up to date before the processor reads or writes it: copies a picture taken
    // from kept bytes, writes the clear of a new picture and a whole fill not yet written, or reads
    // back what the GPU drew into the device texture.
    void BringPictureUpToDate() const;
    // A stored fill of the whole picture (the colour as the pixels store it), kept instead of written:
    // every pixel is replaced, so neither the picture nor the device texture is read for it. False
    // (nothing done) while the picture is locked, when the caller writes it at once.
    bool bDeferWholeFill(uint32_t stored);
    // The device texture made on first use (forgotten when its device is gone), not brought up to
    // date; null without a device or an image, or when the device cannot make it.
    ovra::CCafeTexture* pMakeDeviceTexture();
    // The own-scene draws on the device (this surface's device texture the target); false when the
    // device cannot draw them (no device, no render-target texture, no scene).
    bool bDrawOnDevice(const SDrawParameter& param);
    // Whether a draw of a processor's picture (a plain or scaled copy, or another draw type with its
    // colour and blend) is made in this picture too, because the GPU backend draws nothing
    // (quor_surface_processor_copy.cpp).
    bool bCopiesOnProcessor(const SDrawParameter& param) const;
    void CopyOnProcessor(const SDrawParameter& param);
    // The draw that waits to be made in the picture (SetPictureDrawnWhenReached): kept aside in a
    // table of its own rather than in every surface (quor_surface_owed_draw.cpp), made when the
    // picture is reached, or forgotten with the picture.
    void OweDraw(const SDrawParameter& param);
    void MakeOwedDraw() const;
    void ForgetOwedDraw() const;
    // Every pixel of the picture is about to be written: a clear or a whole fill still pending is
    // not written first (only the bytes beside the pixels, row ends and tail, are cleared).
    void PrepareToWriteEveryPixel();
    bool bFillTriangleOnDevice(const SSurfaceTriangle& triangle, uint32_t colour, int32_t drawType, int32_t noWait);
    bool bLineOnDevice(const CNPOINT& from, const CNPOINT& to, uint32_t colour, int32_t drawType, int32_t noWait);
    // Gives the device texture back (forgotten when its device is gone).
    void ReleaseDeviceTexture();

    uint8_t* m_pImage;
    uint8_t* m_pZImage;
    uint32_t* m_pdwPixels;   // set while locked
    uint32_t* m_pdwZPixels;
    uint32_t m_uiPitchBytes;
    uint32_t m_uiZPitchBytes;
    uint32_t m_uiImageBytes;
    int32_t m_nWidth;
    int32_t m_nHeight;
    ovra::OVRA_PIXEL_FORMAT m_eFormat;
    int32_t m_isRenderTarget;
    uint16_t m_wFlag;
    ovra::S_CAFE_TEXCTX_ELEM m_TexElem;
    ovra::IMemoryAllocator* m_pAllocator;
    uint32_t m_uiUseCount;
    int32_t m_isReturned;
    int32_t m_isArrayElement;
    uint32_t m_uiDrawCount;
    SDrawParameter m_LastDraw;
    ovra::CCafeTexture* m_pDeviceTexture = nullptr;
    uint32_t m_uiDeviceSerial = 0;  // the device the texture was made on
    ovra::CCafeTexture* m_pDeviceZTexture = nullptr;
    uint32_t m_uiDeviceZSerial = 0;  // the device the Z/alpha texture was made on
    bool m_bDeviceZUncleared = false;  // the Z/alpha texture holds no depth yet
    bool m_bDeviceStale = true;     // the picture is newer than the texture
    bool m_bPictureMissingDraws = false;  // drawn into while the backend draws nothing
    bool m_bPictureNotReadBack = false;   // SetPictureNotReadBack
    bool m_bDrawWhenReached = false;      // SetPictureDrawnWhenReached
    mutable bool m_bDrawOwed = false;     // a draw waits in the owed draws' table (OweDraw)
    mutable bool m_bPictureStale = false;  // the texture is newer than the picture
    // Every pixel of the picture is m_uiPendingFill, not yet written (never with m_bPictureStale).
    mutable bool m_bFillPending = false;
    uint32_t m_uiPendingFill = 0;
    // Every byte of the new picture is 0, not yet written: a picture nobody reads or writes is never
    // cleared (written before any pending fill, by whatever first reaches the picture).
    mutable bool m_bClearPending = false;
    uint32_t m_uiPictureChanges = 0;
    uint32_t m_uiSerial = 0;
    // The picture's bytes, not yet copied (m_uiImageBytes of them, held with their owner; never with
    // m_bClearPending): copied by whatever first reaches the picture.
    mutable std::shared_ptr<const uint8_t> m_pPendingPicture;

    friend class CQuorSurfaceStreamLoader;
};

// True for a surface with an image of one 32-bit word a pixel, not block-compressed: the pictures
// whose pixels are read one by one (a block-compressed or narrower one is not read so).
bool bSurfaceHasPixelWords(const CQuorSurface& surface);
