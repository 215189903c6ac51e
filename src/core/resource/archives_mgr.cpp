// The archives manager's held copies, decoding, and the archive input stream.
#include "core/resource/archives_mgr.h"

#include <new>

#include "core/file/file_res_man.h"
#include "core/lowlib/census.h"
#include "core/lowlib/core_hooks.h"
#include "core/resource/kept_bytes.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/lzp.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"

namespace {

CArchivesMgr* g_pArchivesMgr = nullptr;

// The decoded archives the archive streams keep: the battle's and the strategy screens' UI-part
// archives together stay well under the limit.
constexpr uint32_t kDecodedKeptBytes = 96u << 20;

CKeptBytes& rDecodedArchives()
{
    static CKeptBytes kept(kDecodedKeptBytes);
    return kept;
}

// Reads resource id whole, as a resource file, into a new block of the allocator; its size through
// size. Null when the resource cannot be opened or read whole, is too short to be an archive, or the
// block cannot be allocated. With bytesWanted false the read is made for what it does alone (see
// CFileResMan::bPass): the block may not hold the resource.
uint8_t* pReadResource(int32_t id, int32_t pump, ovra::IMemoryAllocator* allocator, uint32_t* size,
                       bool bytesWanted = true)
{
    CFileResMan file;
    if (allocator == nullptr || id < 0 || !file.bOpen(static_cast<uint32_t>(id), pump)) {
        return nullptr;
    }
    const uint32_t resourceSize = file.dwGetSize();
    if (resourceSize < kLzpHeaderSize) {
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(allocator->Alloc(resourceSize, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return nullptr;
    }
    uint32_t got = 0;
    const bool read = bytesWanted ? file.bRead(block, resourceSize, &got, pump) : file.bPass(block, resourceSize, &got);
    if (!read || got != resourceSize) {
        allocator->Free(block);
        return nullptr;
    }
    *size = resourceSize;
    return block;
}

}  // namespace

CArchivesMgr::CArchivesMgr() : m_nCount(0), m_acFirstSlot{}, m_anIds{}, m_apData{}, m_auiSizes{}, m_pAllocator(nullptr)
{
    for (int32_t& id : m_anIds) {
        id = -1;
    }
    for (int8_t& slot : m_acFirstSlot) {
        slot = -1;
    }
}

CArchivesMgr::~CArchivesMgr() { Term(); }

bool CArchivesMgr::Init(ovra::IMemoryAllocator* allocator)
{
    Term();
    m_pAllocator = allocator;
    return true;
}

void CArchivesMgr::Term()
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_apData[slot] != nullptr && m_pAllocator != nullptr) {
            m_pAllocator->Free(m_apData[slot]);
        }
        m_apData[slot] = nullptr;
        m_auiSizes[slot] = 0;
        m_anIds[slot] = -1;
    }
    for (int8_t& slot : m_acFirstSlot) {
        slot = -1;
    }
    m_nCount = 0;
    m_pAllocator = nullptr;
}

int32_t CArchivesMgr::nFindSlot(int32_t id) const
{
    // Add holds only what it read, and a resource file opens only ids of the bundles.
    static_assert(kNoResourceId == kResIdCount, "the resource files open the ids of the bundles");
    return id >= 0 && id < static_cast<int32_t>(kResIdCount) ? m_acFirstSlot[id] : -1;
}

int32_t CArchivesMgr::nGetId(int32_t slot) const { return slot >= 0 && slot < kSlotCount ? m_anIds[slot] : -1; }

int32_t CArchivesMgr::Add(int32_t id, int32_t pump)
{
    if (m_nCount >= kSlotCount) {
        return -1;
    }
    uint32_t size = 0;
    uint8_t* data = pReadResource(id, pump, m_pAllocator, &size);
    if (data == nullptr) {
        return -1;
    }
    const int32_t slot = m_nCount;
    m_anIds[slot] = id;
    m_apData[slot] = data;
    m_auiSizes[slot] = size;
    ++m_nCount;
    if (id < static_cast<int32_t>(kResIdCount) && m_acFirstSlot[id] < 0) {
        m_acFirstSlot[id] = static_cast<int8_t>(slot);
    }
    return slot;
}

int32_t CArchivesMgr::GetImageOrgSize(int32_t id)
{
    const int32_t slot = nFindSlot(id);
    if (slot >= 0) {
        return static_cast<int32_t>(LZP_GetDecodeSize(m_apData[slot]));
    }
    CFileResMan file;
    uint8_t header[kLzpHeaderSize];
    uint32_t got = 0;
    if (id < 0 || !file.bOpen(static_cast<uint32_t>(id), 0) || !file.bRead(header, sizeof(header), &got, 0) ||
        got != sizeof(header)) {
        return 0;
    }
    return static_cast<int32_t>(LZP_GetDecodeSize(header));
}

