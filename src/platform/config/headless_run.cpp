// The computer-only run in force.
#include "platform/config/headless_run.h"

namespace plat {
namespace {
SHeadlessRun s_HeadlessRun;
}  // namespace

const SHeadlessRun& GetHeadlessRun() { return s_HeadlessRun; }

void SetHeadlessRun(const SHeadlessRun& run) { s_HeadlessRun = run; }

bool bHeadlessRunActive() { return s_HeadlessRun.nMonths > 0; }

// With nMonths 0 and a path of "c.txt" this is true; with nMonths 12 the same path belongs to the
// computer-only run and this is false.
bool bPlayerChronicleActive() { return s_HeadlessRun.nMonths == 0 && !s_HeadlessRun.strChronicle.empty(); }

void ResetHeadlessRun() { s_HeadlessRun = SHeadlessRun(); }

}  // namespace plat
