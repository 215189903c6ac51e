// The battle record: the statistics of the last battle, read by the result screens after it.
#pragma once

class CBtlRecord {
public:
    // Clears the statistics before a battle. Least form until battles keep statistics: records the
    // call ("CBtlRecord::Initialize").
    static void Initialize();
};
