// The fuzz targets' assertion: a broken property stops the run where libFuzzer records the input.
#pragma once

#include <cstdlib>

namespace fuzz_env {

inline void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

}  // namespace fuzz_env
