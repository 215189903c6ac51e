// The names of the event source: descriptor kinds, operators and trigger flags, shared by the
// compiler and the dump.
#pragma once

#include <cstdint>
#include <string>

namespace evb {

// The descriptor kind of a name (num, done, flag, var, circumstance, person ...); -1 for none.
int32_t nDescKindOfName(const std::string& name);
// The name of a descriptor kind; empty for a kind without one.
std::string strDescKindName(uint32_t kind);
// Whether a named kind is written NAME(PARAM).SELECTOR (the record kinds).
bool isRecordDescKind(uint32_t kind);
// The operator of a name; -1 for none. And its name (op(N) for one without).
int32_t nOperatorOfName(const std::string& name);
std::string strOperatorName(uint32_t op);

}  // namespace evb
