// The strategy screen's command controllers: one object of each controller class for the whole
// program, reached by the strategy screen, the city view, the house selection and the turn
// processing alike. The proposal, research and stipend controllers are the commands' own objects; the
// others are made on first use and never destroyed.
#pragma once

class CCity;
class CStrategyHaizokuCmdCtrl;
class CStrategyHaizokuSeizouCmdCtrl;
class CStrategyHaizokuZinzaiCmdCtrl;
class CStrategyHisakuCmdCtrl;
class CStrategyHoubiCmdCtrl;
class CStrategyKazouCmdCtrl;
class CStrategyKensakuCmdCtrl;
class CStrategyKensetsuCmdCtrl;
class CStrategyKenkyuuCmdCtrl;
class CStrategyShutsujinCmdCtrl;
class CStrategyToubatsuCmdCtrl;
class CStrategyShobatsuCmdCtrl;
class CStrategyZouchikuCmdCtrl;
class CStrategyYusouCmdCtrl;
class CStrategyIdouCmdCtrl;
class CStrategyYobiyoseCmdCtrl;
class CStrategyGaikouCmdCtrl;
class CStrategyIminzokuCmdCtrl;
class CStrategyKanshakuCmdCtrl;
class CStrategyShinsetsuCmdCtrl;
class CStrategyHenseiCmdCtrl;
class CStrategyHoushinCmdCtrl;

// The eight the strategy screen is built around, in their order of making (all eight are made while
// the program starts, before its entry function runs).
CStrategyShutsujinCmdCtrl& rGetShutsujinCmdCtrl();
CStrategyHisakuCmdCtrl& rGetHisakuCmdCtrl();
CStrategyKensakuCmdCtrl& rGetKensakuCmdCtrl();
CStrategyKenkyuuCmdCtrl& rGetKenkyuuCmdCtrl();
CStrategyKazouCmdCtrl& rGetKazouCmdCtrl();
CStrategyHoubiCmdCtrl& rGetHoubiCmdCtrl();
CStrategyHenseiCmdCtrl& rGetHenseiCmdCtrl();
CStrategyToubatsuCmdCtrl& rGetToubatsuCmdCtrl();
// The city view's own.
CStrategyHaizokuCmdCtrl& rGetHaizokuCmdCtrl();
CStrategyHaizokuSeizouCmdCtrl& rGetHaizokuSeizouCmdCtrl();
CStrategyHaizokuZinzaiCmdCtrl& rGetHaizokuZinzaiCmdCtrl();
CStrategyKensetsuCmdCtrl& rGetKensetsuCmdCtrl();
CStrategyZouchikuCmdCtrl& rGetZouchikuCmdCtrl();
// The rest of the screen's sub-commands.
CStrategyYusouCmdCtrl& rGetYusouCmdCtrl();
CStrategyIdouCmdCtrl& rGetIdouCmdCtrl();
CStrategyYobiyoseCmdCtrl& rGetYobiyoseCmdCtrl();
CStrategyGaikouCmdCtrl& rGetGaikouCmdCtrl();
CStrategyIminzokuCmdCtrl& rGetIminzokuCmdCtrl();
CStrategyKanshakuCmdCtrl& rGetKanshakuCmdCtrl();
CStrategyShinsetsuCmdCtrl& rGetShinsetsuCmdCtrl();
CStrategyShobatsuCmdCtrl& rGetShobatsuCmdCtrl();
CStrategyHoushinCmdCtrl& rGetHoushinCmdCtrl();

// Whether research can be given in a city: the research command's own test.
bool bKenkyuuPossible(const CCity* city);
