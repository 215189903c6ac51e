// Whether the program holds the foreground: false from the device's release of its foreground
// resources until it acquires them again. Scan-out is refused meanwhile, and memory that lives in
// MEM1 or the foreground area must not be freed (it was handed over with the foreground).
#pragma once

namespace ovra {

bool IsForeground();

}  // namespace ovra
