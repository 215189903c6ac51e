// The battle path finder: a grid of 128 x 128 nodes over the middle of the battle map (map squares 64
// to 191), built per battle from the square attributes, the field objects and the stage's map-info
// file. It answers whether a unit may enter a node and at what cost, finds A* and straight paths,
// answers the battle's line, point and attack questions on the grid, and keeps the nodes' unit masks.
#pragma once

#include <cstdint>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_path_kept_searches.h"
#include "battle/field/btl_path_list.h"
#include "battle/field/btl_path_node.h"
#include "core/lowlib/geometry.h"

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

class CBtlObjDoor;
class CUnitFormation;
class CUnitSoldier;

// The height step level of the node one comes from (0..4).
enum EGridLevel : int32_t {};

class CBtlPathFinder {
public:
    // The grid: node (nx, ny) covers map square (nx + 64, ny + 64); index nx x 128 + ny.
    static constexpr int32_t kNodeSide = 128;
    static constexpr int32_t kNodeNum = kNodeSide * kNodeSide;
    static constexpr int32_t kFirstSquare = 64;
    static constexpr int32_t kLastSquare = kFirstSquare + kNodeSide - 1;
    // A map square is 50 metres, 51,200 millimetres.
    static constexpr int32_t kSquareMilliMeter = 51200;
    static constexpr int32_t kMetreShift = 10;
    static constexpr int32_t kSquareMetre = 50;
    // The areas of the map-info file: 32 x 32.
    static constexpr int32_t kAreaSide = 32;
    static constexpr int32_t kAreaNum = kAreaSide * kAreaSide;
    // An area distance counts 60 metres.
    static constexpr int32_t kAreaDistanceMilliMeter = 61440;

    // Path flags, handed with every enterability, cost and search call.
    static constexpr uint32_t kPathSlowMiddle = 0x1;         // slow nodes cost middle
    static constexpr uint32_t kPathEnemyZoneMiddle = 0x2;    // a zone with a seen enemy costs middle
    static constexpr uint32_t kPathTargetZoneMiddle = 0x4;   // a zone with a targeted unit costs middle
    static constexpr uint32_t kPathOwnZoneMiddle = 0x8;      // a zone with another own unit costs middle
    static constexpr uint32_t kPathMiddleRefused = 0x10;     // a middle-cost node is unenterable
    static constexpr uint32_t kPathStraight = 0x20;          // straight paths
    static constexpr uint32_t kPathStepLevels = 0x40;        // step levels apply
    static constexpr uint32_t kPathNoDiagonal = 0x80;        // no diagonal steps
    static constexpr uint32_t kPathGates = 0x100;            // gates apply to enterability
    static constexpr uint32_t kPathEnemyRefused = 0x200;     // a node holding a seen enemy is unenterable
    static constexpr uint32_t kPathPastGoal = 0x400;         // a straight path may run on past its goal
    static constexpr uint32_t kPathNoTierPassage = 0x800;    // tier-passage nodes are unenterable
    static constexpr uint32_t kPathTierPassageByUnit = 0x1000;  // ... unless the unit may use them
    static constexpr uint32_t kPathClosedGateMiddle = 0x2000;   // a gate the unit may not pass costs middle
    static constexpr uint32_t kPathClosedGateHigh = 0x4000;     // ... costs high

    // The map-info file: area-to-node table, node-to-area table, area distances, region bytes, castle
    // masks; no header.
    static constexpr uint32_t kAreaToNodeAt = 0;
    static constexpr uint32_t kNodeToAreaAt = kAreaToNodeAt + kAreaNum * 2;
    static constexpr uint32_t kAreaDistanceAt = kNodeToAreaAt + kNodeNum * 2;
    static constexpr uint32_t kRegionAt = kAreaDistanceAt + kAreaNum * kAreaNum;
    static constexpr uint32_t kCastleMaskAt = kRegionAt + kNodeNum;
    static constexpr uint32_t kMapInfoBytes = kCastleMaskAt + kNodeNum * 2;

    CBtlPathFinder();
    CBtlPathFinder(const CBtlPathFinder&) = delete;
    CBtlPathFinder& operator=(const CBtlPathFinder&) = delete;

