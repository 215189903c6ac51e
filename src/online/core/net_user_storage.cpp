// The card storage over the player's block: owned cards, decks, counts and the computer decks' helpers.
#include "online/core/net_user_storage.h"

#include <algorithm>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_config_value.h"
#include "gamedata/net_user_card.h"
#include "gamedata/net_user_card_get.h"
#include "online/core/cafe_net.h"
#include "online/core/compose_exp.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "platform/kernel/os_time.h"

namespace net_util {

namespace {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;

// Kinds 0 to 807 can be added and drawn here. The block has flag bytes for 1,024 kinds
// (S::kCardKinds), so the two constants are not interchangeable.
constexpr int32_t kCardKinds = 808;
constexpr int32_t kLevelBonusEntry = 89;
constexpr uint64_t kNoCard = S::kNoCard;

// While this is null, the random picks below fall back to index 0.
PFN_CardRandomPick s_pfnPick = nullptr;

CNetSrvData& Srv() { return *pGetNetSrvData(); }

// Whether id names the local player (the own principal id, or no id while offline).
bool isOwnId(const SceNpId& id)
{
    uint32_t own = 0;
    COnlineManager::bGetMyPrincipalID(&own);
    // Principal id 0 stands for the local player, which is why a value-initialised SceNpId can be
    // passed to ask for the own data.
    return id.uiPrincipalId == 0 || id.uiPrincipalId == own;
}

// The own base data from the block: the record card, the card count and the card limit.
void GetOwnBaseData(_SNetUserBaseData& out)
{
    SNetRecordCardData card;
    sql_storage_get_record_card_data(&card);
    std::memcpy(out.abyRecordCard, card.aby, sizeof(card.aby));
    uint16_t count = 0;
    sql_storage_get_user_card_count(&count);
    out.wCardCount = count;
    out.wCardLimit = static_cast<uint16_t>(Srv().GetData().nGet<S::kCardLimit>());
}

// The owned-card table from a block's 1,024 slots.
void LoadUserCards(const _SNetCsSrvData& block)
{
    // One static table serves the own block and other players' blocks, and each load rewrites all
    // 1,024 entries. Entry i always describes slot i, empty slots included;
    // sql_storage_compose_user_card relies on that when it uses slot numbers as table indices.
    static SNetUserCard s_aCards[S::kUserCards];
    for (uint32_t i = 0; i < S::kUserCards; ++i) {
        const U& slot = *block.psUserCard(i);
        SNetUserCard& r = s_aCards[i];
        // The reset drops what an earlier load left in the entry, since the empty branch below
        // does not set the experience.
        r = SNetUserCard{};
        const int32_t kind = slot.nGet<U::kCard>();
        if (kind == -1) {
            WriteNetWord64(r.pbyGet<SNetUserCard::kUserCardId>(), kNoCard);
            r.Set<SNetUserCard::kSlot>(-1);
            r.Set<SNetUserCard::kCard>(-1);
            r.Set<SNetUserCard::kMaxLevel>(nGetNetConfigValue(kLevelBonusEntry));
            continue;
        }
        WriteNetWord64(r.pbyGet<SNetUserCard::kUserCardId>(), slot.ullGetId());
        r.Set<SNetUserCard::kSlot>(static_cast<int32_t>(i));
        r.Set<SNetUserCard::kExperience>(slot.nGet<U::kExperience>());
        r.Set<SNetUserCard::kCard>(kind);
        r.Set<SNetUserCard::kMaxLevel>(slot.nGet<U::kLevelBonus>());
    }
    (void)g_GameData.cGetNetUserCardElement()->LoadFromMemory(s_aCards, static_cast<int32_t>(S::kUserCards));
}

// Whether the user-card id is one of the main deck's six cards.
bool isMainDeckCard(uint64_t id)
{
    // Unused deck places hold this same id, so without the test an empty id would match one of
    // them and pass as a deck card.
    if (id == kNoCard) {
        return false;
    }
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        if (Srv().ullGetMainDeck(i) == id) {
            return true;
        }
    }
    return false;
}

const CNetCard* pcCatalogue(int32_t kind)
{
    const CNetCard* card = g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(kind));
    // Folds a missing card and a card without a record into one null, so callers need a single
    // test before they read cost, person or rarity.
    return card != nullptr && card->pGetRecord() != nullptr ? card : nullptr;
}

