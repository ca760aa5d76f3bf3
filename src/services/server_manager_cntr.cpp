/*
 * Runs the help panel's backup to the server and back, and opens the forum page. Saving and
 * loading both take two steps: Step_1 only asks for confirmation, and Step_2 does the work through
 * Backend_Manager_Cntr, calling BackendReady with its purpose before any data moves. The steps are
 * registered by name in expose, so renaming an entry there breaks whoever calls it by that name.
 */
#include "services/server_manager_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "services/backend_manager_cntr.h"
#include "services/load_ending.h"
#include "shell/shell.h"

namespace qv {

void Server_Manager_Cntr::expose(Operations<Server_Manager_Cntr>& ops) {
  using Self = Server_Manager_Cntr;
  ops.add("SaveGameToMyServer_Step_1", &Self::SaveGameToMyServer_Step_1);
  ops.add("SaveGameToMyServer_Step_2", &Self::SaveGameToMyServer_Step_2);
  ops.add("FailToConnect", &Self::FailToConnect);
  ops.add("LoadGameFromMyServer_Step_1", &Self::LoadGameFromMyServer_Step_1);
  ops.add("LoadGameFromMyServer_Step_2", &Self::LoadGameFromMyServer_Step_2);
  ops.add("IE_LoadUserData", &Self::IE_LoadUserData);
  ops.add("ButtonClick_OpenHelp", clicking(clickOpen, &Self::OpenHelp));
  ops.add("OpenHelp", &Self::OpenHelp);
  ops.add("ButtonClick_CloseHelp", clicking(clickClose, &Self::CloseHelp));
  ops.add("CloseHelp", &Self::CloseHelp);
  ops.add("OpenCafe", &Self::OpenCafe);
}

void Server_Manager_Cntr::SaveGameToMyServer_Step_1() {
  clickOpen(scene());
  askToConfirm(scene(), Confirmation::SaveToServer);
}

void Server_Manager_Cntr::SaveGameToMyServer_Step_2() {
  auto& backend = Backend_Manager_Cntr::in(scene());
  backend.BackendReady(Backend_Manager_Cntr::Purpose::Save);
  // This result alone decides between the failure message and the success message with the code.
  if (!backend.saveUserData()) return FailToConnect();
  toast(scene(), words().text("DATA_SEND_COMPLETE"), 2);
  // Read only after the save, so that an id stored along the way is the one shown.
  showCode(prefs().getString(keys::BackendId));
}

void Server_Manager_Cntr::FailToConnect() { toast(scene(), words().text("FAIL_TO_SERVER_CONNECT"), 0.5f); }

void Server_Manager_Cntr::LoadGameFromMyServer_Step_1() {
  clickOpen(scene());
  askToConfirm(scene(), Confirmation::LoadFromServer);
}

void Server_Manager_Cntr::LoadGameFromMyServer_Step_2() {
  // Without a stored id there is no backup to ask for, so the backend is not troubled.
  if (prefs().getString(keys::BackendId).empty()) return toast(scene(), words().text("NO_DATA_TO_LOAD"), 1);
  Backend_Manager_Cntr::in(scene()).BackendReady(Backend_Manager_Cntr::Purpose::Load);
  IE_LoadUserData();
}

void Server_Manager_Cntr::IE_LoadUserData() {
  // A failed fetch becomes "", the same as an empty backup, so finishLoad cannot tell the two
  // apart.
  finishLoad(*this, Backend_Manager_Cntr::in(scene()).loadUserData().value_or(""), 0.5f);
}

void Server_Manager_Cntr::OpenHelp() {
  help().show();
  // Clears the code left by an earlier save, so the panel opens with the hint.
  showCode("");
}

void Server_Manager_Cntr::CloseHelp() { help().hide(); }

void Server_Manager_Cntr::OpenCafe() {
  clickOpen(scene());
  const std::string page = resources().setting("ForumPage");
  if (page.empty()) return toast(scene(), words().text("FORUM_CLOSED"), 2);
  game().device().openWebPage(page);
}

Object& Server_Manager_Cntr::help() const { return scene()["CanvasOption/Help"]; }

void Server_Manager_Cntr::showCode(std::string_view code) {
  help()["Txt_No_Value"].text().set(code);
  // The hint shows exactly when there is no code.
  help()["Txt_No_Hint"].setActive(code.empty());
}

}  // namespace qv
