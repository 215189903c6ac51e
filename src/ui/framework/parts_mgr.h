// The UI parts manager: groups of numbered part rectangles within the textures of UI-part archives,
// loaded by reference count (a group given back may keep its pictures for its next load), and the
// lookup from a part number to its surface and rectangle.
#pragma once
#include <array>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gfx/resources/cafe_texctx_elem.h"

class CArchiveInputStream;
class CQuorSurface;

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

// UI-part groups, 0 to 341; the count also answers "no group".
enum EG1T : int32_t {
    EG1T_COUNT = 342,
};

// UI parts, 0 to 6,039.
enum ESurfaceParts : int32_t {
    ESURFACEPARTS_COUNT = 6040,
};

// One row of the group table: the group's archive and its inclusive range of parts. A row whose
// first part is above its last holds no parts.
struct SG1TGroup {
    uint32_t uiArchiveId;
    uint32_t uiFirstPart;
    uint32_t uiLastPart;
};

// The group table known to the program itself. The rows of groups 0-9, 82, 86, 87 (the now-loading
// strip, parts 1,330-1,334), 124 (the result screen's badges and banners, 1,604-1,608), 279, 289, 290
// (the start-up pictures, 4,692-4,728) and 341 name their archives; so do the widget layer's groups
// (10-24, 26, 53, 79, 83, 88, 107, 141, 142, 225-235, 253, 265-274, 276, 287, 288, 293, 295), whose
// archives the sample content writes (327 to 376). The part numbers outside those rows, except the
// 15 of no group (649-660, 733-735), are cut into small consecutive ranges for the other groups in group order; over them lie the rows of the groups whose parts the
// screens name (kG1TNamedRows) and those cut from the ends of a widget row (kG1TSplitRows: the save
// dialog's slot lines, title plate and panel frame, 89-94, below group 95's parts, the window frames of
// 101, 102 and 106 above them) and the known rows that reach further (kG1TWidenedRows: group 282 up
// over the city view's windows' parts, the resident 279 down over the council's plate and the focus
// window's first fort mark, the volume control's 291 down over the configuration's tabs), each
// changing only derived rows. Rows without
// a known archive name no resource, so they answer GetG1TID but cannot load until a table from the
// content gives their archives (CPartsMgr::bLoadGroupTable).
extern const std::array<SG1TGroup, EG1T_COUNT> kDefaultG1TGroups;

// The UI-part archive (decoded): a 32-byte header of big-endian words, "LINK", a word not read, the
// offset A of the word holding the offset D of the texture container, the record count R, the offset
// B of the records; then R records of 12 bytes (x, y, width, height as u16, surface index as u32),
// of which a group uses the last ones, and the texture container at D.
constexpr uint32_t kLinkMagic = 0x4C494E4Bu;  // "LINK"
constexpr uint32_t kLinkHeaderSize = 32;
constexpr uint32_t kLinkRecordSize = 12;
// Bytes of a group table as kept in the content: 342 rows of three big-endian words.
constexpr uint32_t kG1TTableFileSize = EG1T_COUNT * 12;

// A reference to the group of a part taken by whoever shows the part after the group's loader gave
// its own back (TakeHold); it names the loading it was taken on, so that it never drops a reference
// of a later loading of the group.
struct SPartsHold {
    EG1T eGroup = static_cast<EG1T>(-1);
    uint32_t uiLoading = 0;
};

class CPartsMgr {
public:
    CPartsMgr();
    ~CPartsMgr();
    CPartsMgr(const CPartsMgr&) = delete;
    CPartsMgr& operator=(const CPartsMgr&) = delete;

    // Keeps the allocator of the surfaces and clears the reference counts; true.
    bool Init(ovra::IMemoryAllocator* allocator);
    // Releases the surfaces of every loaded group and clears the reference counts.
    void Term();

    // Replaces the group table by the 342 rows read from the stream. Fails, keeping the table, while a
    // group is loaded, on a short read, or when a row runs past the last part or two rows share a part.
    bool bLoadGroupTable(ovra::IInputStream* stream);
    const SG1TGroup& GetGroup(EG1T group) const { return m_aGroups[group]; }

