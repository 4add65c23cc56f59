/*
 * Turns a guard pose and a technique into a timeline of key poses, and answers what the figure
 * looks like at a given frame. The factories start from the guard at frame 0 and append moments,
 * whose frames must keep rising because pose_at divides by the gap between neighbours. The drag of
 * the cloth and the smear of a blow are not stored: air_at and smear_at sample pose_at at earlier
 * moments.
 */
#include "fighters/motion.hpp"

#include <algorithm>

namespace lanchuan::pack::puppet {
namespace {

constexpr double slowest_rate = 12, usual_rate = 16;
// A long move falls back to the slowest rate rather than exceed this and swell its sheet.
constexpr int most_frames_before_a_blow = 6, frames_of_a_breath = 14;
constexpr double recovery_seconds = 0.41;

bool is_blow(Pace pace) { return pace == Pace::near_blow || pace == Pace::far_blow; }

double paced(Pace pace, double share) {
  if (pace == Pace::eased) return ease(0, 1, share);
  // A blow starts slowly and lands at its fastest: halfway through its time it has covered only
  // 0.33 of the way.
  return is_blow(pace) ? std::pow(share, 1.6) : share;
}

// The same pose, reached from the other without unwinding whole turns.
Pose nearest_to(const Pose& other, Pose pose) {
  const auto wind = [](double& angle, double near) {
    // From 350 to 10 this gives 370, a turn of 20 onwards instead of 340 back.
    angle = near + std::remainder(angle - near, 360);
  };
  for (auto [arm, from] : {std::pair{&pose.near, &other.near}, {&pose.far, &other.far}}) {
    wind(arm->upper, from->upper);
    // The forearm is wound relative to the upper arm, which must be done first, so that the elbow
    // keeps its bend when the whole arm has turned.
    wind(arm->fore, arm->upper + from->fore - from->upper);
    wind(arm->tilt, from->tilt);
  }
  wind(pose.turn, other.turn);
  return pose;
}

Pose sunk(Pose pose, double depth) {
  pose.stance.hip.y += depth;
  pose.stance.lean += depth * 0.5;
  return pose;
}

}  // namespace

Motion::Motion(const Pose& guard, double rate, int frames)
    : moments_{{0, guard}}, rate_(rate), frames_(frames) {}

Motion Motion::breathing(const Pose& guard) {
  Motion motion(guard, slowest_rate, frames_of_a_breath);
  Pose out = sunk(guard, 2.6);
  for (Arm* arm : {&out.near, &out.far}) arm->upper += 3, arm->fore += 4, arm->tilt += 2;
  motion.moments_.push_back({frames_of_a_breath / 2, out});
  // This lies one past the last drawn frame, so the loop returns to frame 0 without showing the
  // guard twice.
  motion.moments_.push_back({frames_of_a_breath, guard});
  motion.loops_ = true;
  return motion;
}

Motion Motion::striking(const Pose& guard, const Technique& technique, int strikes_at) {
  const double seconds = strikes_at / 1000.0;
  // At 300 ms this is 5 frames. At 800 ms the usual rate would want 13, the cap makes it 6 and the
  // slowest rate raises it to 10. There must be at least one, since the rate is derived from it.
  const int blow =
      std::max<int>(std::min<int>(most_frames_before_a_blow, seconds * usual_rate + 0.5),
                    std::lround(seconds * slowest_rate));
  // The rate is fitted to the whole number of frames, so the blow lands exactly at strikes_at.
  const double rate = blow / seconds;
  Motion motion(guard, rate, blow + static_cast<int>(std::lround(recovery_seconds * rate)));
  motion.lay_out(technique, blow);
  const Pose held = sunk(motion.moments_.back().pose, 2);
  motion.moments_.push_back({blow + (motion.frames_ - blow) * 2 / 5, held});
  motion.moments_.push_back({motion.frames_ - 1, nearest_to(held, guard)});
  return motion;
}

Motion Motion::ending(const Pose& guard, const Technique& technique, int milliseconds) {
  Motion motion(guard, slowest_rate, static_cast<int>(milliseconds * slowest_rate / 1000));
  motion.lay_out(technique, motion.frames_ - 1);
  return motion;
}

// Every key gets a frame of its own, so that no extreme falls between two and is lost.
void Motion::lay_out(const Technique& technique, int span) {
  int still_to_come = static_cast<int>(technique.size());
  for (const Key& key : technique) {
    // Room is kept for the keys still to come. With a span of 5 and keys at 0.5, 0.95 and 1, the
    // second would round to 5 but is held to 4, leaving 5 for the last.
    const int wanted = std::min<int>(std::lround(key.at * span), span - --still_to_come);
    moments_.push_back(
        {std::max(wanted, moments_.back().frame + 1), advanced(key.pose, key.advance), key.pace});
  }
}

Pose Motion::pose_at(double frame) const {
  // A loop accepts times up to one round before its start, which air_at needs when it looks back;
  // other motions hold their first pose.
  frame = loops_ ? std::fmod(frame + frames_, frames_) : std::max(frame, 0.0);
  for (std::size_t i = 1; i < moments_.size(); ++i) {
    const Moment &from = moments_[i - 1], &to = moments_[i];
    if (frame > to.frame) continue;
    return between(from.pose, to.pose,
                   paced(to.pace, (frame - from.frame) / (to.frame - from.frame)));
  }
  return moments_.back().pose;
}

Air Motion::air_at(int frame) const {
  // All has settled by the last frame, which the idle follows.
  const double unsettled = loops_ ? 1 : ease(frames_ - 1, frames_ - 3.5, frame);
  const auto pull = [&](double when, auto point_of) {
    const auto at = [&](double ago) { return point_of(Skeleton(pose_at(when - ago * rate_))); };
    // Cloth trails what moves it, then swings on past when that has stopped.
    Vec drag = (at(0.11) - at(0)) * 0.045 + (at(0.13) - at(0.24)) * 0.012;
    // Once the figure has turned past a quarter, its own sideways axis is mirrored, and the drag
    // with it.
    if (std::cos(pose_at(frame).turn / 57.3) < 0) drag.x = -drag.x;
    // The divisor limits the drag softly: a length of 10 becomes 2.5, and none reaches 3.4.
    return drag * (unsettled / (1 + 0.3 * drag.length()));
  };
  Air air{.near_hand = pull(frame, [](const Skeleton& s) { return s.near_arm.end; }),
          .far_hand = pull(frame, [](const Skeleton& s) { return s.far_arm.end; }),
          .phase = 360.0 * frame / frames_};
  for (std::size_t i = 0; i < air.body.size(); ++i) {
    // Each further entry looks a little further back in time, so a movement of the body runs down
    // the cloth link by link.
    air.body[i] = pull(frame - 0.012 * rate_ * i, [](const Skeleton& s) {
      return s.on_torso({0, -25});
    });
  }
  return air;
}

std::optional<Smear> Motion::smear_at(int frame) const {
  for (std::size_t i = moments_.size() - 1; i > 0; --i) {
    const Moment &from = moments_[i - 1], &to = moments_[i];
    if (!is_blow(to.pace) || frame <= from.frame || frame > to.frame) continue;
    Smear smear{.near = to.pace == Pace::near_blow};
    // The smear covers at most the last 1.2 frames and never reaches back before the blow began.
    const double start = std::max<double>(from.frame, frame - 1.2);
    for (int step = 0; step <= 12; ++step) {
      smear.poses.push_back(pose_at(std::lerp(start, frame, step / 12.0)));
    }
    return smear;
  }
  return std::nullopt;
}

}  // namespace lanchuan::pack::puppet
