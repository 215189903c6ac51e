// The kinship and rank tests messages choose their wording by: grandparents, aunts and uncles, rank
// order within a force, and the degree of relation between two officers.
#pragma once

#include <cstdint>

class CPerson;

// Each answers false (nGetRelation -1) when either officer is null.
bool IsGrandParentForMsg(const CPerson* a, const CPerson* b);       // a is a parent of b's father or mother
bool IsGreatGrandParentForMsg(const CPerson* a, const CPerson* b);  // a is a grandparent of b's father or mother
bool IsOlderAuntUncleForMsg(const CPerson* a, const CPerson* b);    // a is a sibling of b's parent, older
bool IsYoungerAuntUncleForMsg(const CPerson* a, const CPerson* b);  // ... younger than that parent
// p's rank (smaller is higher); -1 for null or a rank outside 0-81.
int32_t _GetRank(const CPerson* p);
// Both of one force, and a a sovereign or of a rank at least as high as b's.
bool IsRankUpperForMsg(const CPerson* a, const CPerson* b);
// Both of one force, and b a sovereign or a of a lower rank than b.
bool IsRankLowerForMsg(const CPerson* a, const CPerson* b);
// 0 the same officer; 1 parent and child; 2 siblings or grandparent; 3 aunt or uncle or
// great-grandparent (either way); -1 otherwise.
int32_t nGetRelation(const CPerson* a, const CPerson* b);
// b is the spouse of a's sovereign or related to him (nGetRelation 0-3); false when a has no force.
bool IsSovereignRelativeForMsg(const CPerson* a, const CPerson* b);