    // Loads a group, or adds a reference to a loaded one. Reads the group's archive: the "LINK" header,
    // then the last n = last - first + 1 part records into the part table, then the textures as the
    // group's surfaces. Every offset of the header is a position in the archive at or after where the
    // reading stands. Fails, leaving the group as it was, for a group of no parts or out of range, and
    // on an archive that cannot be opened, a wrong magic, an offset behind the reading, fewer than n
    // records, a short read or surfaces that cannot be made. The last two arguments are not used.
    bool Load(EG1T group, int32_t index, const char* name);
    // The reading part of Load, from the decoded archive in the stream: the records and the surfaces
    // of a group that is not loaded, which then holds one reference. Fails as Load does.
    bool bLoadFromStream(EG1T group, ovra::IInputStream* stream);
    // Drops a reference; the last one releases the group's surfaces (its part records stay). Groups
    // out of range or not loaded are ignored.
    void UnLoad(EG1T group, int32_t index, const char* name);
    // As UnLoad, but the last reference keeps the group's surfaces aside (at most kKeptGroupNum
    // groups, room for every group of the strategy screens, a battle and a clash; beyond them it
    // releases) for the group's next Load of the same opening of the resource bundles. A kept group
    // is not loaded: no lookup finds its parts. Its next Load still opens the archive (its reads,
    // their passes and their failures are a fresh load's) but makes no surfaces. Only for groups
    // whose surfaces nobody changes while they are loaded.
    void UnLoadKeeping(EG1T group);
    // UnLoadKeeping when keep (with nobody watching, the callers' groups come back soon), else UnLoad.
    void GiveBack(EG1T group, bool keep);
    // A reference to the loaded group holding the part, for as long as its surface is shown; an empty
    // hold (no group) when no loaded group holds it.
    SPartsHold TakeHold(ESurfaceParts part);
    // Gives a hold back, emptied: as UnLoad, but the last reference keeps the group's surfaces when the
    // last loader before it gave its reference back keeping them (UnLoadKeeping). Nothing for an empty
    // hold or one of an earlier loading of the group (released since, or the manager ended).
    void GiveHoldBack(SPartsHold& hold);
    // Releases every kept group's surfaces. A fresh load that cannot be made releases them too and
    // tries once more from the archive it read.
    void DropKept();
    bool isKept(EG1T group) const { return bValidGroup(group) && m_apKeptSurfaces[group] != nullptr; }
    static constexpr int32_t kKeptGroupNum = 96;

    // The surface of the first loaded group holding the part, its rectangle through region when
    // given; null when no loaded group holds it or its record names a surface the group does not have.
    CQuorSurface* pGetParts(ESurfaceParts part, CREGION* region);
    // The group whose range holds the part, loaded or not; EG1T_COUNT when none does.
    EG1T GetG1TID(ESurfaceParts part) const;
    // Sets the filters of every surface's texture of a loaded group.
    void SetTexFilterMode(EG1T group, ovra::OVRA_GD_TEXFILTER minFilter, ovra::OVRA_GD_TEXFILTER magFilter,
                          ovra::OVRA_GD_MIPFILTER mipFilter);
    void TraceAllLoadG1T() {}

    int32_t nGetRefCount(EG1T group) const;
    uint32_t uiGetSurfaceCount(EG1T group) const;

private:
    struct SPartRecord {
        uint16_t x;
        uint16_t y;
        uint16_t width;
        uint16_t height;
        uint32_t uiSurface;
    };

    static bool bValidGroup(EG1T group) { return group >= 0 && group < EG1T_COUNT; }
    static bool bHoldsParts(const SG1TGroup& row);
    bool bReadGroup(EG1T group, ovra::IInputStream* stream);
    // bReadGroup from the decoded archive; once more from its start after releasing the kept groups
    // when it fails while some are kept.
    bool bReadArchiveGroup(EG1T group, CArchiveInputStream* stream);
    void ReleaseSurfaces(EG1T group);
    void ReleaseKept(EG1T group);
    // The group holds its first reference from now.
    void MarkLoaded(EG1T group);
    // Notes in m_anPartGroup the group of each part after the group table changed.
    void IndexPartGroups();
    // The surface of a part of a loaded group and its rectangle through region; null when its record
    // names a surface the group does not have.
    CQuorSurface* pPartOfGroup(int32_t group, uint32_t part, CREGION* region);

    uint32_t m_auiSurfaceCounts[EG1T_COUNT];
    CQuorSurface* m_apSurfaces[EG1T_COUNT];
    SPartRecord m_aParts[ESURFACEPARTS_COUNT];
    int32_t m_anRefCounts[EG1T_COUNT];
    SG1TGroup m_aGroups[EG1T_COUNT];
    // The group whose row holds each part, so that a lookup needs no walk over the rows; rows that
    // overlap (no table the manager accepts has them) send the part's lookups back to the walk.
    static constexpr int16_t kPartOfNoGroup = -1;
    static constexpr int16_t kPartOfSeveralGroups = -2;
    int16_t m_anPartGroup[ESURFACEPARTS_COUNT];
    // The kept groups' surfaces and the opening of the bundles they were read from.
    CQuorSurface* m_apKeptSurfaces[EG1T_COUNT];
    uint32_t m_auiKeptCounts[EG1T_COUNT];
    uint32_t m_auiKeptOpenings[EG1T_COUNT];
    int32_t m_nKeptNum;
    // Each loaded group's loading (counted at every load from no reference, by every manager of the
    // process, so a hold never matches a manager made after its own), and whether a loader gave its
    // reference back keeping while a hold still had one.
    uint32_t m_auiLoading[EG1T_COUNT];
    bool m_abKeepAtLast[EG1T_COUNT];
    ovra::IMemoryAllocator* m_pAllocator;
};

// Creates the global manager (memory from the engine's default allocator) and runs Init.
bool InitPartsMgr(ovra::IMemoryAllocator* allocator);
// Runs Term, frees the manager and clears the global.
void TermPartsMgr();
// The global manager, or null.
CPartsMgr* pGetPartsMgr();
