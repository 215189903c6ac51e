// Least body of the duel screen: each call is recorded, the player's choice is the first card of his
// hand, and nothing is drawn.
#include "battle/presentation/btl_single_combat.h"

#include "battle/field/unit_src.h"
#include "gamedata/stand_in_journal.h"

// Carries a duel through with three remembered values and no waiting. Create stores the automatic
// flag that bStartSingleCombat hands back, and BeforeBattle stores the first card and strength
// from which bGetResult builds the choice, so each must run before its counterpart. Create writes
// its journal entry before it looks at the units, so a call with a null unit is recorded too, but
// returns false.
bool CBtlSingleCombatUI::Create(int32_t playerSide, const CUnitSrc* mine, const CUnitSrc* other, int32_t automatic,
                                int32_t myWar, int32_t otherWar, void* /*parent*/, ovra::IMemoryAllocator* /*allocator*/)
{
    m_nAutomatic = automatic;
    g_StandInJournal.Record("CBtlSingleCombatUI::Create", playerSide, automatic, myWar, otherWar);
    return mine != nullptr && other != nullptr;
}

int32_t CBtlSingleCombatUI::bStartSingleCombat()
{
    g_StandInJournal.Record("CBtlSingleCombatUI::bStartSingleCombat", m_nAutomatic);
    return m_nAutomatic;
}

void CBtlSingleCombatUI::BeforeBattle(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand,
                                      const int32_t* /*mySpecial*/, const int32_t* /*otherSpecial*/)
{
    // Without a hand both values become -1, which bGetResult takes as no card to play.
    m_nFirstCard = myHand != nullptr ? myHand[0].nCard : -1;
    m_nFirstStrength = myHand != nullptr ? myHand[0].nStrength : -1;
    g_StandInJournal.Record("CBtlSingleCombatUI::BeforeBattle", m_nFirstCard, otherHand != nullptr ? otherHand[0].nCard : -1);
}

bool CBtlSingleCombatUI::bGetResult(CSingleCombatChoice& choice)
{
    // Whatever the caller left in the choice is cleared first. With no card it stays empty, yet
    // the answer is still true, so a caller that asks repeatedly is not held up.
    choice.init();
    if (m_nFirstCard >= 0) {
        choice.AddCardUnit(CSingleCombatCardUnit(m_nFirstCard, m_nFirstStrength));
    }
    return true;
}

void CBtlSingleCombatUI::UpdateUI(uint32_t /*elapsedMs*/) {}

void CBtlSingleCombatUI::AfterBattle() { g_StandInJournal.Record("CBtlSingleCombatUI::AfterBattle"); }

void CBtlSingleCombatUI::Render(int32_t /*advance*/) {}

void CBtlSingleCombatUI::ShowResult(const CSingleCombatChoice& /*myChoice*/, const CSingleCombatChoice& /*otherChoice*/,
                                    int32_t myLife, int32_t otherLife, int32_t myGain, int32_t otherGain)
{
    g_StandInJournal.Record("CBtlSingleCombatUI::ShowResult", myLife, otherLife, myGain, otherGain);
}

void CBtlSingleCombatUI::EndSingleCombat(const int32_t* lives, int32_t /*flag*/)
{
    // Null lives are recorded as 0 and 0, the same entry that two real zeros would give.
    g_StandInJournal.Record("CBtlSingleCombatUI::EndSingleCombat", lives != nullptr ? lives[0] : 0,
                            lives != nullptr ? lives[1] : 0);
}

void CBtlSingleCombatUI::Destroy() { g_StandInJournal.Record("CBtlSingleCombatUI::Destroy"); }
