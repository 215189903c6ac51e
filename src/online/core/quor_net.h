// The card mode's request layer: the one global object that owns the card mode's work data.
#pragma once

#include <cstdint>

#include "online/core/net_card_records.h"
#include "online/core/net_card_requests.h"
#include "online/core/np_id.h"
#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The main deck being edited: six 64-bit entries (first word high, second low) holding the user-card
// slot numbers of the main deck's cards in deck order, -1 for an empty slot (filled from the block
// by net_util::sql_storage_get_user_deck_for_edit).
class CNetDeckforEdit {
public:
    static constexpr int32_t kMainDeckNum = 6;

    // Entry i; every bit set (-1) for i of 6 or more, taken unsigned.
    int64_t nGetMainDeck(int32_t i) const
    {
        return static_cast<uint32_t>(i) < static_cast<uint32_t>(kMainDeckNum) ? m_anMainDeck[i] : -1;
    }
    void SetMainDeck(int32_t i, int64_t entry)
    {
        if (static_cast<uint32_t>(i) < static_cast<uint32_t>(kMainDeckNum)) {
            m_anMainDeck[i] = entry;
        }
    }
    // The event deck's entries, the same way (the card layer does not fill them).
    int64_t nGetEventDeck(int32_t i) const
    {
        return static_cast<uint32_t>(i) < static_cast<uint32_t>(kMainDeckNum) ? m_anEventDeck[i] : -1;
    }
    void SetEventDeck(int32_t i, int64_t entry)
    {
        if (static_cast<uint32_t>(i) < static_cast<uint32_t>(kMainDeckNum)) {
            m_anEventDeck[i] = entry;
        }
    }

private:
    int64_t m_anMainDeck[kMainDeckNum] = {-1, -1, -1, -1, -1, -1};
    int64_t m_anEventDeck[kMainDeckNum] = {-1, -1, -1, -1, -1, -1};
};

// The card mode's work data: the deck being edited, the last composition's result and the storage's
// result records.
class CNetWorkData {
public:
    CNetWorkData() = default;

    // The user data's status, which the start-up reads.
    CNetUserDataStatus& rGetUserDataStatus() { return m_UserDataStatus; }
    const CNetUserDataStatus& rGetUserDataStatus() const { return m_UserDataStatus; }
    CNetDeckforEdit& rGetDeckForEdit() { return m_DeckForEdit; }
    const CNetDeckforEdit& rGetDeckForEdit() const { return m_DeckForEdit; }
    // The last composition's result, and the details of the player last looked at.
    CNetComposeUserCardResult& rGetComposeResult() { return m_ComposeResult; }
    CNetUserDetailData& rGetUserDetailData() { return m_UserDetail; }
    CNetHistoryDetail& rGetHistoryDetail() { return m_HistoryDetail; }
    // The card storage's results: the booked match, the match menu, the card an item drew, the
    // customisation; and the match the matching prepared before the battle.
    CNetEndUserMatchResult& rGetEndUserMatchResult() { return m_EndUserMatchResult; }
    CNetMatchMenuResult& rGetMatchMenuResult() { return m_MatchMenuResult; }
    CNetUseItemResult& rGetUseItemResult() { return m_UseItemResult; }
    CNetCustomize& rGetCustomize() { return m_Customize; }
    CNetMakeUserMatchResult& rGetMakeUserMatchResult() { return m_MakeUserMatchResult; }

private:
    CNetUserDataStatus m_UserDataStatus;
    CNetDeckforEdit m_DeckForEdit;
    CNetComposeUserCardResult m_ComposeResult;
    CNetUserDetailData m_UserDetail;
    CNetHistoryDetail m_HistoryDetail;
    CNetEndUserMatchResult m_EndUserMatchResult;
    CNetMatchMenuResult m_MatchMenuResult;
    CNetUseItemResult m_UseItemResult;
    CNetCustomize m_Customize;
    CNetMakeUserMatchResult m_MakeUserMatchResult;
};

// The request layer. One global instance (g_QuorNet) that lives for the whole process; start-up
// gives it its work data and shutdown takes it away (the process end does not: by then the heap the
// work data came from may be gone).
class CQuorNet {
public:
    constexpr CQuorNet() = default;
    CQuorNet(const CQuorNet&) = delete;
    CQuorNet& operator=(const CQuorNet&) = delete;

    // Allocates the work data from allocator (tag 40) and constructs it; answers it, or null when
    // the allocator is null or cannot give the memory (the work pointer stays null). A second call
    // keeps the work data it has. Recorded: "CQuorNet::Initialize".
    CNetWorkData* Initialize(ovra::IMemoryAllocator* allocator);
    // Destroys the work data and gives its memory back to its allocator; nothing when there is none.
    // Recorded: "CQuorNet::Destroy".
    void Destroy();

    // The work data, null outside Initialize .. Destroy.
    CNetWorkData* pGetWorkData() const { return m_pWork; }

    // The flag word, and the request status word every request handler sets to 0.
    void SetFlag(int32_t n) { m_nFlag = n; }
    int32_t nGetFlag() const { return m_nFlag; }
    int32_t nGetStatus() const { return m_nStatus; }

