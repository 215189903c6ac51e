// The online mode's frame buffer: the store of record-card part images and the card get scene's button
// images. The images lie in seven image-set resources ("LINK" image files: a table of texture-data
// entries and a table of source rectangles); each image has one image number (0-332), each set a
// contiguous range. A caller asks for an image by identifier within a size class, draws the returned
// rectangle of the returned surface and releases the image again. While the frame buffer lives, the
// shell's memory cache lends it a copy of every set, so that no image is read from disc.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/frame_buffer.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

namespace ofb {

class onlineFramebuffer {
public:
    enum eGRPFILE : int32_t {
        GRP_DECORATION = 0,   // resource 365, images 0-62
        GRP_BASE = 1,         // 364, 63-214
        GRP_FRAME = 2,        // 366, 215-217
        GRP_PLATE = 3,        // 367, 218-226
        GRP_TITLE = 4,        // 368, 227-256
        GRP_CARD_GET = 5,     // 614, 257-275
        GRP_DECORATION_2 = 6, // 635, 276-332
    };
    static constexpr int32_t kGrpFileNum = 7;
    static constexpr FILE_INIT kFileInits[kGrpFileNum] = {
        {365, 0, 62, 0},    {364, 63, 214, 0},  {366, 215, 217, 0}, {367, 218, 226, 0},
        {368, 227, 256, 0}, {614, 257, 275, 0}, {635, 276, 332, 0},
    };
    // Resource ids below this are valid ones.
    static constexpr uint32_t kResourceIdLimit = 1855;
    static constexpr int32_t kCreateFail = static_cast<int32_t>(0x80004005u);

    onlineFramebuffer();
    virtual ~onlineFramebuffer();
    onlineFramebuffer(const onlineFramebuffer&) = delete;
    onlineFramebuffer& operator=(const onlineFramebuffer&) = delete;

    // 0 with the image's value and source rectangle (given even when loading then fails) and the
    // surface of its set, loaded on first use from the set's memory image or else from the one
    // entry's bytes of the resource; kCreateFail with a null surface for an unknown or absent image
    // or a failed read. A set's load is kept (a null surface if nothing could be made of the entry)
    // until released.
    virtual int create(unsigned image, CQuorSurface*& surface, int& value, tagRECT& rect,
                       ovra::IMemoryAllocator* allocator);
    // Gives back the surface of the image's set, if it has one.
    virtual void release(unsigned image);

    // False at once while a frame buffer is initialised; otherwise takes the allocator and reads the
    // seven sets' tables: true only when all seven are read.
    bool Initialize(ovra::IMemoryAllocator* allocator);
    // Reads the set's header and tables into the kind's record; on any failure the record is left as
    // it was. An entry whose data lie outside the resource leaves that image absent (an error-log line).
    bool add_fileinfo(uint32_t resourceId, uint32_t first, uint32_t last, int releasable, eGRPFILE kind);
    // The first set holding the image number, or null / -1.
    FILE_INFO* get_fileinfo(unsigned image);
    int32_t eGetFile(unsigned image) const;
    // The image's rectangle size, or {x, y, x + width, y + height}, without loading anything; false for
    // an unknown or absent image.
    bool get_image_size(unsigned image, CNPOINT& size) const;
    bool get_image_srcrect(unsigned image, tagRECT& rect) const;

    // The kind's memory image: a copy of its resource lent by its owner (always true; another kind is
    // ignored). A loaded surface is not touched.
    bool ReadMemoryToBuffer(int32_t kind, const void* data, uint32_t size);
    // Forgets the kind's memory image (not freed: it belongs to the lender).
    bool CleareBuffer(int32_t kind);
    // The kind's whole resource read into a block of the allocator as its memory image; false when
    // the read fails. CleareBuffer(kind, allocator) gives such a block back.
    bool ReadFileToBuffer(int32_t kind, ovra::IMemoryAllocator* allocator);
    bool CleareBuffer(int32_t kind, ovra::IMemoryAllocator* allocator);
    // The same for kinds 0, 1, 2, 3, 4 and 6.
    bool ReadFileToBufferAll(ovra::IMemoryAllocator* allocator);
    bool CleareBufferAll(ovra::IMemoryAllocator* allocator);
    // Gives back the surfaces of the releasable sets.
    void textrue_release();
    // Gives back every loaded surface; the frame buffer that took the allocator lets go of it, so that
    // a new one may initialise. A block of ReadFileToBuffer stays until CleareBuffer(kind, allocator).
    void Terminate();

