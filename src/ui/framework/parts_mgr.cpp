// The UI parts manager: group loading from UI-part archives, reference counts, kept groups and part
// lookups.
#include "ui/framework/parts_mgr.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "core/fs/input_stream.h"
#include "core/fs/input_stream_util.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/census.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "ui/framework/quor_surface.h"

namespace {

// Set by InitPartsMgr and cleared by TermPartsMgr; callers of pGetPartsMgr have to expect null
// outside that span.
CPartsMgr* g_pPartsMgr = nullptr;
// The loadings of every group by every manager, counted.
uint32_t s_uiLoadings = 0;

// Moves the stream from position *at to the archive offset target; an offset behind it fails.
bool bSkipTo(ovra::IInputStream* stream, uint64_t* at, uint64_t target)
{
    // The stream is only read forwards. *at moves only on success, so it keeps matching the
    // stream's real position while the caller goes on.
    if (target < *at || !ovra::bStreamSkip(stream, target - *at)) {
        return false;
    }
    *at = target;
    return true;
}

// The opening of the resource bundles the archives are read from; 0 when none is open.
uint32_t uiBundleOpening()
{
    const CResManager* resources = pGetResManager();
    return resources != nullptr ? resources->uiGetOpening() : 0;
}

}  // namespace

// m_anPartGroup is not in the initialiser list because IndexPartGroups fills the whole of it, once
// the default rows are in place.
CPartsMgr::CPartsMgr()
    : m_auiSurfaceCounts{},
      m_apSurfaces{},
      m_aParts{},
      m_anRefCounts{},
      m_aGroups{},
      m_apKeptSurfaces{},
      m_auiKeptCounts{},
      m_auiKeptOpenings{},
      m_nKeptNum(0),
      m_auiLoading{},
      m_abKeepAtLast{},
      m_pAllocator(nullptr)
{
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        m_aGroups[g] = kDefaultG1TGroups[g];
    }
    IndexPartGroups();
}

CPartsMgr::~CPartsMgr() { Term(); }

bool CPartsMgr::Init(ovra::IMemoryAllocator* allocator)
{
    Term();
    m_pAllocator = allocator;
    return true;
}

// Clearing the counts and loading numbers makes holds still outstanding worthless: GiveHoldBack
// finds no reference to drop.
void CPartsMgr::Term()
{
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        if (m_anRefCounts[g] > 0) {
            ReleaseSurfaces(static_cast<EG1T>(g));
        }
        m_anRefCounts[g] = 0;
        m_auiLoading[g] = 0;
    }
    DropKept();
}

bool CPartsMgr::bHoldsParts(const SG1TGroup& row)
{
    return row.uiFirstPart <= row.uiLastPart && row.uiLastPart < ESURFACEPARTS_COUNT;
}

bool CPartsMgr::bLoadGroupTable(ovra::IInputStream* stream)
{
    if (stream == nullptr) {
        return false;
    }
    // Loaded groups found their records by the present rows, so the table may not change under
    // them.
    for (int32_t count : m_anRefCounts) {
        if (count > 0) {
            return false;
        }
    }
    uint8_t bytes[kG1TTableFileSize];
    if (!ovra::bStreamReadExact(stream, bytes, sizeof(bytes))) {
        return false;
    }
    // The rows are gathered and checked here first; m_aGroups is touched only once all of them
    // have passed, so a bad table changes nothing.
    SG1TGroup rows[EG1T_COUNT];
    bool taken[ESURFACEPARTS_COUNT] = {};
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const uint8_t* p = bytes + 12 * g;
        rows[g] = SG1TGroup{uiReadBe32(p), uiReadBe32(p + 4), uiReadBe32(p + 8)};
        // Tested before the range check, so a row without parts may hold a last part of any value.
        if (rows[g].uiFirstPart > rows[g].uiLastPart) {
            continue;  // a row without parts
        }
        if (rows[g].uiLastPart >= ESURFACEPARTS_COUNT) {
            return false;
        }
        for (uint32_t part = rows[g].uiFirstPart; part <= rows[g].uiLastPart; ++part) {
            if (taken[part]) {
                return false;
            }
            taken[part] = true;
        }
    }
    // Kept pictures belong to the rows they were read by.
    DropKept();
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        m_aGroups[g] = rows[g];
    }
    IndexPartGroups();
    return true;
}

