// The tutorial advice: short sequences in which the adviser explains a screen, a command or a stage
// of the game the first time the player meets it. Each runs once a game, guarded and recorded by its
// explanation flag in the game block; when the required ones have run, a closing sequence follows.
// The same flags drive the attention marks and guidance arrows of the strategy screen. Everything is
// off under the game rule without explanations.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;

// The sequences, each for the player's force when its conditions hold (see the flag table in the
// implementation).
void DoMainTutorialJogen(EForce force);
void DoCityViewTutorialJogen(EForce force);
void DoHaizokuTutorialJogen(EForce force);
void DoMeiseiTutorialJogen(EForce force);
void DoHisakuTutorialJogen(EForce force);
void DoGihouTutorialJogen(EForce force);
void DoKensakuTutorialJogen(EForce force);
void DoGaikouTutorialJogen(EForce force);
// Spoken by the negotiation partner (-1: by the adviser) unless he cannot advise the ruler.
void DoKoushouTutorialJogen(EForce force, EPerson partner);
void DoHourokuTutorialJogen(EForce force);
void DoGundanTutorialJogen(EForce force);
void DoShutsujinTutorialJogen(EForce force);
void DoTrainningTutorialJogen(EForce force);
void DoChinjouTutorialJogen(EForce force);
void DoKensetsuTutorialJogen(EForce force);
void DoKensetsuHaizokuTutorialJogen(EForce force);
// The closing sequence, once the required sequences have all run.
void DoSaishuuTutorialJogen(EForce force);
// The city-technique explanation for the player's force.
void DoCityTechTutorial();

// The attention marks on a city of a district the player rules directly: construction, assignment,
// and either of them on the domestic button.
int32_t isShowAttMrkNaisei(const CCity* city);
int32_t isShowAttMrkKensetsu(const CCity* city);
int32_t isShowAttMrkHaizoku(const CCity* city);
// The guidance arrows: from the start to the city, from the city to recruitment, and the second
// recruitment arrow while no search facility of the player's has a worker.
int32_t IsEnableArrowKaishi2Toshi();
int32_t IsEnableArrowToshi2Kyuujin();
int32_t IsEnableArrowToshi2Kyuujin2();
