/*
 * Opens the SDL window, turns SDL's events into input for the current scene, and shows draw lists
 * inside a letterbox. The members are built in order, SDL, window, painter, renderer, and
 * destroyed in reverse, since each rests on those before it. deliverEvents empties the queue
 * through deliver, which maps the pointer with toScreen, the inverse of the placement that show
 * draws with. showNotice runs a loop of its own and holds up the caller until it ends.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/scene/game.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

SDL_Window* openWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, kWidth, kHeight};
  // If SDL cannot tell the bounds, the full size set above stands. A usable area of 1366 by 700
  // limits the window to 1280 by 700 before letterboxing.
  SDL_GetDisplayUsableBounds(0, &desktop);
  const PixelBox size = letterbox(std::min(desktop.w, kWidth), std::min(desktop.h, kHeight));
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kWidth / 4, kHeight / 4);
  return window;
}

}  // namespace

Window::Video::Video(const std::string& title) {
  // The hints come before SDL_Init, since the video driver is chosen and set up there.
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("There is no display to open the game's window on.");
  // SDL may start with text input on; here it stays off until deliverEvents finds a field in
  // focus.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, SystemFonts& fonts)
    : video_(title),
      window_(openWindow(title), SDL_DestroyWindow),
      painter_(window_.get()),
      renderer_(fonts, painter_) {}

void Window::setIcon(const SpriteArt& sprite) {
  constexpr int kLevel = 1;
  std::optional<Bitmap> bitmap = readPicture(sprite.region.texture->file, kLevel);
  if (!bitmap) return;
  const Vec2 pixels(bitmap->width, bitmap->height);
  // The region is in fractions of the texture, so it fits whatever size was read. Adding a half
  // rounds to the nearest pixel: 0.25 of 510 is 127.5 and becomes 128.
  const glm::ivec2 corner(sprite.region.uv.min * pixels + 0.5f), size(sprite.region.uv.size() * pixels + 0.5f);
  // The surface borrows the bitmap's pixels: it starts at the sprite's corner and steps by the
  // whole picture's row. The bitmap must therefore outlive it; SDL makes its own copy for the
  // icon.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap->row(corner.y) + corner.x, size.x, size.y, 32,
                                                         bitmap->width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::setKeepsScreenAwake(bool wanted) { wanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::showNotice(const DrawList& notice) {
  constexpr Uint64 kShortestMilliseconds = 1000, kLongestMilliseconds = 10'000;
  constexpr int kRedrawMilliseconds = 100;
  for (const Uint64 began = SDL_GetTicks64(); SDL_GetTicks64() - began < kLongestMilliseconds;) {
    show(notice);
    SDL_Event event;
    // Waits at most a tenth of a second, then the loop draws again. Events taken here that neither
    // quit nor dismiss are dropped, so the game never hears them.
    if (!SDL_WaitEventTimeout(&event, kRedrawMilliseconds)) continue;
    // Closing the window is still the game's to hear.
    if (event.type == SDL_QUIT) return void(SDL_PushEvent(&event));
    // A click that was meant for the game must not wipe it away unread.
    const bool dismissed = event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYDOWN;
    if (dismissed && SDL_GetTicks64() - began > kShortestMilliseconds) return;
  }
}

void Window::deliverEvents(Game& game) {
  for (SDL_Event event; SDL_PollEvent(&event);) deliver(event, game);
  // Asked after the events, since any of them may have moved the focus. Text input is switched
  // only on a change, not restarted every frame.
  const bool typing = game.scene().input().focus();
  if (typing != SDL_IsTextInputActive()) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// A finger arrives as the mouse, so there is only ever one pointer.
void Window::deliver(const SDL_Event& event, Game& game) {
  Input& input = game.scene().input();
  switch (event.type) {
    case SDL_QUIT: return game.quit();
    case SDL_MOUSEMOTION: return input.move(toScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Vec2 point = toScreen(event.button.x, event.button.y);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // A release counts anywhere, so that a drag ending on the bars still ends; a press counts
      // only on the game's picture.
      if (event.type == SDL_MOUSEBUTTONUP) return input.release(point);
      if (kScreen.contains(point)) input.press(point);
      return;
    }
    case SDL_MOUSEWHEEL: return input.wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.type(event.text.text);
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A held key repeats, and without this check one long press would go back several times.
      // Backspace below does follow the repeats.
      if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) game.scene().back();
      if (key == SDLK_BACKSPACE) input.eraseLetter();
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.setFocus(nullptr);
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) inBackground_ = false;
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      inBackground_ = true;
      // The release may go to another window and never arrive here, so a press under way is called
      // off.
      return input.cancel();
    // After a device reset the textures are lost and must be made again.
    case SDL_RENDER_DEVICE_RESET: return renderer_.forgetImages();
    default: return;
  }
}

// Events come in window units, which differ from pixels on a dense display; so this measures the
// window, while show measures the painter's output. The half aims at the middle of the unit.
Vec2 Window::toScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return screenToPixels(letterbox(width, height)).inverse()(Vec2(x, y) + 0.5f);
}

void Window::show(const DrawList& list) {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  const PixelBox output = painter_.output();
  renderer_.draw(list, letterbox(output.width, output.height));
  painter_.present();
}

}  // namespace qv
