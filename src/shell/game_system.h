// The top-level game object: the scenario last loaded, the settings block and its last-saved copy,
// the game-end state that the turn engine reads, the new game's map-shuffle fields and the clear
// records; loading a scenario, the resident archives registered at start-up, the game-end changes
// and the least mode loop.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/game_system_data.h"

class CWindow;

class CGame {
public:
    // The scenario that needs the extra-scenario flag (set when a scenario is first won by unification).
    static constexpr int32_t kEtcScenario = 8;
    // The scenario number before any scenario was loaded.
    static constexpr uint8_t kNoScenario = 0xFF;
    // The base scenario every scenario is loaded over, and the one the title keeps loaded.
    static constexpr EScenario kBaseScenario = static_cast<EScenario>(0);
    // Entries of the city order table of a shuffled map.
    static constexpr int32_t kCityOrderNum = 40;
    // The resident archives, registered in this order; the ids of 242 to 255 in the first run are
    // registered a second time.
    static constexpr int32_t kResidentArchiveNum = 74;
    static constexpr int32_t kResidentArchives[kResidentArchiveNum] = {
        242, 243, 244, 245, 247, 248, 249, 250, 252, 253, 254, 255, 262, 263, 264, 265, 266, 267, 268,
        269, 270, 271, 272, 273, 274, 275, 276, 281, 283, 284, 285, 286, 287, 288, 289, 290, 291, 1398,
        1400, 523, 524, 525, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256,
        257, 258, 259, 260, 261, 295, 296, 297, 298, 498, 305, 306, 307, 308, 502, 300, 304,
    };

    // The game-end state: the game runs, is over, was cleared, or a load was asked for.
    static constexpr int32_t kGameEndNone = 0;
    static constexpr int32_t kGameEndOver = 1;
    static constexpr int32_t kGameEndClear = 2;
    static constexpr int32_t kGameEndLoad = 4;
    // The clear by unification, the one that marks the scenario as unified.
    static constexpr int32_t kClearKindTouitsu = 0;

    constexpr CGame()
        : m_byScenario(kNoScenario), m_SystemData{}, m_PrevSystemData{}, m_nGameEnd(kGameEndNone), m_nLoadSlot(0),
          m_nSoundStarted(1), m_nMapShuffleMode(0), m_anCityOrder{}, m_nShuffleWord(0), m_nNarrationButton(0),
          m_nReserved(0), m_eEndingPerson(static_cast<EPerson>(-1)), m_byTurnState(0), m_nTouitsuFlag(0),
          m_nClearKind(0)
    {
    }
    virtual ~CGame() = default;

    // Re-initialises the tuning parameters and the network configuration, loads the default scenario
    // and resets the map-shuffle fields (mode 0, the identity city order, shuffle word 0); the sound
    // is always started.
    void Initialize();
    // Registers the resident archives and loads the start-up UI parts, the shared start-up dialog
    // background and the main menu's cache.
    void ReadArchives();
    // The mode loop: the title opening, then title, main menu and the mode chosen, again and again.
    // True when it ends in order (the platform asked the program to exit, the player confirmed
    // quitting, or a game was cleared in the way that ends the program); false when it cannot go on
    // (the save folder cannot be made, or the run script named what does not exist).
    bool bExecute();
    // Loads scenario 0, the base of every scenario, then s over it (s is stored as the scenario
    // number first), then re-binds the game data and recomputes the city distances. False, with
    // "failed to load scenario N" in the error log, when the base or s does not load; s is not
    // loaded over a base that failed, and when s fails scenario 0 is loaded again, whole, and is the
    // scenario number. A load that fails once the orderly end has begun (it may begin in a frame the
    // reads' waits present, and takes the files away) answers false and does nothing more: no failure
    // is written.
    bool LoadScenario(EScenario s);
    // Nothing to release: the object lives until the process ends.
    void Terminate() {}
    void InitializeData() {}
    // The title opening's check of the touch mode: nothing to do.
    void KakuninTouchMode() {}