int32_t CArchivesMgr::Extract(int32_t id, uint8_t* output, uint32_t capacity)
{
    census::Updated("CArchivesMgr");
    if (output == nullptr) {
        return -1;
    }
    const int32_t slot = nFindSlot(id);
    if (slot >= 0) {
        return LZP_Decode(output, capacity, m_apData[slot], m_auiSizes[slot]) ? slot : -1;
    }
    ovra::IMemoryAllocator* work = g_CoreHooks.pfnGetWorkAllocator();
    uint32_t size = 0;
    uint8_t* data = pReadResource(id, 0, work, &size);
    if (data == nullptr) {
        return -1;
    }
    const bool ok = LZP_Decode(output, capacity, data, size);
    work->Free(data);
    return ok ? m_nCount : -1;
}

bool InitArchivesMgr(ovra::IMemoryAllocator* allocator)
{
    TermArchivesMgr();
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return false;
    }
    void* block = system->pGetAllocator()->Alloc(sizeof(CArchivesMgr), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    g_pArchivesMgr = new (block) CArchivesMgr();
    return g_pArchivesMgr->Init(allocator);
}

void TermArchivesMgr()
{
    CArchivesMgr* manager = g_pArchivesMgr;
    if (manager == nullptr) {
        return;
    }
    g_pArchivesMgr = nullptr;
    rDecodedArchives().Clear();
    manager->~CArchivesMgr();
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
        system->pGetAllocator()->Free(manager);
    }
}

CArchivesMgr* pGetArchivesMgr() { return g_pArchivesMgr; }

CArchiveInputStream::CArchiveInputStream() : m_pBlock(nullptr), m_uiDecodedSize(0), m_pKept(nullptr) {}

CArchiveInputStream::~CArchiveInputStream() { Close(); }

bool CArchiveInputStream::Open(uint32_t id)
{
    Close();
    CArchivesMgr* manager = pGetArchivesMgr();
    ovra::IMemoryAllocator* work = g_CoreHooks.pfnGetWorkAllocator();
    if (manager == nullptr || work == nullptr || id > INT32_MAX) {
        return false;
    }
    const int32_t size = manager->GetImageOrgSize(static_cast<int32_t>(id));
    if (size < 1 || static_cast<uint32_t>(size) >= work->GetMaxFreeAreaSize()) {
        return false;
    }
    const uint32_t decodedSize = static_cast<uint32_t>(size);
    uint8_t* block = static_cast<uint8_t*>(work->Alloc(decodedSize, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return false;
    }
    const CResManager* resources = pGetResManager();
    const uint32_t opening = resources != nullptr ? resources->uiGetOpening() : 0;
    CKeptBytes& kept = rDecodedArchives();
    uint32_t keptSize = 0;
    std::shared_ptr<const uint8_t[]> bytes = opening != 0 ? kept.pShare(id, opening, &keptSize) : nullptr;
    if (bytes != nullptr && keptSize == decodedSize) {
        // Read as a fresh decode reads (an archive no slot holds comes through a passing block of the
        // work allocator), so that it fails where that would and its reads pass as theirs do; only
        // the decoding is spared. The read request itself stays: it may be answered from the part
        // cache without a wait pass, and it takes a slot of that cache, so one answered read's pass in
        // its place would move the game's time on the stepped clock. Its bytes are not wanted, so a
        // kept member is not copied into the passing block.
        bool read = true;
        if (!manager->bHolds(static_cast<int32_t>(id))) {
            uint32_t packedSize = 0;
            uint8_t* packed = pReadResource(static_cast<int32_t>(id), 0, work, &packedSize, false);
            read = packed != nullptr;
            if (packed != nullptr) {
                work->Free(packed);
            }
        }
        if (!read || !CByteArrayInputStream::Open(bytes.get(), 0, decodedSize)) {
            work->Free(block);
            return false;
        }
        m_pKept = std::move(bytes);
    } else {
        if (manager->Extract(static_cast<int32_t>(id), block, decodedSize) < 0 ||
            !CByteArrayInputStream::Open(block, 0, decodedSize)) {
            work->Free(block);
            return false;
        }
        if (opening != 0) {
            kept.Keep(id, opening, block, decodedSize);
        }
    }
    m_pBlock = block;
    m_uiDecodedSize = decodedSize;
    return true;
}

std::shared_ptr<const uint8_t> CArchiveInputStream::pShareUnread(uint32_t size) const
{
    if (m_pKept == nullptr || m_pData == nullptr || m_uiSize - m_uiPosition < size) {
        return nullptr;
    }
    return std::shared_ptr<const uint8_t>(m_pKept, m_pData + m_uiPosition);
}

void CArchiveInputStream::Close()
{
    CByteArrayInputStream::Close();
    if (m_pBlock != nullptr) {
        if (ovra::IMemoryAllocator* work = g_CoreHooks.pfnGetWorkAllocator()) {
            work->Free(m_pBlock);
        }
    }
    m_pBlock = nullptr;
    m_uiDecodedSize = 0;
    m_pKept = nullptr;
}
