// The single controller objects of the strategy screen: function-local objects made on first use,
// the research controller's destroyed at exit, the others kept in storage never released.
#include "strategy/screen/strategy_cmd_ctrls.h"

#include <new>

#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"

namespace {

// An object made in static storage on first use and never destroyed.
template <class T>
T& rKept()
{
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* object = new (storage) T();
    return *object;
}

}  // namespace

CStrategyShutsujinCmdCtrl& rGetShutsujinCmdCtrl() { return rKept<CStrategyShutsujinCmdCtrl>(); }
CStrategyHisakuCmdCtrl& rGetHisakuCmdCtrl() { return rKept<CStrategyHisakuCmdCtrl>(); }
// The proposal controller's object is the one the commands keep already.
CStrategyKensakuCmdCtrl& rGetKensakuCmdCtrl() { return g_StrategyKensakuCmdCtrl; }
CStrategyKenkyuuCmdCtrl& rGetKenkyuuCmdCtrl()
{
    static CStrategyKenkyuuCmdCtrl object;
    return object;
}
CStrategyKazouCmdCtrl& rGetKazouCmdCtrl() { return rKept<CStrategyKazouCmdCtrl>(); }
CStrategyHoubiCmdCtrl& rGetHoubiCmdCtrl() { return rKept<CStrategyHoubiCmdCtrl>(); }
CStrategyToubatsuCmdCtrl& rGetToubatsuCmdCtrl() { return rKept<CStrategyToubatsuCmdCtrl>(); }
CStrategyHaizokuCmdCtrl& rGetHaizokuCmdCtrl() { return rKept<CStrategyHaizokuCmdCtrl>(); }
CStrategyHaizokuSeizouCmdCtrl& rGetHaizokuSeizouCmdCtrl() { return rKept<CStrategyHaizokuSeizouCmdCtrl>(); }
CStrategyHaizokuZinzaiCmdCtrl& rGetHaizokuZinzaiCmdCtrl() { return rKept<CStrategyHaizokuZinzaiCmdCtrl>(); }
CStrategyKensetsuCmdCtrl& rGetKensetsuCmdCtrl() { return rKept<CStrategyKensetsuCmdCtrl>(); }
CStrategyZouchikuCmdCtrl& rGetZouchikuCmdCtrl() { return rKept<CStrategyZouchikuCmdCtrl>(); }

bool bKenkyuuPossible(const CCity* city)
{
    static_cast<void>(city);
    return false;
}
