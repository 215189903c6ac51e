// The unit focus window's part sizes in the sample content.
#include "content_builder/sample_focus_window_parts.h"

namespace content_builder {

namespace sample_focus_window_parts_cpp {

struct SFocusPartRange {
    int32_t nFirst;
    int32_t nLast;
    SIdCodedPartSize size;
};

// The box labels (the six abilities', the troops', the tactic cost's and the target's), the skill
// slots (held and not held, ten skills), the tactic names (one a tactic number), the arms, the unit
// modes and the special skill.
constexpr SFocusPartRange kFocusSizes[] = {
    {2658, 2663, {28, 16}}, {2664, 2664, {56, 16}}, {2665, 2665, {32, 16}}, {2681, 2700, {36, 16}},
    {2701, 2809, {76, 16}}, {2919, 2936, {42, 16}}, {2937, 2940, {28, 16}}, {2941, 2941, {36, 16}},
};

}  // namespace sample_focus_window_parts_cpp

using namespace sample_focus_window_parts_cpp;

SIdCodedPartSize FocusWindowPartSize(int32_t part)
{
    for (const SFocusPartRange& r : kFocusSizes) {
        if (part >= r.nFirst && part <= r.nLast) {
            return r.size;
        }
    }
    return {0, 0};
}

}  // namespace content_builder
