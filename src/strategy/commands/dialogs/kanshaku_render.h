// The rank table's row renderer: an officer's name, his opening and new rank with an arrow for the
// change of grade, and his troop strength, loyalty and four abilities before and after.
#pragma once

#include <cstdint>

#include "ui/dialogs/scroll_view.h"

class CImageSprite;
class CQuorSurface;
struct SKanshakuRenderData;

namespace ovra {
class IMemoryAllocator;
}

class CRenderKanshaku : public CRenderScrollSpriteBase {
public:
    static constexpr int32_t kRowWidth = 928;
    static constexpr int32_t kRowHeight = 30;

    ~CRenderKanshaku() override;
    // The row base from the grid parts; the arrows' parts stay loaded until Destroy.
    bool Create(ovra::IMemoryAllocator* allocator);
    void Destroy();
    // The rows a line's first word names (the row index + 1; 0 is an empty line).
    void SetRows(const SKanshakuRenderData* rows, int32_t count) {
        m_pRows = rows;
        m_nRows = count;
    }
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override;
    void RenderInValid(CImageSprite* sprite) override;

    // The texts of a row's columns as drawn (tests read them): name, opening rank, new rank, troop
    // strength, loyalty and the four abilities; arrow 1 up, -1 down, 0 none.
    struct SRowTexts {
        char aszColumn[9][48];
        int32_t nArrow;
    };
    static void MakeTexts(const SKanshakuRenderData& row, SRowTexts& out);

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    int32_t m_nPartsLoaded = 0;
    const SKanshakuRenderData* m_pRows = nullptr;
    int32_t m_nRows = 0;
};
