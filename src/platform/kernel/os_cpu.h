// Processor state the engine sets at start-up.
#pragma once

namespace plat {

// The console's paired-single quantisation registers do not exist on this host: nothing to set.
inline void SetQuantisationRegister(int /*reg*/, int /*loadType*/, int /*storeType*/, int /*scale*/) {}

}  // namespace plat
