// The officers' duel: its card and choice records and the rules that deal the hands, let each side
// choose, settle up to five rounds and give the result back to the battle.
#pragma once

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat_choice.h"
#include "battle/presentation/btl_single_combat_ui.h"

class CUnitSrc;

namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

// The duel rules. The duel screen is its first part; the rules drive it unless the duel runs without
// a screen. Arrays indexed by side hold the battle sides 0 and 1.
class CBtlSingleCombatMain : public CBtlSingleCombatUI {
public:
    static constexpr int32_t kHandNum = 5;
    static constexpr int32_t kRoundNum = 5;
    static constexpr int32_t kLifeTotal = 200;
    static constexpr int32_t kKindNum = 3;
    // DoBattle's answer for a duel played to its end; 0 and 1 are an online duel broken off.
    static constexpr int32_t kDuelFinished = -1;

    // What the rules read and write on the duel's way (the duel run's log): after each resolved round,
    // and the result at the end. A duel without the player's screen takes his choice of a round from
    // pfnChoice when it gives one (true), so that a duel is replayed from its recorded choices.
    struct SObserver {
        void (*pfnRound)(void* context, const CBtlSingleCombatMain& duel, int32_t round);
        void* pContext;
        bool (*pfnChoice)(void* context, const CBtlSingleCombatMain& duel, int32_t round, CSingleCombatChoice* choice) =
            nullptr;
    };
    static void SetObserver(const SObserver* observer);

    // Clears the rule state (round winners and gains to -1).
    void Init();
    // Sets a duel up: the hands dealt, the lives at 100, the screen made unless noScreen, the voices
    // preloaded.
    void Create(const CUnitSrc* mine, const CUnitSrc* other, ovra::IMemoryAllocator* allocator, int32_t playerSide,
                int32_t online, int32_t automatic, int32_t noScreen, CUnitFormation* myUnit, CUnitFormation* otherUnit);
    // Plays the rounds: kDuelFinished, or 0 / 1 when an online duel broke off.
    int32_t DoBattle(const CUnitSrc* mine, const CUnitSrc* other);
    // Tears the screen down (nothing without one).
    void Destroy();
    // Winner, loser and margin (0..200); level: -1, -1, 0. Untouched when a unit is missing.
    void GetResult(CSingleCombatResult& result) const;

    // Whether the two units (indexed by side) may duel; with roll non-zero also whether it happens now.
    static bool bCanDoSingleCombat(CUnitFormation* const units[2], int32_t roll);
    static bool bCanDoSingleCombat_ForTute(CUnitFormation* const units[2], int32_t roll);