    // Builds the grid for the current stage from the square attributes, the field objects and the
    // map-info file of the running battle's stage (a file that cannot be read leaves its tables zero):
    // false without an allocator or when the element pool cannot be made (the grid is then half built).
    // The map-info file the last build read is not read again while the bundles stay open: its reads
    // are passed (the wait passes go as a read's), its tables stay as they are, and its region bytes,
    // which a battle changes, come back from the copy taken when it was read. Over the squares of the
    // last build the nodes are not written again but for the fields the last searches set (cleared by
    // their list), the flags that differ from this build's and the object nodes' object indices.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Frees the element pool and forgets the allocator; the grid stays.
    void Destroy();
    // The allocator of the last build's element pool; null before one and after Destroy.
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    // The map-info file of a battle or versus stage into its tables; false (tables untouched) when it
    // cannot be had or is short. The resource ids: stage 14 737, versus stages 107, 108, 109, 725,
    // 726, other battle stages the map's 967 + map.
    bool LoadMapInfo(uint32_t stage);
    static uint32_t uiGetMapInfoFileID(uint32_t stage);
    // The reader of the file (size its length): false, the tables untouched, for a short one. The
    // tables it reads are no longer those of the file the last build read.
    bool bReadMapInfo(ovra::IInputStream* stream, uint32_t size);
    // Points each area at the node its area-to-node entry names (none for a byte of 128 or more).
    void CreateArea2NodeArray();
    // Adds the outside-castle flag to the nodes whose castle mask holds the bit of the current broken
    // gates; flags are never taken away.
    void UpdateOutsideCastle();

    // ---- nodes and positions ----
    // Node (nx, ny), null off the grid.
    SBtlPathNode* psGetNode(int32_t nx, int32_t ny)
    {
        return nx >= 0 && nx < kNodeSide && ny >= 0 && ny < kNodeSide ? &m_aNodes[nx * kNodeSide + ny] : nullptr;
    }
    const SBtlPathNode* psGetNode(int32_t nx, int32_t ny) const
    {
        return nx >= 0 && nx < kNodeSide && ny >= 0 && ny < kNodeSide ? &m_aNodes[nx * kNodeSide + ny] : nullptr;
    }
    // The node of a map square or of a position in millimetres, clamped to the grid.
    SBtlPathNode* psGetNodeOfSquare(const CNPOINT& square);
    const SBtlPathNode* psGetNodeOfSquare(const CNPOINT& square) const;
    SBtlPathNode* psGetNodeOfMilliMeter(const CNPOINT& position);
    const SBtlPathNode* psGetNodeOfMilliMeter(const CNPOINT& position) const;
    // The map square of a position (not clamped), a node's centre and its top-left corner.
    static CNPOINT ptSquareOfMilliMeter(const CNPOINT& position);
    static CNPOINT ptNodeCentre(const SBtlPathNode& node);
    static CNPOINT ptNodeCorner(const SBtlPathNode& node);

    // ---- enterability and costs ----
    // Whether the unit (or nobody, null) may not enter node coming from a node of step level level.
    bool bIsUnenterableWithFlag(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags,
                                EGridLevel level) const;
    bool bIsHighCost(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags) const;
    bool bIsMiddleCost(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags) const;
    // The step cost from one node to a neighbour: the centres' distance, x 256 into a high-cost node,
    // x 8 into a middle-cost one.
    uint32_t unGetNodeCost(const SBtlPathNode* from, const SBtlPathNode* to, const CUnitFormation* unit,
                           uint32_t flags) const;
    static uint32_t unGetHeuristic(const CNPOINT& a, const CNPOINT& b);

