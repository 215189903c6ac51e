// The negotiation command controller: the player's choice at one step of a negotiation between
// forces, made in the negotiation dialog.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CForce;
class CPerson;
enum EPlayerReply : int32_t;

namespace ovra {
class IMemoryAllocator;
}

// The side the player is on.
enum E_GAIKOUSIDE : int32_t {
    GAIKOUSIDE_SHISHA = 0,  // the envoy's side
    GAIKOUSIDE_UKEIRE = 1,  // the receiving side
};

// The step the player chooses at.
enum E_GAIKOUSTATE : int32_t {
    GAIKOUSTATE_YOUKYUU = 0,      // the demand
    GAIKOUSTATE_MITSUGIMONO = 1,  // the tribute asked in return
    GAIKOUSTATE_TEIJI = 2,        // the tribute offered
    GAIKOUSTATE_SAISHUU = 3,      // the final answer
};

// Least form until the negotiation dialog exists: each call is recorded in the stand-in journal
// ("CStrategyGaikouKousyouCmdCtrl::DoCommand": side, step, attempts left, the target's number) and
// answered from a script (gaikou_cmd_script). An answer's kind and value replace the content the
// step chooses (the demand at step 0, the asked tribute at step 1, the offered tribute at step 2;
// nothing at step 3) and its decided word becomes the result. Without a scripted answer the player
// decides nothing: contents stay as they were and the result is 0.
class CStrategyGaikouKousyouCmdCtrl {
public:
    static void DoCommand(CForce* target, CPerson* envoy, int32_t attemptsLeft, EGaikouNaiyou& demandKind,
                          int32_t& demandValue, EGaikouNaiyou& askKind, int32_t& askValue, EGaikouNaiyou& offerKind,
                          int32_t& offerValue, E_GAIKOUSIDE side, EPlayerReply* reply, E_GAIKOUSTATE step,
                          int32_t& result, ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);
};

namespace gaikou_cmd_script {

// The player's answer to a later step; answers are used in order (at most kCapacity pending).
inline constexpr uint32_t kCapacity = 16;
void PushAnswer(EGaikouNaiyou kind, int32_t value, int32_t decided);
// Forgets the answers not used yet.
void Clear();

}  // namespace gaikou_cmd_script
