// The guard of the adapter's C functions: a call runs on the adapter's context, or answers the
// not-started code (recorded) while there is none.
#pragma once

#include <cstdint>

#include "online/nex/nuro_nex.h"

namespace Nuro {

template <typename Call>
int32_t nOnAdapter(Call call)
{
    return Nex::getContext() == nullptr ? Nex::notStarted() : call();
}

}  // namespace Nuro