    // The request handlers: each sets the status to 0; those of the make-user-match, start-user-match
    // and end-user-match requests (and their confirmations) also clear that request's result.
    void OnRequest() { m_nStatus = 0; }
    void OnRequestMakeUserMatch();
    void OnRequestStartUserMatch();
    void OnRequestEndUserMatch();

private:
    CNetWorkData* m_pWork = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nFlag = 0;
    int32_t m_nStatus = 0;
    int32_t m_nReserved = 0;
};

// ---- The card requests: each answers at once from the player's block ----
// Each returns true on success and adds a transcript line ("request <name> <result>"); the trailing
// wait asks a request to wait for its answer, which in this system is always there at once.

struct _SNetSetParts;
struct SNetUserData;
struct _SNetMakeUserMatch {
    int32_t nKind = 0;
};

// Always true: the status and creation of the user data need no server.
bool bRequestGetUserDataStatus(int32_t wait);
bool bRequestCreateUserData(int32_t wait);
// The own id, the user data, then the own details.
bool bRequestGetUserData(int32_t wait);
bool bRequestGetUserDetailData(const SceNpId& id, int32_t wait);
bool bRequestGetUserCustomize(int32_t wait);
// False when the parts are not the player's.
bool bRequestChangeUserCustomize(const _SNetSetParts& parts, int32_t wait);
bool bRequestDeleteActMatchFlag(int32_t wait);
// A player's cards into the owned-card table, with the connecting indicator up.
bool bRequestGetUserCard(const SceNpId& id, int32_t wait);
// False when the list fails its check.
bool bRequestRemoveUserCard(const _SNetSend8Data& list, int32_t wait);
bool bRequestGetUserParts(int32_t wait);
bool bRequestGetUserPlayPoint(int32_t wait);
bool bRequestGetUserCardGet(int32_t wait);
bool bRequestEditUserDeck(const _SNetEntryDeck& deck, int32_t a, int32_t b);
bool bRequestGetUserHistory(int32_t wait);
// The booked match of history slot id.
bool bRequestGetUserHistoryDetail(uint64_t id, int32_t wait);
// The match-flow requests a remote server would have answered: true, their results cleared.
bool bRequestMakeUserMatch(const _SNetMakeUserMatch& request, int32_t wait);
bool bRequestMakeUserMatchConfirm(const _SNetMakeUserMatch& request, int32_t n, int32_t wait);
bool bRequestReadyUserMatch(int32_t wait);
bool bRequestStartUserMatchConfirm(int32_t wait);
bool bRequestCancelUserMatch(int32_t wait);
bool bRequestGetIsExistUserMatch(uint32_t id, int32_t wait);
bool bRequestGetMatchMenu(int32_t wait);
// False when the item cannot be used now.
bool bRequestSpendItem(ENetItem item, uint64_t userCard, int32_t wait);
// The composition, then the own cards again; false when the composition fails.
bool bRequestComposeUserCard(const _SNetComposeUserCard& request, int32_t wait);
// The end of a battle the opponent left, finished against the computer: the play points of entry 3
// spent and the card-draw flag cleared; false when the points do not suffice.
bool bRequestEndPvPtoCpuBattle();

// The ranking requests over the online manager's ranking client; each waits by pumping frames (the
// connecting indicator keeps moving) and reads a final state word of 5 as failure.
// The page holding the 1-based position in the request (0 read as 1) into the ranking table: from
// the keeper's page cache, else read from the service in pages of 100 from position 1, with the own
// score first; false when the ranking is remembered as empty or a read fails.
bool bRequestGetUserRanking(const _SNetGetRanking& request, int32_t wait);
// One player's score into the other player's records: from the keeper's cache, else read; false
// when the player has no score (then remembered) or the read fails.
bool bRequestScoreByPlayer(const SceNpId& id);
// The own score and its common data written; noIndicator keeps the connecting indicator closed.
bool bWriteScore(const SNetUserData* user, const _SNetUserDetailData* detail, int32_t noIndicator);
// Another player's record card for the home screen: that player's ranking score read into the other
// player's records (bRequestScoreByPlayer); the own id needs no read. False without the own id.
bool bRequestGetUserData2(const SceNpId& id, int32_t wait);
// Signs in and opens the online service when the player is not signed in, pumping frames until
// the sign-in and the opening have ended (a refused sign-in ends the wait too); then whether the own
// account id is known. It deletes nothing.
bool bDeleteSrvData();

// Account ids: the own principal id from the online manager (false when it has none); whether an id
// is the own one; whether the keeper accepts an id.
bool bGetMyID(SceNpId* id);
bool bGetMyNpId(SceNpId& id);
bool bMyNpId(const SceNpId& id);
bool bIsValidNpId(const SceNpId& id);
// Nothing to do here: true.
bool bSetNickName();
bool bVerifyString(const char* text);
bool bWaitNotifyCommunication();
void SystemEvent2();

// The one request layer.
extern constinit CQuorNet g_QuorNet;
