// The animation manager: the battle and city tables, loading pictures and animations through the work
// heap's largest free block (or an archive stream), the arms' additions to a battle, and release.
#include "ui/framework/quor_anime_manager.h"

#include <new>

#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/archives_mgr.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/stand_in_journal.h"
#include "shell/work_resource_stream.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_surface.h"

// Loads, hands out and releases two sets of sprite-sheet animations, battle and city, each held as
// a parallel array of picture pointers and animation objects indexed by entry. A create call fixes
// the allocator, allocates both arrays, then fills slots by loading a picture and building the
// entry's animation on it. City entries can instead be marked in a bit mask and made by the
// getters on first request. Both sets share one allocator pointer, so a set can bring a different
// allocator only while the other is not loaded. The frame memos are members of the manager and
// outlast the arrays.
CQuorAnimeManager* g_pQuorAnimeManager = nullptr;

// The position in the table is the entry number, and bCreateBattleAdd indexes it with values from
// the arms record, so the rows must keep their order even where the resource numbers do not ascend
// (762 stands at 11, 761 at 13).
const CQuorAnimeManager::SEntry CQuorAnimeManager::kBattleTable[kBattleNum] = {
    {752, 39, 392},  {753, 41, 756},  {754, 40, 1416}, {755, 42, 1388}, {756, 43, 1164},
    {757, 44, 912},  {758, 675, 436}, {759, 676, 380}, {760, 677, 864}, {763, 680, 504},
    {764, 681, 508}, {762, 679, 968}, {765, 682, 448}, {761, 678, 1012}, {766, 683, 320},
};

// Rows may share an animation: entries 1 and 2 both use 46 with different pictures, and entry 11
// has the animation and height of battle entry 13. Each entry still builds its own animation
// object.
const CQuorAnimeManager::SEntry CQuorAnimeManager::kCityTable[kCityNum] = {
    {29, 45, 1880},   {30, 46, 164},    {31, 46, 164},    {32, 47, 128},    {33, 48, 284},    {34, 49, 208},
    {35, 50, 212},    {36, 50, 212},    {37, 51, 228},    {38, 51, 228},    {1697, 45, 1880}, {1701, 678, 1012},
    {1698, 680, 504}, {1699, 681, 508}, {1702, 682, 448}, {1700, 679, 968},
};

namespace {

// The battle pictures bCreateBattleBefore loads: entries 0, 2 and 5 of 0 to 5.
constexpr uint32_t kBattleBeforeLast = 5;
bool isBattleBeforeEntry(uint32_t entry) { return entry == 0 || entry == 2 || entry == 5; }

}  // namespace

CQuorAnimeManager::CQuorAnimeManager() : m_appPictures{}, m_apAnimes{}, m_pAllocator(nullptr), m_uiCityOwed(0)
{
    g_StandInJournal.Record("CQuorAnimeManager::CQuorAnimeManager");
}

CQuorAnimeManager::~CQuorAnimeManager()
{
    m_appPictures[0] = m_appPictures[1] = nullptr;
    m_apAnimes[0] = m_apAnimes[1] = nullptr;
    m_uiCityOwed = 0;
}

CQuorSurface* CQuorAnimeManager::pcGetPicture(ANIME_TYPE type, uint32_t entry)
{
    // The type is tested first because uiEntryCount takes anything but battle for city, and the
    // value then indexes arrays of two. The array test also guarantees that an owed entry has
    // slots to be made in.
    if ((type != ANIME_TYPE_BATTLE && type != ANIME_TYPE_CITY) || entry >= uiEntryCount(type) ||
        m_appPictures[type] == nullptr) {
        return nullptr;
    }
    if (type == ANIME_TYPE_CITY) {
        MakeOwedCityEntry(entry);
    }
    return m_appPictures[type][entry];
}

CQuorAnime* CQuorAnimeManager::pcGetAnime(ANIME_TYPE type, uint32_t entry)
{
    if ((type != ANIME_TYPE_BATTLE && type != ANIME_TYPE_CITY) || entry >= uiEntryCount(type) ||
        m_apAnimes[type] == nullptr) {
        return nullptr;
    }
    if (type == ANIME_TYPE_CITY) {
        MakeOwedCityEntry(entry);
    }
    // Once the array exists every valid entry gives an address, even one whose picture did not
    // load, so non-null does not show that the animation was built.
    return &m_apAnimes[type][entry];
}