bool isInDeck(int32_t kind, const ENetCard* deck)
{
    // Reads six entries in every case, so deck must point to six kinds even when nGetMaxCost is
    // asked for fewer.
    return std::find(deck, deck + S::kDeckCards, static_cast<ENetCard>(kind)) != deck + S::kDeckCards;
}

// A kind that exists, can be drawn and is not in deck.
bool isOffered(int32_t kind, const ENetCard* deck)
{
    const CNetCard* card = pcCatalogue(kind);
    return card != nullptr && card->nGetcategory_1() > 0 && !isInDeck(kind, deck);
}

void StoreCardCount()
{
    uint16_t count = 0;
    sql_storage_get_user_card_count(&count);
    // Brings the count in the game's own user data back in line with the block after cards have
    // been removed.
    g_GameData.pGetNetUser()->GetData().Set<SNetUserData::kCardNum>(count);
}

}  // namespace

// Loads into the one shared owned-card table, so after a call for another player the table shows
// that player's cards until the own ones are loaded again. A failed read returns before the table
// is touched.
bool sql_storage_get_user_card(const SceNpId& id)
{
    if (isOwnId(id)) {
        LoadUserCards(Srv().GetData());
        return true;
    }
    static _SNetCsSrvData s_Other;
    int32_t unused = 0;
    // The cache is tried first. Only on a miss is the block read, and a successful read is entered
    // in the cache for the next call.
    if (!CCafeNet::bApplyStorageCache(&s_Other, id.uiPrincipalId, &unused)) {
        int32_t found = 0;
        if (!bReadSrvData(&s_Other, id, &found) || found == 0) {
            return false;
        }
        CCafeNet::EntryStorageCache(id.uiPrincipalId, &s_Other);
    }
    LoadUserCards(s_Other);
    return true;
}

bool sql_storage_check_user_card_count() { return sql_storage_get_user_card_gettable_count() > 0; }

int32_t sql_storage_get_user_card_gettable_count()
{
    uint16_t count = 0;
    sql_storage_get_user_card_count(&count);
    // Can be zero or negative when the count has reached or passed the limit, so callers compare
    // with > 0. A limit of 100 with 97 cards leaves 3.
    return Srv().GetData().nGet<S::kCardLimit>() - count;
}

bool sql_storage_get_user_card_get()
{
    static SNetUserCardGet s_aList[kCardKinds];
    int32_t n = 0;
    // Scans all 1,024 flag bytes but stops when the 808 entries of the list are full.
    for (int32_t kind = 0; kind < static_cast<int32_t>(S::kCardKinds) && n < kCardKinds; ++kind) {
        if (Srv().bCardGet(kind) != 0) {
            s_aList[n] = SNetUserCardGet{};
            // The position is the place in the packed list, not the kind: flags set for kinds 2
            // and 5 give entries (0, 2) and (1, 5).
            s_aList[n].Set<SNetUserCardGet::kPosition>(n);
            s_aList[n].Set<SNetUserCardGet::kCard>(kind);
            ++n;
        }
    }
    (void)g_GameData.cGetNetUserCardGetElement()->LoadFromMemory(s_aList, n);
    return true;
}

bool sql_storage_add_user_card(int32_t kind)
{
    if (kind < 0 || kind >= kCardKinds) {
        return false;
    }
    S& block = Srv().GetData();
    // The limit field can hold up to 65,535, but there are 1,024 slots. Without the cap psUserCard
    // would return null for slot 1,024 and the loop would dereference it.
    const uint32_t limit = std::min<uint32_t>(static_cast<uint32_t>(block.nGet<S::kCardLimit>()), S::kUserCards);
    for (uint32_t i = 0; i < limit; ++i) {
        U& slot = *block.psUserCard(i);
        // Takes the first empty slot, so gaps left by removed cards are filled before higher
        // slots.
        if (slot.nGet<U::kCard>() != -1) {
            continue;
        }
        // Ids come from a running count that removal does not lower, so a new card does not take
        // over the id of one just removed: after 41 cards obtained the next id is 42. The count
        // moves only once a slot has been found.
        const uint32_t id = block.uiGet<S::kCardsObtained>() + 1u;
        block.Set<S::kCardsObtained>(static_cast<int32_t>(id));
        slot.SetId(id);
        slot.Set<U::kExperience>(0);
        slot.Set<U::kCard>(kind);
        slot.Set<U::kLevelBonus>(nGetNetConfigValue(kLevelBonusEntry));
        // The get flag records that the kind was once obtained; DeleteSrvUserCard leaves it set.
        Srv().SetCardGet(kind);
        return true;
    }
    return false;
}

