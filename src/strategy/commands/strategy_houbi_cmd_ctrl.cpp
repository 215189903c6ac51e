// The reward command's test and commit: items bestowed on an officer and taken from him, the loyalty
// they move and the officer's report.
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_search.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr uint32_t kHoubiMsgNoItems = 10625;
constexpr uint32_t kHoubiMsgNoOfficer = 10626;
constexpr uint32_t kHoubiMsgPleased = 10630;
constexpr uint32_t kHoubiMsgPlain = 10633;
constexpr uint32_t kHoubiMsgDispleased = 10636;
constexpr int32_t kHoubiSePlain = 21;
constexpr int32_t kHoubiSePleased = 22;
constexpr int32_t kHoubiSeDispleased = 25;
constexpr int32_t kHoubiVoicePleased = 7;
constexpr int32_t kHoubiLoyaltyWarn = 100;
constexpr int32_t kHoubiLoyaltyMax = 255;
constexpr int32_t kHoubiCityMax = 40;

// The item a row shows; null without one.
CItem* pcHoubiRowItem(const CSelData& row) {
    // The cast is unchecked: a row's data must be a CItem or null. An item without a record counts
    // as no item, so callers test a single pointer.
    CItem* item = static_cast<CItem*>(row.pGetData());
    return item != nullptr && item->pGetRecord() != nullptr ? item : nullptr;
}

// Keeps the row loops within kRowMax whatever the parameter says: a count of -2 gives 0, and one
// above the maximum gives the maximum.
int32_t nHoubiRows(int32_t count) { return std::clamp(count, 0, SStrategyHoubiCmdParam::kRowMax); }

bool bHoubiRowsHoldItems(const CSelData* rows, int32_t count) {
    // An empty list passes, so a commit that only gives or only takes is not rejected for its
    // other side.
    return std::all_of(rows, rows + count, [](const CSelData& row) { return pcHoubiRowItem(row) != nullptr; });
}

// The officer's report of the exchange, spoken to the ruler before anything moves.
void ReportReward(CPerson& person, const CPerson* ruler, int32_t change, int32_t worth) {
    // A positive worth wins over the loyalty change. Otherwise a gain is silent, and a loss
    // displeases only when it ends below 100: 105 with -10 gives 95 and the displeased message,
    // 110 with -10 gives 100 and stays plain, as does no change at all.
    uint32_t message = kHoubiMsgPlain;
    int32_t se = kHoubiSePlain;
    if (worth > 0) {
        // A sovereign hears the plain sound but still speaks the pleased message, and the voice
        // below plays for him too.
        se = person.IsSovereign() ? kHoubiSePlain : kHoubiSePleased;
        message = kHoubiMsgPleased;
    } else if (change > 0) {
        return;
    } else if (change < 0 && static_cast<int64_t>(person.nGetChuuseiBase()) + change < kHoubiLoyaltyWarn) {
        se = kHoubiSeDispleased;
        message = kHoubiMsgDispleased;
    }
    turn_realm::PlaySE(se);
    if (worth > 0) {
        sndmgrPlaySenryakuVoice(&person, nullptr, static_cast<E_SENRYAKU_VOICE>(kHoubiVoicePleased));
    }
    turn_realm::Speak(&person, turn_realm::MakeSpeechArgs(message, &person, ruler));
}

}  // namespace

SStrategyHoubiCmdParam::SStrategyHoubiCmdParam()
    : pPerson(nullptr), nGiveNum(0), nTakeNum(0), nChuuseiUp(0), nWord(0), nForce(-1) {}

