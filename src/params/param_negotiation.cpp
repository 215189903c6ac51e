// The negotiation columns' shared outlook, impression and impression text.
#include "params/param_negotiation.h"

#include "core/lowlib/ring_string_buffer.h"
#include "rules/quorfunc_gaikou_eval.h"

namespace {

// The impression before and after the deal, "%d→%d", and "%d→－" when it cannot succeed.
constexpr char kImpressionFormat[] = "%d\x81\xa8%d";
// Takes one number where the other format takes two, so strImpression must pair each format with
// its own arguments. The arrow and dash are written as Shift-JIS bytes, independent of the source
// file's encoding.
constexpr char kImpressionNoneFormat[] = "%d\x81\xa8\x81\x7c";

}  // namespace

namespace param_negotiation {

int32_t nOutlookRate(const SDeal& deal, EGaikouNaiyou kind, int32_t value)
{
    // The call requires a place for the refusal reason; callers here get only the rate.
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    return quorfunc::nCheckSeikouMikomi(deal.bSideB != 0 ? SEIKOU_MIKOMI_TYPE_FULL : SEIKOU_MIKOMI_TYPE_LIST,
                                        deal.pcForceA, deal.pcForceB, deal.pcEnvoy, deal.eKind1, deal.eKind2, kind,
                                        deal.nValue1, deal.nValue2, value, deal.peListKinds, deal.pnListValues,
                                        deal.nListCount, reason);
}

int32_t nImpression(const SDeal& deal, EGaikouNaiyou kind, int32_t value)
{
    const int32_t rate = nOutlookRate(deal, kind, value);
    // An outlook of 0 is treated like an impossible deal, so both yield the -1 that strImpression
    // shows as a dash.
    if (rate == -1 || rate == 0) {
        return -1;
    }
    int32_t friendshipA = 0;
    int32_t friendshipB = 0;
    int32_t cleared = 0;
    int32_t eloquence = 0;
    quorfunc::CalcShinshouHendou(deal.pcForceA, deal.pcForceB, deal.pcEnvoy, deal.eKind1, deal.nValue1, kind, value,
                                 friendshipA, friendshipB, cleared, eloquence);
    // The calculation fills both sides' friendship; the flag that chose the outlook type also
    // picks the side returned.
    return deal.bSideB != 0 ? friendshipB : friendshipA;
}

const char* strImpression(int32_t before, int32_t after)
{
    // 40 and 55 give "40→55", 40 and -1 give "40→－"; an after value of 0 is still printed as a
    // number.
    return after != -1 ? g_RingStringBuffer.strFormat(kImpressionFormat, before, after)
                       : g_RingStringBuffer.strFormat(kImpressionNoneFormat, before);
}

}  // namespace param_negotiation
