// What the production and talent dialogs share: the candidates' officer image list (made, dropped,
// its selection and balloons), the detailed officer list over the candidates, the button parts they
// load and the three-part pictures of their tab and policy buttons.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/widgets/layout_helper.h"

class CGroupButton;
class CImageListCtrl;
class CImageSprite;
class CKeyGuideHelper;
class CQuorSurface;
class CListCtrl;
class CParamView2;
class CQuorStrButton;
class CQuorStrNarButton;
class CSelData;
class CView;
struct LIST_TAB_PARAM;

namespace ovra {
class IMemoryAllocator;
}

namespace facility_dialog_parts {

// The officer image list over rows[0..count) at the layout's place, one choice, its balloons (type 0
// at position 1) hidden, showing the two columns of columnsA and the markers of the two of columnsB
// (both kept by the caller while the list lives), handed to control; null when it cannot be made.
// The list sizes its panel by the cards it shows at once (visible): the layout, which the dialog's
// focus frame follows, takes the panel's width and height, so that the frame lies on the panel.
CImageListCtrl* pNewCandidateList(uint32_t priority, LayoutHelper::SLayout& layout, int32_t count, uint32_t capacity,
                                  int32_t visible, CSelData* rows, const int32_t* columnsA, const int32_t* columnsB,
                                  CView* parent, ovra::IMemoryAllocator* allocator, CListCtrl& control);
// The cards a candidate list shows at once: nine across the dialog from its left panel edge (x 24, the
// panel 976 wide), seven from beside the current worker's face (x 220, 780 wide); either panel ends at
// the dialog's inner edge (x 1000).
inline constexpr int32_t kCandidateCardsAcross = 9;
inline constexpr int32_t kCandidateCardsBesideFace = 7;
// The candidates' columns for a facility design: its related ability's column, and the marker columns
// of its two skills below 20 (116 + skill), the valid ones first; -1 for the rest.
void DesignColumns(int32_t ability, int32_t skill0, int32_t skill1, int32_t (&columnsA)[2], int32_t (&columnsB)[2]);
// The officer image list over rows[0..count) in region, every row a choice, its balloons (type
// balloonType at position 1) hidden, handed to control; null without rows or when it cannot be made.
CImageListCtrl* pNewOfficerImageList(uint32_t priority, const CREGION& region, int32_t count, uint32_t capacity,
                                     CSelData* rows, int32_t balloonType, CView* parent,
                                     ovra::IMemoryAllocator* allocator, CListCtrl& control);
// One unchosen row for every officer of officers[0..count) that exists; the number of rows.
int32_t nFillOfficerRows(const EPerson* officers, int32_t count, CSelData* rows);
// The officers of the chosen rows of rows[0..count) into chosen, in order; their number.
int32_t nChosenOfficers(const CSelData* rows, int32_t count, EPerson* chosen);
// The image list taken from the focus, from control and from its parent, and freed.
void DropCandidateList(CImageListCtrl*& list, CListCtrl& control, ovra::IMemoryAllocator* allocator);
// The officer of the first selected row; -1 when none is selected.
EPerson eFirstSelected(const CSelData* rows, const EPerson* persons, int32_t count);
// The image list's balloons shown or hidden by turns, with sound effect 2.
void ToggleBalloons(CImageListCtrl* list, int32_t& shown);
// The detailed officer list (data kind 78) over the rows, one choice (with many set: any number of
// them), modal over parent at priority on the given tabs (null: the officers' standard tabs), with
// sound effect 1; nothing without rows.
void OpenOfficerList(CListCtrl& control, CSelData* rows, int32_t count, CView* parent, uint32_t priority,
                     ovra::IMemoryAllocator* allocator, bool many = false, LIST_TAB_PARAM* tabs = nullptr);
// The focus stands on the image list or on one of its buttons.
bool isListFocused(const CImageListCtrl* list);
// A key over the image list: act runs while the focus stands on the list or one of its buttons; the
// key is taken (1) either way.
template <typename Act>
int32_t nListKey(const CImageListCtrl* list, Act&& act) {
    if (isListFocused(list)) {
        act();
    }
    return 1;
}
// Every row chosen, or none when all chosen already were.
void SwitchAllRows(CSelData* rows, int32_t count, int32_t chosen);
// The part groups of the buttons (82) and of the tab and policy pictures (10 to 21) loaded or released.
void LoadButtonParts(int32_t load);
// The same held by a dialog: loaded once while loaded is 0, released once while it is set; loaded follows.
void HoldButtonParts(int32_t& loaded, int32_t load);
// Into the dialog's background (base its region): the divider of UI parts 577 to 579 across the
// dialog at y, and each text at its place (x, y relative to base).
struct SBackgroundText {
    int32_t x;
    int32_t y;
    const char* pszText;
};
void DrawBackground(CQuorSurface* background, const CREGION& base, int32_t dividerY, const SBackgroundText* texts,
                    int32_t count, ovra::IMemoryAllocator* allocator);
// The divider alone (1,108 x 10) with its top left at x, y of the background; nothing without one.
void DrawDivider(CQuorSurface* background, int32_t x, int32_t y, ovra::IMemoryAllocator* allocator);
// The panel of UI parts first to last (a nine-part family) over region of surface; nothing without one.
void DrawPanel(CQuorSurface* surface, int32_t first, int32_t last, const CREGION& region,
               ovra::IMemoryAllocator* allocator);
// A sprite with a surface of its own over region of parent at priority; null when it cannot be made.
CImageSprite* pNewSurfaceSprite(const CREGION& region, uint32_t priority, CView* parent,
                                ovra::IMemoryAllocator* allocator);
// The sprite taken from the manager and freed; sprite becomes null.
void DropSprite(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator);
// The UI parts first to last (their group loaded for the drawing only) composed over area, given in
// the dialog's coordinates, of the background whose base region is base; nothing without a background.
void DrawPartsPanel(CQuorSurface* background, const CREGION& base, int32_t first, int32_t last, const CREGION& area,
                    ovra::IMemoryAllocator* allocator);
// Keeps text (null: empty) in buffer (size bytes, cut there) and shows it on row's left (caption) or
// right (value) side; a null row only keeps it.
void KeepRowText(CParamView2* row, char* buffer, uint32_t size, const char* text, bool left);
// The same for the row's appended field n.
void KeepAppendText(CParamView2* row, int32_t n, char* buffer, uint32_t size, const char* text);
// The button's state pictures from the family of four looks that begins at part (normal, focused,
// pushed, off; each three parts), so that a pushed tab reads as pressed and a refused one as greyed.
void SetThreePartImages(CQuorStrButton& button, int32_t part);
// Two tabs in a radio group over area (its x and y in view): tab i takes id firstId + i, the pictures
// of parts[i] and labels[i], and the left or right half of the area (with tabWidth set: tabWidth wide
// at tabLeft + i x tabWidth); the group is added to view. A tab that cannot be made stays null; the
// group is null without memory.
CGroupButton* pNewTabGroup(uint32_t priority, const CREGION& area, uint32_t firstId, const int32_t* parts,
                           const char* const* labels, CQuorStrNarButton** tabs, CView* view,
                           ovra::IMemoryAllocator* allocator, int32_t tabLeft = 0, int32_t tabWidth = 0);
// The key guide of the officer list's key (the L2 glyph and "一覧") over region under parent at
// priority; null when it cannot be made.
CKeyGuideHelper* pNewListKeyGuide(const CREGION& region, uint32_t priority, CView* parent,
                                  ovra::IMemoryAllocator* allocator);
// The facility's current worker as a card under parent at priority, every place given in the dialog's
// coordinates: the nine-part frame from framePart composed over frame, the officer's face in face
// (with UI part iconPart at its top left, -1 for none), and the name plate of parts 583 to 591 over
// plate with the lines (at most two) centred one under the other. For an officer who does not exist
// (nobody works there) the frame alone. Null when the sprite cannot be made.
struct SWorkerCard {
    CREGION rgFrame;
    int32_t nFramePart;
    CREGION rgFace;
    int32_t nIconPart;
    CREGION rgPlate;
    const char* apszLine[2];
};
CImageSprite* pNewWorkerCard(uint32_t priority, const SWorkerCard& card, EPerson person, CView* parent,
                             ovra::IMemoryAllocator* allocator);
// The two tabs and their group given back (the focus released where it stood on a tab).
void DropTabGroup(CGroupButton*& group, CQuorStrNarButton** tabs, ovra::IMemoryAllocator* allocator);

}  // namespace facility_dialog_parts
