/*
 * Builds the table that links component names to C++ types. A private function adds each type
 * under its name and returns the finished table by value. gameComponents() keeps that one table
 * for the rest of the program and hands out a const reference, so callers share it and cannot add
 * to it. main() passes it to the Game, which therefore has the whole list before the game starts.
 * A new component needs both its header among the includes and an add() line here.
 */
#include "app/components.h"

#include "battle/backdrop.h"
#include "battle/battle_manager_cntr.h"
#include "battle/boss_entrance.h"
#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "battle/effects/loops.h"
#include "battle/effects/orbital_beam_laser.h"
#include "battle/effects/whole_in_close_ups.h"
#include "data/data_manager_cntr.h"
#include "items/drag_state.h"
#include "items/item_cntr.h"
#include "items/item_manager_cntr.h"
#include "items/item_windows.h"
#include "items/set_windows.h"
#include "items/slot_cntr.h"
#include "lobby/inventory/bag_view.h"
#include "lobby/inventory/discards.h"
#include "lobby/inventory/equipment_slots.h"
#include "lobby/inventory/goods_panel.h"
#include "lobby/inventory/inventory_manager_cntr.h"
#include "lobby/inventory/item_moves.h"
#include "lobby/inventory/item_upgrade.h"
#include "lobby/inventory/worn_sets.h"
#include "lobby/roster/skill_training.h"
#include "lobby/roster/skill_window.h"
#include "lobby/roster/skins.h"
#include "lobby/roster/stat_points.h"
#include "lobby/roster/status_panel.h"
#include "lobby/roster/status_screen.h"
#include "lobby/select/departure.h"
#include "lobby/select/formation.h"
#include "lobby/select/reward_preview.h"
#include "lobby/select/select_manager_cntr.h"
#include "lobby/shop/purchase.h"
#include "lobby/shop/shop_window.h"
#include "services/admob_manager_cntr.h"
#include "services/backend_manager_cntr.h"
#include "services/gpgs.h"
#include "services/local/record_screens.h"
#include "services/server_manager_cntr.h"
#include "shell/camera_cntr.h"
#include "shell/lang_manager_cntr.h"
#include "shell/loading_manager_cntr.h"
#include "shell/lobby_princess_cntr.h"
#include "shell/option_manager_cntr.h"
#include "shell/sound_manager_cntr.h"
#include "shell/start_scene.h"
#include "shell/system_manager_cntr.h"
#include "shell/title_manager_cntr.h"
#include "story/chat_manager_cntr.h"
#include "tables/enemy_manager_cntr.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/skill_cut_in.h"

