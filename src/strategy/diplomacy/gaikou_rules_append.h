// The detail text of a negotiation content: the amount, the named item, officer, technology, plan or
// city, or the term of a pact.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

class CForce;

// The text from the ring of temporary strings; the empty text for a kind above 14 or a named record
// that does not exist. With a force, a technology's text adds the level the force would reach.
const char* strGetAppend(EGaikouNaiyou kind, int32_t value, const CForce* force);
