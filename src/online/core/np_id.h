// A player's account identity on the online service: the platform account's principal id (0 none),
// four bytes wherever it is stored; two ids are the same player when the principal ids are equal.
#pragma once

#include <cstdint>

struct SceNpId {
    uint32_t uiPrincipalId = 0;
};

inline bool bSameNpId(const SceNpId& a, const SceNpId& b) { return a.uiPrincipalId == b.uiPrincipalId; }
