// The no-player mode flag of the running game (least form until the game set-up exists: a plain
// setting that the set-up, or a test, switches).
#include "shell/zero_nin_mode.h"

namespace {

bool g_bZeroNinMode = false;

}  // namespace

bool isZeroNinMode() { return g_bZeroNinMode; }

void SetZeroNinMode(bool on) { g_bZeroNinMode = on; }
