// The single controller objects of the strategy screen: the commands' own objects where they keep
// one, else function-local objects made on first use and kept in storage never released.
#include "strategy/screen/strategy_cmd_ctrls.h"

#include <new>
#include <type_traits>

#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"

namespace {

// An object made in static storage on first use and never destroyed.
template <class T>
T& rKept()
{
    alignas(T) static unsigned char storage[sizeof(T)];
    static T* object = new (storage) T();
    return *object;
}

// The eight of the strategy screen made in their order while the program starts; the research
// controller is the command's own object, which ends with the program.
struct SMakeStrategyCmdCtrls {
    SMakeStrategyCmdCtrls()
    {
        rGetShutsujinCmdCtrl();
        rGetHisakuCmdCtrl();
        rGetKensakuCmdCtrl();
        rGetKenkyuuCmdCtrl();
        rGetKazouCmdCtrl();
        rGetHoubiCmdCtrl();
        rGetHenseiCmdCtrl();
        rGetToubatsuCmdCtrl();
    }
};
const SMakeStrategyCmdCtrls s_MakeStrategyCmdCtrls;

}  // namespace

CStrategyShutsujinCmdCtrl& rGetShutsujinCmdCtrl() { return rKept<CStrategyShutsujinCmdCtrl>(); }
CStrategyHisakuCmdCtrl& rGetHisakuCmdCtrl() { return rKept<CStrategyHisakuCmdCtrl>(); }
// The proposal, research and stipend controllers' objects are the ones the commands keep already.
// Those objects have no ending work: nothing of the proposal and stipend controllers runs when the
// program ends, as with the kept ones above, and turning the commands' objects into kept ones would
// make their first use during start-up depend on the order the files are started in.
static_assert(std::is_trivially_destructible_v<CStrategyKensakuCmdCtrl>);
static_assert(std::is_trivially_destructible_v<CStrategyKazouCmdCtrl>);
CStrategyKensakuCmdCtrl& rGetKensakuCmdCtrl() { return g_StrategyKensakuCmdCtrl; }
CStrategyKenkyuuCmdCtrl& rGetKenkyuuCmdCtrl() { return g_StrategyKenkyuuCmdCtrl; }
CStrategyKazouCmdCtrl& rGetKazouCmdCtrl() { return g_StrategyKazouCmdCtrl; }
CStrategyHoubiCmdCtrl& rGetHoubiCmdCtrl() { return rKept<CStrategyHoubiCmdCtrl>(); }
CStrategyToubatsuCmdCtrl& rGetToubatsuCmdCtrl() { return rKept<CStrategyToubatsuCmdCtrl>(); }
CStrategyShobatsuCmdCtrl& rGetShobatsuCmdCtrl() { return rKept<CStrategyShobatsuCmdCtrl>(); }
CStrategyHaizokuCmdCtrl& rGetHaizokuCmdCtrl() { return rKept<CStrategyHaizokuCmdCtrl>(); }
CStrategyHaizokuSeizouCmdCtrl& rGetHaizokuSeizouCmdCtrl() { return rKept<CStrategyHaizokuSeizouCmdCtrl>(); }
CStrategyHaizokuZinzaiCmdCtrl& rGetHaizokuZinzaiCmdCtrl() { return rKept<CStrategyHaizokuZinzaiCmdCtrl>(); }
CStrategyKensetsuCmdCtrl& rGetKensetsuCmdCtrl() { return rKept<CStrategyKensetsuCmdCtrl>(); }
CStrategyZouchikuCmdCtrl& rGetZouchikuCmdCtrl() { return rKept<CStrategyZouchikuCmdCtrl>(); }

CStrategyYusouCmdCtrl& rGetYusouCmdCtrl() { return rKept<CStrategyYusouCmdCtrl>(); }
CStrategyIdouCmdCtrl& rGetIdouCmdCtrl() { return rKept<CStrategyIdouCmdCtrl>(); }
CStrategyYobiyoseCmdCtrl& rGetYobiyoseCmdCtrl() { return rKept<CStrategyYobiyoseCmdCtrl>(); }
CStrategyGaikouCmdCtrl& rGetGaikouCmdCtrl() { return rKept<CStrategyGaikouCmdCtrl>(); }
CStrategyIminzokuCmdCtrl& rGetIminzokuCmdCtrl() { return rKept<CStrategyIminzokuCmdCtrl>(); }
CStrategyKanshakuCmdCtrl& rGetKanshakuCmdCtrl() { return g_StrategyKanshakuCmdCtrl; }
CStrategyShinsetsuCmdCtrl& rGetShinsetsuCmdCtrl() { return rKept<CStrategyShinsetsuCmdCtrl>(); }
CStrategyHenseiCmdCtrl& rGetHenseiCmdCtrl() { return rKept<CStrategyHenseiCmdCtrl>(); }
CStrategyHoushinCmdCtrl& rGetHoushinCmdCtrl() { return rKept<CStrategyHoushinCmdCtrl>(); }

bool bKenkyuuPossible(const CCity* city)
{
    return g_StrategyKenkyuuCmdCtrl.IsDoCommand(const_cast<CCity*>(city), 0) != 0;
}
