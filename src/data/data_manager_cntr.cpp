#include "data/data_manager_cntr.h"

#include <fmt/core.h>

#include "data/first_run.h"
#include "data/keys.h"
#include "data/princess.h"

namespace qv {

void Data_Manager_Cntr::SetBasicData() {
  // Read apart from the resources' documents, so that the title does not keep the whole story in memory.
  pugi::xml_document story;
  story.load_string(resources().text(kStoryPath).c_str());
  qv::SetBasicData(
      prefs(), [this](PrincessType type) { scene().call("Item_Manager", "GetPrincess", nameOf(type)); },
      joiningsIn(story.document_element()));

  if (!prefs().has(keys::Lang)) {
    const FirstLanguage language = firstLanguage(game().device().language());
    game().device().settings.localization = language.announced;
    prefs().setString(keys::Lang, language.stored);
  }
  for (const PrincessType type : PrincessTypes) {
    if (Princess::getStat_Princess(prefs(), type).damaged) {
      fmt::print(stderr, "The saved record {} is damaged; she counts as level 1.\n", keys::princess(type));
    }
  }
}

}  // namespace qv
