// The trust arithmetic of diplomacy: the bisection for the amount that reaches a wanted trust.
#include "strategy/diplomacy/gaikou_shinshou.h"

#include "gamedata/realm/force.h"

namespace gaikou_shinshou {

// Whether offering amount leaves the wanted trust with a prospect above 0.
bool bIsGoodAmount(CForce* force, CForce* target, CPerson* envoy, EGaikouNaiyou demandKind, int32_t demandValue,
                   EGaikouNaiyou offerKind, int32_t amount, EGaikouNaiyou* listKinds, int32_t* listValues,
                   int32_t listCount, int32_t wantedTrust, int32_t mode) {
    int32_t trustForce = 0;
    int32_t trustTarget = 0;
    int32_t cleared = 0;
    int32_t eloquence = 0;
    quorfunc::CalcShinshouHendou(force, target, envoy, demandKind, demandValue, offerKind, amount, trustForce,
                                 trustTarget, cleared, eloquence);
    // Mode picks whose trust is measured: non-zero takes the target's, 0 the force's. The same
    // switch picks the kind of prospect calculation below.
    const int32_t trust = mode != 0 ? trustTarget : trustForce;
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    const int32_t prospect = quorfunc::nCheckSeikouMikomi(
        mode != 0 ? SEIKOU_MIKOMI_TYPE_FULL : SEIKOU_MIKOMI_TYPE_LIST, force, target, envoy, demandKind, offerKind,
        offerKind, demandValue, amount, amount, listKinds, listValues, listCount, reason);
    // Equality counts as reached, but a prospect of exactly 0 does not pass, however high the
    // trust.
    return wantedTrust <= trust && prospect > 0;
}

}  // namespace gaikou_shinshou

void CalcShinshouHendouReverse(CForce* force, CForce* target, CPerson* envoy, EGaikouNaiyou demandKind,
                               int32_t demandValue, EGaikouNaiyou offerKind, int32_t& amount,
                               EGaikouNaiyou* listKinds, int32_t* listValues, int32_t listCount, int32_t wantedTrust,
                               int32_t mode) {
    // The argument is read as the ceiling before it is overwritten with the result. The bisection
    // relies on acceptance changing at most once over the range. With a ceiling of 10, a non-zero
    // mode and 4 as the smallest good amount, it tries 5, 2, 4 and 3 and returns 4.
    amount = nBisectShinshouAmount(amount, mode, [&](int32_t a) {
        return gaikou_shinshou::bIsGoodAmount(force, target, envoy, demandKind, demandValue, offerKind, a, listKinds,
                                              listValues, listCount, wantedTrust, mode);
    });
}
