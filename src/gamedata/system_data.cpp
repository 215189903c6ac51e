// The system-data image: save, defaults, loading of the current and the older layout, and the copies
// to and from the game's settings block.
#include "gamedata/system_data.h"

#include <cstdint>
#include <cstring>

#include "gamedata/save_header.h"

namespace {

// A run of bytes of the older layout and where it lies in the current one.
struct SFieldMove {
    uint32_t uiOld;
    uint32_t uiNew;
    uint32_t uiBytes;
};

// The older layout: what kept its offset, and what moved.
constexpr SFieldMove kOriginalMoves[] = {
    {36, 36, 36},     // the words at 36..68
    {72, 72, 3},      // the three volume bytes
    {76, 76, 96},     // the words at 76..168
    {192, 192, 152},  // the words at 192..340
    {172, 460, 20},   // 20 bytes
    {344, 360, 16},   // the words at 344..356
    {360, 376, 16},   // the words at 360..372
    {376, 392, 4},
    {384, 400, 4},
    {412, 428, 4},
    {424, 552, 4},
    {428, 448, 4},
};

constexpr bool isMoveInside(const SFieldMove& m)
{
    return m.uiOld + m.uiBytes <= sizeof(SSystemData) && m.uiNew + m.uiBytes <= sizeof(SSystemData);
}
static_assert([] {
    for (const SFieldMove& m : kOriginalMoves) {
        if (!isMoveInside(m)) {
            return false;
        }
    }
    return true;
}());

// Whether an image of length bytes can be read and begins with the identifier; copies it to image.
bool bTakeImage(const void* in, uint32_t length, SSystemData& image)
{
    if (in == nullptr || length < sizeof(SSystemData)) {
        return false;
    }
    std::memcpy(image.aby, in, sizeof(image.aby));
    return IsEqualMemory(image.pbyGet<SSystemData::kIdentifier>(), kSaveTitleIdentifier,
                         static_cast<int32_t>(sizeof(kSaveTitleIdentifier)));
}

}  // namespace

void SSystemData::Save(void* out) const
{
    if (out == nullptr) {
        return;
    }
    auto* bytes = static_cast<uint8_t*>(out);
    std::memcpy(bytes, kSaveTitleIdentifier, sizeof(kSaveTitleIdentifier));
    std::memcpy(bytes + kGameSystemDataOffset, aby + kGameSystemDataOffset, kGameSystemDataBytes);
}

void SSystemData::Reset()
{
    std::memcpy(pbyGet<kIdentifier>(), kSaveTitleIdentifier, sizeof(kSaveTitleIdentifier));
    CGameSystemData defaults;
    defaults.Reset();
    SetSysSave(&defaults);
}

bool SSystemData::bLoad(const void* in, uint32_t length)
{
    Reset();
    SSystemData image;
    if (!bTakeImage(in, length, image)) {
        return false;
    }
    *this = image;
    return true;
}

bool SSystemData::bLoadOriginal(const void* in, uint32_t length)
{
    Reset();
    SSystemData image;
    if (!bTakeImage(in, length, image)) {
        return false;
    }
    for (const SFieldMove& m : kOriginalMoves) {
        std::memcpy(aby + m.uiNew, image.aby + m.uiOld, m.uiBytes);
    }
    return true;
}

void SSystemData::SetSysSave(const CGameSystemData* data)
{
    if (data != nullptr) {
        std::memcpy(aby + kGameSystemDataOffset, data->aby, kGameSystemDataBytes);
    }
}

void SSystemData::GetSysLoad(CGameSystemData* data) const
{
    if (data != nullptr) {
        std::memcpy(data->aby, aby + kGameSystemDataOffset, kGameSystemDataBytes);
    }
}
