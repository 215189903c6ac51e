// The officer editor's questions that screens outside the editor ask.
#pragma once

class CPerson;

class CPersonEdit {
public:
    // Whether the officer's edit record still holds a value his scenario data does not; false for a
    // null officer, one of 1,300 or more, and while the edit table is absent.
    static bool IsChangedEditPersonSaveData(const CPerson* person);
};
