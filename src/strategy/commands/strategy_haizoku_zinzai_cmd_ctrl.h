// The talent-facility assignment command: its parameter record and its commit step.
#pragma once

#include <cstdint>

class CHouse;
class CPerson;

// The talent facility, the officer sent to it (null: the facility is released) and three further
// words (0 from the computer).
struct SStrategyHaizokuZinzaiCmdParam {
    CHouse* pHouse = nullptr;
    CPerson* pPerson = nullptr;
    int32_t anWord[3] = {};
};

class CStrategyHaizokuZinzaiCmdCtrl {
public:
    // Commits the assignment: the record goes to the commit journal (house, officer, -1 for null, the
    // three words); without a house nothing more. The facility's worker leaves his action unit; with
    // an officer, the officer leaves his own unit and starts the facility's search unit (code 7),
    // whose turns also recruit when nothing is found.
    static void PostProcess(SStrategyHaizokuZinzaiCmdParam& param);
};
