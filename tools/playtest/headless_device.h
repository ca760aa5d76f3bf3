// A device with no window and no loudspeaker, on a clock that only moves when told to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/platform/system_fonts.h"

namespace qv::playtest {

// The build's baked content.
std::filesystem::path bakedFolder();

class HeadlessDevice : public Device, private Speaker {
 public:
  explicit HeadlessDevice(std::filesystem::path home) : home_(std::move(home)) {}

  std::string locale = "en";
  bool servicesAnswer = true;
  std::chrono::duration<double> elapsed{0};
  // What a player would have been shown or have heard.
  std::vector<std::string> webPages, alerts;
  std::function<void(const std::filesystem::path&)> onSound;

  std::filesystem::path home() const override { return home_; }
  std::string language() const override { return locale; }
  DateTime now() const override {
    using namespace std::chrono;
    return local_days(year(2030) / 1 / 1) + hours(12) + round<milliseconds>(elapsed);
  }
  void openWebPage(const std::string& address) override { webPages.push_back(address); }
  void alert(const std::string& message) override;
  void releaseUnused() override {}
  bool servicesUp() const override { return servicesAnswer; }
  SystemFonts& fonts() override { return fonts_; }
  Speaker& speaker() override { return *this; }

 private:
  Voice play(const std::filesystem::path& file, Kind, float, bool) override {
    if (onSound) onSound(file);
    return 0;
  }

  std::filesystem::path home_;
  SystemFonts fonts_;
};

}  // namespace qv::playtest
