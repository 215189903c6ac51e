// The battle path finder's grid: building it, the map-info file, the outside-castle flags, the nodes of
// squares and positions, enterability and step costs, and the global pointer.
#include "battle/field/btl_path_finder.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_res_pass_stream.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/file_res_man_stream.h"
#include "core/lowlib/big_endian.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "battle/field/btl_obj_head_quarters.h"

CBtlPathFinder* g_pBtlPathFinder = nullptr;

namespace btl_path_finder {

using N = SBtlPathNode;

// A byte of the area-to-node table of 128 or more names no node.
constexpr uint32_t kNoAreaNode = 128;
// The nodes a tier or a special square marks around it: its 3 x 3 block.
constexpr int32_t kInsideFirst = 1;
constexpr int32_t kInsideLast = CBtlPathFinder::kNodeSide - 2;
// The offsets of a node's 3 x 3 block in the node table.
constexpr int32_t kBlockOffsets[9] = {-CBtlPathFinder::kNodeSide - 1, -CBtlPathFinder::kNodeSide,
                                      -CBtlPathFinder::kNodeSide + 1, -1, 0, 1, CBtlPathFinder::kNodeSide - 1,
                                      CBtlPathFinder::kNodeSide, CBtlPathFinder::kNodeSide + 1};
// Nodes whose step levels differ this much lie in each other's check zones.
constexpr uint32_t kStepCheckDifference = 2;
// The lengths of a straight and a diagonal step between neighbours' centres (the norm's own).
constexpr uint32_t kStraightStep = 51200;
constexpr uint32_t kDiagonalStep = 72406;
// The cost factors of middle- and high-cost nodes.
constexpr uint32_t kMiddleCostFactor = 8;
constexpr uint32_t kHighCostFactor = 256;

// A build's work, used only within one build on the battle's thread: every node's flags before the
// outside-castle flag, and the object index of each listed object node. Kept out of the path
// finder's object, which the system heap holds for the program's whole run.
uint32_t s_auiBuildFlags[CBtlPathFinder::kNodeNum];
uint8_t s_abyBuildObject[CBtlPathFinder::kNodeNum];

// Where the field objects that decide the object nodes' own flags and object indices stand: the
// top-left squares of the camps by side, of the forts and of the gates ((INT32_MIN, INT32_MIN) for
// none), and whether there is an object manager at all.
struct SObjectSquares {
    static constexpr int32_t kNum =
        CBtlObjManager::kHeadQuartersNum + CBtlObjManager::kFortNum + CBtlObjManager::kGateNum;
    bool bManager = false;
    CNPOINT apt[kNum] = {};
    bool operator==(const SObjectSquares&) const = default;
};
SObjectSquares ObjectSquaresNow()
{
    SObjectSquares squares;
    const CBtlObjManager* objects = g_pBtlObjManager;
    squares.bManager = objects != nullptr;
    int32_t n = 0;
    const auto put = [&squares, &n](const auto* object) {
        squares.apt[n++] = object != nullptr ? object->ptGetSquarePos() : CNPOINT(INT32_MIN, INT32_MIN);
    };
    for (int32_t side = 0; side < CBtlObjManager::kHeadQuartersNum; ++side) {
        put(objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr);
    }
    for (int32_t i = 0; i < CBtlObjManager::kFortNum; ++i) {
        put(objects != nullptr ? objects->pcGetFort(i) : nullptr);
    }
    for (int32_t i = 0; i < CBtlObjManager::kGateNum; ++i) {
        put(objects != nullptr ? objects->pcGetGate(i) : nullptr);
    }
    return squares;
}

// What a path finder's builds keep of each other, out of its object as the build's work is: a few path
// finders have a slot each, the least recently built one giving its slot up. A line (the nodes of one
// nx) is a bit of a line set. The path finder writes its node flags, kept flags and castle masks only
// in its own file, and notes there every write that a slot must hear of.
using TLineSet = std::bitset<CBtlPathFinder::kNodeSide>;
struct SBuildMemo {
    const CBtlPathFinder* pcOwner = nullptr;
    uint64_t uiLastUse = 0;
    // Whether the owner's last build is known: its flags were its kept flags but on the lines of
    // lsBuilt (the lines of lsObjects: the object nodes' blocks, and those of castle masks), made with
    // the broken gates uiBroken, and its node flags are those flags but on the lines of lsNodesChanged.
    bool bBuildKnown = false;
    TLineSet lsBuilt;
    TLineSet lsObjects;
    uint32_t uiBroken = 0;
    TLineSet lsNodesChanged;
    // Whether lsCastle holds the lines of the owner's castle masks other than 0 as they stand, and
    // whether the masks are those of the last build.
    bool bCastleKnown = false;
    bool bCastleBuilt = false;
    TLineSet lsCastle;
    // Whether lsKeptObjects holds the lines of the owner's kept object nodes' blocks (those of its
    // squares as last made), and whether its slot's object-node table holds, for each kept object
    // node, the flags and object index its square makes with the objects standing at sqObjects.
    bool bKeptObjectsKnown = false;
    TLineSet lsKeptObjects;
    bool bObjectNodesKnown = false;
    SObjectSquares sqObjects;
    // The attributes' version at which the owner's kept squares were those of the window (0: none).
    uint64_t uiSquaresVersion = 0;
};
constexpr int32_t kBuildMemoNum = 2;
SBuildMemo s_aBuildMemo[kBuildMemoNum];
uint64_t s_uiBuildMemoUses = 0;
// Per slot, on the lines of its owner's last build's object blocks (lsObjects): the kept flags with
// the outside-castle flags of that build, which its next build over the same kept flags, castle masks
// and broken gates starts those lines from.
uint32_t s_auiObjectLinesBase[kBuildMemoNum][CBtlPathFinder::kNodeNum];
// Per slot, by kept object node: the flags and object index its square makes (bObjectNodesKnown).
uint32_t s_auiObjectNodeFlags[kBuildMemoNum][CBtlPathFinder::kNodeNum];
uint8_t s_abyObjectNodeObject[kBuildMemoNum][CBtlPathFinder::kNodeNum];

// The slot of a path finder, or null when it has none.
SBuildMemo* psFindBuildMemo(const CBtlPathFinder* finder)
{
    for (SBuildMemo& memo : s_aBuildMemo) {
        if (memo.pcOwner == finder) {
            return &memo;
        }
    }
    return nullptr;
}

// The slot of a path finder, taken from the least recently built one when it has none (knowing
// nothing then).
SBuildMemo& rTakeBuildMemo(const CBtlPathFinder* finder)
{
    SBuildMemo* memo = psFindBuildMemo(finder);
    if (memo == nullptr) {
        memo = &s_aBuildMemo[0];
        for (SBuildMemo& other : s_aBuildMemo) {
            memo = other.uiLastUse < memo->uiLastUse ? &other : memo;
        }
        *memo = SBuildMemo();
        memo->pcOwner = finder;
    }
    memo->uiLastUse = ++s_uiBuildMemoUses;
    return *memo;
}

// The path finder's last build is no longer known (its kept or node flags were made anew), nor what
// its kept object nodes make, nor the version its kept squares were the window's at.
void ForgetBuild(const CBtlPathFinder* finder)
{
    if (SBuildMemo* memo = psFindBuildMemo(finder)) {
        memo->bBuildKnown = false;
        memo->bKeptObjectsKnown = false;
        memo->bObjectNodesKnown = false;
        memo->uiSquaresVersion = 0;
    }
}

// The path finder's castle masks were written.
void ForgetCastle(const CBtlPathFinder* finder)
{
    if (SBuildMemo* memo = psFindBuildMemo(finder)) {
        memo->bCastleKnown = false;
        memo->bCastleBuilt = false;
    }
}

// Adds the lines of a node's 3 x 3 block (an edge line has one neighbour line).
void AddBlockLines(TLineSet& lines, int32_t node)
{
    const int32_t nx = node / CBtlPathFinder::kNodeSide;
    for (int32_t line = std::max(nx - 1, 0); line <= std::min(nx + 1, CBtlPathFinder::kNodeSide - 1); ++line) {
        lines[static_cast<size_t>(line)] = true;
    }
}

int32_t nSideOf(const CUnitFormation* unit) { return unit != nullptr ? static_cast<int32_t>(unit->eGetBattleSide()) : 0; }

// The enemies of a side, one bit per unit (none for a side other than 0 and 1).
uint32_t uiEnemyUnits(int32_t side) { return side == 0 ? N::kSide1Units : side == 1 ? N::kSide0Units : 0; }

uint32_t uiSeenBy(int32_t side) { return g_pUnitManager != nullptr ? g_pUnitManager->dwGetSeenMask(side) : 0; }

// Whether the unit's troop arm may enter restricted ground.
bool bMayEnterRestricted(const CUnitFormation* unit)
{
    const CHeikaElement* arms = cGetHeikaElement();
    const CHeika* arm = arms != nullptr ? arms->pcGetHeika(unit->eGetHeika()) : nullptr;
    return arm != nullptr && arm->pGetRecord() != nullptr && arm->pGetRecord()->isSet<SHeikaSaveData::kTerrainFlags>();
}

// A node's object index fits the byte a build keeps it in.
static_assert(N::kNoObject <= 0xFF && CBtlObjManager::kHeadQuartersNum <= 0xFF && CBtlObjManager::kFortNum <= 0xFF &&
              CBtlObjManager::kGateNum <= 0xFF);

// The square under node i of the node window.
const SSqrAttr* pcWindowSquare(const SSqrAttr (&attributes)[btl_map_grid::kSquareNum], int32_t i)
{
    return &attributes[(i / CBtlPathFinder::kNodeSide + CBtlPathFinder::kFirstSquare) * btl_map_grid::kSquareSide +
                       i % CBtlPathFinder::kNodeSide + CBtlPathFinder::kFirstSquare];
}

}  // namespace btl_path_finder

