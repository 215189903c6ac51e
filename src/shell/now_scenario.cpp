// The current scenario number of the top-level game.
#include "shell/now_scenario.h"

#include <cstdint>

namespace {

int8_t s_cNowScenario = 0;

}  // namespace

EScenario eGetNowScenario() { return static_cast<EScenario>(s_cNowScenario); }

void SetNowScenario(EScenario scenario) { s_cNowScenario = static_cast<int8_t>(scenario); }
