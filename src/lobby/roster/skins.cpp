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

using enum PrincessType;

// Of the window: on the status screen, and between the product's info window and the shop's list.
constexpr float kStatusX = -153;
constexpr float kShopX = 168;
constexpr int kShopOrder = 39;  // under the info window, which a potion moves across it

// Every look that can be previewed, with the preview's rectangle on its stage.
struct Look {
  PrincessType type;
  int skin;
  Vec2 size;
  Vec2 position;
};

// clang-format off
constexpr Look kLooks[] = {
    {A, 0, {2369, 1656}, {-490.09f, 30.4f}},
    {A, 1, {2610.5f, 1955}, {-413.4f, 22}},
    {A, 2, {2442, 1728}, {-488, 54}},
    {B, 0, {1452, 1551}, {139.6f, -19.4f}},
    {B, 1, {1562, 1694}, {186.7f, 79.4f}},
    {B, 2, {1469, 1593}, {93.9f, 7.6f}},
    {C, 0, {1694, 1540}, {151.6f, -4.4f}},
    {C, 1, {1936, 1639}, {74.4f, 29.6f}},
    {C, 2, {1694, 1540}, {88, -4.4f}},
    {D, 0, {2560, 2560}, {35, 464}},
    {D, 1, {2560, 2560}, {35, 464}},
    {D, 2, {2560, 2560}, {35, 464}},
    {E, 0, {1680, 1930}, {-57.5f, 144.87f}},
    {E, 1, {1840, 1960}, {-127.1f, 175.5f}},
    {E, 2, {1680, 1930}, {-57.5f, 144.87f}},
    {F, 0, {1900, 1810}, {-309.92f, -22.4f}},
    {F, 1, {2220, 1870}, {-115, 7.3f}},
    {F, 2, {1900, 1810}, {-309.92f, -22.4f}},
    {G, 0, {2160, 1900}, {434.63f, 153}},
    {G, 1, {2160, 1900}, {434.63f, 153}},
    {G, 2, {2160, 1900}, {342.1f, 159.9f}},
    {H, 0, {1520, 2400}, {-119, 428}},
    {H, 1, {1520, 2400}, {-119, 428}},
    {H, 2, {1520, 2400}, {-119, 428}},
    {I, 0, {1710, 1880}, {336.85f, 183.2f}},
    {I, 2, {1710, 1880}, {336.85f, 183.2f}},
    {J, 0, {1840, 1660}, {-242.3f, 16.1f}},
    {J, 2, {1840, 1660}, {-242.3f, 16.1f}},
    {K, 0, {2046, 1683}, {232.1f, 30.5f}},
    {K, 2, {2046, 1683}, {232.1f, 30.5f}},
};
// clang-format on

const Look* lookOf(PrincessType type, int skin) {
  return findIf(kLooks, [&](const Look& look) { return look.type == type && look.skin == skin; });
}

}  // namespace

bool hasSkins(PrincessType type) { return lookOf(type, 0) != nullptr; }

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
  const int skin = ProductNo / 100, place = ProductNo % 100;
  if (skin < 1 || place < 1 || place > TotalPrincessCount) return;
  const PrincessType type = PrincessTypes[static_cast<size_t>(place - 1)];
  SettingPreviewSkin(type, skin);
  // Beside the shop's window, which is titled with the outfit, the preview is titled with who wears it.
  window()["Title/Text"].text().set(Common::getPrincessName(words(), type));
}

void Skins::OpenSKinInfoWindowByPrincess() {
  const auto type = manager().InvPrincessType;
  InvSkinNo = type ? prefs().getInt(keys::skin(*type)) : 0;
  if (window().active()) return CloseSkinInfoWIndow();
  if (!type) return;
  clickOpen(scene());
  SettingPreviewSkin(*type, InvSkinNo);
  open(true, owns(*type, 1) || owns(*type, 2));
}

void Skins::open(bool wearable, bool browsable) {
  window()["Button_SetSkin"].setActive(wearable);
  for (const char* name : {"Button_PrevSkin", "Button_NextSkin"}) window()[name].setActive(browsable);
  window().position.x = wearable ? kStatusX : kShopX;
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

bool Skins::owns(PrincessType type, int skin) const {
  return lookOf(type, skin) && (skin == 0 || prefs().getFlag(keys::skinOwned(type, skin)));
}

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
  prefs().setInt(keys::skin(*type), InvSkinNo);
  ChangeLobbySkin(*type);
  part<StatusPanel>().LoadPrincessStatus(*type);
  part<Formation>().refreshCards();
  window()["Dais/Stage/Img_Skin"].animator().trigger("flourish");
}

void Skins::ChangeLobbySkin(PrincessType type) {
  const std::string actor = actorName(type);
  scene()["Team"][actor].animator().setController(motionFolder(type, wornSkin(prefs(), type)) + actor);
}

}  // namespace qv
