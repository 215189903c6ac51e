// A texture element: one bindable texture (the GPU texture record over its image memory), the
// sampler that goes with it, its options word and the pending cache invalidation of its memory;
// the attribute chain a G1T file attaches to it; and the helpers that allocate elements and read
// their attributes.
#pragma once
#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gfx/resources/cafe_resource_updater.h"
#include "gfx/resources/gd_texture_enums.h"
#include "gfx/resources/pixel_format.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

class CCafeGraphicsDevice;

// One record of a texture's attribute chain, as read from a G1T file (big-endian bytes): a 16-bit
// id, an 8-bit count of 32-bit data words, an 8-bit last-record flag, then the data words. The next
// record follows the data words; the chain ends at a record whose last flag is nonzero.
struct S_G1T_TEX_ATTR_HEADER : TRawRecord<4> {
    static constexpr SRawField kId = RawU16(0);
    static constexpr SRawField kWordCount = RawU8(2);
    static constexpr SRawField kLast = RawU8(3);

    uint32_t uiGetId() const { return uiGet<kId>(); }
    uint32_t uiGetWordCount() const { return uiGet<kWordCount>(); }
    bool isLast() const { return isSet<kLast>(); }
    // Bytes of the record with its data words.
    uint32_t uiGetRecordBytes() const { return kBytes + uiGetWordCount() * 4u; }
};
static_assert(sizeof(S_G1T_TEX_ATTR_HEADER) == 4);

struct S_CAFE_TEXCTX_ELEM {
    // Flags word: bit 31 needs reload; 30..27 texture type; 26..23 mip count; 22..15 pixel format.
    static constexpr uint32_t kNeedReloadBit = 0x80000000u;
    static constexpr uint32_t kTypeShift = 27;
    static constexpr uint32_t kMipsShift = 23;
    static constexpr uint32_t kFormatShift = 15;
    // Options word, read directly by game code: 31..28 U address, 27..24 V, 23..20 W, 19..16
    // anisotropy, 15..12 magnification filter, 11..8 minification filter, 7..6 mip filter, 5..2
    // minimum mip level, 1..0 colour space.
    static constexpr uint32_t kAddrUShift = 28;
    static constexpr uint32_t kAddrVShift = 24;
    static constexpr uint32_t kAddrWShift = 20;
    static constexpr uint32_t kAnisoShift = 16;
    static constexpr uint32_t kMagFilterShift = 12;
    static constexpr uint32_t kMinFilterShift = 8;
    static constexpr uint32_t kMipFilterShift = 6;
    static constexpr uint32_t kMinMipShift = 2;
    static constexpr uint32_t kColorSpaceShift = 0;
    // Sampler clamps.
    static constexpr float kMaxMipLevel = 15.999f;
    static constexpr float kMaxLodBias = 31.999f;
    static constexpr float kMinLodBias = -32.0f;

    // A zero element (as the handle helper allocates it).
    S_CAFE_TEXCTX_ELEM() = default;
    // Records type, mips, format, sizes and the attribute chain; builds no GPU texture.
    S_CAFE_TEXCTX_ELEM(OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth, uint32_t pitch,
                       int32_t mips, OVRA_PIXEL_FORMAT format, S_G1T_TEX_ATTR_HEADER* attributes);

    // Lays the texture out over memory (which the element never frees) and resets the sampler
    // options; false, with the GPU texture untouched, for a format without a GPU format.
    bool Init(void* memory, OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth, int32_t mips,
              OVRA_PIXEL_FORMAT format, S_G1T_TEX_ATTR_HEADER* attributes);

    // The CPU address of a level's slice; the CPU-cache invalidation of what is written there is
    // left pending until Unlock. Null when the level or slice does not exist.
    void* Lock(uint32_t level, uint32_t slice);
    // Writes the CPU's changes back and leaves the texture-cache invalidation of the whole image
    // pending for the next bind.
    void Unlock();