    // ---- The mode loop (game_mode_loop.cpp) ----
    // The game-end state that reloads the strategy screens' resources before the next month, which
    // runs with its settlement.
    static constexpr int32_t kGameEndReloadTacs = 5;
    void GameReloadTacs() { m_nGameEnd = kGameEndReloadTacs; }
    // The game kinds the main menu answers (what bExecute does with each: see eDecideGameKind).
    enum EGameKind : int32_t {
        GAME_KIND_NEW = 0,
        GAME_KIND_LOAD = 1,
        GAME_KIND_EDIT = 2,
        GAME_KIND_OPTION = 3,
        GAME_KIND_ONLINE = 4,
        GAME_KIND_QUIT = 5,
        GAME_KIND_CAMPAIGN_LEFT = 6,
        GAME_KIND_CAMPAIGN = 7,
        GAME_KIND_CAMPAIGN_PLAY = 8,
        GAME_KIND_NONE = 10,
        // The save folder could not be made: the mode loop cannot go on.
        GAME_KIND_FAILED = 11,
    };
    // The main menu and what its entries do before a mode starts.
    EGameKind eDecideGameKind();
    // The strategy game loop of a new game (true) or a loaded one (false).
    void MainLoop(bool bNew);
    // The ends of a game that MainLoop plays out.
    void GameOverFunc();
    void GameClearFunc();
    // The screen fade to black over 1,000 ms, pumping frames until it is complete.
    void FadeOut();
    // The logos, the opening movie and the title shown once after start-up, and the ending movie of a
    // game cleared by unification (title_opening.cpp).
    void TitleOpening();
    void PlayEndingMovie();

    // ---- The online mode loop (game_online.cpp) ----
    void MainLoopOnline();

    // ---- New game set-up and map shuffle (game_new.cpp) ----
    bool bNewGame(EScenario scenario, EForce force);
    void ExecuteShuffle();

    // ---- The save and load flow (game_save_flow.cpp) ----
    // The save command: false at once (the HOME-menu lock balanced) when refuse is nonzero. Otherwise
    // saves into the slots chosen, then, when one was saved, the system data; false (the command
    // never closes the caller's window).
    bool bSave(int32_t refuse);
    // The load command: true when a game was loaded, whose slot it then stores as the slot to load.
    // False at once while the slot to load is no slot (15 or more); the main menu sets it to 0 first.
    // With a parent (from the strategy map) the screen is covered while the choice is made.
    bool bLoad(CWindow* parent);
    // The scenario of the game in memory, as the game-data loads of a saved game store it.
    void SetScenario(EScenario s) { m_byScenario = static_cast<uint8_t>(s); }

    // ---- Settings and progress (game_settings.cpp, game_progress.cpp) ----
    // The settings block's fields and flags (CGameSystemData). Plain setters store their argument
    // unchecked, getters return the field; flag families ignore indices outside their range and answer
    // them with their outside value.

    // The scenario last given to LoadScenario; kNoScenario before the first.
    uint8_t byGetScenario() const { return m_byScenario; }

    // True for every scenario but scenario 8, which is true only once the extra-scenario flag is set.
    bool IsEnableScenario(EScenario n) const;
    void SetEtcScenarioFlag(int32_t flag);
    int32_t nGetEtcScenarioFlag() const;
    bool IsEtcScenarioFlag() const;

    CGameSystemData* pGetSystemData() { return &m_SystemData; }
    const CGameSystemData* pGetSystemData() const { return &m_SystemData; }
    // The settings as last saved or loaded, to tell whether they changed since.
    CGameSystemData* pGetPrevSystemData() { return &m_PrevSystemData; }
    // Copies data into the last-saved copy (data may overlap it); nothing for null.
    void SetSysDataOld(const CGameSystemData* data);

