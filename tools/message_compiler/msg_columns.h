// Parameter names of the message source: the object kinds and the named columns of officers, forces
// and cities (other kinds' columns are written by number).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/msg_param_source.h"

namespace msgc {

// The source name of kind ("officer", "force", ...).
const char* pszKindName(EMsgObjectKind kind);
// The kind named name; false when none is.
bool bFindKind(std::string_view name, EMsgObjectKind& kind);
// The column named name of kind; false when the kind has no such named column.
bool bFindColumn(EMsgObjectKind kind, std::string_view name, uint32_t& column);
// The name of column of kind, or "#<column>" when it has none.
std::string strColumnName(EMsgObjectKind kind, uint32_t column);

}  // namespace msgc