void CPartsMgr::IndexPartGroups()
{
    std::fill(std::begin(m_anPartGroup), std::end(m_anPartGroup), kPartOfNoGroup);
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const SG1TGroup& row = m_aGroups[g];
        if (!bHoldsParts(row)) {
            continue;
        }
        for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
            int16_t& owner = m_anPartGroup[part];
            // The first row to claim a part becomes its owner; a second claim turns the entry into
            // kPartOfSeveralGroups, and further claims leave it so.
            owner = owner == kPartOfNoGroup ? static_cast<int16_t>(g) : kPartOfSeveralGroups;
        }
    }
}

CQuorSurface* CPartsMgr::pPartOfGroup(int32_t group, uint32_t part, CREGION* region)
{
    const SPartRecord& record = m_aParts[part];
    // The surface index comes straight from the archive's record and is checked here, before it is
    // used to index the array.
    if (m_apSurfaces[group] == nullptr || record.uiSurface >= m_auiSurfaceCounts[group]) {
        return nullptr;
    }
    if (region != nullptr) {
        *region = CREGION(record.x, record.y, record.width, record.height);
    }
    return &m_apSurfaces[group][record.uiSurface];
}

// Reads header, texture word, records and textures in that order, with at following the stream so
// that bSkipTo can refuse to go back. The records go into m_aParts as they are read, but the
// surfaces and their count are set only at the very end, so a failed read never leaves the group
// with surfaces.
bool CPartsMgr::bReadGroup(EG1T group, ovra::IInputStream* stream)
{
    const SG1TGroup& row = m_aGroups[group];
    uint8_t header[kLinkHeaderSize];
    if (!ovra::bStreamReadExact(stream, header, sizeof(header)) || uiReadBe32(header) != kLinkMagic) {
        return false;
    }
    uint64_t at = kLinkHeaderSize;
    const uint32_t textureWordOffset = uiReadBe32(header + 8);
    const uint32_t recordCount = uiReadBe32(header + 12);
    const uint32_t recordOffset = uiReadBe32(header + 16);

    uint8_t word[4];
    if (!bSkipTo(stream, &at, textureWordOffset) || !ovra::bStreamReadExact(stream, word, sizeof(word))) {
        return false;
    }
    at += sizeof(word);
    const uint32_t textureOffset = uiReadBe32(word);

    // The group's parts are the last n records.
    const uint32_t n = row.uiLastPart - row.uiFirstPart + 1;
    // The comparison with n comes first, since recordCount - n is unsigned and would wrap. With 10
    // records and a group of 3 parts, 7 x 12 = 84 bytes are skipped and the last 36 are read.
    if (recordCount < n || !bSkipTo(stream, &at, recordOffset) ||
        !ovra::bStreamSkip(stream, uint64_t{recordCount - n} * kLinkRecordSize)) {
        return false;
    }
    at += uint64_t{recordCount - n} * kLinkRecordSize;
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t record[kLinkRecordSize];
        if (!ovra::bStreamReadExact(stream, record, sizeof(record))) {
            return false;
        }
        m_aParts[row.uiFirstPart + i] =
            SPartRecord{wReadBe16(record), wReadBe16(record + 2), wReadBe16(record + 4), wReadBe16(record + 6),
                        uiReadBe32(record + 8)};
    }
    at += uint64_t{n} * kLinkRecordSize;

    if (!bSkipTo(stream, &at, textureOffset)) {
        return false;
    }
    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    if (!CQuorSurface::bCreateFromStream(stream, surfaces, count, m_pAllocator) || surfaces == nullptr ||
        count == 0) {
        // Whatever was made before the failure is given back here, as the group's own arrays do
        // not know of it yet.
        CQuorSurface::DestroyFromStream(surfaces, count);
        return false;
    }
    m_apSurfaces[group] = surfaces;
    m_auiSurfaceCounts[group] = count;
    return true;
}

