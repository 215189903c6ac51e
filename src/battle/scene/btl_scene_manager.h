// The battle scene manager: runs a battle scene from its start to its result (least form until the
// subsystem exists: made at start-up, its construction recorded, its map-war flag and the stage of
// its battle).
#pragma once

#include <cstdint>

class CBtlSceneManager {
public:
    // Recorded: "CBtlSceneManager::CBtlSceneManager".
    CBtlSceneManager();

    // The set-up record of one battle (btl_init_param.h).
    struct SInitParam;

    // The side the player commands in the current (or last) battle: 0 or 1, any other value when he
    // commands neither. Least form until the battle scene is built: the side SetPlayerSide stored
    // last, 2 (neither) at start.
    static int32_t eGetPlayerSide();
    static void SetPlayerSide(int32_t side);

    // Non-zero while a battle is computed without display (a map war): no effects are started then.
    int32_t isMapWar() const { return m_isMapWar; }
    void SetMapWar(int32_t mapWar) { m_isMapWar = mapWar; }

    // The stage id of the running battle (its path finder's map-info file is that stage's).
    uint32_t uiGetStageID() const { return m_uiStageID; }
    void SetStageID(uint32_t stage) { m_uiStageID = stage; }

private:
    int32_t m_isMapWar = 0;
    uint32_t m_uiStageID = 0;
};

// The one battle scene manager of the program, made by start-up; null until then.
extern CBtlSceneManager* g_pBtlSceneManager;
