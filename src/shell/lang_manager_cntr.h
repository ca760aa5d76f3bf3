// The choice of language, and its two menus. The word table itself is the game's: every component has words().
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Lang_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Lang_Manager_Cntr>& ops);

  const std::string& GetText(std::string_view Type) const;

  // The title's menu, and the option window's.
  void OpenLangMenu();
  void OpenLangMenu_2();
  // Texts that were filled from code keep their language until they are filled again.
  void ChangeLang(std::string_view LangType);
  // Starts again on the title, so that every screen and the item catalog are built anew.
  void ChangeLang2(std::string_view LangType);
};

}  // namespace qv
