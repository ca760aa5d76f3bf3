// The battle's link to the advert service. It marks the moments for an advert; this edition loads and shows none.
#pragma once

#include "engine/scene/component.h"
#include "services/providers.h"

namespace qv {

class AdMob_Manager_Cntr : public Component {
 public:
  static void expose(Operations<AdMob_Manager_Cntr>& ops);
  static AdMob_Manager_Cntr& in(Scene& scene);

  void ReadyAdMob_Screen() {}
  void ShowAdMob_Screen() {}
  void ReadyAdMob_Reward() {}

 private:
  void onCreate() override;

  AdvertService::Interstitial interstitial;
};

}  // namespace qv
