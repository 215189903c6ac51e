// The talent-facility test and commit: the facility's worker and the new officer leave their work,
// and the officer starts a recruitment or a search at the facility; the player hears of it when asked.
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/command_work_release.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/cmd_action_tansaku.h"
#include "strategy/turn/cmd_action_touyou.h"

namespace {

// The assignment line's missions and the skill that widens a free recruitment.
constexpr int32_t kZinzaiMissionTansaku = 10;
constexpr int32_t kZinzaiMissionTouyou = 11;
constexpr int32_t kZinzaiMissionTouyouSkill = 12;
constexpr int32_t kZinzaiMissionTouyouPerson = 13;
constexpr int32_t kZinzaiSkillJinmyaku = 6;


// The default branch takes every policy other than 1 and 2, ZINZAI_POLICY_NONE included, so the
// result is one of 10 to 13 whatever number comes in. The skill is looked at only there.
int32_t nZinzaiMission(const CPerson& person, int32_t policy) {
    switch (policy) {
    case ZINZAI_POLICY_TOUYOU_PERSON:
        return kZinzaiMissionTouyouPerson;
    case ZINZAI_POLICY_TANSAKU:
        return kZinzaiMissionTansaku;
    default:
        return person.IsGetSkills(static_cast<ESkill>(kZinzaiSkillJinmyaku)) ? kZinzaiMissionTouyouSkill
                                                                            : kZinzaiMissionTouyou;
    }
}

}  // namespace

bool CStrategyHaizokuZinzaiCmdCtrl::IsDoCommand(CCity* city) {
    city = pcBound(city);
    if (city == nullptr) {
        return false;
    }
    int32_t count = 0;
    // No list is wanted, so the array argument is null and only the number is read back through
    // count. It starts at 0, so a city without such officers gives false.
    quorfunc::GetEnableOrderPersonArray(city, nullptr, count, 0, 0, 0);
    return count > 0;
}

void CStrategyHaizokuZinzaiCmdCtrl::PostProcess(SStrategyHaizokuZinzaiCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    CPerson* target = pcBound(param.pTarget);
    // Written before the house test, so a commit that then does nothing still leaves its entry.
    g_CommitJournal.Append("CStrategyHaizokuZinzaiCmdCtrl::PostProcess",
                           {nCommitNumberOf(house), nCommitNumberOf(person), param.nPolicy, nCommitNumberOf(target),
                            param.nReport});
    if (house == nullptr) {
        return;
    }
    // Settled once, before the release, and used twice: the release takes it, and the officer's
    // own line at the end depends on it. Both therefore follow the same answer.
    const bool report = bHouseReport(house, param.nReport);
    ReleaseHouseAndPersonWork(house, person, report);
    // The release above has already run, so a record with a house and no officer frees the
    // facility and makes no unit.
    if (person == nullptr) {
        return;
    }
    CActionUnit* unit = nullptr;
    // Only policy 2 searches; 0, 1 and 3 all go to the recruitment branch. The target is passed on
    // under every policy, so it is the caller who keeps it null where no officer is named.
    if (param.nPolicy == ZINZAI_POLICY_TANSAKU) {
        unit = CStraegyTansakuCmdAction::ExecuteCommand(SStrategyTansakuCmdParam{
            person, target != nullptr ? target->eGetNumber() : static_cast<EPerson>(kNoIndex), house->eGetNumber()});
    } else {
        SStrategyTouyouCmdParam touyou{};
        touyou.pPerson = person;
        touyou.pTarget = target;
        touyou.eHouse = house->eGetNumber();
        unit = CStraegyTouyouCmdAction::ExecuteCommand(touyou);
    }
    if (unit == nullptr) {
        // Every action unit is in use: nothing was made, so nothing is told.
        return;
    }
    // Runs after the unit exists because the flag is stored on it. The returned verdict is ignored
    // and only the chance counts: 0 sets the flag, 1 clears it. Since chance starts at 0, a call
    // that leaves it untouched also sets the flag. Under the other policies the flag is not
    // written here.
    if (param.nPolicy == ZINZAI_POLICY_TOUYOU_PERSON) {
        int32_t chance = 0;
        quorfunc::IsTouyouSuccess(person, target, chance, pcBound(house->pGetDesign()), 0);
        unit->SetFlagA(chance <= 0);
    }
    // Reached only with an officer and a unit, so person can be dereferenced for the skill test.
    // The target may still be null.
    if (report) {
        CStrategyHaizokuCmdCtrl::HaizokuMessage(nZinzaiMission(*person, param.nPolicy), person, target, "");
    }
}