// The command is possible in one of two ways. With candidate items, some city of the force needs a
// stayer to receive one; without any, an officer of the force must hold an item that can be taken
// back.
bool CStrategyHoubiCmdCtrl::IsDoCommand(ECity city) {
    const CCity* judging = realm_lookup::pcBoundCity(city);
    if (judging == nullptr) {
        return false;
    }
    const EForce force = judging->eGetForce();
    EItem store[CItem::kItemNum];
    const int32_t candidates = quorfunc::nGetJuyoItemKouhoArray(force, store);
    int32_t held = 0;
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        // An unresolved item, or below an unresolved owner, ends the whole test with false and
        // sets no refusal message.
        if (item == nullptr) {
            return false;
        }
        if (item->eGetOwner() == -1) {
            continue;
        }
        const CPerson* owner = realm_lookup::pcBoundPerson(item->eGetOwner());
        if (owner == nullptr) {
            return false;
        }
        // Only owners who pass IsGeneki and belong to the judged city's force count, so items held
        // elsewhere do not enable the command.
        held += owner->IsGeneki() && owner->eGetForce() == force ? 1 : 0;
    }
    bool able = held > 0;
    uint32_t refusal = candidates == 0 ? kHoubiMsgNoItems : kHoubiMsgNoOfficer;
    if (candidates > 0) {
        // With candidates present the held count no longer matters: 3 candidates and 5 held items
        // are still refused when no city of the force has a stayer.
        able = false;
        // All cities 0..39 are searched, not just the judged one, and the search stops at the
        // first match.
        for (int32_t c = 0; c < kHoubiCityMax && !able; ++c) {
            const CCity* each = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            able = each != nullptr && each->eGetForce() == force && each->nGetStayerNum(CCity::STAYERS_GENEKI) > 0;
        }
        refusal = kHoubiMsgNoOfficer;
    }
    if (!able) {
        SetDisableMsg(CreateMessage(CMsgArgs(refusal)));
    }
    return able;
}

void CStrategyHoubiCmdCtrl::PostProcess(SStrategyHoubiCmdParam& param) {
    const int32_t giveNum = nHoubiRows(param.nGiveNum);
    const int32_t takeNum = nHoubiRows(param.nTakeNum);
    CPerson* person = param.pPerson != nullptr && param.pPerson->pGetRecord() != nullptr ? param.pPerson : nullptr;
    // The fields are recorded before any check, so a rejected commit is recorded as well. The
    // counts go in as received, while the item rows that follow use the clamped counts; a missing
    // officer or item is written as -1.
    CCommitFields fields;
    fields.Add(person != nullptr ? person->eGetNumber() : static_cast<EPerson>(-1))
        .Add(param.nChuuseiUp)
        .Add(param.nWord)
        .Add(param.nForce)
        .Add(param.nGiveNum)
        .Add(param.nTakeNum);
    for (int32_t i = 0; i < giveNum; ++i) {
        const CItem* item = pcHoubiRowItem(param.aGive[i]);
        fields.Add(item != nullptr ? item->eGetNumber() : static_cast<EItem>(-1));
    }
    for (int32_t i = 0; i < takeNum; ++i) {
        const CItem* item = pcHoubiRowItem(param.aTake[i]);
        fields.Add(item != nullptr ? item->eGetNumber() : static_cast<EItem>(-1));
    }
    fields.Append("CStrategyHoubiCmdCtrl::PostProcess");

    // Each lookup runs only if the one before it succeeded, so a non-null ruler proves that
    // person, district and force are valid too. The code after the check below relies on this when
    // it dereferences person.
    const CDistrict* district = person != nullptr ? realm_lookup::pcValidDistrict(person->eGetDistrict()) : nullptr;
    const CForce* force = district != nullptr ? realm_lookup::pcValidForce(district->eGetForce()) : nullptr;
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    // Every counted row is checked first, so that a bad row changes nothing.
    if (ruler == nullptr || !bHoubiRowsHoldItems(param.aGive, giveNum) || !bHoubiRowsHoldItems(param.aTake, takeNum)) {
        return;
    }
    // Only an officer in the user's district reports. This must precede SetChuusei, because
    // ReportReward adds the change to the loyalty still in place; run later, it would count the
    // change twice.
    if (district == quorfunc::pGetUserDistrict()) {
        ReportReward(*person, ruler, param.nChuuseiUp, param.nWord);
    }
    // Summed in 64 bits so that an extreme change cannot overflow before the clamp: 250 + 20 is
    // stored as 255, and 5 - 20 as 0.
    const int64_t loyalty = static_cast<int64_t>(person->nGetChuuseiBase()) + param.nChuuseiUp;
    person->SetChuusei(static_cast<int32_t>(std::clamp<int64_t>(loyalty, 0, kHoubiLoyaltyMax)));
    // Given items name the officer as holder and no force; taken ones below name param.nForce and
    // no officer. The row pointers need no test here, since every counted row was checked above.
    for (int32_t i = 0; i < giveNum; ++i) {
        quorfunc::ChangeItemLocation(pcHoubiRowItem(param.aGive[i])->eGetNumber(), static_cast<EForce>(-1),
                                     person->eGetNumber(), 0);
    }
    for (int32_t i = 0; i < takeNum; ++i) {
        quorfunc::ChangeItemLocation(pcHoubiRowItem(param.aTake[i])->eGetNumber(), static_cast<EForce>(param.nForce),
                                     static_cast<EPerson>(-1), 0);
    }
}