    // ---- searches ----
    // A* from start to goal, appending to path. The goal used is the first enterable square on the line
    // back to the start; start and goal in one square succeed at once. A failure empties the path
    // unless keep is set (a search whose open list runs empty, or whose pool gives out, with keep, leaves
    // the path as it was). With a log row other than -1 a logged path is taken again, and a new one
    // logged.
    bool bFindPath(SBtlPath* path, const CNPOINT& start, const CNPOINT& goal, CUnitFormation* unit, uint32_t flags,
                   int32_t keep, int32_t logRow);
    // A straight line where it can be walked (with path flag 0x400 run on past the goal by the unit's
    // formation depth), A* for the rest; goal becomes the goal used.
    bool bFindPathStraight(SBtlPath* path, const CNPOINT& start, CNPOINT* goal, CUnitFormation* unit, uint32_t flags,
                           int32_t keep);
    bool bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start, const SBtlPathNode* goal) const;
    void AddPathLog(int32_t row, SBtlPath* path);
    // A unit's whole path: each way-point (the positions of the list) in turn, then the goal.
    bool bMakePath(SBtlPath* path, const CNPOINT& start, const CNPOINT& goal, CUnitFormation* unit, uint32_t flags,
                   const CBtlPathList* wayPoints);
    // From BeginKeptSearches to EndKeptSearches, A* searches without a unit and without the gate flags
    // (0x100, 0x2000, 0x4000) are taken from those kept for the grid as it stands at the beginning, or
    // run and kept for it: a stage's fixed routes are searched once while its grid stays the same.
    void BeginKeptSearches();
    void EndKeptSearches();

    // ---- queries ----
    // Whether the line from a to b is blocked; out the corner of the first refused square (b when
    // the line is walked to its end; not written when both lie in one node, nor when out is null).
    bool bIsCrossUnenterable(const CNPOINT& a, const CNPOINT& b, CNPOINT* out, const CUnitFormation* unit,
                             uint32_t flags) const;
    // One soldier's step: false within one square, else whether b's node is refused from a's level.
    bool bIsCrossUnenterableForSoldier(const CNPOINT& a, const CNPOINT& b, const CUnitFormation* unit,
                                       uint32_t flags) const;
    bool bIsCrossUnenterableForSoldierSq(const CNPOINT& squareA, const CNPOINT& b, const CUnitFormation* unit,
                                         uint32_t flags) const;
    // The first enterable square on the line from p towards r (p when p is enterable; r when none is).
    CNPOINT ptSearchEnterable(const CNPOINT& p, const CNPOINT& r, const CUnitFormation* unit, uint32_t flags) const;
    // The last enterable square walking from a towards b before the first refused one (a when none is).
    CNPOINT ptSearchEnterableReverse(const CNPOINT& a, const CNPOINT& b, const CUnitFormation* unit,
                                     uint32_t flags) const;
    // An enterable point near p for the unit: p, the line towards its commander, or a neighbour;
    // (-1, -1) when none.
    CNPOINT ptSearchEntarableAround(const CNPOINT& p, const CUnitFormation* unit, uint32_t flags) const;
    // A square near s (map coordinates) to move a unit out of impassable ground; s when none.
    CNPOINT ptSearchWarpPoint(const CNPOINT& square) const;
    // The samples of the line from a to b that hold a unit of side other than unit in their kind-1 mask.
    int32_t nSearchNodeNumUnitExist(const CNPOINT& a, const CNPOINT& b, int32_t side, const CUnitFormation* unit,
                                    int32_t visibleOnly) const;

    // ---- the unit map ----
    // Every unit mask back to 0: only the lines of nodes marked as written are cleared.
    void ClearUnitMap();
    // Notes a write to masks (a node's five unit masks): the battle's path finder marks the line of
    // nodes they belong to in its table; a write to another table makes every path finder's marks
    // untrusted, so that its next clear or derivation goes over all lines. A node's AddInfo calls it;
    // a write through the node's mask pointer that sets a bit must call it too.
    static void NoteUnitMasksWritten(const uint32_t* masks);
    // Sets the unit's bit in the masks of the kind along the line from a to b.
    void SetUnitInfoOneLine(SUnitInfo::eINFO kind, const CNPOINT& a, const CNPOINT& b, const CUnitFormation* unit);
    // The zones and own units derived from the line masks.
    void CreateUnitMap();

    // ---- attack lines ----
    bool bAcceptDirectAttack(const CUnitSoldier* a, const CUnitSoldier* b) const;
    bool bAcceptIndirectAttack(const SBtlPathNode* a, const SBtlPathNode* b, int32_t* range) const;
    bool bAcceptIndirectAttack(const CUnitSoldier* a, const CUnitSoldier* b, int32_t* range) const;
    bool bAcceptIndirectAttack(const CNPOINT& a, const CNPOINT& b, int32_t* range);
    bool bAcceptIndirectAttackYarihei(const CUnitSoldier* a, const CUnitSoldier* b) const;

    // ---- area distances ----
    // The area of a node (-1 for none).
    int32_t nGetArea(const SBtlPathNode* node) const { return nAreaOf(node); }
    uint8_t byGetNodeDistance(const SBtlPathNode* a, const SBtlPathNode* b) const;
    int32_t nGetNodeDistanceMilliMeter(const SBtlPathNode* a, const SBtlPathNode* b) const;
    uint8_t byGetDistance(const CNPOINT& a, const CNPOINT& b);
    int32_t nGetDistanceMilliMeter(const CNPOINT& a, const CNPOINT& b);

    // ---- what the grid keeps ----
    CBtlPathListElemPool& rGetPool() { return m_Pool; }
    const CBtlPathLog& rGetPathLog() const { return m_PathLog; }
    const CBtlKeptSearches& rGetKeptSearches() const { return m_KeptSearches; }
    const SBtlPathNode* psGetAreaNode(int32_t area) const;
    uint16_t wGetCastleMask(int32_t node) const { return m_awCastleMask[node]; }

