// The animation manager: the pictures and sprite-sheet animations of the two animation types, battle
// (15 soldiers' motion sets) and city (16 figure sets), loaded through one temporary work block when
// a battle starts or the strategy screens load their parts, handed to what draws them, and released
// (the frames each entry converted kept for its next load).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/quor_anime.h"

namespace ovra {
class IMemoryAllocator;
}

class CQuorSurface;

class CQuorAnimeManager {
public:
    enum ANIME_TYPE : int32_t { ANIME_TYPE_BATTLE = 0, ANIME_TYPE_CITY = 1 };
    static constexpr uint32_t kBattleNum = 15;
    static constexpr uint32_t kCityNum = 16;

    // One entry of a type: its picture (a resource for the battle type, an archive for the city type),
    // its animation resource and the height of the picture's drawn area.
    struct SEntry {
        uint32_t uiPicture;
        uint32_t uiAnime;
        uint32_t uiHeight;
    };
    static const SEntry kBattleTable[kBattleNum];
    static const SEntry kCityTable[kCityNum];

    // Every array null (recorded: "CQuorAnimeManager::CQuorAnimeManager").
    CQuorAnimeManager();
    // Only forgets the arrays: Destroy releases them.
    virtual ~CQuorAnimeManager();
    CQuorAnimeManager(const CQuorAnimeManager&) = delete;
    CQuorAnimeManager& operator=(const CQuorAnimeManager&) = delete;

    // At the start of a battle: the battle pictures of entries 0, 2 and 5 and their animations. False
    // for a null allocator, when battle pictures are loaded already, when an array cannot be had, or
    // when an animation cannot be built.
    bool bCreateBattleBefore(ovra::IMemoryAllocator* allocator);
    // What one kind of arms needs: the arms record's picture index p and animation index a load
    // picture p when its slot is empty and build animation a on picture a when that is loaded. An
    // index outside 0-14 is ignored. False for a null allocator, before bCreateBattleBefore, for arms
    // without a record, or when the animation cannot be built.
    bool bCreateBattleAdd(ovra::IMemoryAllocator* allocator, EHeika arms);
    // All 16 city pictures and animations; entries whose picture cannot be had stay empty and failed
    // animations are ignored. City animations loaded before are released first. With bWhenReached
    // (nobody watching) the slots are had at once but each entry's picture and animation are made
    // when pcGetPicture or pcGetAnime first asks for that entry, from the same allocator and with the
    // same result. True (recorded: "CQuorAnimeManager::bCreateCity").
    bool bCreateCity(ovra::IMemoryAllocator* allocator, bool bWhenReached = false);
    // Releases both types (recorded: "CQuorAnimeManager::Destroy").
    void Destroy();

    // Picture and animation of an entry; null when not loaded or out of range. A city entry still owed
    // by bCreateCity is made first.
    CQuorSurface* pcGetPicture(ANIME_TYPE type, uint32_t entry);
    CQuorAnime* pcGetAnime(ANIME_TYPE type, uint32_t entry);
    bool isCityCreated() const { return m_appPictures[ANIME_TYPE_CITY] != nullptr; }
    bool isBattleCreated() const { return m_appPictures[ANIME_TYPE_BATTLE] != nullptr; }

private:
    static uint32_t uiEntryCount(ANIME_TYPE type) { return type == ANIME_TYPE_BATTLE ? kBattleNum : kCityNum; }
    // Allocates the type's picture slots (null each) and constructs its animations; false when either
    // array cannot be had.
    bool bAllocType(ANIME_TYPE type);
    // Destroys and frees one type's animations and pictures.
    void ReleaseType(ANIME_TYPE type);
    // Loads picture entry of a type into its slot (a battle picture from its resource, a city picture
    // from its archive); the slot stays null when it cannot be had.
    void LoadPicture(ANIME_TYPE type, uint32_t entry);
    // Builds animation entry of a type from its resource on the entry's picture with its height.
    bool bBuildAnime(ANIME_TYPE type, uint32_t entry);
    // Loads a city entry's picture and builds its animation on it, as bCreateCity does for each.
    void MakeCityEntry(uint32_t entry);
    // Makes a city entry bCreateCity left to be made when reached, once.
    void MakeOwedCityEntry(uint32_t entry);

    CQuorSurface** m_appPictures[2];
    CQuorAnime* m_apAnimes[2];
    ovra::IMemoryAllocator* m_pAllocator;
    // The city entries (bit n for entry n) whose picture and animation are still to be made.
    uint32_t m_uiCityOwed;
    // Each entry's last converted frames, kept past Destroy: the strategy screens and the battles load
    // the same animations over and over.
    CQuorAnimeFrameMemo m_aBattleFrameMemos[kBattleNum];
    CQuorAnimeFrameMemo m_aCityFrameMemos[kCityNum];
};

// The one animation manager, made by the start-up; null before.
extern CQuorAnimeManager* g_pQuorAnimeManager;