bool sql_storage_check_remove_user_card(const _SNetSend8Data* list) { return list != nullptr; }

bool sql_storage_remove_user_card(const _SNetSend8Data* list)
{
    if (list == nullptr) {
        return false;
    }
    bool any = false;
    // The count comes with the request, so it is held to the list's capacity; a negative one
    // removes nothing.
    const int32_t count = std::clamp(list->nCount, 0, _SNetSend8Data::kMaxIds);
    for (int32_t i = 0; i < count; ++i) {
        if (list->aullId[i] == kNoCard) {
            continue;
        }
        // Set for a real id even if no slot holds it, so the result says whether the list named a
        // card, not whether one was removed.
        any = true;
        if (const int32_t slot = Srv().nGetSrvUserCardIdxByUserCardId(list->aullId[i]); slot >= 0) {
            Srv().DeleteSrvUserCard(static_cast<uint32_t>(slot));
        }
    }
    StoreCardCount();
    return any;
}

bool sql_storage_compose_user_card(const _SNetComposeUserCard* request)
{
    _SNetComposeUserCardResult result;
    if (request == nullptr) {
        return false;
    }
    S& block = Srv().GetData();
    // The shared table may still hold another player's cards, and the loop at the end writes it
    // back into the own block. It therefore has to be reloaded from that block first.
    LoadUserCards(block);
    CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    const int32_t baseSlot = Srv().nGetSrvUserCardIdxByUserCardId(request->ullBase);
    CNetUserCard* base = baseSlot >= 0 ? table->pcGetNetUserCard(static_cast<ENetUserCard>(baseSlot)) : nullptr;
    if (base == nullptr || base->eGetCard() < 0) {
        return false;
    }
    // Counted in a local and stored after the loops, so a refusal among the materials leaves the
    // block's count unchanged.
    uint32_t compositions = block.uiGet<S::kCompositions>();
    const int32_t count = std::clamp(request->nMaterials, 0, _SNetComposeUserCard::kMaxMaterials);
    for (int32_t i = 0; i < count; ++i) {
        const uint64_t id = request->aullMaterial[i];
        // A material equal to the base, or a card of the main deck (the deck would keep the id of a
        // card used up): the table's earlier changes go; the block is untouched.
        if (id == request->ullBase || isMainDeckCard(id)) {
            return false;
        }
        const int32_t slot = Srv().nGetSrvUserCardIdxByUserCardId(id);
        CNetUserCard* material = slot >= 0 ? table->pcGetNetUserCard(static_cast<ENetUserCard>(slot)) : nullptr;
        // A material that is not owned is passed over: it adds no experience and does not count as
        // a composition.
        if (material == nullptr || material->eGetCard() < 0) {
            continue;
        }
        // Experience is added only when the lookup gives -1; the material is used up and counted
        // in either case.
        if (eSearchCompose(base->eGetCard(), material->eGetCard(), -1) == -1) {
            const int64_t sum = int64_t{base->uiGetExperience()} + compose_exp::nGetAddExp(base, material);
            // A configured maximum past what the slot's field holds stops at the field's maximum: the
            // stored experience never wraps, and the result tells what is stored.
            const int64_t capped = std::clamp<int64_t>(std::min<int64_t>(sum, base->nGetMaxExp()), 0, U::kMaxExperience);
            // Written to the table entry at once, so the next material builds on the raised value:
            // 100 plus 50 makes 150, and the second material adds to 150.
            base->pGetRecord()->Set<SNetUserCard::kExperience>(static_cast<int32_t>(capped));
            result.nExperience = static_cast<int32_t>(capped);
        }
        material->Initialize();
        ++compositions;
    }
    // Every owned-card record back into its slot.
    for (uint32_t i = 0; i < S::kUserCards; ++i) {
        const CNetUserCard* card = table->pcGetNetUserCard(static_cast<ENetUserCard>(i));
        if (card == nullptr || card->pGetRecord() == nullptr) {
            continue;
        }
        U& slot = *block.psUserCard(i);
        // Entries without a card, such as those loaded from empty slots, are written as proper
        // empty slots with the all-ones id instead of being copied field by field.
        if (card->eGetCard() < 0) {
            Srv().DeleteSrvUserCard(i);
            continue;
        }
        slot.SetId(card->ulGetUserCardID());
        slot.Set<U::kExperience>(static_cast<int32_t>(std::min<uint32_t>(card->uiGetExperience(), U::kMaxExperience)));
        slot.Set<U::kCard>(card->eGetCard());
        slot.Set<U::kLevelBonus>(card->nGetMaxLevel());
    }
    block.Set<S::kCompositions>(static_cast<int32_t>(compositions));
    // Without a work area the result is dropped, but the composition has already been stored and
    // the call still succeeds.
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        work->rGetComposeResult().SetData(result);
    }
    return true;
}

