#pragma once
#include <cstdint>

#include "platform/random.hpp"

namespace bolanova {

// Whether the game in play holds progress that no saved file has, told to
// the page, which asks before a reload or a closed tab would lose it. The
// game moves on only by chance (the squads of a new game, every match of a
// matchday, the injuries, the scouting, the season's end), so a draw marks
// the game as moved on; a save written or a saved game read marks it kept.
class WebProgress {
 public:
  void MovedOn();
  void Kept();

 private:
  bool unsaved_ = false;
};

// The game's chance, as SeededRandom draws it, each draw telling the
// progress that the game has moved on.
class WebRandom final : public Random {
 public:
  explicit WebRandom(WebProgress& progress) : progress_(progress) {}
  int Draw(int n) override;
  void Seed(std::uint64_t seed) override { random_.Seed(seed); }

 private:
  SeededRandom random_;
  WebProgress& progress_;
};

}  // namespace bolanova
