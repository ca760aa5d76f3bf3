// The machine as the game sees it. The window and the play-test driver each supply one.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/audio/speaker.h"
#include "engine/gfx/fonts.h"

namespace qv {

// The local date and time.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DeviceSettings {
  int frameRate = 60;
  bool keepAwake = false;
  bool multiTouch = true;
  bool runInBackground = false;
  float holdPicture = 0;     // seconds that the next picture stays up before the game goes on; the device clears it
  std::string localization;  // the language code that the game last announced
};

class Device {
 public:
  virtual ~Device() = default;

  // Where everything that outlives a run is kept.
  virtual std::filesystem::path home() const = 0;
  // "en", "ko", "ja", "zh-CN", "zh-TW", "fr"...
  virtual std::string language() const = 0;
  virtual DateTime now() const = 0;
  virtual void openWebPage(const std::string& address) = 0;
  // Tells the player something that the game's own screens cannot, such as trouble with the save file.
  virtual void alert(const std::string& message) = 0;
  // Lets go of the pictures and sounds that are not in use.
  virtual void releaseUnused() = 0;

  // Whether the services outside the game answer.
  virtual bool servicesUp() const { return true; }

  virtual Fonts& fonts() = 0;
  virtual Speaker& speaker() = 0;

  DeviceSettings settings;
};

}  // namespace qv
