// The exchange-item table's entries and their copies to and from the game's made items.
#include "edit/creation/exchange_item_element.h"

#include <cstring>

#include "gamedata/make_item.h"

void CExchangeItem::Initialize(const SExchangeItemInit& init)
{
    // Only the pointers are kept: the storage stays with the table, which binds an entry before it
    // first invalidates it.
    CItem::Initialize(SItemInit{init.pRecord});
    m_pLink = init.pLink;
    m_pBiography = init.pBiography;
}

void CExchangeItem::InvalidateItem()
{
    if (m_pRecord != nullptr) {
        // The record's other fields, the link word and the biography stay as they are.
        std::memset(m_pRecord->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
    }
}

CExchangeItemElement::~CExchangeItemElement() = default;

void CExchangeItemElement::CopyData(EExchangeItem n, CItem* item, CMakeItem* slot, int32_t toExchange)
{
    if (item == nullptr || slot == nullptr) {
        return;
    }
    // Null is allowed here: the table then stores an empty text, or copies none back.
    CItemBiography* biography = slot->pcGetItemBiographyData();
    m_Table.Copy(static_cast<uint32_t>(n), item->pGetRecord(), slot->pGetRecord(),
                 biography != nullptr ? biography->pGetRecord() : nullptr, toExchange);
}
