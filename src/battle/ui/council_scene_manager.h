// The battle council before a battle: the scene in which the player chooses the secret plan to use.
#pragma once

class CCouncilSceneManager {
public:
    // Fetches the user's secret-plan data from the online service for an online battle's council.
    // Least form until the council is built: recorded ("CCouncilSceneManager::bRequestOnlineHisakuData");
    // true unless a failure is scripted.
    static bool bRequestOnlineHisakuData();
};
