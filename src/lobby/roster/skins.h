// The window that previews an outfit, for the shop or for the shown princess, and the wearing of one.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class Skins : public InventoryPart {
 public:
  static void expose(Operations<Skins>& ops);

  // For the shop, without buttons. The hundreds of the product number are the skin, the rest counts the princesses.
  void OpenSkinInfoWIndow(int ProductNo);
  // Closes a window that is open.
  void OpenSKinInfoWindowByPrincess();
  void CloseSkinInfoWIndow();
  // A look that she does not have leaves the preview as it is.
  void SettingPreviewSkin(PrincessType type, int SkinNo);

  void PrevSkin() { step(kSkins); }
  void NextSkin() { step(1); }
  void SetSkin();
  void ChangeLobbySkin(PrincessType type);

 private:
  Object& window() const { return scene()["CanvasItemInfo/SkinInfoWindow"]; }
  void open(bool wearable, bool browsable);
  void step(int stride);
  bool owns(PrincessType type, int skin) const;

  int InvSkinNo = 0;
};

}  // namespace qv
