// The local platform's two screens: the best score of each board, and the achievements of each princess and boss.
#pragma once

#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace qv {

struct Achievement;

class RecordScreens : public Component {
 public:
  // What the platform holds, by its identifiers: a board's best score; anything for an unlocked achievement.
  using Records = StringMap<std::string>;

  static void expose(Operations<RecordScreens>& ops);
  static RecordScreens& in(Scene& scene);

  void showLeaderboards(const Records& scores);
  void showAchievements(const Records& unlocked);
  void showFailure();
  void Close();

 private:
  // Shows the window and gives its empty list.
  Object& open(std::string_view window);
  Object& addRow(Object& list, std::string_view templatePath, std::string name);
  void fillTrack(Object& row, const std::vector<const Achievement*>& track, const Records& unlocked);
  std::string subjectName(const Achievement& achievement) const;
  std::string title(const Achievement& achievement) const;
};

}  // namespace qv
