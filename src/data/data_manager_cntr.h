// Writes the first-run defaults whenever the lobby scene is created. The scene must hold an "Item_Manager".
#pragma once

#include "engine/engine.h"

namespace qv {

class Data_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Data_Manager_Cntr>& ops) { ops.add("SetBasicData", &Data_Manager_Cntr::SetBasicData); }

  void SetBasicData();

 private:
  void onCreate() override { SetBasicData(); }
};

}  // namespace qv