    // The game-end state and its changes.
    int32_t nGetGameEndState() const { return m_nGameEnd; }
    // Only while the game-end state is 0.
    bool isGameRunning() const { return m_nGameEnd == kGameEndNone; }
    // Game over; the kind is not kept.
    void GameOver(int32_t kind);
    // Game clear of the given kind, naming the officer: a clear by unification marks the current
    // scenario as unified unless the computer ran the player's force at some point of the game; the
    // unification flag is set in either case.
    void GameEnding(int32_t kind, EPerson officer);
    // A load of save slot `slot` asked for during the game.
    void GameLoad(int32_t slot) {
        m_nLoadSlot = slot;
        m_nGameEnd = kGameEndLoad;
    }
    int32_t nGetLoadSlot() const { return m_nLoadSlot; }
    // Back to a running game once the main loop has dealt with the end of one.
    void ClearGameEndState() { m_nGameEnd = kGameEndNone; }
    EPerson eGetEndingPerson() const { return m_eEndingPerson; }
    int32_t nGetClearKind() const { return m_nClearKind; }
    int32_t nGetTouitsuFlag() const { return m_nTouitsuFlag; }

    // 1: sound is always started (the music manager reads it).
    int32_t nGetSoundStarted() const { return m_nSoundStarted; }
    // The new game's map shuffle: its mode (0 none), the city permutation and the shuffle's word.
    int32_t nGetMapShuffleMode() const { return m_nMapShuffleMode; }
    void SetMapShuffleMode(int32_t mode) { m_nMapShuffleMode = mode; }
    int32_t* pGetCityOrderTable() { return m_anCityOrder; }
    int32_t nGetShuffleWord() const { return m_nShuffleWord; }
    void SetShuffleWord(int32_t word) { m_nShuffleWord = word; }
    // The state of the narration-advance button shared by the start-up views and the strategy screen.
    int32_t nGetNarrationButton() const { return m_nNarrationButton; }
    void SetNarrationButton(int32_t state) { m_nNarrationButton = state; }
    uint8_t byGetTurnState() const { return m_byTurnState; }

    // The online service's user id: 17 bytes of text. The setter copies text up to its terminator (at
    // most 17 bytes, the rest cleared) and nothing for null; the getter's 17 bytes need not end in 0.
    void SetPlazoID(const char* text);
    const char* GetPlazoID() const;

    void SetSpeedBattle(int32_t speed);
    int32_t nGetSpeedBattlel() const;
    void SetSpeedScroll(int32_t speed);
    int32_t nGetSpeedScrolll() const;
    void SetSpeedMessage(int32_t speed);
    int32_t nGetSpeedMessagel() const;

    // Volumes 0..100; a larger value is stored as 100.
    void SetBGMVol(uint32_t volume);
    uint32_t uiGetBGMVol() const;
    void SetSEVol(uint32_t volume);
    uint32_t uiGetSEVol() const;
    void SetVoiceVol(uint32_t volume);
    uint32_t uiGetVoiceVol() const;

    // The movie setting is always on: the setter does nothing, the getter answers 1.
    void SetFlagMovie(int32_t on) { static_cast<void>(on); }
    int32_t nGetFlagMoviel() const { return 1; }

    void SetGameRule(int32_t rule);
    int32_t nGetGameRule() const;
    void SetGameLevel(int32_t level);
    int32_t nGetGameLevel() const;
    void SetLifeMode(int32_t mode);
    int32_t nGetLifeModel() const;
    void SetDeathInBattleMode(int32_t mode);
    int32_t nGetDeathInBattleModel() const;
    void SetFemaleMode(int32_t mode);
    int32_t nGetFemaleModel() const;
    void SetGameMode(int32_t mode);
    int32_t nGetGameModel() const;
    void SetHisatoryEventMode(int32_t mode);
    int32_t nGetHisatoryEventModel() const;
    void SetGoldIncome(int32_t income);
    int32_t nGetGoldIncomel() const;
    void SetFoodIncome(int32_t income);
    int32_t nGetFoodIncomel() const;
    void SetSoldierIncome(int32_t income);
    int32_t nGetSoldierIncomel() const;
    void SetWatchOthersWar(int32_t mode);
    int32_t nGetWatchOthersWarl() const;
    void SetWaitSelect(int32_t wait);
    int32_t IsWaitSelectl() const;

