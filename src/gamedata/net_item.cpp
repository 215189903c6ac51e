// The online item catalogue: the item's name and its entries of the online configuration.
#include "gamedata/net_item.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/net_config_value.h"
#include "gamedata/realm/city_kinds.h"

// Reads the item's number, texts and picture from its record, and its cost, parameter and category
// from the online configuration. The three configuration readers differ only in their base entry
// and share nGetConfigEntry.
ENetItem CNetItem::eGetNumber() const
{
    return static_cast<ENetItem>(m_pRecord != nullptr ? m_pRecord->nGet<SNetItemSaveData::kNumber>() : 0);
}

const char* CNetItem::strGetName() const
{
    if (m_pRecord == nullptr) {
        return "";
    }
    return strGetRecordText(m_pRecord->pbyGet<SNetItemSaveData::kName>(), SNetItemSaveData::kName.uiLength);
}

const char* CNetItem::strGetExplanation() const
{
    if (m_pRecord == nullptr) {
        return "";
    }
    return strGetRecordText(m_pRecord->pbyGet<SNetItemSaveData::kExplanation>(), SNetItemSaveData::kExplanation.uiLength);
}

int32_t CNetItem::nGetPicture() const
{
    return m_pRecord != nullptr ? static_cast<int32_t>(m_pRecord->uiGet<SNetItemSaveData::kPicture>()) : 0;
}

int32_t CNetItem::nGetConfigEntry(int32_t base) const
{
    constexpr int32_t kItemEntries = 35;
    // The blocks of 35 entries adjoin, so the entry is held inside its own block: item 40's cost
    // would otherwise read entry 132, the parameter of item 5, and reads 126 instead. An unbound
    // item counts as number 0 and reads the base entry.
    return nGetNetConfigValue(FuncMinMax(base, base + static_cast<int32_t>(eGetNumber()), base + kItemEntries - 1));
}

int32_t CNetItem::nGetcost() const { return nGetConfigEntry(92); }
int32_t CNetItem::nGetparameter() const { return nGetConfigEntry(127); }
int32_t CNetItem::nGetcategory() const { return nGetConfigEntry(162); }
