// The no-player mode flag of the running game and whether anyone watches it: a plain setting that the
// mode loop and the turn switch (a test too).
#include "shell/zero_nin_mode.h"

#include "platform/gx2/gx2_backend.h"

namespace {

bool g_bZeroNinMode = false;

}  // namespace

bool isZeroNinMode() { return g_bZeroNinMode; }

void SetZeroNinMode(bool on) { g_bZeroNinMode = on; }

bool isZeroNinUnseen() { return g_bZeroNinMode && !plat::bGx2BackendRenders(); }