namespace qv {
namespace {

// The string is the key by which data names a component and the template argument is the type
// behind it. The compiler checks only the type, so a misspelt string still builds. Renaming a
// class here without the scenes and templates that use the old string would break the link.
Registry listComponents() {
  Registry registry;

  // Data, tables and items.
  registry.add<Data_Manager_Cntr>("Data_Manager_Cntr");
  registry.add<Enemy_Manager_Cntr>("Enemy_Manager_Cntr");
  registry.add<Item_Manager_Cntr>("Item_Manager_Cntr");
  registry.add<DragState>("DragState");
  registry.add<Item_Cntr>("Item_Cntr");
  registry.add<ItemWindows>("ItemWindows");
  registry.add<SetWindows>("SetWindows");
  registry.add<Slot_Cntr>("Slot_Cntr");

  // Shell.
  registry.add<Camera_Cntr>("Camera_Cntr");
  registry.add<Lang_Manager_Cntr>("Lang_Manager_Cntr");
  registry.add<Loading_Manager_Cntr>("Loading_Manager_Cntr");
  registry.add<Lobby_Princess_Cntr>("Lobby_Princess_Cntr");
  registry.add<Option_Manager_Cntr>("Option_Manager_Cntr");
  registry.add<Sound_Manager_Cntr>("Sound_Manager_Cntr");
  registry.add<StartScene>("StartScene");
  registry.add<System_Manager_Cntr>("System_Manager_Cntr");
  registry.add<Title_Manager_Cntr>("Title_Manager_Cntr");
  registry.add<UI_Sound_Manager_Cntr>("UI_Sound_Manager_Cntr");

  // Story.
  registry.add<Chat_Manager_Cntr>("Chat_Manager_Cntr");

  // Services.
  registry.add<AdMob_Manager_Cntr>("AdMob_Manager_Cntr");
  registry.add<Backend_Manager_Cntr>("Backend_Manager_Cntr");
  registry.add<GPGS>("GPGS");
  registry.add<RecordScreens>("RecordScreens");
  registry.add<Server_Manager_Cntr>("Server_Manager_Cntr");

  // Battle and effects.
  registry.add<Ani_Manager_Cntr>("Ani_Manager_Cntr");
  registry.add<DamageValue_Manager_Cntr>("DamageValue_Manager_Cntr");
  registry.add<GivesWayToNumbers>("GivesWayToNumbers");
  registry.add<WholeInCloseUps>("WholeInCloseUps");
  // Ani_Manager_Cntr::prepare() requires this component on the object it takes for the Orbital and
  // Orbital_No_Sound effects, to set or silence its sound, so the templates of those effects
  // depend on this entry.
  registry.add<OrbitalBeamLaser>("OrbitalBeamLaser");
  // announce() instantiates the Battle/BossBanner template and at once requires this component on
  // it to write the boss's name.
  registry.add<BossBanner>("BossBanner");
  registry.add<Twinkle_Cntr>("Twinkle_Cntr");
  registry.add<UpDown_Cntr>("UpDown_Cntr");
  registry.add<Breath_Cntr>("Breath_Cntr");
  registry.add<Bee_Cntr>("Bee_Cntr");
  registry.add<Slug_Cntr>("Slug_Cntr");
  // Works by itself each frame from the camera's size: at 9.3 it scales its object by 9.3 / 6.2 =
  // 1.5, and at 6.2 or less the scale stays 1.
  registry.add<Backdrop>("Backdrop");
  // Battle_Manager_Cntr::in() looks for this component on the scene object called Battle_Manager,
  // so the battle scene has to name it there.
  registry.add<Battle_Manager_Cntr>("Battle_Manager_Cntr");

  // Units.
  registry.add<Princess_Cntr>("Princess_Cntr");
  registry.add<SkillCutIn>("SkillCutIn");
  // No include above bears this type's name. It arrives through another header, so an include that
  // looks unused here may still be needed.
  registry.add<TeamControl_Manager_Cntr>("TeamControl_Manager_Cntr");
  registry.add<Enemy_Cntr>("Enemy_Cntr");
  registry.add<EnemyTeamControl_Manager_Cntr>("EnemyTeamControl_Manager_Cntr");

  // Inventory.
  registry.add<Inventory_Manager_Cntr>("Inventory_Manager_Cntr");
  registry.add<BagView>("BagView");
  registry.add<Discards>("Discards");
  registry.add<EquipmentSlots>("EquipmentSlots");
  registry.add<GoodsPanel>("GoodsPanel");
  registry.add<ItemMoves>("ItemMoves");
  registry.add<ItemUpgrade>("ItemUpgrade");
  registry.add<WornSets>("WornSets");

  // Roster, map and teams.
  registry.add<SkillTraining>("SkillTraining");
  registry.add<SkillWindow>("SkillWindow");
  registry.add<Skins>("Skins");
  registry.add<StatPoints>("StatPoints");
  registry.add<StatusPanel>("StatusPanel");
  registry.add<StatusScreen>("StatusScreen");
  registry.add<Departure>("Departure");
  registry.add<Formation>("Formation");
  registry.add<RewardPreview>("RewardPreview");
  registry.add<Select_Manager_Cntr>("Select_Manager_Cntr");

  // Lobby.
  registry.add<ShopWindow>("ShopWindow");
  registry.add<Purchase>("Purchase");

  return registry;
}

}  // namespace

const Registry& gameComponents() {
  // A local static is built on the first call, once, even if several threads arrive together. That
  // first call comes from inside main()'s try block, so an exception thrown while the list is
  // built is reported like other start-up failures.
  static const Registry kRegistry = listComponents();
  return kRegistry;
}

}  // namespace qv
