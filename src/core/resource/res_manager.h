// Resource bundles: the 17 bundle files held open for the run with their member tables in memory,
// and requests for whole resources or byte ranges by global resource id, through the resource cache.
#pragma once
#include <cstdint>
#include <memory>

class CAFile;
class CKeptBytes;

namespace ovra {
class CByteArrayInputStream;
class IMemoryAllocator;
}  // namespace ovra

constexpr uint32_t kResBundleCount = 17;
// The number of global resource ids; also the no-resource id of the resource files.
constexpr uint32_t kResIdCount = 1855;

// Bundle i holds the ids kResBundleStartIds[i] to kResBundleStartIds[i + 1] - 1.
inline constexpr uint32_t kResBundleStartIds[kResBundleCount + 1] = {
    0, 553, 559, 614, 626, 666, 752, 799, 804, 876, 967, 1255, 1672, 1808, 1848, 1849, 1854, kResIdCount,
};
// File names of the bundles, relative to the content.
inline constexpr const char* kResBundleNames[kResBundleCount] = {
    "resfiles_00.bin",           "resfiles_01.bin",        "resfiles_10.bin",         "resfiles_20.bin",
    "resfiles_30_ux.bin",        "resfiles_33_ux.bin",     "resfiles_33c_ux.bin",     "resfiles_addkao20_ux.bin",
    "resfiles_02.bin",           "resfiles_06.bin",        "resfiles_03.bin",         "resfiles_04.bin",
    "resfiles_34_ux.bin",        "resfiles_34c_ux.bin",    "resfiles_additem20_ux.bin", "resfiles_spkao0_ux.bin",
    "resfiles_spitem0_ux.bin",
};

// Splits a global id into its bundle and member index; an id of no bundle leaves both as they were.
void GetIDs(uint32_t id, uint32_t& bundle, uint32_t& member);
// The directory code of a resource: 0 for every resource.
int32_t eGetResDIR(uint32_t id);
// Nothing to wait for: requests complete before they return.
void WaitAndExit();

class CResManager {
public:
    CResManager();
    ~CResManager();
    CResManager(const CResManager&) = delete;
    CResManager& operator=(const CResManager&) = delete;

    // Sets up the resource cache and opens the 17 bundles, reading each member table whole. Fails,
    // leaving nothing open or allocated, when a bundle cannot be opened or read, does not start with
    // "KNIL", or has a table that does not fit in the file. Members are stored in any order; where
    // they lie is checked when each is read. A manager already made is destroyed first. Ids of a
    // bundle's range beyond its member count are resources that cannot be had.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Ends the resource cache, closes the bundles and releases their tables.
    void Destroy();

    // Reads resource id whole into buffer, which holds capacity bytes; its size goes through size
    // when given. A copy in the resource cache answers first. Fails for an id not below the total, an
    // empty member, a member larger than the capacity, a member that does not lie inside its bundle
    // after the member table, and a failed or short read. Unless noCache is set, what was read is
    // offered to the cache.
    bool Require(uint32_t id, uint8_t* buffer, uint32_t capacity, uint32_t* size, int32_t noCache);
    // Reads size bytes from offset bytes into resource id. The piece cache answers first. Fails for a
    // null buffer, an id not below the total, a size above the resource's size (the offset is not
    // part of that test: a piece may run on into the following members of the bundle) and a read
    // that does not deliver exactly size bytes (as past the end of the bundle). The count goes
    // through got when given; unless noCache is set the piece is offered to the piece cache.
    // A piece inside a member of at most kKeptMemberBytes is read from the member as last read whole
    // (the member is read whole at the first such piece asked without noCache, and kept while the
    // bundles stay open), so a resource read again and again, or in many small pieces, costs one read
    // of the bundle.
    static constexpr uint32_t kKeptMemberBytes = 8u << 20;
    bool RequirePart(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got, int32_t noCache);
    // RequirePart for a caller that does not look at the bytes (it reads a resource for what the read
    // does, not for what it delivers): the same result and count, the same wait passes on the stepped
    // clock, the same entries in the piece cache and the same member kept. Nothing is copied from
    // a kept member or the piece cache: scratch (size bytes) receives bytes only where they come from
    // the bundle. On the stepped clock a piece that nothing keeps (its member above kKeptMemberBytes
    // or asked with noCache, the piece above what the piece cache takes) is not read at all: its
    // read's one wait pass is taken alone (CAFile::bTakeReadsPass).
    bool PassPart(uint32_t id, uint32_t offset, uint32_t size, uint8_t* scratch, uint32_t* got, int32_t noCache);
    // PassPart over size bytes from offset, in pieces of piece bytes (the last one what is left), one
    // after the other as that many PassPart calls (noCache 0) would pass them: the same wait passes,
    // piece-cache entries, reads and members kept. Stops at the first piece that fails or comes
    // short; passed receives the bytes the pieces passed before. True when all size bytes passed.
    // scratch holds piece bytes.
    bool PassPieces(uint32_t id, uint32_t offset, uint32_t size, uint32_t piece, uint8_t* scratch, uint32_t* passed);
    // Size of resource id in bytes; 0 for an id not below the total.
    uint32_t unGetSize(uint32_t id) const;

