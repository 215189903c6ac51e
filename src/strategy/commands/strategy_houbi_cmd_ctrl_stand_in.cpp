// Least body of the reward commit: items change hands and loyalty rises, without the scene.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/quorfunc_mibun.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/turn/turn_officer_step_util.h"

namespace houbi_cmd_ctrl {

// The item a row shows; -1 without one.
EItem eRowItem(const CSelData& row) {
    // The row hands back an untyped pointer, so this cast holds only while the rows carry items
    // and nothing else.
    const CItem* item = static_cast<const CItem*>(row.pGetData());
    // An item whose record is missing counts as no item, so the callers need only test for -1.
    return item != nullptr && item->pGetRecord() != nullptr ? item->eGetNumber() : static_cast<EItem>(-1);
}

// Keeps the row loops inside the arrays: a count of 350 becomes 300 and -2 becomes 0.
int32_t nRows(int32_t count) { return std::clamp(count, 0, SStrategyHoubiCmdParam::kRowMax); }

}  // namespace houbi_cmd_ctrl

SStrategyHoubiCmdParam::SStrategyHoubiCmdParam()
    : pPerson(nullptr), nGiveNum(0), nTakeNum(0), nChuuseiUp(0), nWord(0), nForce(-1) {}

void CStrategyHoubiCmdCtrl::PostProcess(SStrategyHoubiCmdParam& param) {
    using houbi_cmd_ctrl::eRowItem;
    const int32_t giveNum = houbi_cmd_ctrl::nRows(param.nGiveNum);
    const int32_t takeNum = houbi_cmd_ctrl::nRows(param.nTakeNum);
    // An officer without a record becomes -1 here, and the later steps test this number instead of
    // the pointer.
    const EPerson officer = param.pPerson != nullptr && param.pPerson->pGetRecord() != nullptr
                                ? param.pPerson->eGetNumber()
                                : static_cast<EPerson>(-1);
    CCommitFields fields;
    // The counts go in as given, not held to range: 350 is written as 350, then followed by 300
    // rows.
    fields.Add(officer).Add(param.nChuuseiUp).Add(param.nWord).Add(param.nForce).Add(param.nGiveNum).Add(param.nTakeNum);
    for (int32_t i = 0; i < giveNum; ++i) {
        // An empty row is still written, as -1, so the entry keeps one value per row.
        fields.Add(eRowItem(param.aGive[i]));
    }
    for (int32_t i = 0; i < takeNum; ++i) {
        fields.Add(eRowItem(param.aTake[i]));
    }
    fields.Append("CStrategyHoubiCmdCtrl::PostProcess");

    for (int32_t i = 0; officer != -1 && i < giveNum; ++i) {
        if (const EItem item = eRowItem(param.aGive[i]); item != -1) {
            quorfunc::ChangeItemLocation(item, static_cast<EForce>(-1), officer, 0);
        }
    }
    // The reverse of the gifts: the force is the new owner and the person is -1.
    for (int32_t i = 0; param.nForce != -1 && i < takeNum; ++i) {
        if (const EItem item = eRowItem(param.aTake[i]); item != -1) {
            quorfunc::ChangeItemLocation(item, static_cast<EForce>(param.nForce), static_cast<EPerson>(-1), 0);
        }
    }
    if (officer != -1) {
        // An officer number other than -1 proves that pPerson was not null, so it can be
        // dereferenced here.
        turn_officer_step::AddChuusei(*param.pPerson, param.nChuuseiUp);
    }
}