    // Battle delegation flags 0..3 (others: ignored, false).
    void SetBtlInin(int32_t n, int32_t on);
    bool isBtlInin(int32_t n) const;
    // Companion-service codes 0..3: the setter stores 1 (others: ignored, 0).
    void SetVelmoQR(int32_t n);
    int32_t isVelmoQR(int32_t n) const;
    // Online tutorials seen 0..63 (others: ignored, false).
    void SetOnlineTutorialFlag(int32_t n, int32_t on);
    bool IsOnlineTutorialFlag(int32_t n) const;
    // The card mode's collaborations reached and their pages opened, 0..63, and the edit faces
    // unlocked, 0..255 (others: ignored, false).
    void SetUnlockCollaboFlag(int32_t n, int32_t on);
    bool IsUnlockCollaboFlag(int32_t n) const;
    void SetUnlockCollaboPageFlag(int32_t n, int32_t on);
    bool IsUnlockCollaboPageFlag(int32_t n) const;
    void SetEditFaceKaikinFlag(int32_t n, int32_t on);
    bool IsEditFaceKaikinFlag(int32_t n) const;

    void SetBushouMeikanFlag(int32_t flag);
    int32_t IsBushouMeikanFlag() const;
    void SetSentouKaisetsuFlag(int32_t flag);
    int32_t IsSentouKaisetsuFlag() const;
    // The TV output ratio in percent.
    void SetOutputRatio(int32_t ratio);
    int32_t nGetOutputRatio() const;
    void SetInstallFlag(int32_t flag);
    int32_t IsInstallFlag() const;
    void SetSimpleBtlDirection(int32_t on);
    int32_t IsSimpleBtlDirection() const;
    void SetBattekiFlag(int32_t on);
    int32_t IsBattekiFlag() const;
    // Combos seen: the setter only sets; combos from 104 on are ignored and read false.
    void SetComboActivated(ECombo n);
    bool IsComboActivated(ECombo n) const;
    void SetEnableFusenpaiMukouFlag(int32_t on);
    int32_t IsEnableFusenpaiMukouFlag() const;
    void SetControllerType(int32_t type);
    int32_t GetControllerType() const;
    void SetBossFlag(int32_t on);
    int32_t IsBossFlag() const;
    void SetBtlOpeMode(EBtlOpeMode mode);
    EBtlOpeMode eGetBtlOpeMode() const;
    void SetNewItem(int32_t setting);
    int32_t nGetNewItem() const;
    // Which edited data a game uses: 0 officers and tactics, 1 officers only, 2 tactics only, other
    // none.
    void SetEditHanei(int32_t setting);
    int32_t nGetEditHanei() const;
    bool IsEditHaneiPerson() const;
    bool IsEditHaneiTactics() const;
    void SetInGameEdit(int32_t setting);
    int32_t nGetInGameEdit() const;
    void SetSoldierInfo(int32_t setting);
    int32_t nGetSoldierInfo() const;
    // Battle effect; the tactics are short with 1 or 3, the duels with 2 or 3.
    void SetBattleEffect(EBattleEffect effect);
    EBattleEffect eGetBattleEffect() const;
    bool IsTinyTacticsEffect() const;
    bool IsTinyIkkiuchiEffect() const;
    void SetStrategyInfoTab(int32_t tab);
    int32_t nGetStrategyInfoTab() const;
    void SetDetailInfoTab(int32_t tab);
    int32_t nGetDetailInfoTab() const;
    // City technologies obtained 0..63 (others: ignored, false).
    void SetCityTechGetFlag(int32_t n, int32_t on);
    bool IsCityTechGetFlag(int32_t n) const;
    void SetCameraZoom(int32_t zoom);
    int32_t nGetCameraZoom() const;
    void SetCampaignShinbushouCautionFlag(int32_t flag);
    int32_t IsCampaignShinbushouCautionFlag() const;

