// Least form of the battle scene manager: its recorded construction, the side the player commands,
// the pointer moves and releases handed on by the face buttons, and the global pointer.
#include "battle/scene/btl_scene_manager.h"

#include "gamedata/stand_in_journal.h"
#include "ui/framework/event_record.h"

CBtlSceneManager* g_pBtlSceneManager = nullptr;

namespace {
constexpr int32_t kBtlScenePlayerSideNone = 2;
int32_t s_nBtlScenePlayerSide = kBtlScenePlayerSideNone;
}  // namespace

int32_t CBtlSceneManager::eGetPlayerSide() { return s_nBtlScenePlayerSide; }

void CBtlSceneManager::SetPlayerSide(int32_t side) { s_nBtlScenePlayerSide = side; }

CBtlSceneManager::CBtlSceneManager() { g_StandInJournal.Record("CBtlSceneManager::CBtlSceneManager"); }

void CBtlSceneManager::OnMouseMove(EVENT_DATA* event) {
    g_StandInJournal.Record("CBtlSceneManager::OnMouseMove", event != nullptr ? event->ptPos.x : -1,
                            event != nullptr ? event->ptPos.y : -1);
}

void CBtlSceneManager::OnMouseLeftUp(EVENT_DATA* event) {
    g_StandInJournal.Record("CBtlSceneManager::OnMouseLeftUp", event != nullptr ? event->ptPos.x : -1,
                            event != nullptr ? event->ptPos.y : -1);
}