bool CPartsMgr::Load(EG1T group, int32_t, const char*)
{
    census::Updated("CPartsMgr");
    if (!bValidGroup(group)) {
        return false;
    }
    // A loaded group only counts one more reference; neither the archive nor the bundles' opening
    // is looked at.
    if (m_anRefCounts[group] > 0) {
        ++m_anRefCounts[group];
        return true;
    }
    if (!bHoldsParts(m_aGroups[group])) {
        return false;
    }
    // Pictures kept from another opening of the bundles may no longer match the archive, so they
    // go before the new read.
    if (m_apKeptSurfaces[group] != nullptr && m_auiKeptOpenings[group] != uiBundleOpening()) {
        ReleaseKept(group);
    }
    CArchiveInputStream stream;
    // Opened even when kept pictures are at hand. If it fails, they stay kept for a later try.
    if (!stream.Open(m_aGroups[group].uiArchiveId)) {
        return false;
    }
    bool ok = true;
    if (m_apKeptSurfaces[group] != nullptr) {
        // The same archive of the same bundles: its records are those the group read before, its
        // pictures those kept.
        m_apSurfaces[group] = m_apKeptSurfaces[group];
        m_auiSurfaceCounts[group] = m_auiKeptCounts[group];
        // The surfaces change hands, they are not copied: the kept slot is emptied without
        // destroying them, so they have one owner and are released once.
        m_apKeptSurfaces[group] = nullptr;
        m_auiKeptCounts[group] = 0;
        --m_nKeptNum;
    } else {
        ok = bReadArchiveGroup(group, &stream);
    }
    stream.Close();
    if (ok) {
        MarkLoaded(group);
    }
    return ok;
}

bool CPartsMgr::bReadArchiveGroup(EG1T group, CArchiveInputStream* stream)
{
    if (bReadGroup(group, stream)) {
        return true;
    }
    // With nothing kept there is no memory to win back, and a second try would meet the same
    // conditions.
    if (m_nKeptNum == 0) {
        return false;
    }
    // The kept pictures may be what leaves too little room for the group's.
    DropKept();
    // The failed read left the stream somewhere inside the archive, while bReadGroup counts its
    // offsets from the start.
    stream->SkipFromStart(0);
    return bReadGroup(group, stream);
}

bool CPartsMgr::bLoadFromStream(EG1T group, ovra::IInputStream* stream)
{
    if (!bValidGroup(group) || m_anRefCounts[group] > 0 || !bHoldsParts(m_aGroups[group]) || stream == nullptr) {
        return false;
    }
    // Kept pictures came from the archive and not from this stream, so they are dropped, even if
    // the read below then fails.
    ReleaseKept(group);
    if (!bReadGroup(group, stream)) {
        return false;
    }
    MarkLoaded(group);
    return true;
}

// Every load from no reference passes here. The number is raised before it is stored, so the first
// loading is 1 and differs from the 0 of an empty hold. The keep mark of an earlier loading is
// cleared.
void CPartsMgr::MarkLoaded(EG1T group)
{
    m_anRefCounts[group] = 1;
    m_auiLoading[group] = ++s_uiLoadings;
    m_abKeepAtLast[group] = false;
}

SPartsHold CPartsMgr::TakeHold(ESurfaceParts part)
{
    SPartsHold hold;
    if (part < 0 || part >= ESURFACEPARTS_COUNT) {
        return hold;
    }
    const int32_t owner = m_anPartGroup[part];
    // GetG1TID answers EG1T_COUNT for a part of no row, which bValidGroup then turns away.
    const EG1T group = owner >= 0 ? static_cast<EG1T>(owner) : GetG1TID(part);
    if (!bValidGroup(group) || m_anRefCounts[group] <= 0) {
        return hold;
    }
    ++m_anRefCounts[group];
    hold.eGroup = group;
    hold.uiLoading = m_auiLoading[group];
    return hold;
}