CBtlPathFinder::CBtlPathFinder() : m_uiUnnotedWritesSeen(s_uiUnnotedWrites)
{
    // A path finder made where another stood knows nothing of that one's builds.
    if (btl_path_finder::SBuildMemo* memo = btl_path_finder::psFindBuildMemo(this)) {
        *memo = btl_path_finder::SBuildMemo();
    }
}

void CBtlPathFinder::MakeSquareNodes(const SSqrAttr (&attributes)[btl_map_grid::kSquareNum])
{
    using namespace btl_path_finder;
    // Each node's terrain, levels and flags as its square makes them, the nodes of object terrains
    // listed.
    m_bNodesOfKeptSquares = false;
    ForgetBuild(this);
    m_nKeptObjectNodeNum = 0;
    for (int32_t i = 0; i < kNodeNum; ++i) {
        const SSqrAttr& square = *pcWindowSquare(attributes, i);
        const SBtlPathNode node = NodeOfSquare(i, square);
        m_aKeptSquares[i] = square;
        m_auiKeptFlags[i] = node.uiFlags;
        m_abyKeptTerrain[i] = node.byTerrain;
        m_abyKeptGridLevel[i] = static_cast<uint8_t>(node.uiGridLevel);
        m_abyStepLevel[i] = static_cast<uint8_t>(node.uiStepLevel);
        if (SBtlPathNode::isObjectTerrain(node.byTerrain)) {
            m_awKeptObjectNodes[m_nKeptObjectNodeNum++] = static_cast<uint16_t>(i);
        }
    }
    // The rings around the tiers.
    for (int32_t nx = kInsideFirst; nx <= kInsideLast; ++nx) {
        for (int32_t ny = kInsideFirst; ny <= kInsideLast; ++ny) {
            const uint32_t flags = m_auiKeptFlags[nx * kNodeSide + ny];
            const uint32_t ring = (flags & N::kFlagTier1) != 0   ? N::kFlagTier1Ring
                                  : (flags & N::kFlagTier2) != 0 ? N::kFlagTier2Ring
                                                                  : 0;
            for (const int32_t offset : kBlockOffsets) {
                uint32_t& near = m_auiKeptFlags[nx * kNodeSide + ny + offset];
                near |= (near & (N::kFlagTier1 | N::kFlagTier2)) != 0 ? 0 : ring;
            }
        }
    }
    // The least and greatest step level of each node and its two neighbours along y: a block whose
    // levels all lie within one of its centre's holds no step of two.
    for (int32_t i = 1; i < kNodeNum - 1; ++i) {
        const uint8_t a = m_abyStepLevel[i - 1];
        const uint8_t b = m_abyStepLevel[i];
        const uint8_t c = m_abyStepLevel[i + 1];
        m_abyRowLowest[i] = std::min({a, b, c});
        m_abyRowHighest[i] = std::max({a, b, c});
    }
    // The field objects decide the object nodes' own flags: they keep only the rings. Every other
    // inside node's check zones are its square's alone and go in now.
    for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
        m_auiKeptFlags[m_awKeptObjectNodes[k]] &= N::kFlagTier1Ring | N::kFlagTier2Ring;
    }
    for (int32_t nx = kInsideFirst; nx <= kInsideLast; ++nx) {
        for (int32_t ny = kInsideFirst; ny <= kInsideLast; ++ny) {
            const int32_t centre = nx * kNodeSide + ny;
            if (!SBtlPathNode::isObjectTerrain(m_abyKeptTerrain[centre])) {
                AddCheckZones(centre, m_auiKeptFlags[centre], N::kNoObject, m_auiKeptFlags);
            }
        }
    }
    m_bSquareNodesKept = true;
}

