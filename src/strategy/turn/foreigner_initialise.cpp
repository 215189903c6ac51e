// The foreign tribes' appearance table: filled from its resource at the start of the strategy game
// and read by the monthly random appearance.
#include "strategy/turn/foreigner_initialise.h"

#include <algorithm>
#include <array>

#include "core/file/file_res_man.h"

namespace {

std::array<uint8_t, kForeignerAppearTableBytes> s_abyForeignerAppear{};

}  // namespace

void SetForeignerAppearTable(const uint8_t* bytes, uint32_t size) {
    s_abyForeignerAppear.fill(0);
    if (bytes == nullptr) {
        return;
    }
    std::copy_n(bytes, std::min(size, kForeignerAppearTableBytes), s_abyForeignerAppear.begin());
}

void ForeignerInitialise() {
    std::array<uint8_t, kForeignerAppearTableBytes> read{};
    uint32_t got = 0;
    CFileResMan file;
    if (file.bOpen(kForeignerAppearResource, 0)) {
        // Only the resource's own bytes: a read past its end would run on into the bundle.
        const uint32_t size = std::min(file.dwGetSize(), kForeignerAppearTableBytes);
        if (size > 0 && !file.bRead(read.data(), size, &got, 0)) {
            got = 0;
        }
        got = std::min(got, size);
    }
    file.bClose();
    SetForeignerAppearTable(read.data(), got);
}

int32_t nGetForeignerAppearRate(EForeignerForce ff, int32_t season) {
    if (static_cast<uint32_t>(ff) >= static_cast<uint32_t>(kForeignerAppearForces) ||
        static_cast<uint32_t>(season) >= static_cast<uint32_t>(kForeignerAppearSeasons)) {
        return 0;
    }
    return s_abyForeignerAppear[static_cast<uint32_t>(ff) * kForeignerAppearSeasons + static_cast<uint32_t>(season)];
}
