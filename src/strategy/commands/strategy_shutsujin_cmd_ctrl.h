// The sortie command: its parameter records, its commit step that turns a formation into an army, and
// the reinforcement and interception sorties the army marches call.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_houshin.h"

class CPerson;
namespace ovra {
class IMemoryAllocator;
}

// One unit of a formation: its commander (null for an empty row), troop arm (-1 empty), soldiers and a
// word nothing reads.
struct SShutsujinUnitParam {
    CPerson* pcPerson = nullptr;
    EHeika eHeika = static_cast<EHeika>(-1);
    int32_t nHeiryoku = 0;
    int32_t nWord = 0;
};

// What a sortie commits (39 words): six units; the source city (its soldiers and arms go, its
// district pays the food); the target city; the city asked to reinforce the army (-1 none); the army
// slot to fill (-1 the first free one); the army this sortie answers, the interception it reinforces,
// the enemy's first reinforcement and the enemy force (-1 none); the reserve soldiers; whether the
// leader reports the sortie; the sortie type; whether a request mission was accepted; the
// strategist (-1 none); whether his advice was given; a last word. Constructed as a fresh record.
struct SStrategyShutsujinCmdParam {
    static constexpr int32_t kUnitNum = 6;
    static constexpr uint32_t kWordNum = 39;

    SShutsujinUnitParam sUnit[kUnitNum];
    ECity eCity = static_cast<ECity>(-1);
    ECity eTargetCity = static_cast<ECity>(-1);
    ECity eYouseiCity = static_cast<ECity>(-1);
    EGunzei eGunzei = static_cast<EGunzei>(-1);
    EGunzei eTargetGunzei = static_cast<EGunzei>(-1);
    EGunzei eMainGunzei = static_cast<EGunzei>(-1);
    EGunzei eEnemyEngunGunzei = static_cast<EGunzei>(-1);
    EForce eTargetForce = static_cast<EForce>(-1);
    int32_t nYobihei = 0;
    int32_t bSpeech = 0;
    ETypeShutsuzin eType = SHUTSUZIN_SHUTSUJIN;
    int32_t bYouseiAccepted = 0;
    EPerson eStrategist = static_cast<EPerson>(-1);
    int32_t bAdvised = 0;
    int32_t nLast = 0;
};

class CStrategyShutsujinCmdCtrl {
public:
    // The commit: takes the army slot, writes its cities, district, reserve and state, makes each
    // listed officer's unit from the source city (an officer out on an action unit is called back for
    // a sortie, or leaves the unit flagged for the other types), chooses the leader, moves the
    // strategist in, and when a leader was found makes the district pay a month's food and the city
    // give up the soldiers and arms. army (may be null) receives the army's number; it is left as it
    // was when nothing was formed. Every call appends the record to the commit journal. Least form
    // until the sortie command is built: the leader's spoken report and the accepted request mission
    // are not handled.
    static void PostProcess(SStrategyShutsujinCmdParam& param, EGunzei* army);
    // The commit's work without its journal entry: the army made from the record as above. The
    // subjugation commit makes its army through this too.
    static void MakeGunzei(SStrategyShutsujinCmdParam& param, EGunzei* army);

    // The reinforcement of the army that asked city for help against target: out receives the army
    // sent. Least form until the reinforcement rules are built: records the call
    // ("CStrategyShutsujinCmdCtrl::DoCommandEngun": force, city, army, target) and sends nothing
    // unless a test scripted the army sent (shutsujin_cmd_script).
    static void DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system, EGunzei& out,
                               EForce force, ECity city, EGunzei army, ECity target);
    // The interception of the enemy army marching on city (with the enemy's reinforcements): out
    // receives the intercepting army. Least form until the interception rules are built: recorded
    // ("CStrategyShutsujinCmdCtrl::DoCommandGeigeki": enemy army, city, count); a city of the
    // district the player rules directly sends nothing (his dialog is not built); any other city
    // forms the least interceptor the army formation gives from its free serving officers (up to six
    // units, with the city's soldiers) and commits it; nothing when it has no free officer or no unit
    // is formed.
    static void DoCommandGeigeki(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system, EGunzei& out,
                                 EForce force, EGunzei enemy, ECity city, EGunzei* enemyReinforcements,
                                 int32_t count);
    // The reinforcement that city sends to the interceptor of the enemy army at target: out
    // receives it. Least form: records the call ("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun":
    // city, enemy army, interceptor, target) and sends nothing unless a test scripted the army sent.
    static void DoCommandGeigekiEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap, EGunzei& out,
                                      EForce force, ECity city, EGunzei enemy, EGunzei interceptor, ECity target,
                                      EGunzei* enemyReinforcements, int32_t count);
};

// ---- the reinforcements' script, for tests ----

namespace shutsujin_cmd_script {

// The army the next reinforcement (DoCommandEngun) or the next reinforcement of an interception
// (DoCommandGeigekiEngun) reports as sent; each is used once.
void SetEngunResult(EGunzei army);
void SetGeigekiEngunResult(EGunzei army);
void Clear();

}  // namespace shutsujin_cmd_script
