// The negotiation dialog's content-button rules without the screen: the parties the dialog looks up,
// and for each content button whether it can be pressed or the message that says why not.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "strategy/diplomacy/gaikou_rules_marker.h"

class CCity;
class CDistrict;
class CForce;
class CPerson;

// The parties of a negotiation as the dialog looks them up.
struct SGaikouParties {
    CDistrict* pTargetDistrict;  // the target force's sovereign district
    CPerson* pTargetRuler;
    CCity* pTargetCity;          // the city the target ruler stays in
    CForce* pEnvoyForce;
    CDistrict* pEnvoyDistrict;   // the envoy's own district
    CPerson* pEnvoyRuler;
    CCity* pEnvoyCity;           // the city the envoy force's ruler stays in
};
// Looks the parties up in that order, stopping at the first that is missing; true when all seven
// exist.
bool bLookUpGaikouParties(CForce* target, CPerson* envoy, SGaikouParties& out);

// Why a content button cannot be pressed: the message and the number it names (-1 none); message 0
// when the button is enabled.
struct SGaikouDisable {
    int32_t nMessage;
    int32_t nNumber;
};
// The demand rules for buttons 0-12, the tribute rules for buttons 13-19, first failing check first.
// demandKind: the demand as it stands.
SGaikouDisable CalcGaikouMarkerDisable(E_MARKERBTN button, CForce* target, const SGaikouParties& parties,
                                       EGaikouNaiyou demandKind);
