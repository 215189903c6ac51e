// The battle run in force.
#include "platform/config/headless_battle.h"

namespace plat {
namespace {
SHeadlessBattle s_HeadlessBattle;
}  // namespace

const SHeadlessBattle& GetHeadlessBattle() { return s_HeadlessBattle; }

void SetHeadlessBattle(const SHeadlessBattle& battle) { s_HeadlessBattle = battle; }

void ResetHeadlessBattle() { s_HeadlessBattle = SHeadlessBattle(); }

}  // namespace plat
