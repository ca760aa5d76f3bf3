#include "shell/lobby_princess_cntr.h"

#include "engine/engine.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenCheers = 30;

}  // namespace

void Lobby_Princess_Cntr::expose(Operations<Lobby_Princess_Cntr>& ops) {
  ops.add("Cheer", &Lobby_Princess_Cntr::Cheer);
}

void Lobby_Princess_Cntr::configure(Attributes& attributes) {
  cheerAfter_ = attributes.number("cheerAfter");  // seconds; different for each, so that they take turns
}

void Lobby_Princess_Cntr::onStart() {
  every("Cheer", cheerAfter_, kSecondsBetweenCheers, [this] { Cheer(); });
}

void Lobby_Princess_Cntr::Cheer() { object().animator().trigger("flourish"); }

}  // namespace qv
