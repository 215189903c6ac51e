// The negotiation command controller: the player's choice at one step of a negotiation between
// forces, made in the negotiation dialog, and the record that carries the contents into the dialog
// and back.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "ui/widgets/widget_enums.h"     // E_DLGCAPTION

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

// The negotiation's contents on their way into the dialog and back: fifteen words.
struct SStrategyGaikouKousyouCmdParam {
    E_GAIKOUSIDE eSide;             // the player's side
    CPerson* pEnvoy;                // the envoy; his force is the envoy's force
    CForce* pTargetForce;           // the force the envoy negotiates with
    int32_t nKousyouCount;          // attempts still open to the envoy
    int32_t nReserved4;             // written 0, read by nobody
    EGaikouNaiyou eYoukyuuNaiyou;   // the demand
    int32_t nYoukyuuValue;
    EGaikouNaiyou eTeijiNaiyou;     // the tribute asked in return
    int32_t nTeijiValue;
    EPlayerReply* pPlayerReply;     // null in every call
    int32_t eDenyReason;            // the dialog's scratch word for its refusal reasons; not returned
    E_GAIKOUSTATE eState;           // the step
    EGaikouNaiyou eKaitouNaiyou;    // the tribute offered in answer
    int32_t nKaitouValue;
    int32_t nReserved14;            // not written by the controller
};

class CStrategyGaikouKousyouCmdCtrl {
public:
    // The dialog's height (1,024 wide, centred in the dialog area) and help number.
    static constexpr int32_t kDialogHeight = 480;
    static constexpr int32_t kHelpId = 145;

    // Runs the negotiation dialog for one step (alloc null: the engine system's allocator) and writes
    // the contents back: when the player confirmed, as the dialog left them, and result 1; when he
    // broke off or refused, as they were handed in, and result 0. A run without a player breaks off
    // without a dialog.
    static void DoCommand(CForce* target, CPerson* envoy, int32_t attemptsLeft, EGaikouNaiyou& demandKind,
                          int32_t& demandValue, EGaikouNaiyou& askKind, int32_t& askValue, EGaikouNaiyou& offerKind,
                          int32_t& offerValue, E_GAIKOUSIDE side, EPlayerReply* reply, E_GAIKOUSTATE step,
                          int32_t& result, ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b);

    // The dialog's caption for a step: 55 the demand, 56 the final answer; the tribute steps 58 with a
    // demand (kind or value non-zero), 59 without.
    static E_DLGCAPTION eGetCaption(E_GAIKOUSTATE step, EGaikouNaiyou demandKind, int32_t demandValue);
};
