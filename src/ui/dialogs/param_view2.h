// The parameter row view: a one-line caption-and-value row on a plate of UI parts, with an optional
// split value (first value, arrow, second value) and up to 16 append columns with separator lines; its
// texts are set as strings, numbers or through a catalogue column applied to a record, and the row can
// be rendered onto another surface. The layout item is also one item of a screen's layout table, in
// the design coordinates of its screen mode.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/font_color.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/view.h"

class CQuorSprite;
struct LIST_PARAM;

namespace ovra {
class IMemoryAllocator;
}

class CParamView2 : public CView {
public:
    // The sprite slots.
    enum E_SPRITE : int32_t {
        SPRITE_BASE = 0,
        SPRITE_LEFT = 1,
        SPRITE_RIGHT = 2,
        SPRITE_ARROW = 3,
        SPRITE_RIGHT2 = 4,
        SPRITE_APPEND = 5,  // append columns 0-15 are slots 5-20
        SPRITE_NUM = 21,
    };
    static constexpr int32_t kAppendMax = 16;
    static constexpr int32_t kTextHeight = 36;
    // The columns the plain plate's end takes after the caption of a row without a value: a caption
    // that ends less than this before the row's right side loses the plate's rim there.
    static constexpr int32_t kPlateEndWidth = 10;
    // Style flags of the layout.
    static constexpr int32_t kStyleSplit = 1;
    static constexpr int32_t kStyleAltPlate = 2;
    static constexpr int32_t kStylePlate70 = 4;
    static constexpr int32_t kStylePlate68 = 8;
    static constexpr int32_t kStylePlusColour = 16;
    static constexpr int32_t kStyleMinusColour = 32;

    // The row's region relative to its parent.
    struct SLayoutParamBase {
        int32_t x;
        int32_t y;
        int32_t w;
        int32_t h;
    };
    // Caption and value places and the style flags.
    struct SLayoutParam {
        int32_t nCaptionX;
        int32_t nCaptionWidth;  // 0 or less: no caption slot
        int32_t nCaptionLocate;
        int32_t nValueX;
        int32_t nValueWidth;  // 0 or less: no value slot
        int32_t nValueLocate;
        int32_t nStyle;
    };
    // One append column.
    struct SAppendLayoutParam {
        int32_t x;
        int32_t nWidth;
        int32_t nLocate;
        int32_t nSeparator;  // non-zero: a separator line before the column
    };
    // What one slot holds; the colour and locate are the owner's to set before a text.
    struct SSlot {
        CQuorSprite* pSprite = nullptr;
        CQuorSurface* pSurface = nullptr;
        EFontColor eColour = static_cast<EFontColor>(0);
        ETextLocate eLocate = TEXT_LOCATE_LEFT;
        int32_t x = 0;
        int32_t nWidth = 0;
    };

    CParamView2() = default;
    ~CParamView2() override;

    // Builds the base plate and the caption and value slots; the allocator (null: the engine system's
    // default one) gives every sprite and surface.
    void Create(uint32_t id, uint32_t priority, const SLayoutParamBase* region, const SLayoutParam* layout,
                CField* parent, ovra::IMemoryAllocator* allocator, int32_t fontSize);
    // Adds the append columns first..first + count - 1 from the table's first count entries; nothing
    // when they would pass column 15 or without an allocator.
    void CreateAppend(const SAppendLayoutParam* table, int32_t count, int32_t first);
    // Redraws the plate, then a separator before each append column that asks for one.
    void DrawKugiri();

    // Text setters: each redraws only its slot(s), and does nothing for a slot that was not made; a null
    // text leaves the slot empty.
    void set_left(const char* text);
    void set_left(const LIST_PARAM* column);
    void set_left(int32_t value);
    void set_right(const char* text);
    void set_right(int32_t value);
    void set_right(const LIST_PARAM* column, void* record);
    void set_right(const char* first, const char* second);
    void set_right(int32_t first, int32_t second);
    void set_append(int32_t n, const char* text);
    void set_append(int32_t n, int32_t value);
    void set_append(int32_t n, const LIST_PARAM* column, void* record);
    void set(const char* caption, const char* value);
    void set(const LIST_PARAM* column, void* record);

    // Draws every made slot onto target at the row's place moved by offset (nothing for null).
    void Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type);

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    void EventHandle(SEventRecord& /*record*/) override {}

    SSlot& rGetSlot(int32_t slot) { return m_aSlot[slot]; }
    const SSlot& rGetSlot(int32_t slot) const { return m_aSlot[slot]; }
    // Whether append column n has a separator line before it.
    bool isSeparated(int32_t n) const { return n >= 0 && n < kAppendMax && m_anSeparator[n] != 0; }
    const SLayoutParam& rGetLayout() const { return m_Layout; }
    int32_t nGetTextOffsetY() const { return m_nTextOffsetY; }
    EFontType eGetFontType() const;
    // The font colour and locate owners set directly on a slot.
    void SetSlotColour(int32_t slot, EFontColor colour) { m_aSlot[slot].eColour = colour; }
    // The slot coloured by the change a value shows: 2 when after is above now, 1 below, 0 the same.
    void SetSlotColourByChange(int32_t slot, int32_t now, int32_t after)
    {
        SetSlotColour(slot, static_cast<EFontColor>(after > now ? 2 : (after < now ? 1 : 0)));
    }
    void SetSlotLocate(int32_t slot, ETextLocate locate) { m_aSlot[slot].eLocate = locate; }

private:
    bool isSlot(int32_t slot) const { return slot >= 0 && slot < SPRITE_NUM; }
    // A text surface of size (format 9, its text bit set) and its sprite at (x, 0, width, view height).
    void MakeSlot(int32_t slot, int32_t x, int32_t width, const CNPOINT& surfaceSize);
    void DrawSlotText(int32_t slot, const char* text);
    void DrawPlate();
    bool hasValue() const { return m_Layout.nValueWidth > 0; }
    bool hasCaption() const { return m_Layout.nCaptionWidth > 0; }

    SSlot m_aSlot[SPRITE_NUM];
    int32_t m_anSeparator[kAppendMax] = {};
    SLayoutParam m_Layout{};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nFontSize = 20;
    int32_t m_nTextOffsetY = 8;
    CREGION m_rgCreate;
};