    // Reads member `member` of a bundle held whole in the stream into buffer (capacity bytes), its
    // size through size when given. The member table is taken from the allocator for the call. Fails
    // for a null stream, buffer or allocator, a stream that does not begin with a "KNIL" table that
    // fits it, a member index not below the count, an empty member, one larger than the capacity and
    // one that does not lie inside the stream after the member table (the other members still read).
    static bool RequireFromMemory(ovra::CByteArrayInputStream* stream, ovra::IMemoryAllocator* allocator,
                                  uint32_t member, uint8_t* buffer, uint32_t capacity, uint32_t* size);

    // The sum of the bundles' member counts; 0 before bCreate.
    uint32_t uiGetTotal() const { return m_uiTotal; }
    // The number of this opening of the bundles: a different one for every successful bCreate of the
    // run, 0 while none are open. The bundles do not change while they stay open, so what was read
    // from them may be kept for as long as this number stays the same.
    uint32_t uiGetOpening() const { return m_uiOpening; }
    // The open bundle file and the member table (header included) of a bundle; null when the
    // manager holds none.
    CAFile* pGetFile(uint32_t bundle) const;
    const uint8_t* pGetTable(uint32_t bundle) const;
    // Where resource id lies: its bundle, the file offset of its first byte and its size. False for
    // an id of no bundle, a bundle not held, or a member index not below the bundle's count.
    bool bGetResource(uint32_t id, uint32_t* bundle, uint64_t* start, uint32_t* size) const;

private:
    // Positions the bundle file at an absolute offset; false when the offset is beyond the 31 bits a
    // seek takes or the file refuses.
    bool bSeekBundle(uint32_t bundle, uint64_t position) const;
    // Where a member lies (bGetResource's answer for an id below the total).
    struct SMemberPlace {
        uint32_t uiBundle = 0;
        uint64_t ullStart = 0;
        uint32_t uiSize = 0;
    };
    bool bFindMember(uint32_t id, SMemberPlace* place) const;
    // RequirePart; deliver false is PassPart.
    bool bRequirePiece(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got, int32_t noCache,
                       bool deliver);
    // The piece cache's answer to a piece request (the bytes copied only when deliver is set).
    bool bPieceCacheAnswers(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got,
                            bool deliver) const;
    // The rest of bRequirePiece once the piece cache has not answered, for the member at place.
    bool bRequireMemberPiece(uint32_t id, const SMemberPlace& place, uint32_t offset, uint32_t size, uint8_t* buffer,
                             uint32_t* got, int32_t noCache, bool deliver);
    // The piece of a member from the member kept whole (taking the wait pass the piece's read would
    // take), with keep reading and keeping it first when it is not kept: 1 when the piece is at
    // *piece inside the kept member, which *hold keeps alive (and copied to the buffer when deliver
    // is set); 0 when it is not kept and is not to be, the member is too large or does not lie
    // inside its bundle, or it cannot be read (the caller reads the piece itself then); -1 when the
    // pass ended the file system (the request fails).
    int32_t nPieceFromKeptMember(uint32_t id, uint32_t bundle, uint64_t start, uint32_t memberSize, uint32_t offset,
                                 uint32_t size, uint8_t* buffer, bool keep, bool deliver, const uint8_t** piece,
                                 std::shared_ptr<const uint8_t[]>* hold);

    // Where each id's member lies, as bGetResource answers from the member tables: taken from them
    // once every bundle is open (they do not change while the bundles stay open), so that a request
    // finds its member without reading the big-endian table.
    struct SPlace {
        uint64_t ullStart;
        uint32_t uiSize;
        uint8_t ucBundle;
        bool bMember;  // false: no member of an open bundle
    };
    // Notes the place of every id from the member tables (host memory; none when it cannot be had,
    // and bGetResource reads the tables).
    void IndexPlaces();

    uint8_t* m_apTables[kResBundleCount];
    CAFile* m_apFiles[kResBundleCount];
    uint32_t m_auiFileSizes[kResBundleCount];
    uint32_t m_uiTotal;
    uint32_t m_uiOpening;
    ovra::IMemoryAllocator* m_pAllocator;
    // The members read whole for their pieces (one store for every manager of the run).
    CKeptBytes* m_pKeptMembers;
    // kResIdCount places while the bundles are open, else null.
    std::unique_ptr<SPlace[]> m_pPlaces;
};

// Creates the global manager (memory from the engine's default allocator) and runs bCreate; false
// when either fails, leaving no manager.
bool InitResManager(ovra::IMemoryAllocator* allocator);
// Destroys the global manager and returns its memory.
void TermResManager();
// The global manager, or null.
CResManager* pGetResManager();
