// The top-level game object: the scenario last loaded, the settings block and its last-saved copy,
// the game-end state that the turn engine reads, the new game's map-shuffle fields and the clear
// records; loading a scenario, the resident archives registered at start-up, the game-end changes
// and the least mode loop.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The game's 1,352 bytes of settings as the system data stores them (after its 16-byte identifier),
// big-endian.
class CGameSystemData {
public:
    static constexpr uint32_t kBytes = 1352;
    // Where the extra-scenario flag lies in the block (a big-endian word).
    static constexpr uint32_t kEtcScenarioFlagOffset = 188;
    // The unification flags: bit s % 32 of the big-endian word s / 32, scenarios 0..63.
    static constexpr uint32_t kFlagTouitsuOffset = 0x40;
    static constexpr int32_t kFlagTouitsuNum = 64;
    // The highest total of secret-plan uses reached in any game (a big-endian word).
    static constexpr uint32_t kCntHisakuTotalOffset = 0x134;
    // The highest use count reached for each plan 0..59, one byte each.
    static constexpr uint32_t kCntHisakuOffset = 0x1BC;
    static constexpr int32_t kCntHisakuNum = 60;
    // The officer directory's met flags (flag n: bit n % 32 of the big-endian word n / 32 of a field):
    // officers 0..607, 800..863 and the ancient officers 1150..1299 in fields of their own; officers
    // 608..799 and 864..899 in the reserved tail.
    static constexpr uint32_t kFlagBushouOffset = 0x4C;
    static constexpr uint32_t kFlagBushou800Offset = 0xB0;
    static constexpr uint32_t kFlagBushouInishieOffset = 0x184;
    static constexpr uint32_t kFlagBushou608Offset = 0x244;
    static constexpr uint32_t kFlagBushou864Offset = 0x25C;
    // The ancient officers 1150..1231 made available.
    static constexpr uint32_t kFlagInishieOffset = 0x158;

    uint8_t aby[kBytes];
};
static_assert(sizeof(CGameSystemData) == CGameSystemData::kBytes);

class CGame {
public:
    // The scenario that needs the extra-scenario flag (set when a scenario is first won by unification).
    static constexpr int32_t kEtcScenario = 8;
    // The scenario number before any scenario was loaded.
    static constexpr uint8_t kNoScenario = 0xFF;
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
    // The mode loop (its least form): closes the loading screen that start-up left open, takes the
    // one-line narration bar off the manager and pumps frames until the platform asks the program to
    // exit; true.
    bool bExecute();
    // Loads scenario 0, the base of every scenario, then s over it (s is stored as the scenario
    // number first), then re-binds the game data and recomputes the city distances. False, with
    // "failed to load scenario N" in the error log, when the base or s does not load; s is not
    // loaded over a base that failed.
    bool LoadScenario(EScenario s);
    // Nothing to release: the object lives until the process ends.
    void Terminate() {}
    void InitializeData() {}
    // The title opening's check of the touch mode: nothing to do.
    void KakuninTouchMode() {}

    // The scenario last given to LoadScenario; kNoScenario before the first.
    uint8_t byGetScenario() const { return m_byScenario; }

    // True for every scenario but scenario 8, which is true only once the extra-scenario flag is set.
    bool IsEnableScenario(EScenario n) const;
    void SetEtcScenarioFlag(int32_t flag);
    int32_t nGetEtcScenarioFlag() const;

    CGameSystemData* pGetSystemData() { return &m_SystemData; }
    // The settings as last saved or loaded, to tell whether they changed since.
    CGameSystemData* pGetPrevSystemData() { return &m_PrevSystemData; }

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

    // The highest use count of plan h reached in any game; 0 for h outside 0..59. The setter stores
    // the count's low byte and ignores other plans.
    int32_t GetCntHisaku(EHisaku h) const;
    void SetCntHisaku(EHisaku h, int32_t count);
    // The highest total of plan uses reached in any game.
    uint32_t GetCntHisakuTotal() const;
    void SetCntHisakuTotal(uint32_t total);

private:
    // Flag n of the bit field at offset of the system data.
    bool IsSystemFlag(uint32_t offset, uint32_t n) const;
    void SetSystemFlag(uint32_t offset, uint32_t n, int32_t on);
    // The field and flag of a stored directory officer; false for others.
    static bool bFlagBushouPlace(EPerson p, uint32_t& offset, uint32_t& n);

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