bool sql_storage_check_user_deck(const uint64_t ids[6])
{
    if (ids == nullptr) {
        return false;
    }
    int32_t officers[S::kDeckCards];
    int32_t seen = 0;
    int32_t cost = 0;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        // Empty places and ids that no slot holds are skipped rather than refused, so a partly
        // filled deck can pass.
        const U* slot = ids[i] != kNoCard ? Srv().psGetSrvUserCardByUserCardId(ids[i]) : nullptr;
        if (slot == nullptr) {
            continue;
        }
        // An owned card whose kind has no catalogue record refuses the whole deck, because its
        // person and cost cannot be checked.
        const CNetCard* card = pcCatalogue(slot->nGet<U::kCard>());
        if (card == nullptr) {
            return false;
        }
        const int32_t officer = card->eGetPerson();
        // Compares persons, not card kinds: two different cards of the same person cannot share a
        // deck. Only the first seen entries of officers are filled, so the search ends there.
        if (std::find(officers, officers + seen, officer) != officers + seen) {
            return false;
        }
        officers[seen++] = officer;
        cost += card->nGetCost();
    }
    // A total equal to the configured limit still passes.
    return cost <= static_cast<int32_t>(CNetConfig::uGetMatchingNormalCostParam());
}

bool sql_storage_edit_user_deck(const _SNetEntryDeck* deck)
{
    // The whole deck is checked before the first write, so a refused deck leaves the stored one as
    // it was.
    if (deck == nullptr || !sql_storage_check_user_deck(deck->aullId)) {
        return false;
    }
    SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    uint32_t n = 0;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        const U* slot = Srv().psGetSrvUserCardByUserCardId(deck->aullId[i]);
        if (slot == nullptr) {
            continue;
        }
        // Cards are packed to the front: ids A, none, B are stored as A, B. The kind goes to the
        // same index in the game's user data, so both lists keep one order.
        Srv().SetMainDeck(n, deck->aullId[i]);
        user.SetAt<SNetUserData::kDeck>(n, slot->nGet<U::kCard>());
        ++n;
    }
    // The remaining places are emptied, or ids of the previous deck would stay behind a shorter
    // new one.
    for (; n < S::kDeckCards; ++n) {
        Srv().SetMainDeck(n, kNoCard);
    }
    return true;
}

bool sql_storage_get_user_deck_for_edit()
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (work == nullptr) {
        return true;
    }
    CNetDeckforEdit& edit = work->rGetDeckForEdit();
    int32_t n = 0;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        // The edit deck holds slot numbers, not ids. An empty deck place gives -1 here and is left
        // out, so the cards move together as they do when a deck is stored.
        const int32_t slot = Srv().nGetSrvUserCardIdxByUserCardId(Srv().ullGetMainDeck(i));
        if (slot >= 0 && Srv().psGetSrvUserCard(static_cast<uint32_t>(slot))->nGet<U::kCard>() != -1) {
            edit.SetMainDeck(n++, slot);
        }
    }
    for (; n < CNetDeckforEdit::kMainDeckNum; ++n) {
        edit.SetMainDeck(n, -1);
    }
    return true;
}

bool sql_storage_get_user_common_data()
{
    // The default id has principal id 0, which isOwnId takes as the local player, so this reloads
    // the own cards.
    if (!sql_storage_get_user_card(SceNpId{})) {
        return false;
    }
    int32_t kinds[S::kDeckCards];
    GetMainDeckKinds(kinds);
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        g_GameData.pGetNetUser()->GetData().SetAt<SNetUserData::kDeck>(i, kinds[i]);
    }
    return true;
}

