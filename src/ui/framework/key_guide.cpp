// The key-guide table and the lookup of its pictures through the parts manager.
#include "ui/framework/key_guide.h"

#include "ui/framework/parts_mgr.h"

namespace key_guide {

constexpr uint16_t kFirstCode = 0x875F;
constexpr uint16_t kLastCode = 0x8774;

// UI parts of 0x875F-0x8774; 0x8771 and 0x8772 are no key guides.
constexpr int32_t kParts[kLastCode - kFirstCode + 1] = {
    4516, 4517, 4518, 4519, 4520, 4521, 4523, 4522, 4512, 4510, 4509,
    4511, 4524, 4525, 4513, 4515, 4514, 4526, -1,   -1,   4527, 4528,
};

}  // namespace key_guide

int32_t nGetKeyGuidePart(uint16_t code)
{
    if (code < key_guide::kFirstCode || code > key_guide::kLastCode) {
        return -1;
    }
    return key_guide::kParts[code - key_guide::kFirstCode];
}

bool isKeyGuide(uint16_t code) { return nGetKeyGuidePart(code) >= 0; }

CQuorSurface* pGetKeyGuideSurface(uint16_t code, uint32_t* units, CREGION* src)
{
    const int32_t part = nGetKeyGuidePart(code);
    CPartsMgr* parts = pGetPartsMgr();
    if (part < 0 || parts == nullptr) {
        return nullptr;
    }
    CREGION region;
    CQuorSurface* surface = parts->pGetParts(static_cast<ESurfaceParts>(part), &region);
    if (surface == nullptr) {
        return nullptr;
    }
    if (src != nullptr) {
        *src = region;
    }
    if (units != nullptr && region.height > 0) {
        *units = static_cast<uint32_t>(2 * region.width / region.height);
    }
    return surface;
}
