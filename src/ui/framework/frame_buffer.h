// The image cache by file id: for fifteen numbered "LINK" image files, the table of images each holds
// (where its G1T data lies, where its picture sits in which texture), read once at start-up, and the
// file's textures as surfaces, loaded whole on the first request of one of its images.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

// A rectangle by its left, top, right and bottom edges.
struct tagRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Where a picture sits: x, y, width, height in texture nTexture (-1: never read).
struct FB_SRECT {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    int32_t nTexture;
};

// One image file of the cache: its resource id, id range (inclusive) and whether its textures may be
// dropped by textrue_release.
struct FILE_INIT {
    uint32_t uiFileId;
    uint32_t uiFirstId;
    uint32_t uiLastId;
    int32_t isReleasable;
};

// How a portrait or item still is found: the source (0 record set 0 by id, 1 record set 1, 2 record
// set 3), its position in that file's tables, and for item stills the still file (0 record set 0,
// 1 record set 2, 2 record set 4).
struct S_KAODATA {
    uint32_t uiSource;
    uint16_t wIndex;
    uint16_t wReserved;
    uint32_t uiStillFile;
};

// The layout of an image file (big-endian words) past the "LINK" header and rectangle records it
// shares with the UI-part archives.
namespace link_image {
constexpr uint32_t kCountOffset = 4;
constexpr uint32_t kImageTableOffset = 8;
constexpr uint32_t kRectTableOffset = 16;
constexpr uint32_t kImageEntrySize = 8;
// Images a file may hold: the tables are fixed arrays of this length.
constexpr uint32_t kImageMax = 2000;
}  // namespace link_image

// One file of the cache as read.
struct FILE_INFO {
    struct SImage {
        // The offset of an image left absent (its data lay outside the file).
        static constexpr uint32_t kAbsent = 0xFFFFFFFFu;
        uint32_t uiOffset;
        uint32_t uiSize;
        bool isAbsent() const { return uiOffset == kAbsent; }
    };
    int32_t nFileId;
    uint8_t abyHeader[kLinkHeaderSize];
    uint32_t uiFirstId;
    uint32_t uiLastId;
    SImage aImage[link_image::kImageMax];
    CQuorSurface* pSurfaces;
    uint32_t uiSurfaceCount;
    FB_SRECT aRect[link_image::kImageMax];
    int32_t isLoaded;
    int32_t isReleasable;

    // An empty record: file id -1, range 0-0, no surfaces, every rectangle unread.
    void Clear();
};

// True when id lies in the record's range.
int find_info(const FILE_INFO& info, uint32_t id);

// Reads the tables of an image file of fileSize bytes into info (file id, range and surfaces are the
// caller's), through read(context, offset, buffer, size), which answers whether size bytes were read
// at offset. Fails for a short or foreign header, more than kImageMax images, a table or an image's
// data reaching past the file; info is then left partly written. With keepBadImages an image's data
// reaching past the file leave that image absent (SImage::kAbsent, size 0) instead.
using PFN_LINK_READ_AT = bool (*)(void* context, uint32_t offset, void* buffer, uint32_t size);
bool bReadLinkImageTables(PFN_LINK_READ_AT read, void* context, uint32_t fileSize, FILE_INFO& info,
                          bool keepBadImages = false);
// read for a CResManFileInputStream (context): skips to offset from the start and reads size bytes.
bool bReadResManStreamAt(void* context, uint32_t offset, void* buffer, uint32_t size);

class framebuffer {
public:
    // Record sets and their sizes; the use-count table covers ids below kUseCountNum.
    static constexpr int32_t kSetNum = 5;
    static constexpr uint32_t kSetSize[kSetNum] = {5, 4, 1, 4, 1};
    static constexpr uint32_t kUseCountNum = 8230;
    // The failure answer of create.
    static constexpr int32_t kCreateFail = static_cast<int32_t>(0x80004005u);
    // The fifteen files, record set by record set, slot by slot.
    static constexpr uint32_t kFileInitNum = 15;
    static const FILE_INIT kFileInits[kFileInitNum];

    framebuffer();
    virtual ~framebuffer();
    framebuffer(const framebuffer&) = delete;
    framebuffer& operator=(const framebuffer&) = delete;

    // Reads the tables of the fifteen files; false when already initialised (in this run), when the
    // use-count table cannot be had, or when a file of record sets 0 to 2 fails.
    int Initialize(ovra::IMemoryAllocator* allocator);
    // Reads one file's tables into its record (slot within the record set the file id belongs to).
    int add_fileinfo(uint32_t fileId, uint32_t firstId, uint32_t lastId, int releasable, uint32_t slot);
    // The first record of set 0 whose range holds id, or null.
    FILE_INFO* get_fileinfo(uint32_t id);
    // The record of a portrait or still of a size (0-3 portraits, 4 item stills).
    FILE_INFO* get_fileinfo(int size, uint32_t id, S_KAODATA& where);

    // The image's surfaces, texture index and rectangle, loading the whole file on first use: 0, or
    // kCreateFail (surfaces null) for an id no record of set 0 holds, a file that cannot be read, or
    // a rectangle whose texture is not one of the file's.
    virtual int create(uint32_t id, CQuorSurface*& surfaces, int& textureIndex, tagRECT& rect,
                       ovra::IMemoryAllocator* allocator);
    // Drops the textures of the file holding id and lowers id's use count.
    virtual void release(uint32_t id);

    int get_image_size(uint32_t id, CNPOINT& size);
    int get_image_srcrect(uint32_t id, tagRECT& rect);
    // Use count of newId up and of oldId down by one; ids from kUseCountNum up are ignored.
    void change_sprite(uint32_t newId, uint32_t oldId);
    // Drops the textures of releasable files none of whose ids is in use (nothing under no-release).
    void textrue_release();
    void set_texture_no_release(int noRelease) { m_nNoRelease = noRelease; }
    int is_texture_no_release() const { return m_nNoRelease; }
    // Drops all loaded textures, clears the no-release flag and frees the use-count table.
    void Terminate();

    // A record by set and slot (null outside), and a use count (0 outside the table).
    FILE_INFO* pGetRecord(int32_t set, uint32_t slot);
    uint16_t wGetUseCount(uint32_t id) const;

private:
    static void DropSurfaces(FILE_INFO& info);
    // The rectangle record of id in the set-0 file holding it (info), or null.
    const FB_SRECT* pFindRect(uint32_t id, FILE_INFO*& info);
    static tagRECT MakeSrcRect(const FB_SRECT& r);

    FILE_INFO m_aSet0[5];
    FILE_INFO m_aSet1[4];
    FILE_INFO m_aSet2[1];
    FILE_INFO m_aSet3[4];
    FILE_INFO m_aSet4[1];
    uint16_t* m_pUseCounts = nullptr;
    int32_t m_nNoRelease = 0;
};