    // Unification flags of scenarios 0..63 (others: false, and nothing is stored).
    void SetFlagTouitsu(int32_t scenario, int32_t on);
    bool IsFlagTouitsu(int32_t scenario) const;

    // The officer directory: whether the player has met officer p. Always true for officers 143, 521,
    // 524, 531, 547 and 1300..1349; the stored flag for 0..899 and the ancient officers 1150..1299
    // that the directory names; false otherwise. The setter records only those stored officers, and
    // only with on set.
    bool IsFlagBushou(EPerson p) const;
    void SetFlagBushou(EPerson p, int32_t on);
    // The ancient officers 1150..1231 made available: their stored flag; false for 1232..1259, true
    // for every other officer. The setter sets or clears the flag of 1150..1231 and ignores others.
    bool IsFlagInishie(EPerson p) const;
    void SetFlagInishie(EPerson p, int32_t on);

    // Secret plans 0..59 developed (others: ignored, false).
    void SetFlagHisaku(EHisaku h, int32_t on);
    bool IsFlagHisaku(EHisaku h) const;
    // The highest use count of plan h reached in any game; 0 for h outside 0..59. The setter stores
    // the count's low byte and ignores other plans.
    int32_t GetCntHisaku(EHisaku h) const;
    void SetCntHisaku(EHisaku h, int32_t count);
    // The highest total of plan uses reached in any game.
    uint32_t GetCntHisakuTotal() const;
    void SetCntHisakuTotal(uint32_t total);

    // The unlockable faces (the card-reward faces 500, 1101..1104, 1126, 1127, in this order): a
    // face's index among them, or 0xFFFFFFFF for another face; whether a face is one of them.
    static uint32_t uiGetUnlockFaceIndex(uint32_t face);
    static bool bUnlockFaceID(uint32_t face);
    // The unlock flag of an unlockable face (others: ignored, false).
    void SetFlagUnlockFace(uint32_t face, int32_t on);
    bool IsFlagUnlockFace(uint32_t face) const;

    // Grants the reward of unifying scenario s: unlocks the ancient officers a and b, plays the
    // reward sound and narrates the scenario's reward message. False when both were unlocked already,
    // when either officer's record does not exist, or when s has no reward message.
    bool bGetScenarioClearGohoubi(EScenario s, EPerson a, EPerson b);
    // The progress check at the title: opens the extra scenario after a first unification, grants the
    // rewards of the unified scenarios and the reward for all of them, saves the system data when
    // anything changed or a game was just won by unification, and clears the unification flag.
    void CheckEtcFlags();

private:
    // The flag field and flag of a stored directory officer; false for others.
    static bool bFlagBushouPlace(EPerson p, SRawArray& field, uint32_t& n);

    uint8_t m_byScenario;
    CGameSystemData m_SystemData;
    CGameSystemData m_PrevSystemData;
    int32_t m_nGameEnd;
    int32_t m_nLoadSlot;
    int32_t m_nSoundStarted;
    int32_t m_nMapShuffleMode;
    int32_t m_anCityOrder[kCityOrderNum];
    int32_t m_nShuffleWord;
    int32_t m_nNarrationButton;
    int32_t m_nReserved;
    EPerson m_eEndingPerson;
    uint8_t m_byTurnState;
    int32_t m_nTouitsuFlag;
    int32_t m_nClearKind;
};

// The one top-level game object (its settings start cleared).
CGame* pGetGame();
