// The subjugation command's least bodies until the military commands are built: the commit step that
// makes the subjugation army through the sortie commit's army making, and a recorded reinforcement
// that sends nobody unless a test scripted the army sent.
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

#include <cstdint>

#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/command_commit_journal.h"

namespace {

// The record's fields as numbers, in its order (officers by number, -1 for none).
void JournalToubatsuParam(const SStrategyToubatsuCmdParam& param) {
    int32_t fields[SStrategyToubatsuCmdParam::kWordNum] = {};
    uint32_t n = 0;
    for (const SToubatsuUnitParam& unit : param.sUnit) {
        const CPerson* person = pcBound(unit.pcPerson);
        fields[n++] = person != nullptr ? person->eGetNumber() : -1;
        fields[n++] = unit.eHeika;
        fields[n++] = unit.nHeiryoku;
        fields[n++] = unit.nWord;
    }
    for (const int32_t word :
         {static_cast<int32_t>(param.eCity), static_cast<int32_t>(param.eTargetCity),
          static_cast<int32_t>(param.eYouseiCity), static_cast<int32_t>(param.eGunzei), param.nForeignerGunzei,
          param.nWord0, param.nWord1, static_cast<int32_t>(param.eForeignerForce), param.nYobihei, param.bSpeech,
          param.nType, static_cast<int32_t>(param.eStrategist), param.nLast}) {
        fields[n++] = word;
    }
    g_CommitJournal.Append("CStrategyToubatsuCmdCtrl::PostProcess", fields, n);
}

EGunzei s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);

}  // namespace

void CStrategyToubatsuCmdCtrl::PostProcess(SStrategyToubatsuCmdParam& param, EGunzei* army) {
    JournalToubatsuParam(param);
    SStrategyShutsujinCmdParam sortie;
    for (int32_t i = 0; i < SStrategyToubatsuCmdParam::kUnitNum; ++i) {
        sortie.sUnit[i] = param.sUnit[i];
    }
    sortie.eCity = param.eCity;
    sortie.eTargetCity = param.eTargetCity;
    sortie.eYouseiCity = param.eYouseiCity;
    sortie.eGunzei = param.eGunzei;
    sortie.nYobihei = param.nYobihei;
    sortie.bSpeech = param.bSpeech;
    sortie.eType = static_cast<ETypeShutsuzin>(param.nType);
    sortie.eStrategist = param.eStrategist;
    CStrategyShutsujinCmdCtrl::MakeGunzei(sortie, army);
}

void CStrategyToubatsuCmdCtrl::DoCommandEngun(ovra::IMemoryAllocator* /*allocator*/,
                                              ovra::IMemoryAllocator* /*heap*/, EGunzei& out, EForce /*force*/,
                                              ECity reinforcementCity, EGunzei tribeArmy, EGunzei army, ECity city) {
    g_StandInJournal.Record("CStrategyToubatsuCmdCtrl::DoCommandEngun", reinforcementCity, tribeArmy, army, city);
    if (s_eScriptedToubatsuEngun != -1) {
        out = s_eScriptedToubatsuEngun;
        s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);
    }
}

namespace toubatsu_cmd_script {

void SetEngunResult(EGunzei army) { s_eScriptedToubatsuEngun = army; }

void Clear() { s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1); }

}  // namespace toubatsu_cmd_script
