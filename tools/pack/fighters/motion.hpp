// Key poses laid out on the frames of an action, and what the movement does to cloth and hair.
#pragma once

#include <array>
#include <optional>

#include "fighters/pose.hpp"

namespace lanchuan::pack::puppet {

enum class Pace {
  eased,
  steady,
  near_blow,  // gathers speed all the way, and the near hand or its weapon leaves a smear
  far_blow,
};

struct Key {
  double at;  // as a share of the time until the blow, or of the whole action if it has none
  double advance;
  Pose pose;
  Pace pace = Pace::eased;  // on the way to it
};

using Technique = std::vector<Key>;

// The pull of the air on whatever hangs from the figure, where 1 matches its weight.
struct Air {
  std::array<Vec, 8> body;  // now, and ever longer ago: a gust runs down a ribbon
  Vec near_hand, far_hand;
  double phase = 0;  // of the breeze, in degrees
};

// The poses that a blow has just passed through, oldest first.
struct Smear {
  std::vector<Pose> poses;
  bool near = true;
};

class Motion {
 public:
  static Motion breathing(const Pose& guard);
  // From the guard and back, with the last key on the frame that starts at `strikes_at`.
  static Motion striking(const Pose& guard, const Technique& technique, int strikes_at);
  // From the guard to the last key, where it stays.
  static Motion ending(const Pose& guard, const Technique& technique, int milliseconds);

  int frames() const { return frames_; }
  double rate() const { return rate_; }
  bool loops() const { return loops_; }

  Pose pose_at(double frame) const;
  Air air_at(int frame) const;
  std::optional<Smear> smear_at(int frame) const;

 private:
  struct Moment {
    int frame;
    Pose pose;
    Pace pace = Pace::eased;
  };

  Motion(const Pose& guard, double rate, int frames);
  void lay_out(const Technique& technique, int span);

  std::vector<Moment> moments_;
  double rate_;
  int frames_;
  bool loops_ = false;
};

}  // namespace lanchuan::pack::puppet
