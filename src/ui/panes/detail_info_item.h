// The item pane: one treasured item on one page (its name and reading, owning force, kind, effect,
// skill and value, its picture, its description and the face and name of the officer holding it)
// beside the list of items the caller handed in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CFontSprite;
class CImageSprite;
class CItem;
class CParamView2;

// The item biography of an item: items 250-299 take biographies 0-49, every other item (negative
// ones too) none (-1).
EItemBiography eCalcItemBiography(EItem item);

// The item list's lines: the item's name.
class CRenderItem : public CRenderNameLine {
public:
    CRenderItem();
};

class CDetailsInfoItem : public CDetailsInfoBase {
public:
    static constexpr int32_t kRowNum = 7;
    static constexpr int32_t kSpriteNum = 4;
    static constexpr int32_t kTextNum = 3;
    // The message of item n's description is kDescriptionMessage + n.
    static constexpr uint32_t kDescriptionMessage = 20000;
    static constexpr CREGION kItemLineRegion{0, 0, 156, 32};
    static constexpr CREGION kItemBarRegion{0, 24, 140, 8};
    enum ESprite : int32_t { SPRITE_PLATE = 0, SPRITE_PICTURE = 1, SPRITE_FACE = 2, SPRITE_DESCRIPTION_FRAME = 3 };
    enum EText : int32_t { TEXT_CAPTION = 0, TEXT_DESCRIPTION = 1, TEXT_OWNER = 2 };

    CDetailsInfoItem();
    ~CDetailsInfoItem() override;

    void SetItem(EItem item);
    EItem eGetItem() const { return m_eItem; }
    CItem* pcGetItem() const { return m_pcItem; }

    void UpdateAll() override;
    void UpdateItem();
    void UpdateVisible() override;
    uint32_t GetTabNum() const override { return 1; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderItem>(kItemLineRegion, kItemBarRegion); }

    void Open() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return m_apcRow[row]; }
    CImageSprite* pcGetSprite(int32_t n) const { return m_apcSprite[n]; }
    CFontSprite* pcGetText(int32_t n) const { return m_apcText[n]; }
    // The description shown (as its text was given).
    const char* strGetDescription() const { return m_szDescription; }

private:
    void DeleteContent();
    bool hasOwner() const;

    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_apcText[kTextNum] = {};
    EItem m_eItem = static_cast<EItem>(-1);
    CItem* m_pcItem = nullptr;
    char m_szDescription[256] = {};
};
