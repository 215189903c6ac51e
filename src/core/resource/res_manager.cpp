// Resource bundles: opening the 17 bundles, their member tables, and whole and partial requests.
#include "core/resource/res_manager.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "core/file/content_fault.h"
#include "core/file/game_file_a.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/census.h"
#include "core/lowlib/core_hooks.h"
#include "core/resource/kept_bytes.h"
#include "core/resource/knil_bundle.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_host_memory.h"
#include "platform/kernel/os_time.h"

namespace {

constexpr uint64_t kMaxSeekPosition = 0x7FFFFFFF;

CResManager* g_pResManager = nullptr;
// The number of the last successful opening of the bundles by any manager.
uint32_t g_uiLastOpening = 0;

// The members read whole for the pieces asked of them.
constexpr uint32_t kKeptMembersBytes = 64u << 20;

CKeptBytes& rKeptMembers()
{
    static CKeptBytes kept(kKeptMembersBytes);
    return kept;
}

}  // namespace

namespace {

// The bundle of every global id, from the bundles' ranges, so that splitting an id (every request
// does it) is one look.
struct SBundleOfId {
    uint8_t aucBundle[kResIdCount];
};

constexpr SBundleOfId MakeBundleOfId()
{
    SBundleOfId table{};
    for (uint32_t i = 0; i < kResBundleCount; ++i) {
        for (uint32_t id = kResBundleStartIds[i]; id < kResBundleStartIds[i + 1]; ++id) {
            table.aucBundle[id] = static_cast<uint8_t>(i);
        }
    }
    return table;
}

constexpr SBundleOfId kBundleOfId = MakeBundleOfId();
static_assert(kResBundleCount <= UINT8_MAX && kResBundleStartIds[0] == 0,
              "the ranges start at id 0 and every bundle number fits the table");

}  // namespace

void GetIDs(uint32_t id, uint32_t& bundle, uint32_t& member)
{
    if (id < kResIdCount) {
        bundle = kBundleOfId.aucBundle[id];
        member = id - kResBundleStartIds[bundle];
    }
}

int32_t eGetResDIR(uint32_t) { return 0; }

void WaitAndExit() {}

CResManager::CResManager()
    : m_apTables{},
      m_apFiles{},
      m_auiFileSizes{},
      m_uiTotal(0),
      m_uiOpening(0),
      m_pAllocator(nullptr),
      m_pKeptMembers(&rKeptMembers())
{
}

CResManager::~CResManager() { Destroy(); }