bool sql_storage_get_user_base_data(const SceNpId& id, _SNetUserBaseData* out)
{
    uint32_t own = 0;
    if (!COnlineManager::bGetMyPrincipalID(&own)) {
        return false;
    }
    if (id.uiPrincipalId != own) {
        // For another player this only passes on the request's result and leaves out unwritten; a
        // caller must not read out after asking for someone else.
        return bRequestScoreByPlayer(id);
    }
    if (out != nullptr) {
        GetOwnBaseData(*out);
    }
    return true;
}

bool sql_storage_get_user_data2(const SceNpId& id) { return sql_storage_get_user_base_data(id, nullptr); }

bool sql_storage_get_user_detail_data(const SceNpId& id)
{
    // Another player's details are that player's base data: the ranking service's score read leaves
    // them in the work area's detail record.
    if (!isOwnId(id)) {
        return sql_storage_get_user_base_data(id, nullptr);
    }
    const S& block = Srv().GetData();
    _SNetUserDetailData detail;
    GetOwnBaseData(detail.base);
    detail.uiDraws = block.uiGet<S::kDraws>();
    detail.uiWinStreak = block.uiGet<S::kWinStreak>();
    detail.uiBestWinStreak = block.uiGet<S::kBestWinStreak>();
    detail.uiCardsObtained = block.uiGet<S::kCardsObtained>();
    detail.uiCompositions = block.uiGet<S::kCompositions>();
    const uint32_t index = static_cast<uint32_t>(block.nGet<S::kHistoryIndex>()) % S::kHistorySlots;
    // Walks back from the slot before the ring index: index 3 gives slots 2, 1, 0, 19, 18 and so
    // on. It ends at the first invalid slot or when the result list is full, so the newest result
    // comes first.
    for (uint32_t k = 1; k <= S::kHistorySlots && detail.byResultCount < _SNetUserDetailData::kResults; ++k) {
        const _SNetCSSrvHistory& h = *block.psHistory((index + S::kHistorySlots - k) % S::kHistorySlots);
        if (h.nGet<_SNetCSSrvHistory::kValid>() == 0) {
            break;
        }
        detail.abyResults[detail.byResultCount++] = static_cast<uint8_t>(h.nGet<_SNetCSSrvHistory::kResult>());
    }
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        work->rGetUserDetailData().SetData(detail);
    }
    return true;
}

bool sql_storage_get_user_history_detail(uint64_t id)
{
    // The low 32 bits of the id are the history slot; the upper half is ignored. A slot of 20 or
    // more gives null and is refused below.
    const _SNetCSSrvHistory* h = Srv().psGetHistory(static_cast<uint32_t>(id & 0xFFFFFFFFu));
    if (h == nullptr || h->nGet<_SNetCSSrvHistory::kValid>() == 0) {
        return false;
    }
    _SNetHistory detail;
    for (uint32_t s = 0; s < 2; ++s) {
        std::memcpy(detail.aSide[s].aby, h->pbyGetSide(s), sizeof(detail.aSide[s].aby));
    }
    detail.wEntryValue = static_cast<uint16_t>(h->nGet<_SNetCSSrvHistory::kEntryValue>());
    detail.byResult = static_cast<uint8_t>(h->nGet<_SNetCSSrvHistory::kResult>());
    detail.byEntry = static_cast<uint8_t>(h->nGet<_SNetCSSrvHistory::kEntryByte>());
    // The booked time is Tokyo time: back to UTC, then to the console's local time.
    uint64_t tokyoOffset = 0;
    // Converting tick 0 yields the offset itself. Subtracting it turns a match booked at 21:00 in
    // Tokyo into 12:00 UTC, which is then converted to local time.
    CCafeNet::ConvertToTokyoTime(&tokyoOffset, 0);
    uint64_t local = 0;
    CCafeNet::ConvertToLocalTime(&local, h->ullGetTime() - tokyoOffset);
    FormatHistoryTime(local, detail.szTime, sizeof(detail.szTime));
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        work->rGetHistoryDetail().SetData(detail);
    }
    return true;
}

int32_t nGetMaxCost(int32_t n, const ENetCard* deck)
{
    if (n < 1 || n > static_cast<int32_t>(S::kDeckCards) || deck == nullptr) {
        return 0;
    }
    // Starts at zero, so places beyond n, or places no offered card fills, add nothing to the sum.
    int32_t slots[S::kDeckCards] = {};
    for (int32_t kind = 0; kind < kCardKinds; ++kind) {
        if (!isOffered(kind, deck)) {
            continue;
        }
        const int32_t cost = pcCatalogue(kind)->nGetCost();
        for (int32_t s = 0; s < n; ++s) {
            if (slots[s] < cost) {
                slots[s] = cost;
                break;
            }
        }
    }
    int32_t sum = 0;
    for (const int32_t c : slots) {
        sum += c;
    }
    return sum;
}