void CPartsMgr::GiveHoldBack(SPartsHold& hold)
{
    const EG1T group = hold.eGroup;
    const uint32_t loading = hold.uiLoading;
    // Emptied before anything else, so giving the same hold back twice drops only one reference.
    hold = SPartsHold{};
    // A hold taken on loading 5 does nothing once the group was released and loaded again as 9, so
    // the new loader keeps its reference.
    if (!bValidGroup(group) || m_anRefCounts[group] <= 0 || m_auiLoading[group] != loading) {
        return;
    }
    if (m_abKeepAtLast[group]) {
        UnLoadKeeping(group);
    } else {
        UnLoad(group, -1, nullptr);
    }
}

void CPartsMgr::ReleaseSurfaces(EG1T group)
{
    CQuorSurface::DestroyFromStream(m_apSurfaces[group], m_auiSurfaceCounts[group]);
    m_apSurfaces[group] = nullptr;
    m_auiSurfaceCounts[group] = 0;
}

void CPartsMgr::ReleaseKept(EG1T group)
{
    if (m_apKeptSurfaces[group] == nullptr) {
        return;
    }
    CQuorSurface::DestroyFromStream(m_apKeptSurfaces[group], m_auiKeptCounts[group]);
    m_apKeptSurfaces[group] = nullptr;
    m_auiKeptCounts[group] = 0;
    m_auiKeptOpenings[group] = 0;
    // m_nKeptNum has to follow the filled slots exactly: DropKept stops its walk at 0 and
    // UnLoadKeeping measures it against kKeptGroupNum.
    --m_nKeptNum;
}

void CPartsMgr::DropKept()
{
    for (int32_t g = 0; g < EG1T_COUNT && m_nKeptNum > 0; ++g) {
        ReleaseKept(static_cast<EG1T>(g));
    }
}

void CPartsMgr::UnLoad(EG1T group, int32_t, const char*)
{
    if (!bValidGroup(group) || m_anRefCounts[group] <= 0) {
        return;
    }
    // Only the step from 1 to 0 releases, so surface pointers handed out by pGetParts last as long
    // as some reference does.
    if (--m_anRefCounts[group] == 0) {
        ReleaseSurfaces(group);
    }
}

void CPartsMgr::GiveBack(EG1T group, bool keep)
{
    if (keep) {
        UnLoadKeeping(group);
    } else {
        UnLoad(group, -1, nullptr);
    }
}

void CPartsMgr::UnLoadKeeping(EG1T group)
{
    if (!bValidGroup(group) || m_anRefCounts[group] <= 0) {
        return;
    }
    if (--m_anRefCounts[group] > 0) {
        // Somebody still holds the group. The wish to keep is noted so that GiveHoldBack can carry
        // it out when the hold turns out to be the last reference.
        m_abKeepAtLast[group] = true;
        return;
    }
    const uint32_t opening = uiBundleOpening();
    // Opening 0 means no bundles are open, so no later Load could tell whether the pictures still
    // fit; they are released instead of kept.
    if (opening == 0 || m_nKeptNum >= kKeptGroupNum || m_apSurfaces[group] == nullptr) {
        ReleaseSurfaces(group);
        return;
    }
    // Frees the slot if it is filled, which also lowers the count, so that the increment below
    // stays right.
    ReleaseKept(group);
    m_apKeptSurfaces[group] = m_apSurfaces[group];
    m_auiKeptCounts[group] = m_auiSurfaceCounts[group];
    m_auiKeptOpenings[group] = opening;
    ++m_nKeptNum;
    // The kept slot owns the surfaces now. Clearing these keeps the group from being taken as
    // loaded or its surfaces from being destroyed twice.
    m_apSurfaces[group] = nullptr;
    m_auiSurfaceCounts[group] = 0;
}

