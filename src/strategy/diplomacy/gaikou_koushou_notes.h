// What a negotiation between forces tells an onlooker once it is over: the parties, the envoy, the
// last demand and tribute, whether the envoy was received and whether a deal was made. Nobody
// listens unless a listener is set (the headless run's chronicle sets one).
#pragma once

#include <cstdint>

struct SGaikouKoushouNote {
    int32_t nForce;        // the envoy's force
    int32_t nTarget;       // the force visited
    int32_t nEnvoy;
    int32_t nDemandKind;   // EGaikouNaiyou of the last demand; 0 none
    int32_t nDemandValue;
    int32_t nOfferKind;    // EGaikouNaiyou of the last tribute offered; 0 none
    int32_t nOfferValue;
    bool bReceived;        // the envoy was admitted
    bool bAgreed;          // the last attempt ended in a deal
};

class IGaikouKoushouListener {
public:
    virtual ~IGaikouKoushouListener() = default;
    virtual void OnGaikouKoushou(const SGaikouKoushouNote& note) = 0;
};

// The listener (null: none). Main thread only.
void SetGaikouKoushouListener(IGaikouKoushouListener* listener);
IGaikouKoushouListener* pGetGaikouKoushouListener();
// Hands the note to the listener, if any.
void NoteGaikouKoushou(const SGaikouKoushouNote& note);
