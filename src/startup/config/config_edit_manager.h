// The game configuration's working copy of the player's settings: filled from the system data (and,
// inside a running game, four values of the game block) when the configuration opens, edited by its
// view, and committed in one step on decide: the game object, the sound volumes, the content-delivery
// task, the controller, the running game's block and the system-data save.
#pragma once

#include <cstdint>

// The settings the copy holds, in commit order (difficulty to camera zoom); the values at opening
// follow and are never committed.
enum E_CONFIG_FIELD : int32_t {
    CONFIG_FIELD_DIFFICULTY = 0,
    CONFIG_FIELD_LIFE_SPAN,
    CONFIG_FIELD_FEMALE,
    CONFIG_FIELD_GAME_MODE,
    CONFIG_FIELD_HISTORY_EVENT,
    CONFIG_FIELD_GAME_RULE,
    CONFIG_FIELD_DEATH_IN_BATTLE,
    CONFIG_FIELD_GOLD_INCOME,
    CONFIG_FIELD_FOOD_INCOME,
    CONFIG_FIELD_SOLDIER_INCOME,
    CONFIG_FIELD_WATCH_OTHERS_WAR,
    CONFIG_FIELD_OUTPUT_RATIO,
    CONFIG_FIELD_INSTALL,
    CONFIG_FIELD_SIMPLE_BTL_DIRECTION,
    CONFIG_FIELD_BATTEKI,
    CONFIG_FIELD_BTL_OPE_MODE,
    CONFIG_FIELD_BATTLE_SCENE_WORD,
    CONFIG_FIELD_SPEED_BATTLE,
    CONFIG_FIELD_SPEED_SCROLL,
    CONFIG_FIELD_WAIT_SELECT,
    CONFIG_FIELD_SPEED_MESSAGE,
    CONFIG_FIELD_MOVIE,
    CONFIG_FIELD_BGM_VOLUME,
    CONFIG_FIELD_SE_VOLUME,
    CONFIG_FIELD_VOICE_VOLUME,
    CONFIG_FIELD_RECEPTION_OFF,
    CONFIG_FIELD_CONTROLLER,
    CONFIG_FIELD_NEW_ITEM,
    CONFIG_FIELD_EDIT_HANEI,
    CONFIG_FIELD_IN_GAME_EDIT,
    CONFIG_FIELD_SOLDIER_INFO,
    CONFIG_FIELD_BATTLE_EFFECT,
    CONFIG_FIELD_CAMERA_ZOOM,
    CONFIG_FIELD_COMMITTED_NUM,
    // Kept from the opening for a cancel.
    CONFIG_FIELD_OUTPUT_RATIO_AT_OPEN = CONFIG_FIELD_COMMITTED_NUM,
    CONFIG_FIELD_BGM_AT_OPEN,
    CONFIG_FIELD_SE_AT_OPEN,
    CONFIG_FIELD_VOICE_AT_OPEN,
    CONFIG_FIELD_NUM,
};

class CConfigEditManager {
public:
    // The platform error shown when parental controls refuse background reception, and the narration
    // of a controller that is not connected.
    static constexpr int32_t kParentalErrorCode = 1022911;
    static constexpr uint32_t kMsgControllerMissing = 7283;
    // The scenario that keeps its historical events under a kind that has none, unless shuffled.
    static constexpr int32_t kEventScenario = 11;
    // The game block's limits of the values a running game takes.
    static constexpr int32_t kDeathInBattleMax = 2;
    static constexpr int32_t kIncomeMax = 3;
    static constexpr int32_t kLifeSpanNone = 2;
    static constexpr int32_t kHistoryEventNone = 1;

    // Empty until the first Init: the one copy is made before the game object and the window system
    // it reads exist, and nothing reads it outside an opened configuration.
    CConfigEditManager() = default;
    virtual ~CConfigEditManager() = default;

    // Every field from the game object, the window system and the platform services; inside a running
    // game death in battle and the three incomes from the game block.
    void Clear();
    // The in-game flag, Clear, then the scenario rules: no life span in the running game keeps "none";
    // a scenario kind without historical events (or a shuffled map) turns them off.
    void Init(int32_t inGame);
    // True when the map was shuffled, or the scenario's kind is 1, 3, 5 or 7.
    static bool bScenarioTypeIf();
    // Whether the copy's historical events are fixed to "none" (the rule of Init), and whether its life
    // span is fixed to "none" (the running game has none).
    static bool isHistoryEventLocked();
    static bool isLifeSpanLocked();
    // Commits the copy (see the source for the steps); the system data saved when it changed.
    void Update();
    // The three volumes back to their values at opening.
    void ResetVolume();

    int32_t nGet(E_CONFIG_FIELD field) const { return isField(field) ? m_anField[field] : 0; }
    void Set(E_CONFIG_FIELD field, int32_t value)
    {
        if (isField(field)) {
            m_anField[field] = value;
        }
    }
    int32_t isInGame() const { return m_nInGame; }

private:
    static bool isField(E_CONFIG_FIELD field) { return field >= 0 && field < CONFIG_FIELD_NUM; }
    void CommitDelivery() const;
    void CommitController() const;
    void CommitGameBlock() const;

    int32_t m_nInGame = 0;
    int32_t m_anField[CONFIG_FIELD_NUM] = {};
};

// The one working copy of the program.
extern CConfigEditManager g_ConfigEditManager;
