// The made items: the backup, the application to a new game, the item file and the owner rule.
#include "edit/creation/item_edit_manager.h"

#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "shell/cafe_home_manager.h"
#include "shell/game_system.h"
#include "shell/save_job.h"
#include "shell/save_load.h"

// Keeps the player's made items and brings them into a new game. StartupEditItem loads the item
// file and then lets ReflectEditItem settle the status and owner of the made items in the global
// item table. BackUp and Restore bracket an edit that may be cancelled. The owner rule in
// bIsAcceptedOwner is shared by the start-up reflection and by IsOwnerCandidate, so both judge an
// officer's validity and flag alike.
CItemEditManager g_ItemEditManager;

namespace {

constexpr int32_t kNoRef = -1;
constexpr int32_t kOwnerHistoryLast = 899;
constexpr int32_t kOwnerMadeFirst = 1000;
constexpr int32_t kInishieFirst = 1150;
// 1,298 and 1,299 need no ancient-officer flag.
constexpr int32_t kInishieFlagLast = 1297;
constexpr int32_t kOwnerLast = 1299;

// A named officer, and for 1,150..1,297 one whose ancient-officer flag is set.
bool bIsAcceptedOwner(const CPerson* officer)
{
    if (officer == nullptr || officer->pGetRecord() == nullptr || !officer->IsDataValid()) {
        return false;
    }
    const int32_t p = officer->pGetRecord()->nGet<SPersonSaveData::kNumber>();
    if (p >= kInishieFirst && p <= kInishieFlagLast) {
        const CGame* game = pGetGame();
        // Without a game the flag cannot be read, so the officer is refused. Number 1200 needs the
        // flag, while 1298 skips this branch and is accepted.
        return game != nullptr && game->IsFlagInishie(static_cast<EPerson>(p));
    }
    return true;
}

}  // namespace

void CItemEditManager::BackUp()
{
    // There is one backup, so a second call replaces the first. The three tables are saved and put
    // back together to keep items, links and biographies matching.
    g_GameData.cGetItemElement()->Backup(&m_ItemBackup);
    g_GameData.cGetMakeItemElement()->Backup(&m_MakeItemBackup);
    g_GameData.cGetItemBiographyElement()->Backup(&m_BiographyBackup);
}

void CItemEditManager::Restore()
{
    g_GameData.cGetItemElement()->Restore(&m_ItemBackup);
    g_GameData.cGetMakeItemElement()->Restore(&m_MakeItemBackup);
    g_GameData.cGetItemBiographyElement()->Restore(&m_BiographyBackup);
}

void CItemEditManager::ReflectEditItem(int32_t reflect)
{
    for (int32_t n = CItem::kTourokuFirst; n <= CItem::kTourokuLast; ++n) {
        CItem* item = pcBound(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        if (item == nullptr) {
            continue;
        }
        // Clearing applies to the whole range, before the validity test, so invalid entries are
        // reset as well.
        if (reflect == 0) {
            item->SetStatus(static_cast<EItemStatus>(kStatusFree));
            item->SetOwnerOnlyStartup(static_cast<EPerson>(kNoRef));
            item->SetForce(static_cast<EForce>(kNoRef));
            item->SetCity(static_cast<ECity>(kNoRef));
            item->InvalidateItem();
            continue;
        }
        if (!item->IsDataValid()) {
            continue;
        }
        const EPerson owner = item->eGetOwner();
        CPerson* officer =
            owner == kNoRef ? nullptr : pcBound(g_GameData.cGetPersonElement()->pcGetPerson(owner));
        // Reached both for an item with owner -1 and for an owner number that yields no officer;
        // just the status changes.
        if (officer == nullptr) {
            item->SetStatus(static_cast<EItemStatus>(kStatusFree));
            continue;
        }
        // Here the owner is removed too, for example officer 1200 while his flag is not set.
        if (!bIsAcceptedOwner(officer)) {
            item->SetStatus(static_cast<EItemStatus>(kStatusFree));
            item->SetOwnerOnlyStartup(static_cast<EPerson>(kNoRef));
            continue;
        }
        const bool bWaiting = officer->IsShibou() || officer->IsMitoujou();
        item->SetStatus(static_cast<EItemStatus>(bWaiting ? kStatusWaiting : kStatusOwned));
        // A waiting owner also gets the item in his list; only the status tells him from a present
        // one.
        officer->AddItemList(item);
    }
}

void CItemEditManager::StartupEditItem(ovra::IMemoryAllocator* /*heap*/)
{
    const CGame* game = pGetGame();
    if (game == nullptr || game->nGetNewItem() != 0) {
        return;
    }
    // Loading must come first, because the reflection reads the owners from the loaded items. Its
    // result is dropped on purpose: without a file, the made items already in memory are
    // reflected.
    static_cast<void>(ITEM_EDIT_UTIL::bLoadMakeItemData());
    ReflectEditItem(1);
}

namespace ITEM_EDIT_UTIL {

bool bLoadMakeItemData()
{
    if (CSaveLoad::pGetInstance() == nullptr) {
        return false;
    }
    // Without a file the made items stay as they were: still a success.
    static_cast<void>(bRunNarratedSaveLoadJob(SLMODE_ITEM_LOAD, kMsgLoad, SLFLAG_READ));
    return true;
}

bool bSaveMakeItemData()
{
    // Lowered again on every path, the failed save's too.
    const CHomeMenuLockScope lock;
    // The job runs while the lock is held, since the local is destroyed after the return value has
    // been worked out.
    return bRunNarratedSaveLoadJob(SLMODE_ITEM_SAVE, kMsgSave, SLFLAG_WRITTEN);
}

bool IsOwnerCandidate(const CItem* item, const CPerson* officer)
{
    if (item == nullptr || officer == nullptr || officer->pGetRecord() == nullptr) {
        return false;
    }
    const int32_t p = officer->pGetRecord()->nGet<SPersonSaveData::kNumber>();
    // Refuses negative numbers, 900 to 999 and anything above 1299. This range test is made here
    // only; bIsAcceptedOwner does not repeat it.
    if (p < 0 || (p > kOwnerHistoryLast && p < kOwnerMadeFirst) || p > kOwnerLast) {
        return false;
    }
    return bIsAcceptedOwner(officer);
}

// Forwards to the officer names' check, so a change to that rule changes item names too.
bool bNameStringsCheck(const char* text, uint32_t length) { return PERSON_EDIT_UTIL::bNameStringsCheck(text, length); }

bool bSaveExchangeItemData(uint32_t /*count*/, const char*& /*text*/) { return true; }

bool bFindSameFileName(const CItem* /*item*/, int32_t /*kind*/) { return false; }

}  // namespace ITEM_EDIT_UTIL
