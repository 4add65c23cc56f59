/*
 * Keeps a list of tracks, each leading a node's property or a component's field through timed
 * keys, and writes the present values in advance. A new track ends the former one on the same
 * target. Cancelling only sets a flag, and advance erases flagged tracks after stepping them all.
 * writing_ names the component track whose setter is running, so that writing the field does not
 * cancel its own tween.
 */
#include "platform/node/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"

namespace lanchuan {
namespace {

// Each channel is blended and rounded by itself, so no fraction spills into the one below. Halfway
// from 0x0000FF to 0x00FF00, both channels come to 127.5, round to 128 and give 0x008080.
double blend_colors(double from, double to, double share) {
  const auto channel = [](double color, int shift) {
    return static_cast<double>(static_cast<Color>(std::clamp<double>(color, 0, no_tint)) >> shift &
                               0xFF);
  };
  double blended = 0;
  for (const int shift : {0, 8, 16}) {
    blended +=
        std::round(std::lerp(channel(from, shift), channel(to, shift), share)) * (1 << shift);
  }
  return blended;
}

double value_at(const std::vector<Key>& keys, double time, bool is_color) {
  // Finds the first key later than `time`, so the keys must be in order of time and not empty. Of
  // two keys at the same time the later one counts, and the division below never meets a zero gap.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.end()) return keys.back().value;
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  const double share = (time - last.time) / (next->time - last.time);
  return is_color ? blend_colors(last.value, next->value, share)
                  : std::lerp(last.value, next->value, share);
}

}  // namespace

void Tweens::start(Node& node, Property property, std::vector<Key> keys) {
  cancel(node, property);
  add({.target = node.ref(), .address = &node, .property = property, .keys = std::move(keys)});
}

void Tweens::start(const ComponentRef& component, std::string_view field, std::vector<Key> keys) {
  // A setter may start a new tween on the very field that is being animated.
  const Track* writing = std::exchange(writing_, nullptr);
  // With writing_ cleared, this also ends the track that is being written, which would otherwise
  // compete with the new one.
  cancel(*component, field);
  writing_ = writing;
  add({.target = component,
       .address = component.get(),
       .field = std::string(field),
       .keys = std::move(keys)});
}

void Tweens::add(Track track) {
  for (const Key& key : track.keys) {
    // The sum is not finite if either part is not, so one test covers both.
    if (!std::isfinite(key.time + key.value)) throw ScriptError("a tween's key is not a number");
  }
  // The starters have already cancelled the former track, so an empty list of keys simply stops a
  // tween.
  if (track.keys.empty()) return;
  track.start = engine_.time();
  tracks_.push_back(std::make_shared<Track>(std::move(track)));
}

void Tweens::cancel(const Node& node, Property property) {
  for (const auto& track : tracks_) {
    if (track->address == &node && track->property == property) track->ended = true;
  }
}

void Tweens::cancel(const Component& component, std::string_view field) {
  for (const auto& track : tracks_) {
    if (track->address == &component && track->field == field && track.get() != writing_) {
      track->ended = true;
    }
  }
}

void Tweens::advance() {
  // Over a copy, since a component's setter may start tracks.
  for (const auto& track : std::vector(tracks_)) step(*track, engine_.time());
  std::erase_if(tracks_, [](const auto& track) { return track->ended; });
}

void Tweens::step(Track& track, double now) {
  const std::shared_ptr<Object> target = track.target.lock();
  if (!target) track.ended = true;
  if (track.ended) return;

  const double time = now - track.start;
  const double value = value_at(track.keys, time, track.property == Property::color);
  // Set before the write, so a cancellation made by the setter is not overwritten. The last key's
  // value is still written once.
  track.ended = time >= track.keys.back().time;
  // An empty field marks a node's track. It uses write, since `set` would cancel the tween.
  if (track.field.empty()) return static_cast<Node&>(*target).write(track.property, value);

  Component& component = static_cast<Component&>(*target);
  // Holds the node while the setter runs, as the setter may remove it from the tree.
  const NodeRef kept_alive = component.obj();
  if (!kept_alive) return;
  writing_ = &track;
  engine_.guard([&] { component.write_field(track.field, value); });
  // Left set, it would shield this track from later calls of cancel.
  writing_ = nullptr;
}

}  // namespace lanchuan
