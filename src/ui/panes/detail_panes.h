// The detail panes' controllers of cities, districts, forces, items, online cards, officers, results
// and foreign forces: each shows one record's pane modally and tells by its exit choice where the
// player went next (5: the pane was closed; the others name the related records asked for).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}
class CSelData;
class CView;

// The exit choice of a pane that was closed.
inline constexpr int32_t kDetailPaneClosed = 5;

// Every controller takes the list allocator, the rows, their count, the parent view, the record's own
// index, its exit choice, its close-everything flag and the pane mode word, and returns the index of
// the record it showed last.
class CDetailsInfoCityCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             ECity city, int32_t& exit, int32_t& closeAll, int32_t mode);
    // The city-technology shortcuts (pane modes 1 and 2).
    static int32_t DoCommandCityTechShortcut(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                             CView* parent, ECity city, int32_t& exit, int32_t& closeAll, int32_t mode);
    static int32_t DoCommandCityTechShortcut2(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                              CView* parent, ECity city, int32_t& exit, int32_t& closeAll,
                                              int32_t mode);
};

class CDetailsInfoDistrictCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             EDistrict district, int32_t& exit, int32_t& closeAll, int32_t mode);
};

class CDetailsInfoForceCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             EForce force, int32_t& exit, int32_t& closeAll, int32_t mode);
    // The force-technology shortcut (pane mode 1).
    static int32_t DoCommandTechShortcut(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                         CView* parent, EForce force, int32_t& exit, int32_t& closeAll, int32_t mode);
};

// The item pane has no exit choice: it is closed or everything is.
class CDetailsInfoItemCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             EItem item, int32_t& closeAll, int32_t mode);
};

// The online card pane, for one of the player's cards or for a card kind of the catalogue: no
// narrow-down, only a cancel button; noBackground drops the background image, plain as well the
// caption plate. The row shown when it closed.
class CDetailsInfoNetUserCardCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* cardAllocator,
                             CSelData* rows, uint32_t count, CView* parent, ENetUserCard card, int32_t noBackground,
                             int32_t plain, int32_t caption);
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* cardAllocator,
                             CSelData* rows, uint32_t count, CView* parent, ENetCard card, int32_t noBackground,
                             int32_t plain, int32_t caption);
    static int32_t DoCommandSub(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* cardAllocator,
                                CSelData* rows, uint32_t count, CView* parent, ENetCard card,
                                ENetUserCard userCard, int32_t cardKindMode, int32_t noBackground, int32_t plain,
                                int32_t caption);
};

// The officer pane: exit is the narrow-down kind chosen (5: none), closeAll the cancelled flag and mode
// the background flag; the result is the row shown when the pane closed. The campaign strategist form
// shows the campaign's plans in place of the plates and has no biography page.
class CDetailsInfoPersonCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             EPerson person, int32_t& exit, int32_t& closeAll, int32_t mode);
    static int32_t DoCampaignStrategistCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                               CView* parent, EPerson person, int32_t& exit, int32_t& closeAll,
                                               int32_t mode);
};

class CDetailsInfoResultCtrl {
public:
    static int32_t DoCommand(CView* parent, ovra::IMemoryAllocator* allocator, ECity city, int32_t plain);
};

class CDetailsInfoForeignerForceCtrl {
public:
    static int32_t DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                             EForeignerForce force, int32_t& exit, int32_t& closeAll, int32_t paneMode,
                             int32_t mode);
};

// The panes' scripted answers, for tests: the exit choice of the next pane that opens (each used once;
// without one the pane runs) and whether it closes everything.
namespace detail_pane_script {

void PushExit(int32_t exit, int32_t closeAll = 0);
// Takes the next scripted answer, else the default one when a test set it (false when neither is
// there); the panes that are built answer a scripted test this way without running their modal wait.
bool bTakeExit(int32_t* exit, int32_t* closeAll);
// The exit choice of every pane when no scripted one is left (until Clear; without it the built panes
// run their modal wait).
void SetDefaultExit(int32_t exit);
void Clear();

}  // namespace detail_pane_script

// The panes' log: one line per pane that closed (its kind, the row shown, the tab, the narrow-down
// kind and the cancelled flag), for transcripts.
namespace detail_pane_log {

struct SEntry {
    const char* pszKind;
    int32_t nRow;
    uint32_t uiTab;
    int32_t nNarrowDown;
    int32_t nCancelled;
};
void Record(const char* kind, int32_t row, uint32_t tab, int32_t narrowDown, int32_t cancelled);
// Entry i (null past the last; the first 64 are kept).
const SEntry* pGetEntry(uint32_t i);
// "pane <kind>: row <r>, tab <t>, narrow <k>, cancelled <c>".
void Format(const SEntry& entry, char* out, uint32_t size);
void Clear();

}  // namespace detail_pane_log