bool CBtlPathFinder::bIsWindowKept(const SSqrAttr (&attributes)[btl_map_grid::kSquareNum]) const
{
    using namespace btl_path_finder;
    if (!m_bSquareNodesKept) {
        return false;
    }
    for (int32_t nx = 0; nx < kNodeSide; ++nx) {
        if (std::memcmp(pcWindowSquare(attributes, nx * kNodeSide), &m_aKeptSquares[nx * kNodeSide],
                        kNodeSide * sizeof(SSqrAttr)) != 0) {
            return false;
        }
    }
    return true;
}

SBtlPathNode CBtlPathFinder::NodeOfSquare(int32_t i, const SSqrAttr& square)
{
    SBtlPathNode node;
    node.nX = i / kNodeSide;
    node.nY = i % kNodeSide;
    node.CreateFromSqrAttr(square);
    return node;
}

void CBtlPathFinder::AddCheckZones(int32_t centre, uint32_t flags, uint32_t object,
                                   uint32_t (&zones)[kNodeNum]) const
{
    using namespace btl_path_finder;
    constexpr uint32_t kSpecial = N::kFlagImpassable | N::kFlagSlow | N::kFlagHeadQuarters0 | N::kFlagHeadQuarters1 |
                                  N::kFlagGate | N::kFlagTierPassage;
    const CBtlObjManager* objects = g_pBtlObjManager;
    uint32_t zone = 0;
    if ((flags & kSpecial) != 0) {
        zone = (flags & N::kFlagHeadQuarters0) != 0   ? N::kFlagCheckZone0
               : (flags & N::kFlagHeadQuarters1) != 0 ? N::kFlagCheckZone1
                                                       : N::kFlagCheckZones;
    } else if (const CBtlObjFort* fort = (flags & N::kFlagFort) != 0 && objects != nullptr
                                              ? objects->pcGetFort(static_cast<int32_t>(object))
                                              : nullptr;
               fort != nullptr && fort->nGetEndurance() > 0) {
        zone = fort->eGetBattleSide() == 0 ? N::kFlagCheckZone0 : N::kFlagCheckZone1;
    }
    if (zone != 0) {
        for (const int32_t offset : kBlockOffsets) {
            zones[centre + offset] |= zone;
        }
        return;
    }
    const int32_t level = m_abyStepLevel[centre];
    const int32_t lowest = std::min({m_abyRowLowest[centre - kNodeSide], m_abyRowLowest[centre],
                                     m_abyRowLowest[centre + kNodeSide]});
    const int32_t highest = std::max({m_abyRowHighest[centre - kNodeSide], m_abyRowHighest[centre],
                                      m_abyRowHighest[centre + kNodeSide]});
    constexpr int32_t kApart = static_cast<int32_t>(kStepCheckDifference);
    if (highest - level < kApart && level - lowest < kApart) {
        return;
    }
    for (const int32_t offset : kBlockOffsets) {
        const int32_t step = m_abyStepLevel[centre + offset];
        if (step - level >= kApart || level - step >= kApart) {
            zones[centre + offset] |= N::kFlagCheckZones;
        }
    }
}