    const void* pGetMemoryImage(int32_t kind) const;
    uint32_t uiGetMemoryImageSize(int32_t kind) const;
    // The kind's record (null outside 0..6).
    const FILE_INFO* pGetFileInfo(int32_t kind) const;

protected:
    ovra::IMemoryAllocator* pGetAllocator() const;

private:
    FILE_INFO* pFindImage(unsigned image, uint32_t* index);
    const FILE_INFO* pFindImage(unsigned image, uint32_t* index) const;
    static void DropSurface(FILE_INFO& info);

    FILE_INFO m_aInfo[kGrpFileNum];
    const void* m_apImage[kGrpFileNum] = {};
    uint32_t m_auiImageSize[kGrpFileNum] = {};
    bool m_abOwnImage[kGrpFileNum] = {};
};

}  // namespace ofb

// The size classes of the online images: record-card decorations 0, bases 1, frames 2, plates 3,
// titles 4, the card get scene's buttons 5.
enum enOnlineDiffSize : int32_t {
    ONLINE_DIFF_DECORATION = 0,
    ONLINE_DIFF_BASE = 1,
    ONLINE_DIFF_FRAME = 2,
    ONLINE_DIFF_PLATE = 3,
    ONLINE_DIFF_TITLE = 4,
    ONLINE_DIFF_CARD_GET = 5,
};

// The image number of an identifier in a size class (identifiers are not compared with the count of
// their class): class 0 below 63 the identifier itself, else identifier + 213; 1 to 5 the class's
// first image number added; any other class the identifier itself.
uint32_t eGetImgIndex(int32_t identifier, enOnlineDiffSize size);

class COnlineFrameBuffer : public ofb::onlineFramebuffer {
public:
    COnlineFrameBuffer() = default;
    ~COnlineFrameBuffer() override = default;

    using ofb::onlineFramebuffer::create;
    using ofb::onlineFramebuffer::release;
    // create with the allocator the frame buffer was initialised with (InitOnlineFrameBuffer's heap).
    virtual int create(unsigned image, CQuorSurface*& surface, int& value, tagRECT& rect);
    // By identifier and size class.
    int create(int identifier, enOnlineDiffSize size, CQuorSurface*& surface, int& value, tagRECT& rect);
    // Releases the surface of the class's set (any identifier of the class does).
    virtual void release(int identifier, enOnlineDiffSize size);
};

// Makes the one frame buffer from allocator (its memory and its surfaces' allocator) and initialises
// it; on success the lender hook registers the memory images and the frame buffer is returned. Null
// when the allocation or the initialisation fails; a frame buffer whose initialisation failed stays
// the one frame buffer (its readable sets usable) until TermOnlineFrameBuffer. Null as well while
// one exists.
COnlineFrameBuffer* InitOnlineFrameBuffer(ovra::IMemoryAllocator* allocator);
// Unlends the memory images, terminates and destroys the one frame buffer; nothing without one.
void TermOnlineFrameBuffer();
// The one frame buffer, or null.
COnlineFrameBuffer* GetOnlineFrameBuffer();

namespace online_frame_buffer {
// The shell's memory cache lends and takes back its copies of the seven sets (installed at start-up).
using PFN_LEND = void (*)();
void SetLenderHooks(PFN_LEND lend, PFN_LEND unlend);
}  // namespace online_frame_buffer
