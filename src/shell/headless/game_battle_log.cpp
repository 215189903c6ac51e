// The battle log of a player's chronicled game: the unit manager's executed orders written one line
// each while the game plays.
#include "shell/headless/game_battle_log.h"

#include "battle/field/unit_manager.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"
#include "shell/headless/battle_log.h"

namespace game_battle_log {

namespace {

struct SGameBattleLog {
    plat::CFsHostOut out;
    uint32_t uiMark = 0;
    bool bFailed = false;
};

SGameBattleLog& Log()
{
    static SGameBattleLog log;
    return log;
}

void OnOrder(void* context, const CBtlCommand& order, int32_t side, char tag)
{
    SGameBattleLog& log = *static_cast<SGameBattleLog*>(context);
    const std::string line = battle_log::strOrder(order, side, tag);
    if (!log.bFailed && log.out.nWrite(line.data(), static_cast<uint32_t>(line.size())) != FS_STATUS_OK) {
        log.bFailed = true;
    }
}

// Stops taking the unit manager's orders and closes the file; true when the close held.
bool bDetachAndClose(SGameBattleLog& log)
{
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->SetOrderObserver(nullptr, nullptr);
    }
    return log.out.nClose() == FS_STATUS_OK;
}

}  // namespace

bool bOpen(const std::string& path)
{
    SGameBattleLog& log = Log();
    log.uiMark = plat::uiFsFaultMark();
    log.bFailed = false;
    if (log.out.nOpen(path.c_str()) != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the battle log", log.uiMark);
        return false;
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->SetOrderObserver(&OnOrder, &log);
    }
    return true;
}

bool bFailed() { return Log().bFailed; }

bool bClose()
{
    SGameBattleLog& log = Log();
    if (!log.out.bIsOpen()) {
        return true;
    }
    const bool closed = bDetachAndClose(log);
    if (log.bFailed || !closed) {
        plat::FsReportFailure("cannot write the battle log", log.uiMark);
        return false;
    }
    return true;
}

void CloseQuietly()
{
    SGameBattleLog& log = Log();
    if (log.out.bIsOpen()) {
        bDetachAndClose(log);
    }
}

}  // namespace game_battle_log
