// The effect manager: the kind table, the slot pools, scene loading from the effect archives with
// their counts and rates checked, starting effects in a cyclic free-slot search, the frame step,
// clearing, and the zoom changes of the battle map.
#include "ui/framework/effect_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "battle/scene/btl_scene_manager.h"
#include "core/fs/input_stream_util.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/archives_mgr.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/effect_archive_format.h"
#include "ui/framework/quor_surface.h"

// Keeps pools of effect slots that last from bCreate to Release, and for each scene a table of
// configurations and one of pictures, indexed by kind. bInitEffect4Scene frees the former scene,
// loads the kinds whose mask shares a bit with the scene's and prepares the slots; pcCreateEffect
// then starts an effect in a free slot and Update steps the running ones. Slots point into the
// scene tables, so they are unbound before the tables are freed. Slots and tables come from the
// allocator given to bCreate, whose pointer also marks the manager as created.
CEffectManager* g_pEffectManager = nullptr;

namespace {

// Indexed by the scene. A kind loads when its mask shares a bit: mask 4 matches only the kinds
// with mask 7 (31 and 53), while mask 3 takes those of masks 1 and 2 as well.
constexpr uint32_t kSceneMasks[] = {1, 2, 4, 3};

const ovra::S_MEM_ALLOC_INFO kInfo = ovra::MakeAllocInfo(ovra::kAllocTagGame);

// A frame rate that is not a finite positive number plays at one key per second.
float fSaneRate(float rate) { return std::isfinite(rate) && rate > 0.0f ? rate : 1.0f; }

// Without a battle scene manager the answer is false, so effects can start outside battles.
bool isMapWar() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isMapWar() != 0; }

// Reads count keys (count above 0) into config from allocator; false, with nothing kept, for a count
// above the most keys taken or past the stream's end, or a short read.
bool bReadKeys(ovra::IInputStream* stream, ovra::IMemoryAllocator* allocator, uint32_t count, SEffectConfig& config)
{
    // The count is taken only when its keys lie inside the archive (and are not absurdly many);
    // otherwise the kind keeps no keys and cannot be started.
    constexpr uint32_t kKeyBytes = CEffectManager::kArchiveKeyBytes;
    const uint64_t left = stream->ullBytesLeft();
    // Dividing the bytes left instead of multiplying the count cannot overflow: 100 bytes left
    // hold 4 keys of 24 bytes, so a count of 5 is refused. When the length is unknown only
    // kMaxKeys limits the count.
    if (count > CEffectManager::kMaxKeys ||
        (left != ovra::IInputStream::kBytesLeftUnknown && count > left / kKeyBytes)) {
        return false;
    }
    const uint32_t bytes = count * kKeyBytes;
    uint8_t* raw = static_cast<uint8_t*>(allocator->Alloc(bytes, kInfo));
    if (raw == nullptr) {
        return false;
    }
    if (!ovra::bStreamReadExact(stream, raw, bytes)) {
        allocator->Free(raw);
        return false;
    }
    // The keys are decoded in place: each float replaces its own four bytes.
    for (uint32_t i = 0; i < bytes; i += 4) {
        const float value = fReadBeFloat(raw + i);
        // The value is complete in a local before its bytes are overwritten, and memcpy avoids
        // writing through a float pointer into a byte buffer.
        std::memcpy(raw + i, &value, 4);
    }
    // Set only after the whole read succeeded, so a failure leaves the count 0 and the pointer
    // null that the caller put there. From here config owns the buffer, which must be freed
    // through the same allocator.
    config.uiKeyCount = count;
    config.pKeys = reinterpret_cast<SEffectKey*>(raw);
    return true;
}

}  // namespace

uint32_t CEffectManager::uiArchiveOf(int32_t kind) { return effect_kinds::uiArchiveOf(kind); }

uint32_t CEffectManager::uiSceneMaskOf(int32_t kind) { return effect_kinds::uiSceneMaskOf(kind); }

