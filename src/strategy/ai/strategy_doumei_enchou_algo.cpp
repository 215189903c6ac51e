// The alliance-extension decision: a computer district sends an envoy to extend an alliance of its
// force that is running out.
#include "strategy/ai/strategy_doumei_enchou_algo.h"

namespace ai_doumei_enchou {

constexpr int32_t kPurposeDoumeiEnchou = 6;

}  // namespace ai_doumei_enchou

void CStrategyDoumeiEnchouAlgo::Update(CTacMainBase* /*screen*/) {
    UpdateDoumeiKanren(1, ai_doumei_enchou::kPurposeDoumeiEnchou);
}
