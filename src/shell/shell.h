// The services that every screen and unit calls. Each is one line from any component:
//
//   clickOpen(scene());                                  playGameSound(scene(), "Heal");
//   toast(scene(), words().text("NO"), 2, TextColor::Red);   askToConfirm(scene(), Confirmation::ThrowAll);
//   speakWord(scene(), kHallSpeaker, "NEED_MORE_GOLD");  play(fadeCover(scene(), 1, 0.5f).ease(Ease::InExpo));
//   Camera_Cntr::in(scene()).ShortZoom_Buff({...});      travelTo(game(), kBattleScene);
#pragma once

#include "shell/camera_cntr.h"
#include "shell/dark_cover.h"
#include "shell/scene_flow.h"
#include "shell/sound_manager_cntr.h"
#include "shell/speech.h"
#include "shell/system_manager_cntr.h"