CEffectManager::CEffectManager()
    : m_auiNextSlot{}, m_apSlots{}, m_pSurfaces(nullptr), m_pConfigs(nullptr), m_eZoomLevel{}, m_pAllocator(nullptr)
{
    g_StandInJournal.Record("CEffectManager::CEffectManager");
}

CEffectManager::~CEffectManager() { Release(); }

template <class TVisit>
void CEffectManager::ForEachSlot(TVisit visit)
{
    // Goes buffer by buffer, then by index; a child slot visited before its parent therefore sees
    // the parent's centre of the previous frame. Buffers not allocated are skipped, which matters
    // while a failed bCreate is being undone.
    for (uint32_t b = 0; b < kBufferNum; ++b) {
        if (m_apSlots[b] == nullptr) {
            continue;
        }
        for (uint32_t i = 0; i < kBufferSizes[b]; ++i) {
            visit(m_apSlots[b][i]);
        }
    }
}

bool CEffectManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CEffectManager::bCreate");
    // A manager already created refuses a second call until Release has cleared the allocator.
    if (m_pAllocator != nullptr || allocator == nullptr || g_StandInJournal.bTakeFailure("CEffectManager::bCreate")) {
        return false;
    }
    // Stored before the first allocation because Release does nothing without it, and a failure
    // below relies on Release to free the blocks already made.
    m_pAllocator = allocator;
    for (uint32_t b = 0; b < kBufferNum; ++b) {
        void* block = allocator->Alloc(kBufferSizes[b] * sizeof(CEffectAnime), kInfo);
        if (block == nullptr) {
            Release();
            return false;
        }
        m_apSlots[b] = static_cast<CEffectAnime*>(block);
        for (uint32_t i = 0; i < kBufferSizes[b]; ++i) {
            // The block is raw memory, so each slot is constructed in place and Release has to
            // call each destructor by hand.
            new (&m_apSlots[b][i]) CEffectAnime();
        }
        m_auiNextSlot[b] = 0;
    }
    return true;
}

void CEffectManager::ReleaseSceneEffect()
{
    // Comes first: the slots hold pointers to the pictures and configurations freed below.
    ForEachSlot([](CEffectAnime& slot) { slot.Destroy(); });
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pConfigs != nullptr) {
        for (uint32_t k = 0; k < EFFECT_KIND_NUM; ++k) {
            // Each kind owns its own key buffer, so these go before the table that holds their
            // pointers.
            if (m_pConfigs[k].pKeys != nullptr) {
                m_pAllocator->Free(m_pConfigs[k].pKeys);
            }
        }
        m_pAllocator->Free(m_pConfigs);
        m_pConfigs = nullptr;
    }
    if (m_pSurfaces != nullptr) {
        for (uint32_t k = 0; k < EFFECT_KIND_NUM; ++k) {
            // The pictures were constructed in place, so freeing the block alone would skip their
            // destructors.
            m_pSurfaces[k].~CQuorSurface();
        }
        m_pAllocator->Free(m_pSurfaces);
        m_pSurfaces = nullptr;
    }
}

void CEffectManager::Destroy()
{
    g_StandInJournal.Record("CEffectManager::Destroy");
    Release();
}

void CEffectManager::Release()
{
    // The batch points at sprites inside the slots destroyed below, so it must be gathered anew
    // after the next bCreate.
    m_vReAddBatch.clear();
    // Makes repeated calls harmless, such as Destroy followed by the destructor.
    if (m_pAllocator == nullptr) {
        return;
    }
    // Has to run while the slots still exist, since it visits each of them.
    ReleaseSceneEffect();
    for (uint32_t b = 0; b < kBufferNum; ++b) {
        if (m_apSlots[b] != nullptr) {
            for (uint32_t i = 0; i < kBufferSizes[b]; ++i) {
                m_apSlots[b][i].~CEffectAnime();
            }
            m_pAllocator->Free(m_apSlots[b]);
            m_apSlots[b] = nullptr;
        }
        m_auiNextSlot[b] = 0;
    }
    // Cleared last, as the frees above still need it.
    m_pAllocator = nullptr;
}

