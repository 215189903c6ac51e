// The step the facility-assignment commits share: the facility's worker and the officer who takes his
// place leave the action units they work in, told to the player when the commit reports.
#include "strategy/commands/command_work_release.h"

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house_design.h"
#include "rules/actionunit_util.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "strategy/turn/cmd_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// The narration of a worker taken off his facility without a successor.
constexpr uint32_t kMsgWorkerOff = 10599;
constexpr uint32_t kCancelMsgBytes = 128;

void NarrateCancel(const CCity* city, const CActionUnit* unit) {
    char text[kCancelMsgBytes] = {};
    if (haizoku_cmd::GetCancelMsg(text, sizeof(text), city, unit)) {
        Narration(text, nullptr, 1, 0);
    }
}

}  // namespace

bool bHouseReport(const CHouse* house, int32_t flag) {
    const CDistrict* district = house != nullptr ? realm_lookup::pcValidDistrict(house->eGetDistrict()) : nullptr;
    return flag != 0 && district != nullptr && district->IsUserDistrict();
}

void ReleaseHouseAndPersonWork(const CHouse* house, CPerson* person, bool report) {
    if (house != nullptr) {
        if (const CActionUnit* work = house->pGetWorkActionUnit(); work != nullptr) {
            CPerson* worker = house->pGetWorker();
            if (report && actionunit_util::IsCancelReport(work)) {
                NarrateCancel(house->pGetCity(), work);
            } else if (report && person == nullptr) {
                CMsgArgs args(kMsgWorkerOff);
                args.SetBase(0, worker);
                char name[SHouseDesignSaveData::kNameBytes + 1] = {};
                house->strGetDesignName().copy(name, SHouseDesignSaveData::kNameBytes);
                args.SetStr(0, name);
                Narration(CreateMessage(args), nullptr, 1, 0);
            }
            g_CmdManager.Clear(worker);
        }
    }
    if (person != nullptr) {
        if (const CActionUnit* own = person->pGetLocationActionUnit(); own != nullptr) {
            if (report && actionunit_util::IsCancelReport(own)) {
                NarrateCancel(person->pGetLocationCity(), own);
            }
            g_CmdManager.Clear(person);
        }
    }
}
