// The citizen manager: the one owner of the city view's living town. It holds every street, house
// plot, walker and pillar in fixed arrays, builds the town graph of the shown city's map from its
// layout tables, fits the drawn ground to the bridges, decides how many walkers the town has and where
// they start, drives everything once a frame with the elapsed time and passes clicks to the walkers.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "strategy/mapfx/citizen_kinds.h"
#include "strategy/mapfx/citizen_road.h"

class CCity;
class CHouse;
struct EVENT_DATA;
namespace ovra {
class IMemoryAllocator;
}

class CCitizenManager {
public:
    static constexpr int32_t kInterSectionNum = 128;
    static constexpr int32_t kRoadNum = 128;
    static constexpr int32_t kPoolNum = 64;
    static constexpr int32_t kPillerNum = 16;
    static constexpr int32_t kHouseNum = 12;
    static constexpr int32_t kKindNum = 6;
    // A frame never counts for more than this (a longer pause, or a clock behind the stored time).
    static constexpr uint32_t kMaxElapsedMs = 500;

    // Every element constructed, nothing valid.
    CCitizenManager();
    ~CCitizenManager();
    CCitizenManager(const CCitizenManager&) = delete;
    CCitizenManager& operator=(const CCitizenManager&) = delete;

    // Builds the town of a city with its house records (one per plot, null for none) and its plot
    // count. False for a null house array or allocator, or a city without record.
    bool bCreate(ECity city, CHouse* const* houses, int32_t houseCount, ovra::IMemoryAllocator* allocator);
    // Ends every valid element: plots, officials, soldiers, travellers, farmers, craftsmen, merchants,
    // pillars, roads, intersections.
    void Destroy();
    // One frame.
    void Update();
    // Every pillar and walker hears a left release at the event's position.
    void OnMouseLeftUp(EVENT_DATA* event);

    CCitizenBaseObj* pcCreateCitizenBaseObjOnRoad(ECitizenObjType type, int32_t fraction, int32_t pace, CCitizenRoad* road);
    CCitizenBaseObj* pcCreateCitizenBaseObjOnHouse(ECitizenObjType type, ECitizenObjState state, const CNPOINT& offset,
                                                   int32_t pose, CCitizenHouse* house);
    // A free object of a pool, searched from the pool's hint round to it; null when all are in use.
    CCitizenShouninObj* pcGetAvailableCitizenShouninObj();
    CCitizenShokuninObj* pcGetAvailableCitizenShokuninObj();
    CCitizenNouminObj* pcGetAvailableCitizenNouminObj();
    CCitizenTabibitoObj* pcGetAvailableCitizenTabibitoObj();
    CCitizenHeishiObj* pcGetAvailableCitizenHeishiObj();
    CCitizenBunkanObj* pcGetAvailableCitizenBunkanObj();
    CCitizenPillerObj* pcGetAvailableCitizenPillerObj();
    // The free object of a kind 0-6; null for another kind or a full pool.
    CCitizenBaseObj* pcGetAvailable(ECitizenObjType type);

    // The height grid's value at a position (cell 0 outside the grid).
    static int32_t nGetHeight(const CNPOINT& pos);
    // A town position to the screen through the city map's projection, with its depth-and-alpha word.
    static void MilliMeterToScreenWithZAlpha(CNPOINT& screen, uint32_t& zAlpha, const CNPOINT& pos);
    // Whether the shown city is the player's.
    bool bIsPlayerCity() const;

    // The walker count of a city: P438 + max(F x P439, 1) x max(G x P440, 1) / 10,000.
    static int32_t nWalkerCount(const CCity& city);

    bool isCreated() const { return m_pCity != nullptr; }
    int32_t nGetMapNo() const { return m_nMapNo; }
    uint32_t uiGetLastTime() const { return m_uiLastTime; }
    int32_t nGetRoadCount() const { return m_nRoadCount; }
    int32_t nGetHint(int32_t type) const { return m_anHint[type]; }
    CCitizenInterSection& rInterSection(int32_t i) { return m_aInterSection[i]; }
    CCitizenRoad& rRoad(int32_t i) { return m_aRoad[i]; }
    CCitizenHouse& rHouse(int32_t i) { return m_aHouse[i]; }
    CCitizenPillerObj& rPiller(int32_t i) { return m_aPiller[i]; }
    // Walker i of the pool of a kind 0-5.
    CCitizenBaseObj& rWalker(int32_t type, int32_t i);
    // Every pillar, then every walker by kind, each in index order.
    template <class F>
    void ForEachObj(F&& f)
    {
        for (CCitizenPillerObj& p : m_aPiller) {
            f(p);
        }
        for (int32_t type = 0; type < kKindNum; ++type) {
            for (int32_t i = 0; i < kPoolNum; ++i) {
                f(rWalker(type, i));
            }
        }
    }

private:
    // The bridges' terrain records applied to the rendered grid and the cell depths.
    void FitTerrain();

    CCitizenInterSection m_aInterSection[kInterSectionNum];
    CCitizenRoad m_aRoad[kRoadNum];
    CCitizenShouninObj m_aShounin[kPoolNum];
    CCitizenShokuninObj m_aShokunin[kPoolNum];
    CCitizenNouminObj m_aNoumin[kPoolNum];
    CCitizenTabibitoObj m_aTabibito[kPoolNum];
    CCitizenHeishiObj m_aHeishi[kPoolNum];
    CCitizenBunkanObj m_aBunkan[kPoolNum];
    CCitizenPillerObj m_aPiller[kPillerNum];
    int32_t m_anHint[7] = {};
    CCitizenHouse m_aHouse[kHouseNum];
    uint32_t m_uiLastTime = 0;
    CCity* m_pCity = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nMapNo = 0;
    int32_t m_nRoadCount = 0;
};

// The one citizen manager of the program, made by start-up; null until then.
extern CCitizenManager* g_pCitizenManager;
