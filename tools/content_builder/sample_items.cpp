// The small sample's items: a few held by officers (officer 0 holds two), two lying hidden in cities
// and one kept in a force's store; every other slot, the registered ones included, empty; and the
// item reset both sample realms start from.
#include <cstdint>

#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/item.h"

namespace content_builder {

namespace {

// Item status: lying hidden in a city, held by an officer or kept in a store.
constexpr int32_t kItemHidden = 0;
constexpr int32_t kItemHeld = 1;

struct SSampleItem {
    const char* pszName;
    const char* pszYomi;
    int32_t nKind;
    int32_t nEffectTitle;
    int32_t nEffectValue;
    int32_t nSkill;
    int32_t nRank;
    int32_t nOwner;
    int32_t nCity;
    int32_t nForce;
    int32_t nStatus;
};

// Invented items (Shift-JIS names and readings).
constexpr SSampleItem kSampleItems[kSampleItemNum] = {
    {"\x94\x92\x89\x5f", "\x82\xcd\x82\xad\x82\xa4\x82\xf1", 0, 0, 5, kNone, 80, 0, kNone, kNone, kItemHeld},
    {"\x90\xc2\x8c\x8e\x8c\x95", "\x82\xb9\x82\xa2\x82\xb0\x82\xc2\x82\xaf\x82\xf1", 1, 1, 4, kNone, 70, 0, kNone, kNone,
     kItemHeld},
    {"\x90\xce\x90\xf2\x95\xba\x8f\x91", "\x82\xb9\x82\xab\x82\xb9\x82\xf1\x82\xd6\x82\xa2\x82\xb5\x82\xe5", 11, 2, 3, 5,
     60, 1, kNone, kNone, kItemHeld},
    {"\x96\x6b\x8d\xd4\x92\x6e\x90\x7d", "\x82\xda\x82\xad\x82\xb3\x82\xa2\x82\xbf\x82\xb8", 18, 4, 1, kNone, 40, 3,
     kNone, kNone, kItemHeld},
    {"\x97\xce\x8c\xb4\x90\xad\x8f\x91", "\x82\xe8\x82\xe5\x82\xad\x82\xb0\x82\xf1\x82\xb9\x82\xa2\x82\xb5\x82\xe5", 12,
     3, 3, kNone, 50, kNone, 5, kNone, kItemHidden},
    {"\x8b\xca\x88\xf3", "\x82\xab\x82\xe5\x82\xad\x82\xa2\x82\xf1", 21, 5, 10, 13, 90, kNone, 2, kNone, kItemHidden},
    {"\x90\xe1\x89\xd4\x96\xf2", "\x82\xb9\x82\xc1\x82\xa9\x82\xe2\x82\xad", 20, 6, 5, kNone, 30, kNone, kNone, 1,
     kItemHeld},
};

// An empty registered slot, as a registered item is left when it is taken away.
constexpr int32_t kEmptyTourokuEffectTitle = 4;
constexpr int32_t kEmptyTourokuEffectValue = 500;
constexpr int32_t kEmptyTourokuRank = 50;

}  // namespace

void ResetItem(SItemSaveData& r, uint32_t slot)
{
    using S = SItemSaveData;
    r.Set<S::kNumber>(static_cast<int32_t>(slot));
    r.Set<S::kSkill>(kNone);
    r.Set<S::kForce>(kNone);
    r.Set<S::kOwner>(kNone);
    r.Set<S::kCity>(kNone);
    if (static_cast<int32_t>(slot) >= CItem::kTourokuFirst) {
        r.Set<S::kEffectTitle>(kEmptyTourokuEffectTitle);
        r.Set<S::kEffectValue>(kEmptyTourokuEffectValue);
        r.Set<S::kRank>(kEmptyTourokuRank);
    }
}

void FillItems(CScenarioBuilder& builder)
{
    using S = SItemSaveData;
    builder.EditAllRecords<S>(DATA_KIND_ITEM, [](S& r, uint32_t slot) {
        ResetItem(r, slot);
        if (slot >= kSampleItemNum) {
            return;
        }
        const SSampleItem& item = kSampleItems[slot];
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, item.pszName);
        PutText(r.pbyGet<S::kYomi>(), S::kYomi.uiLength, item.pszYomi);
        r.Set<S::kKind>(item.nKind);
        r.Set<S::kEffectTitle>(item.nEffectTitle);
        r.Set<S::kEffectValue>(item.nEffectValue);
        r.Set<S::kSkill>(item.nSkill);
        r.Set<S::kRank>(item.nRank);
        r.Set<S::kForce>(item.nForce);
        r.Set<S::kOwner>(item.nOwner);
        r.Set<S::kCity>(item.nCity);
        r.Set<S::kStatus>(item.nStatus);
        r.Set<S::kStill>(static_cast<int32_t>(slot));
    });
}

}  // namespace content_builder