ENetCard eGetCardRandom(int32_t low, int32_t high, const ENetCard* deck, int32_t lowRarity, int32_t key)
{
    if (low > high || deck == nullptr) {
        return static_cast<ENetCard>(-1);
    }
    // Twice the number of kinds, because a kind can be entered two times below.
    static ENetCard s_aList[kCardKinds * 2];
    int32_t count = 0;
    // Costs from here up are entered twice and so take up two places in the list. For low 10 and
    // high 20 this is 10 + 5 - 1 = 14: a card of cost 13 has one entry, one of cost 14 has two.
    const int32_t upper = low + (high - low) / 2 - 1;
    for (int32_t kind = 0; kind < kCardKinds; ++kind) {
        if (!isOffered(kind, deck)) {
            continue;
        }
        const CNetCard* card = pcCatalogue(kind);
        const int32_t cost = card->nGetCost();
        if (cost < low || cost > high || card->eGetRarelity() < lowRarity) {
            continue;
        }
        s_aList[count++] = static_cast<ENetCard>(kind);
        if (cost >= upper) {
            s_aList[count++] = static_cast<ENetCard>(kind);
        }
    }
    if (count == 0) {
        return static_cast<ENetCard>(-1);
    }
    const int32_t ms = static_cast<int32_t>(uiOSGetTimeMs32());
    // The function gets the highest index allowed, not the number of entries. Without an installed
    // function the first candidate is taken.
    const int32_t pick = s_pfnPick != nullptr ? s_pfnPick(count - 1, ms, low, high, key) : 0;
    // The clamp keeps an index outside the list from reading past the filled entries; count is at
    // least 1 here.
    return s_aList[std::clamp(pick, 0, count - 1)];
}

void SetCardRandomPick(PFN_CardRandomPick pick) { s_pfnPick = pick; }

int32_t nCardRandom(int32_t max)
{
    // A negative max has to leave here, since std::clamp needs its lower bound not to exceed the
    // upper one.
    if (s_pfnPick == nullptr || max < 0) {
        return 0;
    }
    return std::clamp(s_pfnPick(max, static_cast<int32_t>(uiOSGetTimeMs32()), 0, 0, 0), 0, max);
}

int32_t GetShougou() { return GetShougou(Srv().GetData().nGet<S::kBrave>()); }

}  // namespace net_util

void CNetUserDetailData::UpdateCardCount()
{
    const CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    uint16_t count = 0;
    for (int32_t i = 0; i < table->nGetCount(); ++i) {
        const CNetUserCard* card = table->pcGetNetUserCard(static_cast<ENetUserCard>(i));
        const int32_t kind = card != nullptr ? card->eGetCard() : -1;
        // Counts from the shared table as last loaded, so the number belongs to whichever player's
        // cards were loaded last. Empty entries have kind -1 and add nothing.
        count += kind >= 0 && kind < 808 ? 1 : 0;
    }
    m_Data.base.wCardCount = count;
}

int32_t nGetMainDeckUserCard(int32_t k)
{
    CNetSrvData& srv = *pGetNetSrvData();
    int32_t n = 0;
    for (uint32_t i = 0; i < _SNetCsSrvData::kDeckCards; ++i) {
        const int32_t slot = srv.nGetSrvUserCardIdxByUserCardId(srv.ullGetMainDeck(i));
        if (slot >= 0 && srv.psGetSrvUserCard(static_cast<uint32_t>(slot))->nGet<_SNetCSSrvUserCardData::kCard>() != -1) {
            // k counts the cards found, not the deck places: with places A, empty, B, k = 1 gives
            // the slot of B. A negative k, or one past the last card, ends at -1.
            if (n++ == k) {
                return slot;
            }
        }
    }
    return -1;
}

const char* strGetOnlineUserName()
{
    // The buffer is static, so the returned pointer stays valid, but the next call overwrites the
    // text. A caller that needs the old name must copy it.
    static char s_szName[_SNetCsSrvData::kNameBytes];
    std::memcpy(s_szName, pGetNetSrvData()->GetData().aby, _SNetCsSrvData::kNameBytes - 1);
    s_szName[_SNetCsSrvData::kNameBytes - 1] = '\0';
    return s_szName;
}