bool CResManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    Destroy();
    if (allocator == nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    if (IResourceCache* cache = g_CoreHooks.pResourceCache) {
        cache->Init();
    }

    uint64_t total = 0;
    for (uint32_t i = 0; i < kResBundleCount; ++i) {
        void* block = allocator->Alloc(sizeof(CAFile), ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block == nullptr) {
            Destroy();
            return false;
        }
        CAFile* file = new (block) CAFile();
        m_apFiles[i] = file;
        if (!file->bOpenToRead(kResBundleNames[i], 1, FILE_DIR_CONTENT, 0, 0, 0)) {
            Destroy();
            return false;
        }
        const uint32_t fileSize = file->dwGetSize();
        uint8_t header[8];
        uint32_t got = 0;
        if (!file->bRead(header, sizeof(header), &got, 0) || got != sizeof(header) ||
            !bKnilTableFits(header, fileSize)) {
            const bool bBundle = got == sizeof(header) && uiKnilMagic(header) == kKnilMagic;
            NoteContentFault(kResBundleNames[i], got < sizeof(header) || bBundle ? plat::FS_FAULT_SHORT
                                                                                : plat::FS_FAULT_DAMAGED);
            Destroy();
            return false;
        }
        // The table fits in the file, so its size fits in 32 bits.
        const uint32_t tableSize = static_cast<uint32_t>(ullKnilTableSize(uiKnilCount(header)));
        uint8_t* table = static_cast<uint8_t*>(allocator->Alloc(tableSize, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
        if (table == nullptr) {
            Destroy();
            return false;
        }
        m_apTables[i] = table;
        for (uint32_t b = 0; b < sizeof(header); ++b) {
            table[b] = header[b];
        }
        const uint32_t rest = tableSize - sizeof(header);
        // Members are not checked here: each one is checked when it is read, so that one misplaced
        // member fails alone and the rest of the bundle still serves.
        if (!file->bRead(table + sizeof(header), rest, &got, 0) || got != rest) {
            NoteContentFault(kResBundleNames[i], plat::FS_FAULT_SHORT);
            Destroy();
            return false;
        }
        m_auiFileSizes[i] = fileSize;
        total += uiKnilCount(table);
    }
    m_uiTotal = total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
    IndexPlaces();
    // 0 names no opening: the count skips it when it wraps.
    g_uiLastOpening = g_uiLastOpening == UINT32_MAX ? 1 : g_uiLastOpening + 1;
    m_uiOpening = g_uiLastOpening;
    return true;
}

void CResManager::IndexPlaces()
{
    std::unique_ptr<SPlace[]> places(new (std::nothrow) SPlace[kResIdCount]);
    if (places == nullptr) {
        return;
    }
    for (uint32_t id = 0; id < kResIdCount; ++id) {
        uint32_t bundle = kResBundleCount;
        uint64_t start = 0;
        uint32_t size = 0;
        const bool member = bGetResource(id, &bundle, &start, &size);
        places[id] = member ? SPlace{start, size, static_cast<uint8_t>(bundle), true} : SPlace{0, 0, 0, false};
    }
    m_pPlaces = std::move(places);
}

void CResManager::Destroy()
{
    m_pPlaces.reset();
    m_pKeptMembers->Clear();
    if (IResourceCache* cache = g_CoreHooks.pResourceCache; cache != nullptr && m_pAllocator != nullptr) {
        cache->Term();
    }
    for (uint32_t i = 0; i < kResBundleCount; ++i) {
        if (m_apFiles[i] != nullptr) {
            m_apFiles[i]->bClose();
            m_apFiles[i]->~CAFile();
            m_pAllocator->Free(m_apFiles[i]);
            m_apFiles[i] = nullptr;
        }
        if (m_apTables[i] != nullptr) {
            m_pAllocator->Free(m_apTables[i]);
            m_apTables[i] = nullptr;
        }
        m_auiFileSizes[i] = 0;
    }
    m_uiTotal = 0;
    m_uiOpening = 0;
    m_pAllocator = nullptr;
}

CAFile* CResManager::pGetFile(uint32_t bundle) const
{
    return bundle < kResBundleCount ? m_apFiles[bundle] : nullptr;
}

const uint8_t* CResManager::pGetTable(uint32_t bundle) const
{
    return bundle < kResBundleCount ? m_apTables[bundle] : nullptr;
}

bool CResManager::bGetResource(uint32_t id, uint32_t* bundle, uint64_t* start, uint32_t* size) const
{
    census::Updated("CResManager");
    if (m_pPlaces != nullptr) {
        if (id >= kResIdCount || !m_pPlaces[id].bMember) {
            return false;
        }
        const SPlace& place = m_pPlaces[id];
        if (bundle != nullptr) {
            *bundle = place.ucBundle;
        }
        if (start != nullptr) {
            *start = place.ullStart;
        }
        if (size != nullptr) {
            *size = place.uiSize;
        }
        return true;
    }
    uint32_t b = kResBundleCount;
    uint32_t member = 0;
    GetIDs(id, b, member);
    if (b >= kResBundleCount || m_apTables[b] == nullptr || m_apFiles[b] == nullptr ||
        member >= uiKnilCount(m_apTables[b])) {
        return false;
    }
    if (bundle != nullptr) {
        *bundle = b;
    }
    if (start != nullptr) {
        *start = ullKnilMemberStart(m_apTables[b], member);
    }
    if (size != nullptr) {
        *size = uiKnilMemberSize(m_apTables[b], member);
    }
    return true;
}

bool CResManager::bSeekBundle(uint32_t bundle, uint64_t position) const
{
    if (position > kMaxSeekPosition) {
        return false;
    }
    const int32_t target = static_cast<int32_t>(position);
    return m_apFiles[bundle]->lSeek(target, ovra::OVRA_FS_SEEK_SET) == target;
}

bool CResManager::Require(uint32_t id, uint8_t* buffer, uint32_t capacity, uint32_t* size, int32_t noCache)
{
    if (buffer == nullptr) {
        return false;
    }
    IResourceCache* cache = g_CoreHooks.pResourceCache;
    if (cache != nullptr && cache->bCopyFromCache(id, buffer, capacity, size)) {
        return true;
    }
    uint32_t bundle = 0;
    uint64_t start = 0;
    uint32_t memberSize = 0;
    if (id >= m_uiTotal || !bGetResource(id, &bundle, &start, &memberSize) || memberSize == 0 ||
        memberSize > capacity) {
        return false;
    }
    // A member that does not lie inside the bundle cannot deliver its size.
    if (!bKnilExtentInside(m_apTables[bundle], start, memberSize, m_auiFileSizes[bundle]) ||
        !bSeekBundle(bundle, start)) {
        return false;
    }
    uint32_t got = 0;
    if (!m_apFiles[bundle]->bRead(buffer, memberSize, &got, 0) || got != memberSize) {
        return false;
    }
    if (size != nullptr) {
        *size = memberSize;
    }
    if (noCache == 0 && cache != nullptr) {
        cache->EntryToCache(id, buffer, memberSize);
    }
    return true;
}

bool CResManager::RequirePart(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got,
                              int32_t noCache)
{
    return bRequirePiece(id, offset, size, buffer, got, noCache, true);
}

bool CResManager::PassPart(uint32_t id, uint32_t offset, uint32_t size, uint8_t* scratch, uint32_t* got,
                           int32_t noCache)
{
    return bRequirePiece(id, offset, size, scratch, got, noCache, false);
}

bool CResManager::bRequirePiece(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got,
                                int32_t noCache, bool deliver)
{
    if (bPieceCacheAnswers(id, offset, size, buffer, got, deliver)) {
        return true;
    }
    SMemberPlace place;
    return buffer != nullptr && bFindMember(id, &place) &&
           bRequireMemberPiece(id, place, offset, size, buffer, got, noCache, deliver);
}

bool CResManager::bPieceCacheAnswers(uint32_t id, uint32_t offset, uint32_t size, uint8_t* buffer, uint32_t* got,
                                     bool deliver) const
{
    IResourceCache* cache = g_CoreHooks.pResourceCache;
    // A caller that wants no bytes is answered by the piece cache without their copy.
    return buffer != nullptr && cache != nullptr &&
           (deliver ? cache->bCopyFromPartCache(id, offset, size, buffer, size, got)
                    : cache->pFindInPartCache(id, offset, size, size, got) != nullptr);
}

bool CResManager::bFindMember(uint32_t id, SMemberPlace* place) const
{
    return id < m_uiTotal && bGetResource(id, &place->uiBundle, &place->ullStart, &place->uiSize);
}

bool CResManager::PassPieces(uint32_t id, uint32_t offset, uint32_t size, uint32_t piece, uint8_t* scratch,
                             uint32_t* passed)
{
    // Each piece goes as its own PassPart would go; only the member's place is looked up once for
    // each opening of the bundles (it cannot change while they stay open). While an answered read
    // takes no wait pass, a piece of the member kept whole is answered here as bRequireMemberPiece
    // answers it: the member's use marked, the piece entered in the piece cache.
    // Once the run has entered as many pieces in the piece cache as it holds of the latest, each of
    // them of a lower offset than the pieces still to come, the cache answers none of those: they are
    // not asked, and their entries (made in one go when the run leaves that way) are owed meanwhile.
    IResourceCache* cache = g_CoreHooks.pResourceCache;
    const uint32_t latestHeld = cache != nullptr && scratch != nullptr ? cache->uiLatestPiecesHeld(id) : 0;
    uint32_t entered = 0;
    uint32_t owedAt = 0;
    uint32_t owedCount = 0;
    uint32_t owedLast = 0;
    uint32_t done = 0;
    uint32_t lookedUp = 0;
    bool found = false;
    SMemberPlace place;
    bool free = CAFile::bAnsweredReadPassFree();
    std::shared_ptr<const uint8_t[]> member;  // the member kept whole, once found (while free)
    // Pieces from "from" on owed to the piece cache, the last of them "last" bytes long.
    const auto owe = [&](uint32_t from, uint32_t pieces, uint32_t last) {
        owedAt = owedCount == 0 ? from : owedAt;
        owedCount += pieces;
        owedLast = last;
    };
    const auto enterOwed = [&] {
        if (owedCount != 0) {
            cache->EntryPiecesToPartCacheHeld(id, owedAt, piece, owedCount, owedLast, member, member.get() + owedAt);
            owedCount = 0;
        }
    };
    bool whole = piece != 0 || size == 0;
    while (whole && done < size) {
        const uint32_t count = size - done < piece ? size - done : piece;
        const uint32_t at = offset + done;
        uint32_t got = 0;
        const bool cacheFull = latestHeld != 0 && entered >= latestHeld;
        bool answered = !cacheFull && bPieceCacheAnswers(id, at, count, scratch, &got, false);
        if (!answered && scratch != nullptr) {
            if (!found || lookedUp != m_uiOpening) {
                enterOwed();
                lookedUp = m_uiOpening;
                found = bFindMember(id, &place);
                member.reset();
            }
            const bool inKept = found && m_uiOpening != 0 && place.uiSize != 0 && place.uiSize <= kKeptMemberBytes &&
                                at <= place.uiSize && count <= place.uiSize - at;
            if (free && inKept && member == nullptr) {
                member = m_pKeptMembers->pPeek(id, m_uiOpening, place.uiSize);
            }
            // With the cache full, the pieces left that lie in the kept member all go this way, one
            // like the other: their uses are marked and their entries owed together.
            const uint32_t rest = size - done;
            const uint32_t inMember = inKept ? place.uiSize - at : 0;
            const uint32_t runPieces = rest <= inMember ? (rest + piece - 1) / piece : inMember / piece;
            const uint32_t runLast = rest <= inMember ? rest - (runPieces - 1) * piece : piece;
            if (cacheFull && free && inKept && member != nullptr && runPieces > 1 && cache->bKeepsPiece(piece) &&
                cache->bKeepsPiece(runLast) && m_pKeptMembers->bNoteUses(id, m_uiOpening, place.uiSize, runPieces)) {
                owe(at, runPieces, runLast);
                entered += runPieces;
                done += (runPieces - 1) * piece + runLast;
                continue;
            }
            if (free && inKept && member != nullptr && m_pKeptMembers->bNoteUse(id, m_uiOpening, place.uiSize)) {
                const bool kept = cache != nullptr && cache->bKeepsPiece(count);
                if (cacheFull && kept) {
                    owe(at, 1, count);
                } else if (cache != nullptr) {
                    enterOwed();
                    cache->EntryToPartCacheHeld(id, at, count, member, member.get() + at, count);
                }
                entered += kept ? 1 : 0;
                got = count;
                answered = true;
            } else {
                // The general way may ask the piece cache and run frames: the owed entries first, and
                // what the cache holds is no longer known.
                enterOwed();
                entered = 0;
                answered = found && bRequireMemberPiece(id, place, at, count, scratch, &got, 0, false);
                // A read of the bundle may have run frames: what holds is looked at anew.
                free = CAFile::bAnsweredReadPassFree();
                member.reset();
            }
        }
        if (!answered) {
            whole = false;
            break;
        }
        done += got;
        whole = got == count;
    }
    enterOwed();
    if (passed != nullptr) {
        *passed = done;
    }
    return whole;
}

bool CResManager::bRequireMemberPiece(uint32_t id, const SMemberPlace& place, uint32_t offset, uint32_t size,
                                      uint8_t* buffer, uint32_t* got, int32_t noCache, bool deliver)
{
    IResourceCache* cache = g_CoreHooks.pResourceCache;
    const uint32_t bundle = place.uiBundle;
    const uint64_t start = place.ullStart;
    const uint32_t memberSize = place.uiSize;
    if (size > memberSize) {
        return false;
    }
    const uint8_t* piece = nullptr;
    std::shared_ptr<const uint8_t[]> hold;
    const int32_t kept = nPieceFromKeptMember(id, bundle, start, memberSize, offset, size, buffer, noCache == 0,
                                              deliver, &piece, &hold);
    if (kept < 0) {
        return false;
    }
    if (kept > 0) {
        if (got != nullptr) {
            *got = size;
        }
        if (noCache == 0 && cache != nullptr) {
            // The kept member never changes while held: the piece cache refers to it.
            cache->EntryToPartCacheHeld(id, offset, size, std::move(hold), piece, size);
        }
        return true;
    }
    // The piece may run on past its member, but never past the bundle.
    const uint64_t position = start + offset;
    if (position + size > m_auiFileSizes[bundle] || !bSeekBundle(bundle, position)) {
        return false;
    }
    // A caller that wants no bytes, of a piece nothing keeps (no member kept, no piece-cache slot), is
    // answered without them on the stepped clock, where the read would take its one wait pass however
    // long it lasted.
    const bool bCached = noCache == 0 && cache != nullptr && cache->bKeepsPiece(size);
    if (!deliver && !bCached && size != 0 && plat::bSteppedClockActive()) {
        if (!CAFile::bTakeReadsPass(0)) {
            return false;
        }
        if (got != nullptr) {
            *got = size;
        }
        return true;
    }
    uint32_t count = 0;
    if (!m_apFiles[bundle]->bRead(buffer, size, &count, 0) || count != size) {
        return false;
    }
    if (got != nullptr) {
        *got = count;
    }
    if (noCache == 0 && cache != nullptr) {
        cache->EntryToPartCache(id, offset, size, buffer, count);
    }
    return true;
}

int32_t CResManager::nPieceFromKeptMember(uint32_t id, uint32_t bundle, uint64_t start, uint32_t memberSize,
                                          uint32_t offset, uint32_t size, uint8_t* buffer, bool keep, bool deliver,
                                          const uint8_t** piece, std::shared_ptr<const uint8_t[]>* hold)
{
    if (m_uiOpening == 0 || memberSize == 0 || memberSize > kKeptMemberBytes || offset > memberSize ||
        size > memberSize - offset) {
        return 0;
    }
    uint32_t keptSize = 0;
    *hold = m_pKeptMembers->pShare(id, m_uiOpening, &keptSize);
    if (*hold != nullptr && keptSize == memberSize) {
        *piece = hold->get() + offset;
        if (deliver) {
            std::copy_n(*piece, size, buffer);
        }
        // The piece's own read would have taken its wait pass.
        return CAFile::bTakeAnsweredReadPass(0) ? 1 : -1;
    }
    hold->reset();
    if (!keep || !bKnilExtentInside(m_apTables[bundle], start, memberSize, m_auiFileSizes[bundle]) ||
        !bSeekBundle(bundle, start)) {
        return 0;
    }
    // One read of the whole member in place of the piece's; the block read is the one kept.
    std::shared_ptr<uint8_t[]> whole = plat::pHostShareBytes(memberSize);
    uint32_t count = 0;
    if (whole == nullptr || !m_apFiles[bundle]->bRead(whole.get(), memberSize, &count, 0) || count != memberSize) {
        return 0;
    }
    m_pKeptMembers->KeepShared(id, m_uiOpening, whole, memberSize);
    *piece = whole.get() + offset;
    if (deliver) {
        std::copy_n(*piece, size, buffer);
    }
    *hold = std::move(whole);
    return 1;
}

uint32_t CResManager::unGetSize(uint32_t id) const
{
    uint32_t size = 0;
    if (id >= m_uiTotal || !bGetResource(id, nullptr, nullptr, &size)) {
        return 0;
    }
    return size;
}

bool CResManager::RequireFromMemory(ovra::CByteArrayInputStream* stream, ovra::IMemoryAllocator* allocator,
                                    uint32_t member, uint8_t* buffer, uint32_t capacity, uint32_t* size)
{
    if (stream == nullptr || allocator == nullptr || buffer == nullptr) {
        return false;
    }
    // The stream's length: as far as it lets the position go.
    const uint32_t streamSize = stream->SkipFromStart(UINT32_MAX);
    stream->SkipFromStart(0);
    uint8_t header[8];
    if (stream->Read(reinterpret_cast<char*>(header), 0, sizeof(header)) != sizeof(header) ||
        !bKnilTableFits(header, streamSize)) {
        return false;
    }
    const uint32_t tableSize = static_cast<uint32_t>(ullKnilTableSize(uiKnilCount(header)));
    uint8_t* table = static_cast<uint8_t*>(allocator->Alloc(tableSize, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (table == nullptr) {
        return false;
    }
    stream->SkipFromStart(0);
    bool ok = stream->Read(reinterpret_cast<char*>(table), 0, tableSize) == tableSize && member < uiKnilCount(table);
    uint32_t memberSize = 0;
    if (ok) {
        memberSize = uiKnilMemberSize(table, member);
        ok = memberSize != 0 && memberSize <= capacity &&
             bKnilExtentInside(table, ullKnilMemberStart(table, member), memberSize, streamSize);
    }
    if (ok) {
        // Checked against the stream above: the member lies inside it, so its start fits in 32 bits.
        const uint32_t start = static_cast<uint32_t>(ullKnilMemberStart(table, member));
        ok = stream->SkipFromStart(start) == start &&
             stream->Read(reinterpret_cast<char*>(buffer), 0, memberSize) == memberSize;
    }
    allocator->Free(table);
    if (ok && size != nullptr) {
        *size = memberSize;
    }
    return ok;
}

bool InitResManager(ovra::IMemoryAllocator* allocator)
{
    TermResManager();
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return false;
    }
    void* block = system->pGetAllocator()->Alloc(sizeof(CResManager), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    g_pResManager = new (block) CResManager();
    if (!g_pResManager->bCreate(allocator)) {
        TermResManager();
        return false;
    }
    return true;
}

void TermResManager()
{
    CResManager* manager = g_pResManager;
    if (manager == nullptr) {
        return;
    }
    g_pResManager = nullptr;
    manager->~CResManager();
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
        system->pGetAllocator()->Free(manager);
    }
}

CResManager* pGetResManager() { return g_pResManager; }