void CEffectManager::ReadEffectArchive(ovra::IInputStream* stream, ovra::IMemoryAllocator* allocator,
                                       SEffectConfig& config, CQuorSurface& surface)
{
    // The default has no keys, so after any early return below the kind cannot be started.
    config = SEffectConfig{0, 1.0f, 1.0f, 0, nullptr};
    uint8_t header[kArchiveHeaderBytes];
    if (stream == nullptr || allocator == nullptr || !ovra::bStreamReadExact(stream, header, kArchiveHeaderBytes)) {
        return;
    }
    // The header gives the count at byte 0, the rate at 4 and the flags at 12; the scale is not
    // taken from it and stays 1.0. The keys and then the picture follow in the stream, so the
    // reads must keep this order.
    const uint32_t count = uiReadBe32(header);
    config.fFrameRate = fSaneRate(fReadBeFloat(header + 4));
    config.dwFlags = uiReadBe32(header + 12);
    // Without keys the picture follows the header at once.
    if (count != 0 && !bReadKeys(stream, allocator, count, config)) {
        return;
    }
    surface.bCreateOneTexFromStream(stream);
}

bool CEffectManager::bLoadKind(int32_t kind)
{
    CArchiveInputStream archive;
    // Only an archive that does not open counts as a failure. One with bad contents still returns
    // true and leaves a kind that bActive refuses, so the rest of the scene goes on loading.
    if (!archive.Open(uiArchiveOf(kind))) {
        return false;
    }
    ReadEffectArchive(&archive, m_pAllocator, m_pConfigs[kind], m_pSurfaces[kind]);
    archive.Close();
    return true;
}

bool CEffectManager::bInitEffect4Scene(EFFECT_SCENE scene)
{
    g_StandInJournal.Record("CEffectManager::bInitEffect4Scene", scene);
    if (m_pAllocator == nullptr) {
        return false;
    }
    ReleaseSceneEffect();
    // The zeroed memory matters: if the picture block fails, ReleaseSceneEffect looks at every
    // pKeys before the loop below has filled in the defaults.
    m_pConfigs = static_cast<SEffectConfig*>(m_pAllocator->AllocZ(EFFECT_KIND_NUM * sizeof(SEffectConfig), kInfo));
    void* surfaces = m_pConfigs != nullptr ? m_pAllocator->Alloc(EFFECT_KIND_NUM * sizeof(CQuorSurface), kInfo) : nullptr;
    if (surfaces == nullptr) {
        ReleaseSceneEffect();
        return false;
    }
    // Set only when the constructors follow at once, because ReleaseSceneEffect runs the
    // destructor on every entry of a non-null table.
    m_pSurfaces = static_cast<CQuorSurface*>(surfaces);
    for (uint32_t k = 0; k < EFFECT_KIND_NUM; ++k) {
        new (&m_pSurfaces[k]) CQuorSurface();
        m_pConfigs[k] = SEffectConfig{0, 1.0f, 1.0f, 0, nullptr};
    }
    // A scene outside the table gets mask 0: no kind is loaded, yet the call succeeds with empty
    // records.
    const uint32_t mask = static_cast<uint32_t>(scene) < std::size(kSceneMasks) ? kSceneMasks[scene] : 0;
    for (int32_t kind = 0; kind < EFFECT_KIND_NUM; ++kind) {
        if (uiArchiveOf(kind) == kNoArchive || (uiSceneMaskOf(kind) & mask) == 0) {
            continue;
        }
        if (!bLoadKind(kind)) {
            // The kinds loaded so far stay in the tables until the next ReleaseSceneEffect.
            return false;
        }
    }
    // ReleaseSceneEffect above unbound all slots, so InitCEffectAnime does not return early and
    // each sprite is set up again.
    ForEachSlot([](CEffectAnime& slot) { slot.InitCEffectAnime(); });
    return true;
}

