// A battle field for tests and benchmarks: its own path finder, object, unit and scene managers put
// in place of the program's (and the program's put back afterwards), a heap for the path elements,
// field objects and units to place, map squares drawn by terrain kind, and the sample castle stage's
// grid files and map-info file read through the game's readers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/btl_stage_content.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "support/btl_sound_recorder.h"
#include "support/test_heap.h"

namespace battle_field_world {

class CBattleFieldWorld {
public:
    static constexpr uint32_t kHeapBytes = 2u << 20;
    static constexpr int32_t kNodeOrigin = CBtlPathFinder::kFirstSquare;

    CBattleFieldWorld()
        : m_pFinder(std::make_unique<CBtlPathFinder>()),
          m_pObjects(std::make_unique<CBtlObjManager>()),
          m_pUnits(std::make_unique<CUnitManager>()),
          m_pScene(std::make_unique<CBtlSceneManager>()),
          m_Heap(kHeapBytes)
    {
        m_pSavedFinder = g_pBtlPathFinder;
        m_pSavedObjects = g_pBtlObjManager;
        m_pSavedUnits = g_pUnitManager;
        m_pSavedScene = g_pBtlSceneManager;
        g_pBtlPathFinder = m_pFinder.get();
        g_pBtlObjManager = m_pObjects.get();
        g_pUnitManager = m_pUnits.get();
        g_pBtlSceneManager = m_pScene.get();
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            m_aUnits[id].SetUnitID(id);
            m_aUnits[id].SetBattleSide(static_cast<EBTL_SIDE>(id < 16 ? 0 : 1));
            m_aUnits[id].SetCommander(&m_aCommanders[id]);
        }
        DrawAll(4);
    }
    // Paths of the pool go first: their elements go back to it.
    ~CBattleFieldWorld()
    {
        m_pFinder->Destroy();
        g_pBtlPathFinder = m_pSavedFinder;
        g_pBtlObjManager = m_pSavedObjects;
        g_pUnitManager = m_pSavedUnits;
        g_pBtlSceneManager = m_pSavedScene;
    }
    CBattleFieldWorld(const CBattleFieldWorld&) = delete;
    CBattleFieldWorld& operator=(const CBattleFieldWorld&) = delete;

    CBtlPathFinder& Finder() { return *m_pFinder; }
    // Node (nx, ny) of the grid.
    SBtlPathNode& Node(int32_t nx, int32_t ny) { return *m_pFinder->psGetNode(nx, ny); }
    CBtlObjManager& Objects() { return *m_pObjects; }
    CUnitManager& Units() { return *m_pUnits; }
    CBtlSceneManager& Scene() { return *m_pScene; }
    ovra::CMemoryAllocator& Heap() { return *m_Heap.pGet(); }
    // Unit id's formation (its id, side by id, commander set) and its commander soldier.
    CUnitFormation& Unit(int32_t id) { return m_aUnits[id]; }
    CUnitSoldier& Commander(int32_t id) { return m_aCommanders[id]; }

    // ---- the map ----
    // Every square of the map one terrain kind.
    static void DrawAll(uint8_t kind)
    {
        for (SSqrAttr& attr : btl_map_grid::GetSqrAttrTable()) {
            attr = SSqrAttr{};
            attr.Set<SSqrAttr::kTerrain>(kind);
        }
    }
    // The nodes x0..x1, y0..y1 (inclusive) of one kind.
    static void Draw(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t kind)
    {
        for (int32_t x = x0; x <= x1; ++x) {
            for (int32_t y = y0; y <= y1; ++y) {
                btl_map_grid::GetSqrAttrTable()[(x + kNodeOrigin) * btl_map_grid::kSquareSide + y + kNodeOrigin]
                    .Set<SSqrAttr::kTerrain>(kind);
            }
        }
    }
    // The centre of node (nx, ny) in millimetres.
    static CNPOINT ptCentre(int32_t nx, int32_t ny)
    {
        return CNPOINT(((nx + kNodeOrigin) * 50 + 25) * 1024, ((ny + kNodeOrigin) * 50 + 25) * 1024);
    }

    // ---- the field objects (top-left map squares) ----
    void PutHeadQuarters(int32_t side, const CNPOINT& square)
    {
        m_aHeadQuarters[side].ChangeBattleSide(static_cast<EBTL_SIDE>(side));
        m_aHeadQuarters[side].SetSquarePos(square);
        m_pObjects->SetHeadQuartersBySide(side, &m_aHeadQuarters[side]);
    }
    CBtlObjFort& PutFort(int32_t n, const CNPOINT& square, int32_t side, int32_t endurance)
    {
        m_aForts[n].SetSquarePos(square);
        m_aForts[n].ForceSetBattleSide(static_cast<EBTL_SIDE>(side));
        m_aForts[n].SetEndurance(endurance);
        m_pObjects->SetFort(n, &m_aForts[n]);
        return m_aForts[n];
    }
    CBtlObjDoor& PutGate(int32_t n, const CNPOINT& square, int32_t endurance)
    {
        m_aGates[n].SetSquarePos(square);
        m_aGates[n].ChangeBattleSide(static_cast<EBTL_SIDE>(1));
        m_aGates[n].SetEndurance(endurance);
        m_pObjects->SetGate(n, &m_aGates[n]);
        return m_aGates[n];
    }