private:
    // The search's open list: a heap ordered by g + h (unsigned), of equal ones the most recently
    // opened first, so that it takes the node a chain of newest first would take.
    struct SOpenEntry {
        uint32_t uiF;
        uint32_t uiOrder;
        SBtlPathNode* psNode;
    };
    void PushOpen(SBtlPathNode* node);
    SBtlPathNode* psPopOpen();
    // The tier rules of a step: onto tier 1 only from its ring, onto tier 2 only from tier 1.
    static bool bTierAllows(const SBtlPathNode* from, const SBtlPathNode* to);
    // Whether a walk may step from one node into the next: the tier rules, then enterability from the
    // level of the node it comes from.
    bool bMayStep(const SBtlPathNode* from, const SBtlPathNode* to, const CUnitFormation* unit, uint32_t flags) const;
    // A* from start to goal, or the kept search of the same keys; false when the open list runs empty.
    bool bSearch(SBtlPathNode* start, const SBtlPathNode* goal, const CNPOINT& goalUsed, CUnitFormation* unit,
                 uint32_t flags);
    // Every node's search fields back to 0: only the nodes the last search opened hold any.
    void ClearSearched();
    // The A* loop from start to goal over cleared nodes; false when the open list runs empty.
    bool bRunSearch(SBtlPathNode* start, const SBtlPathNode* goal, const CNPOINT& goalUsed, CUnitFormation* unit,
                    uint32_t flags);
    // A kept search's outcome on cleared nodes: its nodes' parents set as its search set them.
    bool bTakeKeptSearch(const CBtlKeptSearches::SSearch& search);
    // Appends the found nodes (goal back to start) and the leg's way-point to path; false, with path
    // back as it was, when the pool gives out.
    bool bBuildPath(SBtlPath* path, const SBtlPathNode* goal, const CNPOINT& asked, const CNPOINT& used);
    // Ends the leg: a way-point (position asked, point used), the leg's end and goal, the current element
    // and the target; false when the pool gives out.
    bool bAddLeg(SBtlPath* path, const CNPOINT& asked, const CNPOINT& used);
    // A failed search: the path emptied unless keep.
    static bool bFail(SBtlPath* path, int32_t keep);
    // The gate on a node's square, or null.
    const CBtlObjDoor* pcGateOf(const SBtlPathNode* node) const;
    // A walk along the line from one node towards another, sample by sample from the first (2n steps,
    // 3n from a check zone), the level following each sample passed: where it stopped (at the first
    // refused sample, or with stopWhenRefused false the first enterable one; null when it ran to the
    // end), the sample before that, and the level it reached.
    struct SLineWalk {
        const SBtlPathNode* psStop;
        const SBtlPathNode* psBefore;
        EGridLevel eLevel;
    };
    SLineWalk WalkLine(const SBtlPathNode& from, const SBtlPathNode& to, const CUnitFormation* unit, uint32_t flags,
                       bool stopWhenRefused) const;
    // The flags of the check-zone samples of the line from a to b (samples first to the last), only
    // the sight-blocking flag when one blocks the sight; all bits set when a and b lie in one node.
    uint32_t uiZoneFlagsAlong(const SBtlPathNode& a, const SBtlPathNode& b, int32_t first) const;
    // The area of a node from the node-to-area table; -1 outside the distance table.
    int32_t nAreaOf(const SBtlPathNode* node) const;
    // The map-info tables zero, held for no file.
    void ClearMapInfo();
    // The reads of the map-info file in the reader's order and pieces; with convert false the bytes are
    // not looked at (the 16-bit tables are left as they are, the byte tables receive what the stream
    // puts there).
    bool bTakeMapInfo(ovra::IInputStream* stream, uint32_t size, bool convert);
    // The map-info tables of the stage: the held file's passed and its region bytes put back when the
    // stage's file is the one held in this opening of the bundles, else the file read (and held when
    // it could be) over zero tables.
    void TakeStageMapInfo(uint32_t stage);
    // What the squares of the node window alone make of the nodes, kept for the builds over the same
    // squares: each node's terrain, levels and flags with the tiers' rings, and the check zones of every
    // inside node but those of object terrains (headquarters, forts, gates), which keep only their
    // rings, since the field objects decide their flags; the step-level rows; the object nodes listed.
    void MakeSquareNodes(const SSqrAttr (&attributes)[btl_map_grid::kSquareNum]);
    // Every node written whole from the kept squares' nodes with the build's flags (s_auiBuildFlags),
    // the search fields 0 and the object index none.
    void WriteNodes();
    // Every node as a path finder makes it (a failed build): nothing kept of the squares.
    void ClearNodes();
    // Whether the kept nodes were made from the squares the window holds now.
    bool bIsWindowKept(const SSqrAttr (&attributes)[btl_map_grid::kSquareNum]) const;
    // The node i of the grid as its square makes it under the field objects of now.
    static SBtlPathNode NodeOfSquare(int32_t i, const SSqrAttr& square);
    // Adds to zones the check zones an inside node of these flags and object index puts on its 3 x 3
    // block: around special squares and standing forts, and where its step level and a neighbour's lie
    // two or more apart.
    void AddCheckZones(int32_t centre, uint32_t flags, uint32_t object, uint32_t (&zones)[kNodeNum]) const;
    // The broken gates, a bit each: the number of the castle-mask bit that puts a node outside the castle.
    static uint32_t uiBrokenGates();

    SBtlPathNode m_aNodes[kNodeNum];
    // Each node's flags but the search's open and closed marks: a build writes the nodes whose flags
    // it changes, and the kept searches know the grid by these and the step levels. Only the path
    // finder writes a node's flags, levels, terrain and object index.
    uint32_t m_auiNodeFlags[kNodeNum] = {};
    // Whether the nodes were written whole from the kept squares' nodes (WriteNodes) since they were
    // last made; and a count of the changes to the nodes' flags and step levels.
    bool m_bNodesOfKeptSquares = false;
    uint64_t m_uiGridVersion = 1;
    uint32_t m_auiUnitMasks[kNodeNum][SUnitInfo::eINFO_NUM] = {};
    // The lines of nodes (nx) whose unit masks may hold a set bit since their last clear: the others
    // hold 0 alone, so the clears and the unit map's derivation pass them. The marks are whole while
    // no write went to a table other than the battle's path finder's since they were last all set
    // (the count of such writes is then the one seen).
    void TrustMaskLines();
    bool m_abMaskLineWritten[kNodeSide] = {};
    uint64_t m_uiUnnotedWritesSeen = 0;
    static uint64_t s_uiUnnotedWrites;
    SBtlPathNode* m_apAreaNode[kAreaNum] = {};
    // Whether m_apAreaNode was made from the area-to-node table as it stands (a build makes it when not).
    bool m_bAreaNodesMade = false;
    uint16_t m_awAreaToNode[kAreaNum] = {};
    uint8_t m_abyNodeToArea[kNodeNum][2] = {};
    uint8_t m_abyAreaDistance[kAreaNum * kAreaNum] = {};
    uint8_t m_abyRegion[kNodeNum] = {};
    uint16_t m_awCastleMask[kNodeNum] = {};
    // The map-info file the tables hold, read in bundle opening m_uiHeldMapInfoOpening (0: none), and
    // its region bytes as read.
    uint32_t m_uiHeldMapInfoID = 0;
    uint32_t m_uiHeldMapInfoOpening = 0;
    uint8_t m_abyHeldRegion[kNodeNum] = {};
    // The nodes' step levels as the grid was built (0..4), which every node holds outside a build, and
    // the least and greatest of each node's and its two neighbours' along y (inside nodes only).
    uint8_t m_abyStepLevel[kNodeNum] = {};
    uint8_t m_abyRowLowest[kNodeNum] = {};
    uint8_t m_abyRowHighest[kNodeNum] = {};
    // The squares' nodes the last build made (MakeSquareNodes): the window's squares they came from,
    // each node's flags with the squares' check zones, terrain and grid level, and the nodes of object
    // terrains.
    bool m_bSquareNodesKept = false;
    SSqrAttr m_aKeptSquares[kNodeNum] = {};
    uint32_t m_auiKeptFlags[kNodeNum] = {};
    uint8_t m_abyKeptTerrain[kNodeNum] = {};
    uint8_t m_abyKeptGridLevel[kNodeNum] = {};
    uint16_t m_awKeptObjectNodes[kNodeNum] = {};
    int32_t m_nKeptObjectNodeNum = 0;
    CBtlPathListElemPool m_Pool;
    CBtlPathLog m_PathLog;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    SOpenEntry m_aOpen[kNodeNum] = {};
    int32_t m_nOpenNum = 0;
    uint32_t m_uiOpenOrder = 0;
    // The nodes the last search opened (each once): the only ones whose search fields are not 0.
    SBtlPathNode* m_apSearched[kNodeNum] = {};
    int32_t m_nSearchedNum = 0;
    CBtlKeptSearches m_KeptSearches;
    bool m_bKeepingSearches = false;
};

// The one battle path finder of the program, made by start-up; null until then.
extern CBtlPathFinder* g_pBtlPathFinder;
