// The title backdrop the main menu runs over.
#pragma once

class CShowTitle {
public:
    // Shows and takes away the title backdrop. Least forms until the title is drawn: record the calls
    // ("CShowTitle::Open", "CShowTitle::Close").
    static void Open();
    static void Close();
};
