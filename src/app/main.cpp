/*
 * Opens the desktop window, builds the game from the content folder and the component table, and
 * runs it until it ends.
 */
#include <fmt/core.h>

#include <random>

#include "app/components.h"
#include "engine/platform/desktop.h"
#include "engine/scene/game.h"

int main() {
  // Declared outside the try block so that the handler can still show an alert; empty if the
  // window itself failed.
  std::optional<qv::Desktop> desktop;
  try {
    desktop.emplace("Quorvane");
    const std::filesystem::path content = qv::contentBesideProgram();
    if (qv::ArtLibrary art(content); const qv::SpriteArt* icon = art.sprite("Sprite/Icon")) {
      desktop->window().setIcon(*icon);
    }
    qv::Game game(*desktop, qv::gameComponents(), content, std::random_device()());
    game.start();
    desktop->run(game);
    return 0;
  } catch (const std::exception& error) {
    if (desktop) {
      desktop->alert(error.what());
    } else {
      fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
  }
}