    void SetNeedReload();
    void SetMinMipLevel(int32_t level);
    void SetMipLodBias(float bias);
    void SetTexAddrMode(OVRA_GD_TEXADDRESS u, OVRA_GD_TEXADDRESS v, OVRA_GD_TEXADDRESS w);
    void SetTexAddrMode(OVRA_GD_TEXADDRESS u, OVRA_GD_TEXADDRESS v);
    void SetTexFilterMode(OVRA_GD_TEXFILTER magFilter, OVRA_GD_TEXFILTER minFilter, OVRA_GD_MIPFILTER mipFilter);
    void SetAnisoSampleNum(OVRA_GD_ANISOTROPIC aniso);
    // Switches the GPU format to its sRGB form (1) or linear form (other values); nothing when the
    // format has no such form. Does not ask for a reload.
    void SetColorSpace(OVRA_GD_COLOR_SPACE colorSpace);
    void ResetOptions();

    // Fields of the flags and options words.
    bool isNeedReload() const { return (flags & kNeedReloadBit) != 0; }
    void ClearNeedReload() { flags &= ~kNeedReloadBit; }
    OVRA_TEXTURE_TYPE eGetType() const { return static_cast<OVRA_TEXTURE_TYPE>(flags >> kTypeShift & 0xFu); }
    uint32_t uiGetMipCount() const { return flags >> kMipsShift & 0xFu; }
    OVRA_PIXEL_FORMAT eGetFormat() const { return static_cast<OVRA_PIXEL_FORMAT>(flags >> kFormatShift & 0xFFu); }
    OVRA_GD_TEXADDRESS eGetAddrU() const { return static_cast<OVRA_GD_TEXADDRESS>(options >> kAddrUShift & 0xFu); }
    OVRA_GD_TEXADDRESS eGetAddrV() const { return static_cast<OVRA_GD_TEXADDRESS>(options >> kAddrVShift & 0xFu); }
    OVRA_GD_TEXADDRESS eGetAddrW() const { return static_cast<OVRA_GD_TEXADDRESS>(options >> kAddrWShift & 0xFu); }
    OVRA_GD_ANISOTROPIC eGetAniso() const { return static_cast<OVRA_GD_ANISOTROPIC>(options >> kAnisoShift & 0xFu); }
    OVRA_GD_TEXFILTER eGetMagFilter() const { return static_cast<OVRA_GD_TEXFILTER>(options >> kMagFilterShift & 0xFu); }
    OVRA_GD_TEXFILTER eGetMinFilter() const { return static_cast<OVRA_GD_TEXFILTER>(options >> kMinFilterShift & 0xFu); }
    OVRA_GD_MIPFILTER eGetMipFilter() const { return static_cast<OVRA_GD_MIPFILTER>(options >> kMipFilterShift & 0x3u); }
    uint32_t uiGetMinMipLevel() const { return options >> kMinMipShift & 0xFu; }
    OVRA_GD_COLOR_SPACE eGetColorSpace() const { return static_cast<OVRA_GD_COLOR_SPACE>(options & 0x3u); }

    GX2Texture texture = {};
    void* memory = nullptr;
    uint32_t totalSize = 0;  // image plus mips
    uint32_t alignment = 0;
    uint32_t flags = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t depth = 0;
    uint16_t pitch = 0;
    uint32_t options = 0;
    float lodBias = 0.0f;
    GX2Sampler sampler = {};
    // The sampler by point, for draws that sample texel for texel: the 2-D batch fills it from
    // sampler when it binds it, and it lives as long as the element for the GPU to read.
    GX2Sampler pointSampler = {};
    S_G1T_TEX_ATTR_HEADER* attributes = nullptr;
    CCafeResourceUpdater updater;
    uint32_t aperture = 0;

private:
    void StoreShape(OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth, int32_t mips,
                    OVRA_PIXEL_FORMAT format, S_G1T_TEX_ATTR_HEADER* attributes);
    void SetOptionBits(uint32_t shift, uint32_t mask, uint32_t value);
};

// Allocation of loose elements and the attribute-chain walk.
class CCafeTexHandleUtil {
public:
    // One zero-filled element from the device's allocator; null when it fails.
    static S_CAFE_TEXCTX_ELEM* CreateTexHandle(CCafeGraphicsDevice* device);
    // Frees an element through the device's allocator; a null element is ignored.
    static void ReleaseTexHandle(S_CAFE_TEXCTX_ELEM* element, CCafeGraphicsDevice* device);
    // The data words (and their size in bytes) of the first record of element's attribute chain
    // with this id; false when the chain has none before its last record, or no chain at all.
    static bool GetTexAttrData(const S_CAFE_TEXCTX_ELEM* element, CCafeGraphicsDevice* device, uint16_t id,
                               const void** data, uint32_t* size);
};

}  // namespace ovra
