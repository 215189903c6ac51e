// The military commands' supply cut-off test: whether an army formed for a sortie of a given kind
// marches under an enemy's cut supply lines (secret plan 6), so that its soldiers are limited.
#pragma once

#include "rules/quorfunc_houshin.h"

class CCity;

// For a sortie or the reinforcement of a sortie: from is cut off; for the reinforcement of an
// interception: from or target is; for any other kind: false. A null city counts as not cut off.
bool bZetsudouEnabled(const CCity* from, const CCity* target, ETypeShutsuzin type);