template <class TStart>
CEffectAnime* CEffectManager::pcStartInBuffer(uint32_t buffer, TStart start)
{
    CEffectAnime* slots = m_apSlots[buffer];
    if (slots == nullptr) {
        return nullptr;
    }
    const uint32_t size = kBufferSizes[buffer];
    for (uint32_t i = 0; i < size; ++i) {
        // The search begins after the slot started last, which spreads starts over the pool. The
        // stored index may equal the size: after slot 3 of 4 it is 4, and 4 % 4 leads back to slot
        // 0.
        const uint32_t index = (m_auiNextSlot[buffer] + i) % size;
        if (slots[index].isActive()) {
            continue;
        }
        // Gives up instead of trying another slot, and leaves the search position where it was;
        // bActive refuses because of its arguments, which would be the same for the next slot.
        if (!start(slots[index])) {
            return nullptr;
        }
        m_auiNextSlot[buffer] = index + 1;
        return &slots[index];
    }
    // A full pool starts nothing; running effects are not displaced.
    return nullptr;
}

CEffectAnime* CEffectManager::pcCreateEffect(EEffect kind, const CNPOINT& centre, uint32_t z, int32_t loop,
                                             uint32_t zOffset, EBuffer buffer)
{
    if (isMapWar() || kind < 0 || kind >= EFFECT_KIND_NUM || m_pConfigs == nullptr || m_pSurfaces == nullptr ||
        buffer < BUFFER_AUTO || buffer > BUFFER_ROUTE) {
        return nullptr;
    }
    SEffectConfig& config = m_pConfigs[kind];
    if (buffer == BUFFER_AUTO) {
        // The route range is tested before the flags, so these kinds go to their own buffer
        // whatever their priority.
        if (kind >= kRouteFirst && kind <= kRouteLast) {
            buffer = BUFFER_ROUTE;
        } else if ((config.dwFlags & SEffectConfig::kFlagPriorityMiddle) != 0) {
            buffer = BUFFER_MIDDLE;
        } else {
            buffer = (config.dwFlags & SEffectConfig::kFlagPriorityHigh) != 0 ? BUFFER_HIGH : BUFFER_MAP;
        }
    }
    if ((config.dwFlags & SEffectConfig::kFlagKeepScale) == 0 && m_eZoomLevel != 0 && g_pBtlMapManager != nullptr) {
        // The record is shared by the kind, so running effects of the same kind take the new scale
        // at their next step too.
        config.fScale = g_pBtlMapManager->fGetSpriteScale();
    }
    // Stops at 0 rather than wrapping: z 100 with offset 30 gives 70, with offset 200 gives 0.
    // SetZAlpha may lower the result further.
    const uint32_t zValue = z >= zOffset ? z - zOffset : 0;
    CQuorSurface* surface = &m_pSurfaces[kind];
    CEffectAnime* slot = pcStartInBuffer(static_cast<uint32_t>(buffer), [&](CEffectAnime& s) {
        return s.bActive(surface, &config, kind, zValue, loop, 1, nullptr);
    });
    if (slot != nullptr) {
        slot->SetCenterPos(centre);
        // bActive placed the sprite at the slot's former centre, so a step of 0 ms places it again
        // at the new one without advancing the time.
        slot->Update(0, CNPOINT(0, 0));
    }
    return slot;
}

CEffectAnime* CEffectManager::pcCreateEffect(CQuorSurface* surface, SEffectConfig* config, SEffectControl* control,
                                             const CNPOINT& centre, uint32_t z, int32_t loop, uint32_t zOffset,
                                             EBuffer buffer)
{
    // The surface is not tested here, because bActive refuses a null one. The caller keeps
    // ownership of surface, config and control and must keep them alive while the effect uses
    // them.
    if (isMapWar() || config == nullptr || buffer < BUFFER_AUTO || buffer > BUFFER_ROUTE) {
        return nullptr;
    }
    if (buffer == BUFFER_AUTO) {
        // Only the high flag is looked at, so a middle-priority configuration goes to BUFFER_MAP
        // unless the caller names a buffer.
        buffer = (config->dwFlags & SEffectConfig::kFlagPriorityHigh) != 0 ? BUFFER_HIGH : BUFFER_MAP;
    }
    const uint32_t zValue = z >= zOffset ? z - zOffset : 0;
    CEffectAnime* slot = pcStartInBuffer(static_cast<uint32_t>(buffer), [&](CEffectAnime& s) {
        return s.bActive(surface, config, EFFECT_OWN, zValue, loop, 1, control);
    });
    if (slot != nullptr) {
        // The sprite moves to this centre at the slot's next Update.
        slot->SetCenterPos(centre);
    }
    return slot;
}

