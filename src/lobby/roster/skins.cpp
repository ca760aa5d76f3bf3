/*
 * Previews outfits in a single window that serves both the shop and the status screen, and puts
 * the chosen one on. The shop names a product, which is split into outfit and wearer; the status
 * screen starts from the look that is stored for the shown princess. Browsing moves only InvSkinNo
 * and the preview, and nothing is stored until SetSkin. The lobby actor, the status panel and the
 * formation cards are then refreshed from the store.
 */
#include "lobby/roster/skins.h"

#include "data/common.h"
#include "data/keys.h"
#include "data/looks.h"
#include "data/princess.h"
#include "engine/core/lookup.h"
#include "lobby/roster/status_panel.h"
#include "lobby/select/formation.h"
#include "shell/shell.h"

namespace qv {
namespace {

// Of the window: on the status screen, and between the product's info window and the shop's list.
constexpr float kStatusX = -153;
constexpr float kShopX = 168;
constexpr int kShopOrder = 39;  // under the info window, which a potion moves across it

// None for a look that has no preview.
const Look* lookOf(PrincessType type, int skin) {
  // The range is tested first because a negative number would turn into a huge index in the cast.
  // Both 0 and kSkins are valid, so there are kSkins + 1 looks.
  if (skin < 0 || skin > kSkins || !rowOf(type).looks[static_cast<size_t>(skin)].made()) return nullptr;
  return &rowOf(type).looks[static_cast<size_t>(skin)];
}

}  // namespace

void Skins::expose(Operations<Skins>& ops) {
  ops.add("OpenSkinInfoWIndow", &Skins::OpenSkinInfoWIndow);
  ops.add("OpenSKinInfoWindowByPrincess", &Skins::OpenSKinInfoWindowByPrincess);
  ops.add("CloseSkinInfoWIndow", &Skins::CloseSkinInfoWIndow);
  ops.add("PrevSkin", &Skins::PrevSkin);
  ops.add("NextSkin", &Skins::NextSkin);
  ops.add("SetSkin", &Skins::SetSkin);
  ops.add("ChangeLobbySkin", [](Skins& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.ChangeLobbySkin(*type);
  });
}

void Skins::OpenSkinInfoWIndow(int ProductNo) {
  open(false, false);
  // Product 203 is skin 2 for place 3, which is index 2 of PrincessTypes. Places count from one,
  // so 200 names nobody and leaves the window open with the preview it had.
  const int skin = ProductNo / 100, place = ProductNo % 100;
  if (skin < 1 || place < 1 || place > TotalPrincessCount) return;
  const PrincessType type = PrincessTypes[static_cast<size_t>(place - 1)];
  // This writes the outfit's name into the title, so the wearer's name has to be set after it.
  SettingPreviewSkin(type, skin);
  // Beside the shop's window, which is titled with the outfit, the preview is titled with who wears it.
  window()["Title/Text"].text().set(Common::getPrincessName(words(), type));
}

void Skins::OpenSKinInfoWindowByPrincess() {
  const auto type = manager().InvPrincessType;
  // Reset at each press, also at the one that closes the window, so a look that was browsed but
  // not put on is forgotten.
  InvSkinNo = type ? prefs().getInt(keys::skin(*type)) : 0;
  if (window().active()) return CloseSkinInfoWIndow();
  if (!type) return;
  clickOpen(scene());
  SettingPreviewSkin(*type, InvSkinNo);
  // The arrows appear only if she owns an outfit besides her first look.
  open(true, owns(*type, 1) || owns(*type, 2));
}

void Skins::open(bool wearable, bool browsable) {
  window()["Button_SetSkin"].setActive(wearable);
  for (const char* name : {"Button_PrevSkin", "Button_NextSkin"}) window()[name].setActive(browsable);
  window().position.x = wearable ? kStatusX : kShopX;
  // The same window serves both places, so the shop's order has to be taken off again here.
  window().order = wearable ? std::nullopt : std::optional(kShopOrder);
  window().show();
}

void Skins::CloseSkinInfoWIndow() { switchWindow(window(), false); }

void Skins::SettingPreviewSkin(PrincessType type, int SkinNo) {
  const Look* look = lookOf(type, SkinNo);
  if (!look) return;
  Object& stage = window()["Dais/Stage"];
  Object& figure = stage["Img_Skin"];
  figure.animator().setController(motionFolder(type, SkinNo) + "Skin");
  figure.size = look->size;
  figure.position = look->position;
  // Her feet are her origin, so the stage moves the other way to keep them on the dais.
  stage.position = -look->position * stage.scale;
  window()["Title/Text"].text().setWord(fmt::format("SKIN_LOOK_{}", SkinNo));
}

// Look 0 needs no purchase, the others need their stored flag, and none counts without a preview.
bool Skins::owns(PrincessType type, int skin) const {
  return lookOf(type, skin) && (skin == 0 || prefs().getFlag(keys::skinOwned(type, skin)));
}

// Walks round the looks until it meets one she owns. Going back is a stride of kSkins, which is
// one less than a full round: if kSkins were 2, from look 0 it would try 2 and then 4 % 3 = 1. It
// stops before it reaches the start again, so with nothing else to show the preview stays.
void Skins::step(int stride) {
  const auto type = manager().InvPrincessType;
  if (!type || !lookOf(*type, InvSkinNo)) return;
  for (int steps = 1; steps <= kSkins; ++steps) {
    const int skin = (InvSkinNo + steps * stride) % (kSkins + 1);
    if (!owns(*type, skin)) continue;
    InvSkinNo = skin;
    return SettingPreviewSkin(*type, skin);
  }
}

void Skins::SetSkin() {
  const auto type = manager().InvPrincessType;
  if (!type) return;
  playInterfaceSound(scene(), "ItemSet");
  // Stored before the calls below, because ChangeLobbySkin asks the store which skin she wears.
  prefs().setInt(keys::skin(*type), InvSkinNo);
  ChangeLobbySkin(*type);
  part<StatusPanel>().LoadPrincessStatus(*type);
  part<Formation>().refreshCards();
  window()["Dais/Stage/Img_Skin"].animator().trigger("flourish");
}

// The actor's name serves twice: it finds her object under "Team" and ends the path of her
// animator controller.
void Skins::ChangeLobbySkin(PrincessType type) {
  const std::string actor = actorName(type);
  scene()["Team"][actor].animator().setController(motionFolder(type, wornSkin(prefs(), type)) + actor);
}

}  // namespace qv
