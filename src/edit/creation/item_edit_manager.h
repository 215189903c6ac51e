// The keeper of the player's made items: the item the new-item screens work on, the backup of the
// item data, the application of the made items to a new game, the item file's load and save, and the
// owner and name rules.
#pragma once
#include <cstdint>

#include "edit/creation/exchange_item_element.h"
#include "gamedata/data_index.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/make_item.h"
#include "ui/widgets/widget_enums.h"

namespace ovra {
class IMemoryAllocator;
}
class CListBox;
class CPerson;
class CSelData;
class CView;
class CWindow;

class CItemEditManager {
public:
    // Item statuses the start-up reflection gives: the owner dead or not appeared yet, the owner
    // present, no owner.
    static constexpr int32_t kStatusWaiting = 0;
    static constexpr int32_t kStatusOwned = 1;
    static constexpr int32_t kStatusFree = 2;

    CItemEditManager() = default;
    virtual ~CItemEditManager() = default;
    CItemEditManager(const CItemEditManager&) = delete;
    CItemEditManager& operator=(const CItemEditManager&) = delete;

    // The made item (250..299) the new-item screens work on; -1 until the first edit.
    EItem eGetEditItem() const { return m_eEditItem; }
    void SetEditItem(EItem n) { m_eEditItem = n; }

    // ---- the exchange-item table (see CExchangeItemElement) ----
    bool bCreateExchangeItem(ovra::IMemoryAllocator* heap) { return m_ExchangeItem.bCreateData(heap); }
    void DeleteExchangeItem(ovra::IMemoryAllocator* heap) { m_ExchangeItem.DeleteData(heap); }
    CExchangeItem* pcGetExchangeItem(EExchangeItem n) { return m_ExchangeItem.pcGetExchangeItem(n); }
    bool SaveExchangeItem(CFile& file, EExchangeItem n) const { return m_ExchangeItem.Save(file, n); }
    bool LoadExchangeItem(CFile& file, EExchangeItem n) { return m_ExchangeItem.Load(file, n); }
    void CopyExchangeItemData(EExchangeItem n, CItem* item, CMakeItem* slot, int32_t toExchange) {
        m_ExchangeItem.CopyData(n, item, slot, toExchange);
    }
    void ClearExchangeItemData() { m_ExchangeItem.ClearData(); }
    int32_t GetEmptyExchangeItemData() const { return m_ExchangeItem.GetEmptyExchangeItemData(); }
    // The exchange items waiting to be taken in: none in this system.
    static uint32_t unUpdateExchangeItem(int32_t) { return 0; }

    // The item table, the made-item links and the item biographies, kept to be put back on a cancel.
    void BackUp();
    void Restore();

    // reflect nonzero: each valid made item (250..299) goes to its owner when the owner is accepted
    // (a named officer; 1,150..1,297 only while their ancient-officer flag is set), with status 0
    // for a dead or not yet appeared owner and 1 otherwise; an item without an owner gets status 2,
    // one whose owner is not accepted status 2 and no owner. reflect 0: the 50 items are cleared.
    static void ReflectEditItem(int32_t reflect);
    // The made items into a new game: when the game's new-item setting is 0, the item file is loaded
    // and reflected; otherwise the scenario's items stay.
    static void StartupEditItem(ovra::IMemoryAllocator* heap);

private:
    EItem m_eEditItem = static_cast<EItem>(-1);
    CItemElement::SBackup m_ItemBackup{};
    CMakeItemElement::SBackup m_MakeItemBackup{};
    CItemBiographyElement::SBackup m_BiographyBackup{};
    CExchangeItemElement m_ExchangeItem;
};

// The one keeper.
extern CItemEditManager g_ItemEditManager;

namespace ITEM_EDIT_UTIL {

// Narrations: the item file saved / loaded.
inline constexpr uint32_t kMsgSave = 5345;
inline constexpr uint32_t kMsgLoad = 5346;

// Loads the item file into the made items (left as they are without a file); true when the save
// service exists.
bool bLoadMakeItemData();
// Saves the made items to the item file under the HOME-button lock, lowered again whatever the
// result; true when the file was written.
bool bSaveMakeItemData();
// Whether officer may own a made item: 0..899, 1,000..1,149 and 1,150..1,299 with a name, those of
// 1,150..1,297 only while their ancient-officer flag is set.
bool IsOwnerCandidate(const CItem* item, const CPerson* officer);
// Whether the first length bytes of a name hold only full-width characters (the officer names' rule).
bool bNameStringsCheck(const char* text, uint32_t length);
// The made items' exchange export in file form, which this system does not offer: true, with nothing
// written, no narration and text left as it is.
bool bSaveExchangeItemData(uint32_t count, const char*& text);
// Whether an exchange file of the item's name exists already: there are no exchange files in this
// system, so never.
bool bFindSameFileName(const CItem* item, int32_t kind);
// The single-choice list of the made items in rows under the caption (-1: none): the chosen row's
// item, or null when cancelled.
CItem* MakeItemList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                    CView* parent);
// The multiple-choice list of up to maximum rows (0 or less: all), its decide allowed only with a row
// selected: true when left with decide, the choices in the rows' selected flags.
bool MakeItemListMulti(CSelData* rows, uint32_t count, int32_t maximum, ovra::IMemoryAllocator* allocator,
                       E_DLGCAPTION caption, CView* parent);
// The multiple-choice list's decide rule: false, with message 5299 as the decide button's disabled
// text, while no row is selected.
int32_t IsEnableItemListDecide(CListBox* box);

// The new-item menu of the start-up editor menu: the base scenario with the made officers, the made
// items, the edited officers and tactics, then the menu and its commands until the player leaves it.
void MakeItemMenu(ovra::IMemoryAllocator* heap, CWindow* parent);
// Takes the backup and the first free made-item slot, gives its item the fresh values and edits it; a
// cancel restores the backup. True when decided; false, with nothing more, when no slot is free.
bool MakeItemCreate(ovra::IMemoryAllocator* heap, CWindow* parent);
// Takes the backup, lets the player choose a made item and edits it; a cancel restores the backup.
void MakeItemEdit(ovra::IMemoryAllocator* heap, CWindow* parent);
// The new-item dialog over the slot's item, made the keeper's edited item; decided, the item file is
// saved. The dialog's result: non-zero decided, 0 cancelled or no item.
int32_t MakeItemEdit(CMakeItem* slot, ovra::IMemoryAllocator* heap, CWindow* parent);
// The chosen made items deleted after a yes (no shows the list again): the references to them cleared,
// each item and slot emptied, then the item file saved once; no backup.
void MakeItemDelete(ovra::IMemoryAllocator* heap, CView* parent);

}  // namespace ITEM_EDIT_UTIL
