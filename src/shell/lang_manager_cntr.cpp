/*
 * Stores the chosen language in the preferences and opens or closes the two menus that offer it.
 * ChangeLang only stores the choice; ChangeLang2 builds on it, also setting the device's
 * localization and reloading the main scene.
 */
#include "shell/lang_manager_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "shell/scene_flow.h"
#include "shell/sound_manager_cntr.h"

namespace qv {
namespace {

// In the order of kLanguageColumns.
constexpr const char* kLocalizationCodes[] = {"ko", "en_US", "ja", "zh-CN", "zh-TW"};

void toggle(Object& menu) { switchWindow(menu, !menu.active()); }

}  // namespace

void Lang_Manager_Cntr::expose(Operations<Lang_Manager_Cntr>& ops) {
  // GetText returns a reference, which an operation called by name has no use for, so the wrapper
  // drops it.
  ops.add("GetText", [](Lang_Manager_Cntr& self, std::string_view key) { self.GetText(key); });
  ops.add("OpenLangMenu", &Lang_Manager_Cntr::OpenLangMenu);
  ops.add("OpenLangMenu_2", &Lang_Manager_Cntr::OpenLangMenu_2);
  ops.add("ChangeLang", &Lang_Manager_Cntr::ChangeLang);
  ops.add("ChangeLang2", &Lang_Manager_Cntr::ChangeLang2);
}

const std::string& Lang_Manager_Cntr::GetText(std::string_view Type) const { return words().text(Type); }

void Lang_Manager_Cntr::OpenLangMenu() { toggle(scene()["CanvasMain/Global/Buttons_Lang"]); }
void Lang_Manager_Cntr::OpenLangMenu_2() { toggle(scene()["CanvasOption/Option/Buttons_Lang_2"]); }

void Lang_Manager_Cntr::ChangeLang(std::string_view LangType) {
  clickOpen(scene());
  prefs().setString(keys::Lang, LangType);
}

void Lang_Manager_Cntr::ChangeLang2(std::string_view LangType) {
  ChangeLang(LangType);
  // A name that languageOf does not know leaves the device's localization as it was, but it is
  // still stored and the scene still reloads.
  if (const auto language = languageOf(LangType)) {
    game().device().settings.localization = kLocalizationCodes[static_cast<size_t>(*language)];
  }
  game().loadScene(kMainScene);
}

}  // namespace qv
