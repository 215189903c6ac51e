// What the negotiation columns of the officer and technology kinds share: a deal's outlook of
// success with one content given, the impression the deal would leave, and their texts.
#pragma once

#include <cstdint>

class CForce;
class CPerson;
enum EGaikouNaiyou : int32_t;

namespace param_negotiation {

// A negotiation between forces a and b through the envoy: its two other contents, whose view counts
// (0: the list outlook over the content list and force a's impression; else the full outlook and
// force b's impression) and the content list the list outlook checks.
struct SDeal {
    CForce* pcForceA;
    CForce* pcForceB;
    CPerson* pcEnvoy;
    EGaikouNaiyou eKind1;
    int32_t nValue1;
    EGaikouNaiyou eKind2;
    int32_t nValue2;
    int32_t bSideB;
    EGaikouNaiyou* peListKinds;
    int32_t* pnListValues;
    int32_t nListCount;
};

// The outlook of the deal with the content (kind, value): -1 impossible, 100 certain, else 0..99.
int32_t nOutlookRate(const SDeal& deal, EGaikouNaiyou kind, int32_t value);
// The friendship after the deal of the side whose view counts; -1 when its outlook is -1 or 0.
int32_t nImpression(const SDeal& deal, EGaikouNaiyou kind, int32_t value);
// "%d→%d" of the friendship before and after, "%d→－" when after is -1; in a buffer of the ring.
const char* strImpression(int32_t before, int32_t after);

}  // namespace param_negotiation
