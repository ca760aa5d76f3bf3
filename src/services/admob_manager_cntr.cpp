#include "services/admob_manager_cntr.h"

#include "engine/engine.h"

namespace qv {

void AdMob_Manager_Cntr::expose(Operations<AdMob_Manager_Cntr>& ops) {
  ops.add("ReadyAdMob_Screen", &AdMob_Manager_Cntr::ReadyAdMob_Screen);
  ops.add("ShowAdMob_Screen", &AdMob_Manager_Cntr::ShowAdMob_Screen);
  ops.add("ReadyAdMob_Reward", &AdMob_Manager_Cntr::ReadyAdMob_Reward);
}

AdMob_Manager_Cntr& AdMob_Manager_Cntr::in(Scene& scene) {
  return scene["AdMob_Manager"].require<AdMob_Manager_Cntr>();
}

void AdMob_Manager_Cntr::onCreate() {
  AdvertService& adverts = advertService(game());
  adverts.initialise(resources().setting("AdvertApplication"));
  interstitial = adverts.createInterstitial(resources().setting("AdvertInterstitial"));
  ReadyAdMob_Screen();
}

}  // namespace qv
