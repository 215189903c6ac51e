// The content list a negotiation keeps (offers made, demands refused, candidates).
#include "strategy/diplomacy/gaikou_com.h"

// Keeps kinds and values in two parallel arrays where only the first m_nCount entries count. Add
// keeps the order, lets duplicates in and quietly drops a pair once 30 are held; the searches
// compare either the pair or the kind alone.
void CGaikouYouken::Add(EGaikouNaiyou kind, int32_t value) {
    if (m_nCount >= kMax) {
        return;
    }
    m_eKind[m_nCount] = kind;
    m_nValue[m_nCount] = value;
    ++m_nCount;
}

bool CGaikouYouken::IsNaiyouExisting(EGaikouNaiyou kind, int32_t value) const {
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_eKind[i] == kind && m_nValue[i] == value) {
            return true;
        }
    }
    return false;
}

bool CGaikouYouken::IsNaiyouExisting(EGaikouNaiyou kind) const {
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_eKind[i] == kind) {
            return true;
        }
    }
    return false;
}
