// The troop-arm choice of a formation unit: the arms its officer may lead, by the category of his own
// arm, on one line to pick from, those the unit may not take disabled. The subjugation's formation has
// its twin, which keeps its own cursor.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/select_dialog.h"

class CParamView2;
class CShutsujinCmdDialog;

class CShutsujinHeikaDialog : public CSelectDialog {
public:
    static constexpr int32_t kChoiceMax = 6;

    // The choices of a category (0 spear, 1 cavalry, 2 bow): the officer's own arm first, then the
    // category's arms; their number (0 for category 3 and others). out holds kChoiceMax, -1 unused.
    static int32_t nMakeChoices(int32_t category, EHeika own, EHeika (&out)[kChoiceMax]);
    // The category of arm (-1 for an arm that does not exist).
    static int32_t nGetHeikaType(EHeika arm);
    // The choice's position: x of its region among the count's set (six or five choices).
    static int32_t nChoiceX(int32_t count, int32_t index);

    // Opens the choice for unit row of the formation; the arm decided on (accepted by the unit), else
    // -1. A refused arm plays sound effect 5 and keeps the choice open.
    static EHeika eRun(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator,
                       uint32_t priority);
    // The cursor every opening of this dialog shares (set to the officer's own arm at each opening).
    static int32_t nGetCursor() { return s_anCursor[0]; }

    // The rows of what the city has left for the officer's category: soldiers, rams, catapults, heavy
    // armour, the category's own arm (and chariots for cavalry), each warned when short.
    void Open() override;
    void Close() override;
    // Row i's summary row, value and warning for category (false: the category has no such row).
    static bool bRowOf(int32_t category, int32_t i, int32_t& summary);
    void EnterDecideButton() override;
    int32_t on_rr_up(EVENT_DATA* event) override;

protected:
    // A dialog whose openings share cursor (one place).
    explicit CShutsujinHeikaDialog(int32_t* cursor) : m_pnCursor(cursor) {}
    CShutsujinHeikaDialog() : CShutsujinHeikaDialog(s_anCursor) {}
    // Runs this dialog as the choice for row of formation.
    EHeika eChoose(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator, uint32_t priority);

private:
    static int32_t s_anCursor[1];
    int32_t* m_pnCursor = nullptr;
    CShutsujinCmdDialog* m_pcFormation = nullptr;
    int32_t m_nRow = -1;
    EHeika m_aeChoice[kChoiceMax] = {};
    int32_t m_nCategory = -1;
    CParamView2* m_apcRow[kChoiceMax] = {};
};

// The subjugation formation's troop-arm choice: the same choice with a cursor of its own.
class CToubatsuHeikaDialog : public CShutsujinHeikaDialog {
public:
    static EHeika eRun(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator,
                       uint32_t priority);
    static int32_t nGetCursor() { return s_anCursor[0]; }

private:
    CToubatsuHeikaDialog() : CShutsujinHeikaDialog(s_anCursor) {}
    static int32_t s_anCursor[1];
};