CQuorSurface* CPartsMgr::pGetParts(ESurfaceParts part, CREGION* region)
{
    if (part < 0 || part >= ESURFACEPARTS_COUNT) {
        return nullptr;
    }
    const uint32_t p = static_cast<uint32_t>(part);
    const int32_t owner = m_anPartGroup[p];
    if (owner != kPartOfSeveralGroups) {
        // A part with one owner needs no walk: if that group is not loaded, no other row can
        // supply the part.
        return owner != kPartOfNoGroup && m_anRefCounts[owner] > 0 ? pPartOfGroup(owner, p, region) : nullptr;
    }
    // Only parts claimed by several rows come here, and the lowest loaded group that holds the
    // part answers.
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const SG1TGroup& row = m_aGroups[g];
        if (m_anRefCounts[g] > 0 && bHoldsParts(row) && p >= row.uiFirstPart && p <= row.uiLastPart) {
            return pPartOfGroup(g, p, region);
        }
    }
    return nullptr;
}

// Goes by the table alone, whatever the reference counts. A negative part becomes a huge unsigned
// number and falls in no row, because bHoldsParts keeps every range below ESURFACEPARTS_COUNT.
EG1T CPartsMgr::GetG1TID(ESurfaceParts part) const
{
    const uint32_t p = static_cast<uint32_t>(part);
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const SG1TGroup& row = m_aGroups[g];
        if (bHoldsParts(row) && p >= row.uiFirstPart && p <= row.uiLastPart) {
            return static_cast<EG1T>(g);
        }
    }
    return EG1T_COUNT;
}

void CPartsMgr::SetTexFilterMode(EG1T group, ovra::OVRA_GD_TEXFILTER minFilter, ovra::OVRA_GD_TEXFILTER magFilter,
                                 ovra::OVRA_GD_MIPFILTER mipFilter)
{
    if (!bValidGroup(group) || m_anRefCounts[group] <= 0 || m_apSurfaces[group] == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < m_auiSurfaceCounts[group]; ++i) {
        if (ovra::S_CAFE_TEXCTX_ELEM* texture = m_apSurfaces[group][i].pGetTexElem()) {
            // Handed over with magFilter first, the reverse of this method's own order. The
            // setting lives in the texture, so it lasts until the surfaces are released and comes
            // back with a kept group.
            texture->SetTexFilterMode(magFilter, minFilter, mipFilter);
        }
    }
}

int32_t CPartsMgr::nGetRefCount(EG1T group) const { return bValidGroup(group) ? m_anRefCounts[group] : 0; }

uint32_t CPartsMgr::uiGetSurfaceCount(EG1T group) const
{
    return bValidGroup(group) ? m_auiSurfaceCounts[group] : 0;
}

// An existing manager is ended first, along with its groups. The manager's own memory comes from
// the system's allocator; the allocator passed in serves only the surfaces.
bool InitPartsMgr(ovra::IMemoryAllocator* allocator)
{
    TermPartsMgr();
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return false;
    }
    void* block = system->pGetAllocator()->Alloc(sizeof(CPartsMgr), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    g_pPartsMgr = new (block) CPartsMgr();
    return g_pPartsMgr->Init(allocator);
}

void TermPartsMgr()
{
    CPartsMgr* manager = g_pPartsMgr;
    if (manager == nullptr) {
        return;
    }
    // Cleared before the destructor runs, so pGetPartsMgr already answers null while the groups
    // are being released.
    g_pPartsMgr = nullptr;
    // The object was built by placement new in a block from the allocator, so the destructor is
    // called by hand and the block freed separately.
    manager->~CPartsMgr();
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
        system->pGetAllocator()->Free(manager);
    }
}

CPartsMgr* pGetPartsMgr() { return g_pPartsMgr; }