bool CBtlPathFinder::bCreate(ovra::IMemoryAllocator* allocator)
{
    using namespace btl_path_finder;
    if (allocator == nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    ClearUnitMap();
    m_PathLog.Clear();
    // The search fields and marks the last searches left: the nodes then hold their flags alone.
    ClearSearched();
    if (!m_Pool.bCreate(allocator)) {
        ClearMapInfo();
        ClearNodes();
        return false;
    }
    const SSqrAttr(&attributes)[btl_map_grid::kSquareNum] = btl_map_grid::GetSqrAttrs();
    // The window's squares are those kept while the attributes' version is the one they were kept
    // at; otherwise they are compared.
    SBuildMemo& memo = rTakeBuildMemo(this);
    const uint64_t squaresVersion = btl_map_grid::uiGetSqrAttrVersion();
    if (!(m_bSquareNodesKept && memo.uiSquaresVersion == squaresVersion) && !bIsWindowKept(attributes)) {
        MakeSquareNodes(attributes);
    }
    memo.uiSquaresVersion = squaresVersion;
    // The stage's map-info tables, whose castle masks give the outside-castle flags.
    TakeStageMapInfo(g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->uiGetStageID() : 0);
    if (!memo.bCastleKnown) {
        memo.lsCastle.reset();
        for (int32_t line = 0; line < kNodeSide; ++line) {
            const uint16_t* masks = &m_awCastleMask[line * kNodeSide];
            memo.lsCastle[static_cast<size_t>(line)] =
                std::any_of(masks, masks + kNodeSide, [](uint16_t mask) { return mask != 0; });
        }
        memo.bCastleKnown = true;
    }
    // The lines whose flags this build takes from more than the kept flags: those of the object
    // nodes' blocks and of the castle masks. Over the nodes of the kept squares, a line keeps the
    // flags of the last build where that build made it of the same: a line of neither, or only of
    // castle masks of that build under the same broken gates, whose node flags nothing changed since.
    // Only the other lines are made and compared.
    const uint32_t broken = uiBrokenGates();
    if (!memo.bKeptObjectsKnown) {
        memo.lsKeptObjects.reset();
        for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
            AddBlockLines(memo.lsKeptObjects, m_awKeptObjectNodes[k]);
        }
        memo.bKeptObjectsKnown = true;
    }
    const TLineSet objectLines = memo.lsKeptObjects;
    const TLineSet built = objectLines | memo.lsCastle;
    const bool bLastKnown = memo.bBuildKnown && m_bNodesOfKeptSquares;
    const bool bCastleAsBuilt = memo.bCastleBuilt && memo.uiBroken == broken;
    const TLineSet lines = !bLastKnown      ? TLineSet().set()
                           : bCastleAsBuilt ? objectLines | memo.lsObjects | memo.lsNodesChanged
                                            : built | memo.lsBuilt | memo.lsNodesChanged;
    // The flags: the squares' with their check zones and the outside-castle flags (a line of object
    // blocks as the last build had it before its objects, when that build is known and made of the
    // same masks), then the object nodes' own as this battle's objects make them, and the check zones
    // around those, which the outside-castle flag does not decide.
    static_assert(CBtlObjManager::kGateNum <= 4, "the broken gates name a castle-mask bit");
    const uint32_t brokenBit = 1u << broken;
    uint32_t* base = s_auiObjectLinesBase[&memo - s_aBuildMemo];
    for (int32_t line = 0; line < kNodeSide; ++line) {
        const auto l = static_cast<size_t>(line);
        if (!lines[l]) {
            continue;
        }
        uint32_t* flags = &s_auiBuildFlags[line * kNodeSide];
        if (bLastKnown && bCastleAsBuilt && memo.lsObjects[l]) {
            std::copy_n(&base[line * kNodeSide], kNodeSide, flags);
            continue;
        }
        std::copy_n(&m_auiKeptFlags[line * kNodeSide], kNodeSide, flags);
        if (memo.lsCastle[l]) {
            const uint16_t* masks = &m_awCastleMask[line * kNodeSide];
            for (int32_t k = 0; k < kNodeSide; ++k) {
                flags[k] |= (masks[k] & brokenBit) != 0 ? N::kFlagOutsideCastle : 0u;
            }
        }
        if (objectLines[l]) {
            std::copy_n(flags, kNodeSide, &base[line * kNodeSide]);
        }
    }
    // The object nodes' own flags and objects: what their squares make with the objects where they
    // stand, as the last build of the same squares made them when the objects stand where they stood.
    uint32_t* nodeFlags = s_auiObjectNodeFlags[&memo - s_aBuildMemo];
    uint8_t* nodeObjects = s_abyObjectNodeObject[&memo - s_aBuildMemo];
    const SObjectSquares objectSquares = ObjectSquaresNow();
    if (!memo.bObjectNodesKnown || !(memo.sqObjects == objectSquares)) {
        for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
            const int32_t i = m_awKeptObjectNodes[k];
            const SBtlPathNode node = NodeOfSquare(i, *pcWindowSquare(attributes, i));
            nodeFlags[k] = node.uiFlags;
            nodeObjects[k] = static_cast<uint8_t>(node.uiObject);
        }
        memo.sqObjects = objectSquares;
        memo.bObjectNodesKnown = true;
    }
    for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
        s_auiBuildFlags[m_awKeptObjectNodes[k]] |= nodeFlags[k];
        s_abyBuildObject[k] = nodeObjects[k];
    }
    for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
        const int32_t i = m_awKeptObjectNodes[k];
        const int32_t nx = i / kNodeSide;
        const int32_t ny = i % kNodeSide;
        if (nx >= kInsideFirst && nx <= kInsideLast && ny >= kInsideFirst && ny <= kInsideLast) {
            AddCheckZones(i, s_auiBuildFlags[i], s_abyBuildObject[k], s_auiBuildFlags);
        }
    }
    // The nodes: written whole over squares made anew, else only those whose flags are not this
    // build's.
    if (!m_bNodesOfKeptSquares) {
        WriteNodes();
    } else {
        // A line of nodes whose flags are all this build's is passed as a block.
        bool changed = false;
        for (int32_t line = 0; line < kNodeNum; line += kNodeSide) {
            if (!lines[static_cast<size_t>(line / kNodeSide)] ||
                std::memcmp(&m_auiNodeFlags[line], &s_auiBuildFlags[line], kNodeSide * sizeof(uint32_t)) == 0) {
                continue;
            }
            for (int32_t i = line; i < line + kNodeSide; ++i) {
                if (m_auiNodeFlags[i] != s_auiBuildFlags[i]) {
                    m_auiNodeFlags[i] = s_auiBuildFlags[i];
                    m_aNodes[i].uiFlags = s_auiBuildFlags[i];
                    changed = true;
                }
            }
        }
        m_uiGridVersion += changed ? 1 : 0;
    }
    memo.bBuildKnown = true;
    memo.lsBuilt = built;
    memo.lsObjects = objectLines;
    memo.uiBroken = broken;
    memo.lsNodesChanged.reset();
    memo.bCastleBuilt = true;
    for (int32_t k = 0; k < m_nKeptObjectNodeNum; ++k) {
        m_aNodes[m_awKeptObjectNodes[k]].uiObject = s_abyBuildObject[k];
    }
    // The areas' nodes follow the area-to-node table alone: they stand while no file's table came in.
    if (!m_bAreaNodesMade) {
        CreateArea2NodeArray();
    }
    return true;
}