    // Builds the grid again (the path elements of the last build go back first): false when the path
    // finder refuses.
    bool bBuild()
    {
        m_pFinder->Destroy();
        return m_pFinder->bCreate(m_Heap.pGet());
    }
    // Builds the grid with a map-info file read from bytes.
    bool bBuild(const std::vector<uint8_t>& mapInfo)
    {
        if (!bBuild()) {
            return false;
        }
        ovra::CByteArrayInputStream stream;
        if (!stream.Open(mapInfo.data(), 0, static_cast<uint32_t>(mapInfo.size())) ||
            !m_pFinder->bReadMapInfo(&stream, static_cast<uint32_t>(mapInfo.size()))) {
            return false;
        }
        m_pFinder->CreateArea2NodeArray();
        m_pFinder->UpdateOutsideCastle();
        return true;
    }

    // ---- the sample castle stage ----
    static constexpr int32_t kCastleEndurance = 1000;

    // Reads the castle stage's height, square and depth files into the program's tables, puts its
    // camps, forts and gates on the field, and builds the grid with its map-info file.
    bool bLoadCastle()
    {
        const content_builder::SSampleCastleObjects& objects = content_builder::GetSampleCastleObjects();
        PutHeadQuarters(0, objects.aHeadQuarters[0]);
        PutHeadQuarters(1, objects.aHeadQuarters[1]);
        for (int32_t n = 0; n < 2; ++n) {
            PutFort(n, objects.aForts[n], objects.anFortSides[n], kCastleEndurance);
        }
        for (int32_t n = 0; n < 3; ++n) {
            PutGate(n, objects.aGates[n], kCastleEndurance);
        }
        return bLoadCastleTerrain();
    }
    // Reads the castle stage's three rendered grids into the program's tables (the map-bitmap points of
    // battle positions); ClearRenderd empties them.
    static bool bLoadCastleRenderd()
    {
        const uint32_t stage = content_builder::kSampleCastleStage;
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(stage, false)) {
            for (uint32_t t = 0; t < btl_map_grid::kGridTypeNum; ++t) {
                if (r.uiId == btl_map_stage_ids::uiGridRenderdFileID(stage, t) &&
                    !bRead(r.data, [t](ovra::IInputStream* s, uint32_t n) {
                        return btl_map_grid::bReadGridsRenderd(s, n, static_cast<EGridType>(t));
                    })) {
                    return false;
                }
            }
        }
        return true;
    }
    static void ClearRenderd()
    {
        for (CNPOINT& point : btl_map_grid::GetRenderdTable()) {
            point = CNPOINT();
        }
    }
    // Rendered grids of a map drawn a pixel a metre, alike in the three planes: a battle position's
    // map-bitmap point is its position in metres (rounded).
    static void SetRenderdPixelPerMetre()
    {
        using namespace btl_map_grid;
        constexpr int32_t kMetresPerPoint = 50;
        for (int32_t t = 0; t < kGridTypeNum; ++t) {
            for (int32_t gx = 0; gx < kGridSide; ++gx) {
                for (int32_t gy = 0; gy < kGridSide; ++gy) {
                    GetRenderdTable()[t * kGridPointNum + gx * kGridSide + gy] =
                        CNPOINT(kMetresPerPoint * gx, kMetresPerPoint * gy);
                }
            }
        }
    }
    // The castle's terrain with the objects the object manager holds already (made from an arrangement).
    bool bLoadCastleTerrain() { return bLoadStageTerrain(content_builder::kSampleCastleStage); }
    // A sample stage's terrain (its height, square, depth and map-info files) the same way.
    bool bLoadStageTerrain(uint32_t stage)
    {
        std::map<uint32_t, std::vector<uint8_t>> files;
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(stage, false)) {
            files[r.uiId] = std::move(r.data);
        }
        return bLoadStageFiles(stage, files);
    }
    // A stage's terrain from its files by resource id (a built content's, say) the same way.
    bool bLoadStageFiles(uint32_t stage, std::map<uint32_t, std::vector<uint8_t>>& files)
    {
        using namespace btl_map_stage_ids;
        std::vector<uint8_t> work(btl_map_grid::kHeightBytes);
        const bool read =
            bRead(files[uiStageDataFileID(stage)],
                  [&](ovra::IInputStream* s, uint32_t n) { return btl_map_grid::bReadGridHeightData(s, n, work.data()); }) &&
            bRead(files[uiCellDepthFileID(stage)], btl_map_grid::bReadCellDepth);
        if (!read) {
            return false;
        }
        m_pScene->SetStageID(stage);
        return bBuild(files[uiMapInfoFileID(stage)]);
    }

private:
    template <class TRead>
    static bool bRead(const std::vector<uint8_t>& file, TRead read)
    {
        ovra::CByteArrayInputStream stream;
        return stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())) &&
               read(&stream, static_cast<uint32_t>(file.size()));
    }

    // The sounds the field asks for, in the journal.
    btl_sound_recorder::CBtlSoundRecorder m_SoundRecorder;
    std::unique_ptr<CBtlPathFinder> m_pFinder;
    std::unique_ptr<CBtlObjManager> m_pObjects;
    std::unique_ptr<CUnitManager> m_pUnits;
    std::unique_ptr<CBtlSceneManager> m_pScene;
    CTestHeap m_Heap;
    CBtlObjHeadQuarters m_aHeadQuarters[2];
    CBtlObjFort m_aForts[CBtlObjManager::kFortNum];
    CBtlObjDoor m_aGates[CBtlObjManager::kGateNum];
    CUnitFormation m_aUnits[CUnitManager::kUnitNum];
    CUnitSoldier m_aCommanders[CUnitManager::kUnitNum];
    CBtlPathFinder* m_pSavedFinder = nullptr;
    CBtlObjManager* m_pSavedObjects = nullptr;
    CUnitManager* m_pSavedUnits = nullptr;
    CBtlSceneManager* m_pSavedScene = nullptr;
};

}  // namespace battle_field_world
