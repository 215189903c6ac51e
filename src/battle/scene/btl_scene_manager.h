// The battle scene manager: runs a battle scene from its start to its result (least form until the
// subsystem exists: made at start-up, its construction recorded, and its map-war flag).
#pragma once

#include <cstdint>

struct EVENT_DATA;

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

    // Non-zero while pointer moves and releases on the face buttons go on to the scene, so that a drag
    // begun on a face button goes on over the field. Least form until the battle scene is built: the
    // flag as set, and the moves and releases handed on recorded ("CBtlSceneManager::OnMouseMove",
    // "CBtlSceneManager::OnMouseLeftUp": the pointer's x and y).
    int32_t isPassPointer() const { return m_isPassPointer; }
    void SetPassPointer(int32_t pass) { m_isPassPointer = pass; }
    void OnMouseMove(EVENT_DATA* event);
    void OnMouseLeftUp(EVENT_DATA* event);

private:
    int32_t m_isMapWar = 0;
    int32_t m_isPassPointer = 0;
};

// The one battle scene manager of the program, made by start-up; null until then.
extern CBtlSceneManager* g_pBtlSceneManager;