void CBtlPathFinder::WriteNodes()
{
    using namespace btl_path_finder;
    for (int32_t i = 0; i < kNodeNum; ++i) {
        SBtlPathNode& node = m_aNodes[i];
        node = SBtlPathNode();
        node.nX = i / kNodeSide;
        node.nY = i % kNodeSide;
        node.uiFlags = s_auiBuildFlags[i];
        node.uiGridLevel = m_abyKeptGridLevel[i];
        node.uiStepLevel = m_abyStepLevel[i];
        node.puiUnitMasks = m_auiUnitMasks[i];
        node.pbyRegion = &m_abyRegion[i];
        node.byTerrain = m_abyKeptTerrain[i];
    }
    std::copy(std::begin(s_auiBuildFlags), std::end(s_auiBuildFlags), std::begin(m_auiNodeFlags));
    m_bNodesOfKeptSquares = true;
    ++m_uiGridVersion;
}

void CBtlPathFinder::ClearNodes()
{
    std::fill(std::begin(m_aNodes), std::end(m_aNodes), SBtlPathNode());
    std::fill(std::begin(m_auiNodeFlags), std::end(m_auiNodeFlags), 0u);
    // The step levels are the nodes' (all 0 now): the squares' nodes are made again by the next build.
    std::fill(std::begin(m_abyStepLevel), std::end(m_abyStepLevel), uint8_t{0});
    m_bSquareNodesKept = false;
    m_bNodesOfKeptSquares = false;
    btl_path_finder::ForgetBuild(this);
    ++m_uiGridVersion;
}

