// The after-battle result dialog's record read word by word, in the order the dialog reads it.
#include "modes/campaign/after_battle_ctrl.h"

// Maps a flat word index to a field. Each test checks only an upper bound, so the chain relies on
// the kWord constants rising in this order; an index outside 0..kWordNum - 1 gives 0.
int32_t SAfterBattleDlgParam::nGetWord(int32_t i) const {
    if (i < 0 || i >= kWordNum) {
        return 0;
    }
    if (i < kWordWinner) {
        return anReinforced[i - kWordReinforced];
    }
    if (i < kWordShownSide) {
        return anWinner[i - kWordWinner];
    }
    if (i == kWordShownSide) {
        return nShownSide;
    }
    if (i == kWordCityCaptured) {
        return nCityCaptured;
    }
    if (i < kWordGroup) {
        return aeGunzei[i - kWordGunzei];
    }
    if (i < kWordList) {
        const SAfterBattleDlgGroup& g = asGroup[(i - kWordGroup) / kGroupWords];
        const int32_t words[kGroupWords] = {g.nDeparture,        g.nStanding,        g.nWounded, g.nRations,
                                            g.nAcquiredSoldiers, g.nAcquiredWounded, g.nLost,    g.nReserved};
        return words[(i - kWordGroup) % kGroupWords];
    }
    const SAfterBattleDlgList& list = asList[(i - kWordList) / 2];
    // Each list takes two words, first whether a person is set (1 or 0), then its number: offset 5
    // reads asList[2].nNum.
    return (i - kWordList) % 2 == 0 ? (list.pePerson != nullptr ? 1 : 0) : list.nNum;
}
