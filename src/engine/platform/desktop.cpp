/*
 * Runs a game in a window and answers its questions about the machine. Each turn of the loop
 * delivers events, steps the game unless it is held or paused in the background, draws, shows the
 * picture and sleeps until the next is due. Memory is trimmed after a picture has been shown, when
 * releaseUnused has asked for it.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

#include "engine/core/device_language.h"
#include "engine/scene/game.h"
#include "engine/ui/notice.h"

namespace qv {
namespace {

template <class Type>
std::unique_ptr<Type, void (*)(void*)> owned(Type* fromSdl) {
  // SDL allocated it, so SDL must free it, on every way out.
  return {fromSdl, SDL_free};
}

void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::filesystem::path contentBesideProgram() {
  const auto folder = owned(SDL_GetBasePath());
  // Without a base path this is "content" in the working folder.
  return std::filesystem::path(folder ? folder.get() : "") / "content";
}

Desktop::Desktop(std::string name) : name_(std::move(name)), window_(name_, fonts_) {
#ifdef __GLIBC__
  // Otherwise the allocator learns to keep blocks the size of a picture after they are freed.
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

void Desktop::run(Game& game) {
  using Clock = std::chrono::steady_clock;
  DrawList list;
  Clock::time_point last = Clock::now(), due = last, heldUntil = last;
  while (!game.quitting()) {
    Window::setKeepsScreenAwake(settings.keepAwake);
    window_.deliverEvents(game);
    const Clock::time_point now = Clock::now();
    if (now >= heldUntil && (settings.runInBackground || !window_.inBackground()))
      game.step(std::chrono::duration<float>(now - last).count());
    // Moves on even when no step was made, so the game does not leap ahead by the time it was
    // held.
    last = now;
    // Taking the request resets it, so one hold is served once.
    if (const std::chrono::duration<float> hold(std::exchange(settings.holdPicture, 0)); hold.count() > 0)
      heldUntil = now + std::chrono::duration_cast<Clock::duration>(hold);
    game.draw(list);
    window_.show(list);
    if (std::exchange(trimDue_, false)) returnFreedMemory();
    // Finding the sound card can be slow, so the first picture goes before it.
    if (!soundCard_) soundCard_.emplace(mixer_);

    // At 60 frames a second the next is due 16.7 ms after the last. A late frame makes it due at
    // once, and lost time is not made up by a burst of quick frames.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / std::max(settings.frameRate, 1), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

std::filesystem::path Desktop::home() const {
  const auto folder = owned(SDL_GetPrefPath("", name_.c_str()));
  if (!folder) throw std::runtime_error(fmt::format("There is no folder to keep the saves in: {}", SDL_GetError()));
  return folder.get();
}

std::string Desktop::language() const {
  const auto locales = owned(SDL_GetPreferredLocales());
  // The list is in order of preference, and its first entry decides.
  if (!locales || !locales->language) return "en";
  if (locales->language != std::string_view("zh")) return locales->language;
  const std::string_view country = locales->country ? locales->country : "";
  // Taiwan, Hong Kong and Macau get the traditional script; any other or no country gets the
  // simplified.
  return country == "TW" || country == "HK" || country == "MO" ? "zh-TW" : "zh-CN";
}

DateTime Desktop::now() const {
  using namespace std::chrono;
  const auto instant = floor<milliseconds>(system_clock::now());
  const seconds offset(fmt::localtime(system_clock::to_time_t(instant)).tm_gmtoff);
  // Counts local time as if it were UTC: two hours ahead adds 7200 seconds.
  return DateTime(instant.time_since_epoch() + offset);
}

void Desktop::openWebPage(const std::string& address) {
  // SDL returns 0 on success.
  if (address.empty() || SDL_OpenURL(address.c_str()) == 0) return;
  fmt::print(stderr, "Cannot open {}: {}\n", address, SDL_GetError());
}

void Desktop::alert(const std::string& message) {
  fmt::print(stderr, "{}\n", message);
  window_.showNotice(noticeOf(message, fonts_, languageOfDevice(language())));
}

void Desktop::releaseUnused() {
  window_.releaseUnused();
  mixer_.releaseUnused();
  trimDue_ = true;  // once the next picture has let go of what it does not show
}

}  // namespace qv
