// The base of every record table: binding, scenario loading, save-file pieces and the monthly work.
#pragma once

class CScenarioFile;
class CSaveDataFile;

// A record table: its handles, its record array and, for some kinds, a loaded count and further words.
// Every table overrides all six operations; the destructor is the last of them.
class CElement {
public:
    constexpr CElement() = default;
    CElement(const CElement&) = delete;
    CElement& operator=(const CElement&) = delete;

    // Binds every handle to its raw record (and resets the work data where the table keeps any).
    virtual void Initialize() = 0;
    // Reads the table's data kind(s) from an opened scenario file.
    virtual bool LoadScenario(CScenarioFile& file) = 0;
    // Writes the record array through a save file.
    virtual bool Save(CSaveDataFile& file) const = 0;
    // Reads the record array back through a save file.
    virtual bool Load(CSaveDataFile& file) = 0;
    // The table's work at the start of each month.
    virtual void TurnOperation() = 0;
    virtual ~CElement();
};
