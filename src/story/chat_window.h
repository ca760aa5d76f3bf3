// The dialogue window on "CanvasChat": the portrait, the typed line, the skip button and the tap catcher.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace qv {

class ChatWindow {
 public:
  // The owner plays the typing.
  explicit ChatWindow(Component& owner) : owner_(owner) {}

  // Empties the window for the next entry, and keeps taps from the screens below.
  void beginEntry();
  void close();
  void hidePortraits();

  // Chooses the portrait; a face shows it.
  void setSpeaker(std::string_view actor);
  void showFace(std::string_view face);
  void setColor(std::string_view name);
  void type(std::string_view line);
  void endTyping();
  void showSkip(bool shown);

  const std::string& lastLine() const { return lastLine_; }

 private:
  Object& part(std::string_view chain) const;
  Object& typingSound() const;

  Component& owner_;
  Handle<Object> portrait_;
  std::string lastLine_;
};

}  // namespace qv