void CBtlPathFinder::Destroy()
{
    m_Pool.Destroy();
    m_pAllocator = nullptr;
}

uint32_t CBtlPathFinder::uiGetMapInfoFileID(uint32_t stage) { return btl_map_stage_ids::uiMapInfoFileID(stage); }

bool CBtlPathFinder::LoadMapInfo(uint32_t stage)
{
    CResManFileInputStream stream;
    if (!stream.Open(uiGetMapInfoFileID(stage), 0)) {
        return false;
    }
    const bool bRead = bReadMapInfo(&stream, stream.GetFileSize());
    stream.Close();
    return bRead;
}

void CBtlPathFinder::ClearMapInfo()
{
    btl_path_finder::ForgetCastle(this);
    m_uiHeldMapInfoOpening = 0;
    m_bAreaNodesMade = false;
    std::fill(&m_abyNodeToArea[0][0], &m_abyNodeToArea[0][0] + kNodeNum * 2, uint8_t{0});
    std::fill(std::begin(m_abyRegion), std::end(m_abyRegion), uint8_t{0});
    std::fill(std::begin(m_awCastleMask), std::end(m_awCastleMask), uint16_t{0});
    std::fill(std::begin(m_apAreaNode), std::end(m_apAreaNode), nullptr);
    std::fill(std::begin(m_awAreaToNode), std::end(m_awAreaToNode), uint16_t{0});
    std::fill(std::begin(m_abyAreaDistance), std::end(m_abyAreaDistance), uint8_t{0});
}

void CBtlPathFinder::TakeStageMapInfo(uint32_t stage)
{
    const uint32_t id = uiGetMapInfoFileID(stage);
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    if (opening != 0 && m_uiHeldMapInfoOpening == opening && m_uiHeldMapInfoID == id) {
        CBtlResPassStream stream;
        const bool bPassed = stream.Open(id) && bTakeMapInfo(&stream, stream.GetFileSize(), false);
        stream.Close();
        if (bPassed) {
            std::copy(std::begin(m_abyHeldRegion), std::end(m_abyHeldRegion), std::begin(m_abyRegion));
            return;
        }
        // The file as read before could not be read now: its tables zero, as for any unread file.
        ClearMapInfo();
        return;
    }
    ClearMapInfo();
    if (LoadMapInfo(stage) && opening != 0) {
        m_uiHeldMapInfoID = id;
        m_uiHeldMapInfoOpening = opening;
        std::copy(std::begin(m_abyRegion), std::end(m_abyRegion), std::begin(m_abyHeldRegion));
    }
}

bool CBtlPathFinder::bReadMapInfo(ovra::IInputStream* stream, uint32_t size)
{
    m_uiHeldMapInfoOpening = 0;
    return bTakeMapInfo(stream, size, true);
}

bool CBtlPathFinder::bTakeMapInfo(ovra::IInputStream* stream, uint32_t size, bool convert)
{
    if (stream == nullptr || size < kMapInfoBytes) {
        return false;
    }
    m_bAreaNodesMade = m_bAreaNodesMade && !convert;
    if (convert) {
        btl_path_finder::ForgetCastle(this);
    }
    // The file's tables lie back to back: byte tables are read as they are, the 16-bit ones converted.
    const auto bytes = [stream](uint8_t* out, uint32_t count) {
        return stream->Read(reinterpret_cast<char*>(out), 0, count) == count;
    };
    const auto words = [stream, convert](uint16_t* out, uint32_t count) {
        const auto take = [out, convert](const uint8_t* piece, uint32_t n, uint32_t at) {
            for (uint32_t i = 0; convert && i < n; i += 2) {
                out[(at + i) / 2] = wReadBe16(piece + i);
            }
        };
        return btl_map_grid::bReadPieces(stream, count * 2, take);
    };
    return words(m_awAreaToNode, kAreaNum) && bytes(m_abyNodeToArea[0], kNodeNum * 2) &&
           bytes(m_abyAreaDistance, kAreaNum * kAreaNum) && bytes(m_abyRegion, kNodeNum) &&
           words(m_awCastleMask, kNodeNum);
}

