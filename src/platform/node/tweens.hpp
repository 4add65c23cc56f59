// Key-frame animation of node properties and component fields.
//
// A track runs linearly from key to key, colours by channel, shown or hidden, and ends exactly on
// its last key. A new track replaces the old one of that property. One whose node is gone ends.
#pragma once

#include <vector>

#include "platform/node/node.hpp"

namespace lanchuan {

struct Key {
  double time = 0;  // milliseconds from the start of the track
  double value = 0;
};

class Tweens {
 public:
  explicit Tweens(Engine& engine) : engine_(engine) {}

  // The keys come in the order of their times.
  void start(Node& node, Property property, std::vector<Key> keys);
  void start(const ComponentRef& component, std::string_view field, std::vector<Key> keys);

  void cancel(const Node& node, Property property);
  void cancel(const Component& component, std::string_view field);

  // Writes every track's value for the present game time.
  void advance();

 private:
  struct Track {
    std::weak_ptr<Object> target;
    const Object* address = nullptr;
    Property property = Property::x;  // of a node
    std::string field;                // of a component
    double start = 0;
    std::vector<Key> keys;
    bool ended = false;
  };

  void add(Track track);
  void step(Track& track, double now);

  Engine& engine_;
  std::vector<std::shared_ptr<Track>> tracks_;
  // The track whose own write is under way, and must not end it.
  const Track* writing_ = nullptr;
};

}  // namespace lanchuan
