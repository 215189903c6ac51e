// The card filter of the cost-limited card lists: the entries the player's cards can satisfy, the cards
// that pass the filter in force, the chosen flags carried between the filtered and the full list, and
// the list manager's filter words that tell whether the last list asked for another filter.
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/net_user_card.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

// The filter's rows and their entries: cost 1 to 12, troop family, rarity.
constexpr int32_t kRowCost = 0;
constexpr int32_t kRowFamily = 1;
constexpr int32_t kRowRarity = 2;
constexpr int32_t kCostEntries = 13;
constexpr int32_t kFamilyEntries = 4;
constexpr int32_t kRarityEntries = 5;

const CNetUserCard* pcCardOf(const CSelData& row) { return static_cast<const CNetUserCard*>(row.pGetData()); }

// The troop family's filter entry of a card (2 spear, 1 cavalry, 3 bow); 0 for a card without a
// troop-arm record or of another class.
int32_t nFamilyEntry(const CNetUserCard& card)
{
    const CHeika* arm = pcBound(cGetHeikaElement()->pcGetHeika(card.eGetCardHeika()));
    if (arm == nullptr) {
        return 0;
    }
    switch (arm->pGetRecord()->nGet<SHeikaSaveData::kEquipType>()) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return 0;
    }
}

// The rarity's filter entry (4 C, 3 UC, 2 R, 1 SR); 0 for another rarity.
int32_t nRarityEntry(const CNetUserCard& card)
{
    const int32_t rarity = card.eGetCardRarelity();
    return rarity >= 0 && rarity <= 3 ? 4 - rarity : 0;
}

bool bSameCard(const CSelData& a, const CSelData& b)
{
    const CNetUserCard* x = pcCardOf(a);
    const CNetUserCard* y = pcCardOf(b);
    return x != nullptr && y != nullptr && x->ulGetUserCardID() == y->ulGetUserCardID();
}

}  // namespace

void CListCtrl::ValidateLimit(const CSelData* cards, int32_t count)
{
    SetCostLimitFlag(1);
    SetNoLimit();
    int32_t cost[kCostEntries] = {};
    int32_t family[kFamilyEntries] = {};
    int32_t rarity[kRarityEntries] = {};
    for (int32_t i = 0; cards != nullptr && i < count; ++i) {
        const CNetUserCard* card = pcCardOf(cards[i]);
        if (card == nullptr) {
            continue;
        }
        const int32_t c = card->nGetCardCost();
        if (c >= 0 && c < kCostEntries) {
            cost[c] = 1;
        }
        family[nFamilyEntry(*card)] = 1;
        rarity[nRarityEntry(*card)] = 1;
    }
    cost[0] = 1;
    family[0] = 1;
    rarity[0] = 1;
    for (int32_t k = 0; k < kCostEntries; ++k) {
        SetLimitDisableFlag(kRowCost, k, cost[k] == 0 ? 1 : 0);
    }
    for (int32_t k = 0; k < kFamilyEntries; ++k) {
        SetLimitDisableFlag(kRowFamily, k, family[k] == 0 ? 1 : 0);
    }
    for (int32_t k = 0; k < kRarityEntries; ++k) {
        SetLimitDisableFlag(kRowRarity, k, rarity[k] == 0 ? 1 : 0);
    }
}

void CListCtrl::ExcludeLimitCollide(const CSelData* cards, int32_t count, CSelData* passed, int32_t& passedCount,
                                    SelectedHandling handling) const
{
    passedCount = 0;
    const int32_t costWord = CListManager::nGetCardFilterWord(kRowCost);
    const int32_t familyWord = CListManager::nGetCardFilterWord(kRowFamily);
    const int32_t rarityWord = CListManager::nGetCardFilterWord(kRowRarity);
    for (int32_t i = 0; cards != nullptr && passed != nullptr && i < count; ++i) {
        const CNetUserCard* card = pcCardOf(cards[i]);
        if (card == nullptr) {
            continue;
        }
        bool pass = true;
        if (cards[i].isSelected() && handling != SELECTED_FILTER) {
            pass = handling == SELECTED_KEEP;
        } else {
            const int32_t family = nFamilyEntry(*card);
            const int32_t rarity = nRarityEntry(*card);
            pass = (costWord == 0 || card->nGetCardCost() == costWord) &&
                   (familyWord == 0 || family == 0 || family == familyWord) &&
                   (rarityWord == 0 || rarity == 0 || rarity == rarityWord);
        }
        if (pass) {
            passed[passedCount++] = cards[i];
        }
    }
}

void CListCtrl::SyncSelectedState(const CSelData* from, int32_t fromCount, CSelData* to, int32_t toCount) const
{
    int32_t at = 0;
    for (int32_t i = 0; from != nullptr && to != nullptr && i < fromCount; ++i) {
        while (at < toCount && !bSameCard(from[i], to[at])) {
            ++at;
        }
        if (at >= toCount) {
            return;
        }
        to[at].SetSelected(from[i].isSelected());
    }
}

void CListCtrl::SetNoLimit()
{
    int32_t words[CListManager::kCardFilterNum] = {};
    for (uint32_t i = 3; i < CListManager::kCardFilterNum; ++i) {
        words[i] = CListManager::nGetCardFilterWord(i);
    }
    CListManager::SetCardFilterWords(words);
}

bool CListCtrl::IsEndLimitList() const
{
    return CListManager::nGetCardFilterWord(kRowCost) == -1 && CListManager::nGetCardFilterWord(kRowFamily) == -1 &&
           CListManager::nGetCardFilterWord(kRowRarity) == -1;
}
