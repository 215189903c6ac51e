// Linear key-frame curves of the layout helpers.
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

int32_t CalcLinearAnimeParam(int32_t time, const S_ANIME_PARAM* keys, int32_t count)
{
    if (keys == nullptr || count < 1) {
        return 0;
    }
    if (time < keys[0].nTime) {
        return keys[0].nValue;
    }
    const S_ANIME_PARAM& last = keys[count - 1];
    if (last.nTime < time || count == 1) {
        return last.nValue;
    }
    for (int32_t i = 0; i + 1 < count; ++i) {
        const S_ANIME_PARAM& from = keys[i];
        const S_ANIME_PARAM& to = keys[i + 1];
        // A zero-length step is skipped: the first segment that holds the time wins.
        if (from.nTime <= time && time <= to.nTime && from.nTime != to.nTime) {
            const int32_t span = to.nTime - from.nTime;
            const int32_t elapsed = time - from.nTime;
            return (to.nValue * elapsed + from.nValue * (span - elapsed)) / span;
        }
    }
    return last.nValue;
}

}  // namespace LayoutHelper