void CEffectManager::Update(uint32_t elapsedMs, int32_t scrollX, int32_t scrollY)
{
    census::Updated("g_pEffectManager");
    m_ptScroll = CNPOINT(scrollX, scrollY);
    const CNPOINT scroll = m_ptScroll;
    ForEachSlot([&](CEffectAnime& slot) {
        // Stopped slots are skipped here, so the -1 that Update returns for them does not arise
        // from that cause.
        if (slot.isActive() && slot.isStarted()) {
            slot.Update(static_cast<int32_t>(elapsedMs), scroll);
        }
    });
}

int32_t CEffectManager::nGetActiveEffectNum(EBuffer buffer) const
{
    if (buffer < BUFFER_MAP || buffer > BUFFER_ROUTE || m_apSlots[buffer] == nullptr) {
        return 0;
    }
    // Counted afresh at each call; no running total is kept that starts and stops would have to
    // maintain.
    int32_t count = 0;
    for (uint32_t i = 0; i < kBufferSizes[buffer]; ++i) {
        count += m_apSlots[buffer][i].isActive() ? 1 : 0;
    }
    return count;
}

bool CEffectManager::bAnyEffectActive() const
{
    // The first running slot answers: the slots after it are not counted.
    for (uint32_t b = 0; b < kBufferNum; ++b) {
        const CEffectAnime* slots = m_apSlots[b];
        if (slots != nullptr && std::any_of(slots, slots + kBufferSizes[b], [](const CEffectAnime& slot) {
                return slot.isActive();
            })) {
            return true;
        }
    }
    return false;
}

void CEffectManager::ClearEffectAnime(EBuffer buffer, int32_t onlyStarted)
{
    if (buffer < BUFFER_MAP || buffer > BUFFER_ROUTE || m_apSlots[buffer] == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < kBufferSizes[buffer]; ++i) {
        CEffectAnime& slot = m_apSlots[buffer][i];
        // isStarted stays true after a stop, so onlyStarted passes over only the slots that have
        // not been started since their construction.
        if (onlyStarted == 0 || slot.isStarted()) {
            slot.Inactive();
        }
    }
}

void CEffectManager::ClearEffectAnimeAll(int32_t onlyStarted)
{
    for (int32_t b = BUFFER_MAP; b <= BUFFER_ROUTE; ++b) {
        ClearEffectAnime(static_cast<EBuffer>(b), onlyStarted);
    }
}

void CEffectManager::ReAddToManagerAll()
{
    // Every slot's ReAddToManager in slot order, done as one batch; the slots stay where they are
    // until Release, so their sprites are gathered once.
    std::vector<CQuorSprite*>& sprites = m_vReAddBatch;
    // Gathered on the first call and reused later. Without slots the list stays empty and is tried
    // again next time.
    if (sprites.empty()) {
        ForEachSlot([&](CEffectAnime& slot) { sprites.push_back(&slot.rGetSprite()); });
    }
    CQuorSprite::ReAddToActiveManager(sprites.data(), static_cast<uint32_t>(sprites.size()));
}

