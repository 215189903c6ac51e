// The help glossary's list companions: the renderer of the index rows (a row background with its
// separator and the topic's title, or the return sign), the renderer kept for a scrolling explanation
// list (it paints nothing), the version text shown at the screen's edge while the help is open, and
// the line-end test used when an explanation is cut into lines.
#pragma once

#include <cstdint>

#include "text/help_data.h"
#include "ui/dialogs/scroll_view.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The value of the index row that leads back up the tree.
constexpr uint32_t kHelpReturnRow = HELP_ID_NUM;

class CRenderScrollSpriteHelpIdx : public CRenderScrollSpriteBase {
public:
    CRenderScrollSpriteHelpIdx() = default;
    ~CRenderScrollSpriteHelpIdx() override = default;

    // Paints the row background over the line, then its text: the return sign for the return row,
    // else the title of the topic the row's value names (a value outside the table: no text).
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override;
    // The background and separator only.
    void RenderInValid(CImageSprite* sprite) override;
    // Keeps the allocator and composes the row background (220 x 32, the separator from parts 688 to
    // 690 of group 71 along its foot).
    virtual void Create(ovra::IMemoryAllocator* allocator);
    virtual void Destroy();

    CQuorSurface* pGetBackground() const { return m_pcBackground; }

private:
    void DrawBackground(CQuorSurface* line) const;

    CQuorSurface* m_pcBackground = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// Kept for an explanation list: it only keeps its allocator.
class CRenderScrollSpriteHelpExp : public CRenderScrollSpriteBase {
public:
    void Render(CImageSprite* /*sprite*/, SScrollSpriteRenderData* /*data*/) override {}
    virtual void Create(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    virtual void Destroy() {}

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The version text at (128, 672) on the screen, 280 x 32, in front of everything: made from allocator
// (kept from the first call until the text is destroyed) and shown; destroyed and given back.
// Destroying without a text made does nothing.
void CreateWiiUVersionSprite(ovra::IMemoryAllocator* allocator);
void DestroyWiiUVersionSprite();
// The version text's sprite while it exists, else null.
const CQuorSprite* pcGetVersionSprite();

// A byte that ends an explanation line: line feed or carriage return.
bool isKaigyou(char c);
