// Least body of the rank commit: loyalty and ranks change, without the report to the player.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/turn/turn_officer_step_util.h"

// Journals the rank pairs and then applies them one by one. The count is recorded as given, but
// the clamped count bounds both loops, so neither reads past the arrays. The record is appended
// before any officer changes, and also for an empty list.
void CStrategyKanshakuCmdCtrl::PostProcess(SStrategyKanshakuCmdParam& param) {
    const int32_t count = std::clamp(param.nCount, 0, SStrategyKanshakuCmdParam::kPairMax);
    CCommitFields fields;
    fields.Add(param.nCount);
    for (int32_t i = 0; i < count; ++i) {
        fields.Add(param.aePerson[i]).Add(param.aeRank[i]);
    }
    fields.Append("CStrategyKanshakuCmdCtrl::PostProcess");

    CRankElement* ranks = cGetRankElement();
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        // Both ranks are looked up before ChangeRank, since the loyalty change is measured from
        // the rank the officer still holds.
        const CRank* newRank = pcBound(ranks->pcGetRank(param.aeRank[i]));
        const CRank* oldRank = pcBound(ranks->pcGetRank(person->eGetRank()));
        turn_officer_step::AddChuusei(*person, nGetChuuseiZougenValue(person, newRank, oldRank, 0));
        person->ChangeRank(param.aeRank[i], 0);
    }
}
