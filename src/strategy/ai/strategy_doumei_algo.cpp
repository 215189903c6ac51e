// The alliance-proposal decision: a computer district sends an envoy to propose an alliance to one
// of its force's neighbours.
#include "strategy/ai/strategy_doumei_algo.h"

namespace ai_doumei {

constexpr int32_t kPurposeDoumei = 0;

}  // namespace ai_doumei

void CStrategyDoumeiAlgo::Update(CTacMainBase* /*screen*/) { UpdateDoumeiKanren(0, ai_doumei::kPurposeDoumei); }