bool CQuorAnimeManager::bAllocType(ANIME_TYPE type)
{
    const uint32_t n = uiEntryCount(type);
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    m_appPictures[type] = static_cast<CQuorSurface**>(m_pAllocator->AllocZ(n * sizeof(CQuorSurface*), info));
    void* animes = m_appPictures[type] != nullptr ? m_pAllocator->Alloc(n * sizeof(CQuorAnime), info) : nullptr;
    // When either allocation fails, m_apAnimes[type] is still null, so ReleaseType runs no
    // destructors on raw memory and only gives back the picture array, if there is one.
    if (animes == nullptr) {
        ReleaseType(type);
        return false;
    }
    m_apAnimes[type] = static_cast<CQuorAnime*>(animes);
    // All n objects are constructed up front, built or not, because ReleaseType destroys all n.
    for (uint32_t i = 0; i < n; ++i) {
        new (&m_apAnimes[type][i]) CQuorAnime();
    }
    return true;
}

void CQuorAnimeManager::ReleaseType(ANIME_TYPE type)
{
    const uint32_t n = uiEntryCount(type);
    if (type == ANIME_TYPE_CITY) {
        m_uiCityOwed = 0;
    }
    // The animations were built on the pictures, so they are destroyed before the pictures are
    // cleared.
    if (m_apAnimes[type] != nullptr) {
        for (uint32_t i = 0; i < n; ++i) {
            m_apAnimes[type][i].~CQuorAnime();
        }
        m_pAllocator->Free(m_apAnimes[type]);
        m_apAnimes[type] = nullptr;
    }
    if (m_appPictures[type] != nullptr) {
        for (uint32_t i = 0; i < n; ++i) {
            if (m_appPictures[type][i] != nullptr) {
                // Clear is called without a delete, as CQuorDisplayManager::Destroy does for a
                // picture that came from an allocator.
                m_appPictures[type][i]->Clear();
            }
        }
        m_pAllocator->Free(m_appPictures[type]);
        m_appPictures[type] = nullptr;
    }
}

// Writes the slot without looking at what it holds, so callers must pass an entry whose slot is
// null.
void CQuorAnimeManager::LoadPicture(ANIME_TYPE type, uint32_t entry)
{
    CQuorSurface* picture = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (picture == nullptr) {
        return;
    }
    bool bLoaded = false;
    if (type == ANIME_TYPE_BATTLE) {
        bLoaded = bWithWorkResourceStream(kBattleTable[entry].uiPicture, [picture](ovra::IInputStream* stream) {
            return picture->bCreateOneTexFromStream(stream);
        });
    } else {
        CArchiveInputStream archive;
        if (archive.Open(kCityTable[entry].uiPicture)) {
            bLoaded = picture->bCreateOneTexFromArchive(&archive);
            archive.Close();
        }
    }
    if (bLoaded && picture->isImage()) {
        m_appPictures[type][entry] = picture;
    } else {
        picture->Clear();
    }
}

bool CQuorAnimeManager::bBuildAnime(ANIME_TYPE type, uint32_t entry)
{
    const SEntry& e = type == ANIME_TYPE_BATTLE ? kBattleTable[entry] : kCityTable[entry];
    CQuorSurface* picture = m_appPictures[type][entry];
    CQuorAnime& anime = m_apAnimes[type][entry];
    // The memo belongs to the entry, not to the animation object, so a later load of the same
    // entry gets the same memo again.
    CQuorAnimeFrameMemo* memo = type == ANIME_TYPE_BATTLE ? &m_aBattleFrameMemos[entry] : &m_aCityFrameMemos[entry];
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    return bWithWorkResourceStream(e.uiAnime, [&](ovra::IInputStream* stream) {
        return anime.bCreate(stream, picture, allocator, e.uiHeight, memo);
    });
}

void CQuorAnimeManager::MakeCityEntry(uint32_t entry)
{
    LoadPicture(ANIME_TYPE_CITY, entry);
    if (m_appPictures[ANIME_TYPE_CITY][entry] != nullptr) {
        bBuildAnime(ANIME_TYPE_CITY, entry);
    }
}

void CQuorAnimeManager::MakeOwedCityEntry(uint32_t entry)
{
    const uint32_t bit = 1u << entry;
    if ((m_uiCityOwed & bit) != 0) {
        // The bit is cleared before the work, so an entry whose loading fails is not tried again
        // until the next bCreateCity.
        m_uiCityOwed &= ~bit;
        MakeCityEntry(entry);
    }
}

