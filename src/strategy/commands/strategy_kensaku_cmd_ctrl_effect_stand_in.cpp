// Least bodies of the proposal effects of the plans' own kind: each records its call with the
// proposer, his district, the draw's success and whether the player rules the district directly.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

namespace {

// Writes one journal entry for whichever effect calls it and changes no proposer, district or
// other game state. The pointers are reduced to their numbers here, so the entry holds plain
// integers.
void RecordKensakuEffect(const char* name, const CPerson* proposer, const CDistrict* district, int32_t success,
                         int32_t toUser) {
    // A null proposer or district is written as -1 instead of being dereferenced. A null proposer
    // with district 3, success 1 and toUser 0 gives the values -1, 3, 1, 0 in that order.
    g_StandInJournal.Record(name, proposer != nullptr ? proposer->eGetNumber() : -1,
                            district != nullptr ? district->eGetNumber() : -1, success, toUser);
}

}  // namespace

// The macro argument serves twice: as the method's name and, through #NAME joined to the class
// prefix, as the journal's text. The two therefore cannot drift apart when a method is renamed.
#define QUOR_KENSAKU_EFFECT_STAND_IN(NAME)                                                                      \
    void CStrategyKensakuCmdCtrl::NAME(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser) { \
        RecordKensakuEffect("CStrategyKensakuCmdCtrl::" #NAME, proposer, district, success, toUser);          \
    }

// Each use defines one member function, so its name and four parameters must match a declaration
// in the class.
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessEnkakuTansaku)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessTeigiriTouyou)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessToshiHakai)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessShoheiKaifuku)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessYusouHyourou)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessHyourouKounyuu)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessHeikougeki)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessShinsyouSaidai)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessChiryokuSeijiKyouka)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessChuuseiJoushou)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessHeiShougai)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessBougyoKaifuku)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessTekiheiToubou)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessSeisanJyakutai)
QUOR_KENSAKU_EFFECT_STAND_IN(PostProsessShisetsuHakai)

#undef QUOR_KENSAKU_EFFECT_STAND_IN
