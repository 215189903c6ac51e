// The start-up menus' dialog base: the background picture that every start-up dialog shares, made
// once when the game registers its archives and given back when the main menu closes.
#pragma once

class CStartupBaseDialog {
public:
    // Makes the shared background (a least body until the start-up menus exist: recorded in the
    // stand-in journal).
    static void CreateFromStreamBaseDialogBG();
    // Gives the shared background back (recorded likewise).
    static void DeleteFromStreamBaseDialogBG();
};
