// The card-data keeper's accounts: the signed-in account's platform id, the player's own name, the
// opponent's name and principal id, and the parental check of the current account.
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/cafe_net.h"
#include "platform/act/act.h"
#include "platform/sci/sci_parental.h"

namespace {
// Holds identity strings in static buffers, so the getters return pointers whose text changes with
// the next update. The keep functions clear the old values first: a failed platform query or a
// refused name leaves empty values, not those of an earlier account or opponent. The opponent's
// name also goes through SetEnemyName into the shorter copy that strGetEnemyName returns.
constexpr uint32_t kNameBytes = 32;
char s_szAccountId[kNameBytes] = {};
char s_szEnemy[kNameBytes] = {};
uint32_t s_uiEnemyId = 0;
constexpr uint32_t kLocalNameBytes = 16;
char s_szLocalName[kLocalNameBytes + 1] = {};
}  // namespace

void CCafeNet::KeepMyAccountInfo()
{
    g_StandInJournal.Record("CCafeNet::KeepMyAccountInfo");
    std::memset(s_szAccountId, 0, sizeof(s_szAccountId));
    char id[nn::act::kAccountIdSize] = {};
    if (nn::act::GetAccountIdEx(id, nn::act::GetSlotNo()).IsSuccess()) {
        std::memcpy(s_szAccountId, id, strnlen(id, sizeof(id) - 1));
    }
}

const char* CCafeNet::strGetMyAccountId() { return s_szAccountId; }

// The name must not be strGetEnemyName's own buffer, because the reset empties that before the
// copy.
void CCafeNet::KeepEnemyInfo(const char* name, uint32_t principalId)
{
    ResetEnemyInfo();
    // At most 31 bytes fit beside the terminator; a longer or null name leaves the opponent reset,
    // with id 0.
    if (name == nullptr || strnlen(name, kNameBytes) >= kNameBytes) {
        return;
    }
    std::memcpy(s_szEnemy, name, std::strlen(name) + 1);
    s_uiEnemyId = principalId;
    SetEnemyName(name);
}

void CCafeNet::ResetEnemyInfo()
{
    std::memset(s_szEnemy, 0, sizeof(s_szEnemy));
    s_uiEnemyId = 0;
    SetEnemyName("");
}

uint32_t CCafeNet::uiGetEnemyPrincipalId() { return s_uiEnemyId; }

void CCafeNet::SetLocalPlayerName(const char* name)
{
    szStrNCpy(s_szLocalName, name != nullptr ? name : "", kLocalNameBytes);
}

const char* CCafeNet::strGetLocalPlayerName() { return s_szLocalName; }

bool CCafeNet::IsEnableParental()
{
    uint8_t enabled = 0;
    uint8_t restricted = 0;
    // The second query runs only if the first succeeds and reports the control enabled; a failed
    // query gives false.
    return SCIGetParentalEnable(&enabled) == SCI_STATUS_SUCCESS && enabled != 0 &&
           SCIGetParentalAccountNetCommunicationOnGame(&restricted, nn::act::GetSlotNo()) == SCI_STATUS_SUCCESS &&
           restricted != 0;
}