void CBtlPathFinder::CreateArea2NodeArray()
{
    m_bAreaNodesMade = true;
    for (int32_t a = 0; a < kAreaNum; ++a) {
        const uint32_t x = m_awAreaToNode[a] >> 8;
        const uint32_t y = m_awAreaToNode[a] & 0xFFu;
        m_apAreaNode[a] = x < btl_path_finder::kNoAreaNode && y < btl_path_finder::kNoAreaNode
                              ? psGetNode(static_cast<int32_t>(x), static_cast<int32_t>(y))
                              : nullptr;
    }
}

const SBtlPathNode* CBtlPathFinder::psGetAreaNode(int32_t area) const
{
    return area >= 0 && area < kAreaNum ? m_apAreaNode[area] : nullptr;
}

uint32_t CBtlPathFinder::uiBrokenGates()
{
    uint32_t broken = 0;
    if (const CBtlObjManager* objects = g_pBtlObjManager) {
        for (int32_t i = 0; i < objects->nGetGateNum() && i < CBtlObjManager::kGateNum; ++i) {
            const CBtlObjDoor* gate = objects->pcGetGate(i);
            broken |= gate != nullptr && gate->nGetEndurance() == 0 ? 1u << i : 0;
        }
    }
    return broken;
}

void CBtlPathFinder::UpdateOutsideCastle()
{
    const uint32_t broken = uiBrokenGates();
    btl_path_finder::SBuildMemo* memo = btl_path_finder::psFindBuildMemo(this);
    bool added = false;
    for (int32_t i = 0; i < kNodeNum; ++i) {
        if ((m_awCastleMask[i] >> broken & 1u) != 0 && (m_auiNodeFlags[i] & SBtlPathNode::kFlagOutsideCastle) == 0) {
            m_auiNodeFlags[i] |= SBtlPathNode::kFlagOutsideCastle;
            m_aNodes[i].uiFlags |= SBtlPathNode::kFlagOutsideCastle;
            added = true;
            if (memo != nullptr) {
                memo->lsNodesChanged.set(static_cast<size_t>(i / kNodeSide));
            }
        }
    }
    m_uiGridVersion += added ? 1 : 0;
}

SBtlPathNode* CBtlPathFinder::psGetNodeOfSquare(const CNPOINT& square)
{
    return psGetNode(std::clamp(square.x, kFirstSquare, kLastSquare) - kFirstSquare,
                     std::clamp(square.y, kFirstSquare, kLastSquare) - kFirstSquare);
}

const SBtlPathNode* CBtlPathFinder::psGetNodeOfSquare(const CNPOINT& square) const
{
    return psGetNode(std::clamp(square.x, kFirstSquare, kLastSquare) - kFirstSquare,
                     std::clamp(square.y, kFirstSquare, kLastSquare) - kFirstSquare);
}

SBtlPathNode* CBtlPathFinder::psGetNodeOfMilliMeter(const CNPOINT& position)
{
    return psGetNodeOfSquare(ptSquareOfMilliMeter(position));
}

const SBtlPathNode* CBtlPathFinder::psGetNodeOfMilliMeter(const CNPOINT& position) const
{
    return psGetNodeOfSquare(ptSquareOfMilliMeter(position));
}

CNPOINT CBtlPathFinder::ptSquareOfMilliMeter(const CNPOINT& position)
{
    return CNPOINT((position.x >> kMetreShift) / kSquareMetre, (position.y >> kMetreShift) / kSquareMetre);
}

CNPOINT CBtlPathFinder::ptNodeCentre(const SBtlPathNode& node)
{
    return CNPOINT(((node.nX + kFirstSquare) * kSquareMetre + kSquareMetre / 2) << kMetreShift,
                   ((node.nY + kFirstSquare) * kSquareMetre + kSquareMetre / 2) << kMetreShift);
}

CNPOINT CBtlPathFinder::ptNodeCorner(const SBtlPathNode& node)
{
    return CNPOINT((node.nX + kFirstSquare) * kSquareMilliMeter, (node.nY + kFirstSquare) * kSquareMilliMeter);
}

const CBtlObjDoor* CBtlPathFinder::pcGateOf(const SBtlPathNode* node) const
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    return node->isFlag(SBtlPathNode::kFlagGate) && objects != nullptr
               ? objects->pcGetGate(static_cast<int32_t>(node->uiObject))
               : nullptr;
}

