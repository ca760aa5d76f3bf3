// The game's window: it shows draw lists, and hands pointer and keys to the scene.
#pragma once

#include <string>

#include "engine/platform/renderer.h"
#include "engine/platform/sdl_painter.h"

union SDL_Event;

namespace qv {

class Game;

class Window {
 public:
  // Throws, with one line for the player, when there is no display to open it on.
  Window(const std::string& title, SystemFonts& fonts);

  void setIcon(const SpriteArt& sprite);
  static void setKeepsScreenAwake(bool wanted);
  // Returns at a click or a key, or when there has been time to read it.
  void showNotice(const DrawList& notice);

  void deliverEvents(Game& game);
  bool inBackground() const { return inBackground_; }

  void show(const DrawList& list);
  void releaseUnused() { renderer_.releaseUnused(); }

 private:
  struct Video {
    explicit Video(const std::string& title);
    ~Video();
  };

  void deliver(const SDL_Event& event, Game& game);
  Vec2 toScreen(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  SdlPainter painter_;
  Renderer renderer_;
  bool inBackground_ = false;
};

}  // namespace qv
