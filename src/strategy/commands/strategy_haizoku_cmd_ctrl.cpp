// The facility-assignment test and commit: the facility's worker and the new officer leave their work,
// then the new officer starts the work of the facility's kind; reported to the player when asked.
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/city.h"
#include "rules/quorfunc.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/command_work_release.h"
#include "strategy/turn/cmd_action_district.h"
#include "strategy/turn/cmd_action_work.h"
#include "text/msg_args.h"

namespace {

// The refusals of the test.
constexpr uint32_t kHaizokuMsgEmptyPlot = 10251;
constexpr uint32_t kHaizokuMsgBuilding = 10250;
constexpr uint32_t kHaizokuMsgNoPerson = 10258;

// The skills that change the assignment line of a facility kind.
constexpr int32_t kHaizokuReportSkillIchiba = 0;
constexpr int32_t kHaizokuReportSkillHatake = 1;
constexpr int32_t kHaizokuReportSkillBohei = 4;
constexpr int32_t kHaizokuReportSkillKeiryaku = 18;


// The mission of the pair whose second number goes with the skill.
int32_t nHaizokuMission(const CPerson& person, int32_t skill, int32_t without, int32_t with) {
    return person.IsGetSkills(static_cast<ESkill>(skill)) ? with : without;
}

}  // namespace

bool CStrategyHaizokuCmdCtrl::IsDoCommand(EHouse number) {
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
    CCity* city = house != nullptr ? pcBound(house->pGetCity()) : nullptr;
    if (city == nullptr || pcBound(house->pGetForce()) == nullptr) {
        return false;
    }
    if (house->IsAkichi()) {
        SetDisableMsg(CreateMessage(CMsgArgs(kHaizokuMsgEmptyPlot)));
        return false;
    }
    if (house->nGetStatus() == HOUSE_STATUS_BUILDING) {
        SetDisableMsg(CreateMessage(CMsgArgs(kHaizokuMsgBuilding)));
        return false;
    }
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(city, nullptr, count, 0, 0, 0);
    if (count > 0) {
        return true;
    }
    SetDisableMsg(CreateMessage(CMsgArgs(kHaizokuMsgNoPerson)));
    return false;
}

void CStrategyHaizokuCmdCtrl::PostProcess(const SStrategyHaizokuCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    g_CommitJournal.Append("CStrategyHaizokuCmdCtrl::PostProcess",
                           {nCommitNumberOf(house), nCommitNumberOf(person),
                            nCommitNumberOf(pcBound(param.pActionUnit)), param.nReport});
    if (house == nullptr) {
        return;
    }
    const bool report = bHouseReport(house, param.nReport);

    // The facility's worker leaves first, so that an officer moved within the city is taken from his
    // old work after his old facility has been released.
    ReleaseHouseAndPersonWork(house, person, report);
    if (person == nullptr) {
        return;
    }

    const CHouseDesign* design = pcBound(house->pGetDesign());
    const EHouseDesignKind kind = design != nullptr ? design->eGetKind() : HOUSE_DESIGN_KIND_NONE;
    const EHouse number = house->eGetNumber();
    const CActionUnit* made = nullptr;
    int32_t mission = 0;
    switch (kind) {
    case HOUSE_DESIGN_KIND_ICHIBA:
        made = CStraegyGetMoneyCmdAction::ExecuteCommand(SStrategyGetMoneyCmdParam{person, number});
        mission =
            nHaizokuMission(*person, kHaizokuReportSkillIchiba, HAIZOKU_MISSION_ICHIBA, HAIZOKU_MISSION_ICHIBA_SKILL);
        break;
    case HOUSE_DESIGN_KIND_HATAKE:
        made = CStraegyGetFoodCmdAction::ExecuteCommand(SStrategyGetFoodCmdParam{person, number});
        mission =
            nHaizokuMission(*person, kHaizokuReportSkillHatake, HAIZOKU_MISSION_HATAKE, HAIZOKU_MISSION_HATAKE_SKILL);
        break;
    case HOUSE_DESIGN_KIND_BOHEIJO:
        made = CStraegyBoheiCmdAction::ExecuteCommand(SStrategyBoheiCmdParam{person, number});
        mission = nHaizokuMission(*person, kHaizokuReportSkillBohei, HAIZOKU_MISSION_BOHEIJO,
                                  HAIZOKU_MISSION_BOHEIJO_SKILL);
        break;
    case HOUSE_DESIGN_KIND_KEIRYAKUFU:
        made = CStraegyKeiryakuCmdAction::ExecuteCommand(
            SStrategyKeiryakuCmdParam{person->eGetNumber(), number, house->eGetDistrict(), house->eGetCity()});
        mission = nHaizokuMission(*person, kHaizokuReportSkillKeiryaku, HAIZOKU_MISSION_KEIRYAKUFU,
                                  HAIZOKU_MISSION_KEIRYAKUFU_SKILL);
        break;
    case HOUSE_DESIGN_KIND_JUNSATSU:
        made = CStraegyJyunsatsuCmdAction::ExecuteCommand(SStrategyJyunsatsuCmdParam{person, number});
        mission = HAIZOKU_MISSION_REIBYOU;
        break;
    default:
        // Workshops, academies and search offices have assignment commands of their own.
        return;
    }
    // Only an assignment that became work is reported: with every action unit in use nothing was made.
    if (report && made != nullptr) {
        HaizokuMessage(mission, person, nullptr, nullptr);
    }
}
