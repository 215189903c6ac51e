// The top-level game object's settings block, scenario availability, game-end state and secret-plan
// records (a least form until the top-level game object exists): what the game data, the system data
// and the rules ask of it.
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

    // The game-end state: the game runs, is over, was cleared, or a load was asked for.
    static constexpr int32_t kGameEndNone = 0;
    static constexpr int32_t kGameEndOver = 1;
    static constexpr int32_t kGameEndClear = 2;
    static constexpr int32_t kGameEndLoad = 4;
    // The clear by unification, the one that marks the scenario as unified.
    static constexpr int32_t kClearKindTouitsu = 0;

    constexpr CGame() : m_SystemData{}, m_nGameEnd(kGameEndNone), m_nLoadSlot(0), m_eEndingPerson(static_cast<EPerson>(-1)),
                        m_nClearKind(0), m_nTouitsuFlag(0) {}

    // True for every scenario but scenario 8, which is true only once the extra-scenario flag is set.
    bool IsEnableScenario(EScenario n) const;
    void SetEtcScenarioFlag(int32_t flag);
    int32_t nGetEtcScenarioFlag() const;

    CGameSystemData* pGetSystemData() { return &m_SystemData; }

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

    CGameSystemData m_SystemData;
    int32_t m_nGameEnd;
    int32_t m_nLoadSlot;
    EPerson m_eEndingPerson;
    int32_t m_nClearKind;
    int32_t m_nTouitsuFlag;
};

// The one top-level game object (its settings start cleared).
CGame* pGetGame();