bool CQuorAnimeManager::bCreateBattleBefore(ovra::IMemoryAllocator* allocator)
{
    census::Updated("g_pQuorAnimeManager");
    if (allocator == nullptr || m_appPictures[ANIME_TYPE_BATTLE] != nullptr) {
        return false;
    }
    if (m_appPictures[ANIME_TYPE_CITY] != nullptr && allocator != m_pAllocator) {
        return false;  // one allocator serves both types: Destroy gives everything back to it
    }
    m_pAllocator = allocator;
    if (!bAllocType(ANIME_TYPE_BATTLE)) {
        return false;
    }
    for (uint32_t i = 0; i <= kBattleBeforeLast; ++i) {
        if (isBattleBeforeEntry(i)) {
            LoadPicture(ANIME_TYPE_BATTLE, i);
        }
    }
    for (uint32_t i = 0; i <= kBattleBeforeLast; ++i) {
        // A picture that did not load only skips its entry, while a failed animation ends the call
        // with false. Slots 1, 3 and 4 are null here and wait for bCreateBattleAdd.
        if (m_appPictures[ANIME_TYPE_BATTLE][i] != nullptr && !bBuildAnime(ANIME_TYPE_BATTLE, i)) {
            return false;
        }
    }
    return true;
}

bool CQuorAnimeManager::bCreateBattleAdd(ovra::IMemoryAllocator* allocator, EHeika arms)
{
    // The allocator is only tested for null; loading uses the one bCreateBattleBefore kept.
    if (allocator == nullptr || m_appPictures[ANIME_TYPE_BATTLE] == nullptr) {
        return false;
    }
    CHeikaElement* table = cGetHeikaElement();
    const CHeika* heika = table != nullptr ? table->pcGetHeika(arms) : nullptr;
    if (heika == nullptr || heika->pGetRecord() == nullptr) {
        return false;
    }
    // Bits 10..3 of the word hold the picture index, bits 18..11 the animation (motion set) index.
    const int32_t picture = heika->pGetRecord()->nGet<SHeikaSaveData::kAnimation>();
    const int32_t anime = heika->pGetRecord()->nGet<SHeikaSaveData::kSoldierFigure>();
    if (picture >= 0 && picture < static_cast<int32_t>(kBattleNum) && m_appPictures[ANIME_TYPE_BATTLE][picture] == nullptr) {
        LoadPicture(ANIME_TYPE_BATTLE, static_cast<uint32_t>(picture));
    }
    // The two indices may differ: with picture 7 and animation 2, picture 7 is loaded and
    // animation 2 is built on the picture already in slot 2. If that slot is empty nothing is
    // built and the result is still true.
    if (anime >= 0 && anime < static_cast<int32_t>(kBattleNum) && m_appPictures[ANIME_TYPE_BATTLE][anime] != nullptr) {
        return bBuildAnime(ANIME_TYPE_BATTLE, static_cast<uint32_t>(anime));
    }
    return true;
}

bool CQuorAnimeManager::bCreateCity(ovra::IMemoryAllocator* allocator, bool bWhenReached)
{
    census::Updated("g_pQuorAnimeManager");
    g_StandInJournal.Record("CQuorAnimeManager::bCreateCity");
    if (allocator == nullptr) {
        return true;
    }
    // A second load without Destroy replaces the first instead of losing its arrays.
    ReleaseType(ANIME_TYPE_CITY);
    if (m_appPictures[ANIME_TYPE_BATTLE] != nullptr && allocator != m_pAllocator) {
        return true;  // one allocator serves both types: Destroy gives everything back to it
    }
    // The old city arrays had to be released before this assignment, since they go back to the
    // allocator they came from.
    m_pAllocator = allocator;
    if (!bAllocType(ANIME_TYPE_CITY)) {
        return true;
    }
    if (bWhenReached) {
        // Sets bits 0 to 15, 0xFFFF for 16 entries; asking for entry 3 later leaves 0xFFF7. It
        // must follow ReleaseType, which zeroes the mask.
        m_uiCityOwed = (1u << kCityNum) - 1;
        return true;
    }
    for (uint32_t i = 0; i < kCityNum; ++i) {
        LoadPicture(ANIME_TYPE_CITY, i);
    }
    for (uint32_t i = 0; i < kCityNum; ++i) {
        if (m_appPictures[ANIME_TYPE_CITY][i] != nullptr) {
            bBuildAnime(ANIME_TYPE_CITY, i);
        }
    }
    return true;
}

void CQuorAnimeManager::Destroy()
{
    g_StandInJournal.Record("CQuorAnimeManager::Destroy");
    // A null allocator means no create call has got as far as allocating, so there is nothing to
    // release.
    if (m_pAllocator != nullptr) {
        ReleaseType(ANIME_TYPE_BATTLE);
        ReleaseType(ANIME_TYPE_CITY);
    }
    m_appPictures[0] = m_appPictures[1] = nullptr;
    m_apAnimes[0] = m_apAnimes[1] = nullptr;
    m_uiCityOwed = 0;
}
