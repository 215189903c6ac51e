// The information balloon shown beside a view, to its right while it fits, else to its left.
#include "ui/panes/balloon_beside.h"

#include "ui/panes/balloon_info.h"

namespace balloon_beside {

bool bOpensRight(int32_t left, int32_t width, int32_t balloonWidth) {
    return static_cast<int64_t>(left) + width + balloonWidth < kRightLimit;
}

void Show(CBalloonInfo& balloon, const CREGION& absolute, int32_t left) {
    CNPOINT size;
    balloon.GetBalloonSize(size);
    if (bOpensRight(left, absolute.width, size.x)) {
        balloon.SetAnchor(absolute, 0, 0, kSideRight);
    } else {
        balloon.SetAnchor(absolute, size.x - absolute.width, 0, kSideLeft);
    }
    balloon.UpdatePosition();
    balloon.UpdateData();
    balloon.SetVisible(1);
}

}  // namespace balloon_beside