void CEffectManager::ChangeZoom(EZoomLevel newLevel)
{
    if (g_pBtlMapManager == nullptr) {
        return;
    }
    const int32_t cx = g_pBtlMapManager->GetCxMapBmp2(static_cast<EZoomMode>(1));
    const int32_t cy = g_pBtlMapManager->GetCyMapBmp2(static_cast<EZoomMode>(1));
    // Both sizes are divisors below, and returning here leaves the stored zoom level and all slots
    // unchanged.
    if (cx == 0 || cy == 0) {
        return;
    }
    const int32_t width = CBtlMapManager::nBmpWidthAtLevel(newLevel);
    const int32_t height = CBtlMapManager::nBmpHeightAtLevel(newLevel);
    m_eZoomLevel = newLevel;
    // First half of a zoom change: centres become relative to the map origin and are scaled to the
    // new size. AfterChangeZoom must follow once the map has its new offset, or they stay
    // map-relative. Centre 500 with origin 100, going from width 1,000 to 2,000, becomes 800; a
    // new offset of 50 then makes it 850.
    const CNPOINT origin = g_pBtlMapManager->ptGetScreenOffset();
    const float effectScale = g_pBtlMapManager->fGetSpriteScale();
    ForEachSlot([&](CEffectAnime& slot) {
        const EEffect kind = slot.eGetKind();
        // Effects on a caller's own picture have no entry in the kind tables, so they are left
        // out.
        if (!slot.isActive() || kind == EFFECT_OWN || kind < 0 || kind >= EFFECT_KIND_NUM || m_pConfigs == nullptr) {
            return;
        }
        SEffectConfig& config = m_pConfigs[kind];
        // With activate 0 the time, loop and Z value are kept and the zeros passed for them are
        // ignored, but the rotation is turned off and the control dropped.
        slot.bActive(&m_pSurfaces[kind], &config, kind, 0, 0, 0, nullptr);
        if ((config.dwFlags & SEffectConfig::kFlagKeepScale) == 0) {
            config.fScale = effectScale;
        }
        if ((config.dwFlags & SEffectConfig::kFlagScreenFixed) == 0) {
            const CNPOINT centre = slot.ptGetCenter();
            // Widened to 64 bits before multiplying, so a large distance times the map width does
            // not overflow.
            slot.SetCenterPos(CNPOINT(static_cast<int32_t>(int64_t{centre.x - origin.x} * width / cx),
                                      static_cast<int32_t>(int64_t{centre.y - origin.y} * height / cy)));
        }
    });
}

void CEffectManager::AfterChangeZoom()
{
    if (g_pBtlMapManager == nullptr || m_pConfigs == nullptr) {
        return;
    }
    const CNPOINT offset = g_pBtlMapManager->ptGetScreenOffset();
    ForEachSlot([&](CEffectAnime& slot) {
        const EEffect kind = slot.eGetKind();
        // A stopped slot keeps its last kind, so the activity test is needed as well as the range
        // test that guards the table index.
        if (slot.isActive() && kind >= 0 && kind < EFFECT_KIND_NUM &&
            (m_pConfigs[kind].dwFlags & SEffectConfig::kFlagScreenFixed) == 0) {
            slot.SetCenterPos(slot.ptGetCenter() + offset);
        }
    });
}

CEffectAnime* CEffectManager::pcGetSlot(EBuffer buffer, uint32_t index) const
{
    // The index limit depends on the buffer, as pools have their own sizes. The slot returned may
    // be idle.
    if (buffer < BUFFER_MAP || buffer > BUFFER_ROUTE || m_apSlots[buffer] == nullptr || index >= kBufferSizes[buffer]) {
        return nullptr;
    }
    return &m_apSlots[buffer][index];
}

uint32_t CEffectManager::uiGetNextSlot(EBuffer buffer) const
{
    // This is where the next search begins, not a slot known to be free, and it can equal the
    // pool's size after its last slot was used.
    return buffer >= BUFFER_MAP && buffer <= BUFFER_ROUTE ? m_auiNextSlot[buffer] : 0;
}

SEffectConfig* CEffectManager::pcGetConfig(int32_t kind) const
{
    // A non-null result does not mean the kind was loaded: kinds left out of the scene have a
    // record with 0 keys. The pointer is good only until the scene is released.
    return m_pConfigs != nullptr && kind >= 0 && kind < EFFECT_KIND_NUM ? &m_pConfigs[kind] : nullptr;
}

CQuorSurface* CEffectManager::pcGetSurface(int32_t kind) const
{
    // Holds for the same time as the configuration; a kind that was not loaded gives a surface
    // without a picture.
    return m_pSurfaces != nullptr && kind >= 0 && kind < EFFECT_KIND_NUM ? &m_pSurfaces[kind] : nullptr;
}