bool CBtlPathFinder::bIsUnenterableWithFlag(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags,
                                            EGridLevel level) const
{
    using namespace btl_path_finder;
    if (node->isImpassable()) {
        return true;
    }
    const int32_t side = nSideOf(unit);
    if ((flags & kPathEnemyRefused) != 0 && unit != nullptr && !unit->isPassThrough() &&
        (node->uiGetInfo(SUnitInfo::eINFO_OWN) & uiEnemyUnits(side) & uiSeenBy(side)) != 0) {
        return true;
    }
    if ((flags & kPathMiddleRefused) != 0 && bIsMiddleCost(node, unit, flags)) {
        return true;
    }
    if (!node->isInCheckZone()) {
        return false;
    }
    if ((flags & kPathGates) != 0) {
        const CBtlObjDoor* gate = pcGateOf(node);
        if (gate != nullptr && !gate->isPassable(static_cast<EBTL_SIDE>(side))) {
            return true;
        }
    }
    const int64_t step = node->uiStepLevel;
    if ((flags & kPathStepLevels) != 0 && (step < int64_t{level} - 1 || step > int64_t{level} + 1)) {
        return true;
    }
    if (unit == nullptr) {
        return false;
    }
    if (node->isFlag(N::kFlagRestricted) && !bMayEnterRestricted(unit)) {
        return true;
    }
    // A unit may tread stairs under 0x1000 while its path runs over them: the unit flag its rows' trail
    // sets while they stand on such squares.
    if (node->isFlag(N::kFlagTier1 | N::kFlagTier2 | N::kFlagTierPassage) &&
        ((flags & kPathNoTierPassage) != 0 ||
         ((flags & kPathTierPassageByUnit) != 0 && (unit->dwGetState() & CUnitFormation::kUnitSpecialPath) == 0))) {
        return true;
    }
    if ((node->isFlag(N::kFlagHeadQuarters0) && side != 0) || (node->isFlag(N::kFlagHeadQuarters1) && side != 1)) {
        return true;
    }
    if (node->isFlag(N::kFlagFort) && g_pBtlObjManager != nullptr) {
        const CBtlObjFort* fort = g_pBtlObjManager->pcGetFort(static_cast<int32_t>(node->uiObject));
        if (fort != nullptr && fort->eGetBattleSide() != side && fort->nGetEndurance() > 0) {
            return true;
        }
    }
    return false;
}

bool CBtlPathFinder::bIsHighCost(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags) const
{
    if ((flags & kPathClosedGateHigh) != 0) {
        const CBtlObjDoor* gate = pcGateOf(node);
        if (gate != nullptr && !gate->isPassable(static_cast<EBTL_SIDE>(btl_path_finder::nSideOf(unit)))) {
            return true;
        }
    }
    return node->isFlag(SBtlPathNode::kFlagHighCost);
}

bool CBtlPathFinder::bIsMiddleCost(const SBtlPathNode* node, const CUnitFormation* unit, uint32_t flags) const
{
    using namespace btl_path_finder;
    if (unit != nullptr && unit->isPassThrough()) {
        return false;
    }
    if ((flags & kPathSlowMiddle) != 0 && node->isFlag(N::kFlagSlow)) {
        return true;
    }
    const int32_t side = nSideOf(unit);
    if ((flags & kPathClosedGateMiddle) != 0) {
        const CBtlObjDoor* gate = pcGateOf(node);
        if (gate != nullptr && !gate->isPassable(static_cast<EBTL_SIDE>(side))) {
            return true;
        }
    }
    const uint32_t zone = node->uiGetInfo(SUnitInfo::eINFO_ZONE);
    if (unit == nullptr || zone == 0) {
        return false;
    }
    if ((flags & kPathEnemyZoneMiddle) != 0 && (zone & uiEnemyUnits(side) & uiSeenBy(side)) != 0) {
        return true;
    }
    const uint32_t others = zone & N::uiSideUnits(side) & ~N::uiUnitBit(unit->nGetUnitID());
    const uint32_t targets = zone & unit->dwGetTargetMask();
    const uint32_t both = kPathTargetZoneMiddle | kPathOwnZoneMiddle;
    if ((flags & both) == both) {
        return others != 0;
    }
    if ((flags & kPathTargetZoneMiddle) != 0) {
        return targets != 0;
    }
    if ((flags & kPathOwnZoneMiddle) != 0) {
        return others != 0 && targets == 0;
    }
    return false;
}

uint32_t CBtlPathFinder::unGetNodeCost(const SBtlPathNode* from, const SBtlPathNode* to, const CUnitFormation* unit,
                                       uint32_t flags) const
{
    using namespace btl_path_finder;
    // Neighbours' centres lie 51,200 apart, or 72,406 by the norm on a diagonal; others are measured.
    const int32_t dx = to->nX - from->nX;
    const int32_t dy = to->nY - from->nY;
    const bool neighbours = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
    const uint32_t distance = !neighbours ? unGetHeuristic(ptNodeCentre(*from), ptNodeCentre(*to))
                              : dx != 0 && dy != 0 ? kDiagonalStep
                              : dx != 0 || dy != 0 ? kStraightStep
                                                   : 0;
    if (bIsHighCost(to, unit, flags)) {
        return kHighCostFactor * distance;
    }
    return bIsMiddleCost(to, unit, flags) ? kMiddleCostFactor * distance : distance;
}

uint32_t CBtlPathFinder::unGetHeuristic(const CNPOINT& a, const CNPOINT& b)
{
    return static_cast<uint32_t>(CUnitManager::nPointNorm(a - b));
}