    // Card match of two kinds: each side's points against the other's class (the loser's turned to
    // minus the winner's); unchanged when a kind has no card record.
    static void singleCombatMatch(ESingleCombatCard a, ESingleCombatCard b, int32_t& pa, int32_t& pb);
    // One exchange: the life each side gains (the unit sources are not used).
    static void singleCombatMatch(const CSingleCombatChoice& a, const CSingleCombatChoice& b, int32_t& ga, int32_t& gb,
                                  const CUnitSrc* sa, const CUnitSrc* sb);
    // The hand order for quorfunc::MargeSort: 1 when a goes after b.
    static int32_t nCardCompare(void* context, const void* a, const void* b);
    static int32_t nIncludeCard(const CSingleCombatCardUnit* hand, int32_t count, int32_t kind);
    static bool isIncludeCard(const CSingleCombatCardUnit* hand, int32_t count, const CSingleCombatCardUnit& card);
    static int32_t nDuplicateNum(const CSingleCombatCardUnit* hand, int32_t count);
    static bool isWinable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count);
    static bool isLosable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count);
    static bool isDrawable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count);
    // Removes the first card equal to card (every one with all), packing the hand; the cards removed.
    static int32_t removeCard(CSingleCombatCardUnit* hand, const CSingleCombatCardUnit& card, int32_t all);

    // The computer's choice for the side whose hand comes first.
    CSingleCombatChoice eGetCPUCard(int32_t myCount, const CSingleCombatCardUnit* myHand, const int32_t* mySpecial,
                                    int32_t myLife, int32_t otherCount, const CSingleCombatCardUnit* otherHand,
                                    const int32_t* otherSpecial, int32_t otherLife, int32_t round);
    // Deals one card to side (the hand, index and count do not change it).
    CSingleCombatCardUnit GetEscCard(const CUnitFormation* own, const CUnitFormation* opponent,
                                     const CSingleCombatCardUnit* hand, int32_t index, int32_t count, int32_t side);
    // Deals count cards into hand slots 0..count-1; nothing when the hand or a unit is missing.
    void GetEscCardList(const CUnitFormation* own, const CUnitFormation* opponent, CSingleCombatCardUnit* hand,
                        int32_t count, int32_t side);
    // The strength 3..9 of a newly dealt card; 0 when a unit is missing.
    int32_t nGetCardNumber(const CUnitFormation* own, const CUnitFormation* opponent);
    // Whether the peer has waited longer than allowed since startMs (the duel then breaks off), and
    // whether the peer's record names what the peer cannot play.
    bool bCheckTimeout(uint32_t startMs);
    bool bCheckGap(const CSingleCombatChoice& choice);

    // The three steps of one round: the choices (-1, or 0 / 1 when an online round broke off), the
    // exchange, and the end of the round.
    int32_t DoCardBattleStart(const CUnitSrc* const* sources);
    void DoCardBattle(const CUnitSrc* const* sources);
    void DoCardBattleEnd(const CUnitSrc* const* sources);

    // ---- the rule state (the short presentation, the duel run's log and the tests read it) ----
    int32_t nGetHandCount(int32_t side) const { return m_anHandCount[side & 1]; }
    const CSingleCombatCardUnit* pcGetHand(int32_t side) const { return m_aaHand[side & 1]; }
    CSingleCombatCardUnit* pGetHand(int32_t side) { return m_aaHand[side & 1]; }
    void SetHandCount(int32_t side, int32_t count) { m_anHandCount[side & 1] = count; }
    int32_t nGetLife(int32_t side) const { return m_anLife[side & 1]; }
    void SetLife(int32_t side, int32_t life) { m_anLife[side & 1] = life; }
    const int32_t* pcGetSpecial(int32_t side) const { return m_aanSpecial[side & 1]; }
    void SetSpecial(int32_t side, int32_t special, int32_t held) { m_aanSpecial[side & 1][special & 1] = held; }
    int32_t isKindUsed(int32_t side, int32_t kind) const { return m_aanKindUsed[side & 1][kind % kKindNum]; }
    void SetKindUsed(int32_t side, int32_t kind, int32_t used) { m_aanKindUsed[side & 1][kind % kKindNum] = used; }
    int32_t isPoweredUp(int32_t side) const { return m_anPoweredUp[side & 1]; }
    int32_t isPoweredDown(int32_t side) const { return m_anPoweredDown[side & 1]; }
    const CSingleCombatChoice& rGetChoice(int32_t round, int32_t side) const { return m_aaChoice[round % kRoundNum][side & 1]; }
    void SetChoice(int32_t round, int32_t side, const CSingleCombatChoice& choice) { m_aaChoice[round % kRoundNum][side & 1] = choice; }
    int32_t nGetRound() const { return m_nRound; }
    void SetRound(int32_t round) { m_nRound = round; }
    int32_t nGetDrawCounter() const { return m_nDrawCounter; }
    int32_t nGetRecordedRounds() const { return m_nRecordedRounds; }
    const int32_t* pcGetRoundGains() const { return m_anRoundGain; }
    const int32_t* pcGetRoundWinners() const { return m_anRoundWinner; }
    int32_t nGetLastRoundWinner() const { return m_nLastRoundWinner; }
    int32_t nGetPlayerSide() const { return m_nPlayerSide; }
    int32_t nGetOtherSide() const { return m_nOtherSide; }
    const CUnitFormation* pcGetUnit(int32_t side) const { return m_apUnit[side & 1]; }
    // The last round's gains of each side (the duel run's log).
    int32_t nGetLastGain(int32_t side) const { return m_anLastGain[side & 1]; }

private:
    // Draws one card into side's hand (to the end) unless it holds five.
    void DrawCard(int32_t side);
    // Online: the player's choice sent and the peer's received; -1, or the code the duel breaks off with.
    int32_t nExchangeChoice(const CSingleCombatChoice& mine, CSingleCombatChoice* theirs);
    void PreloadVoices();

    ovra::IMemoryAllocator* m_pAllocator;
    int32_t m_anHandCount[2];
    CSingleCombatCardUnit m_aaHand[2][kHandNum];
    int32_t m_anLife[2];
    int32_t m_nOnline;
    int32_t m_nAutomatic;
    int32_t m_nNoScreen;
    int32_t m_nScreenMade;
    int32_t m_nPlayerSide;
    int32_t m_nOtherSide;
    CUnitFormation* m_apUnit[2];
    int32_t m_nDrawCounter;
    int32_t m_nRound;
    int32_t m_aanSpecial[2][SPECIAL_CARD_NUM];
    int32_t m_anHandLimit[2];
    int32_t m_anPoweredUp[2];
    int32_t m_anPoweredDown[2];
    CSingleCombatChoice m_aaChoice[kRoundNum][2];
    int32_t m_nRecordedRounds;
    int32_t m_anRoundGain[kRoundNum];
    int32_t m_anRoundWinner[kRoundNum];
    int32_t m_nLastRoundWinner;
    int32_t m_anLastGain[2];
};
