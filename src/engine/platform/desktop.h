// The real machine: a window, a sound card, the user's folders and the wall clock, and the loop that runs a game on it.
#pragma once

#include <optional>

#include "engine/core/device.h"
#include "engine/platform/sound_card.h"
#include "engine/platform/window.h"

namespace qv {

// The folder "content" beside the running program.
std::filesystem::path contentBesideProgram();

class Desktop : public Device {
 public:
  // `name` titles the window and names the folder of the saves. Throws when there is no display.
  explicit Desktop(std::string name);

  Window& window() { return window_; }
  // Runs a started game until it quits.
  void run(Game& game);

  std::filesystem::path home() const override;
  std::string language() const override;
  DateTime now() const override;
  void openWebPage(const std::string& address) override;
  void alert(const std::string& message) override;
  void releaseUnused() override;
  Fonts& fonts() override { return fonts_; }
  Speaker& speaker() override { return soundCard_ && !soundCard_->works() ? silence_ : mixer_; }

 private:
  std::string name_;
  SystemFonts fonts_;
  Window window_;
  Mixer mixer_;
  Speaker silence_;
  std::optional<SoundCard> soundCard_;
  bool trimDue_ = false;
};

}  // namespace qv
