// Everything that the tool makes. Each family adds its pieces here; they are made later, in any
// order and on any thread, so a piece shares nothing that changes with another.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.hpp"
#include "platform/resource/frame_list.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan::pack {

// One action of a frame list.
struct Animation {
  ResourceId list{};
  int action = 0;
  int frames = 1;
  double rate = 12;
  bool loop = false;
  // The canvas of a frame, and the point on it that lies on the node's centre. Painting starts with
  // the origin there. Frames are cropped to their paint, so spare room costs only time.
  Vec size;
  Vec origin = size * 0.5;
  // Every frame starts from this seed. Give all the actions of one figure the same.
  std::uint64_t seed = 1;
};

// What a piece has written: a picture or the frames of an action. A sound has none.
struct Made {
  std::vector<Frame> frames;
  Vec size;    // of its canvas
  Vec origin;  // on that canvas
};

struct Piece {
  std::string family;
  // Its file number in hexadecimal, or its action's number.
  std::string key;
  ResourceId file{};
  std::optional<Animation> animation;
  std::function<Made(const std::filesystem::path& folder)> make;
};

class Catalogue {
 public:
  // The pieces added from now on belong to this family.
  void begin_family(std::string_view name) { family_ = name; }

  // The canvas starts transparent, and seeded by the identifier.
  void picture(ResourceId id, Vec size, std::function<void(Canvas&)> paint);
  void animation(const Animation& animation, std::function<void(Canvas&, int frame)> paint);
  void file(ResourceId id, std::function<std::string()> bytes);

  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  void add(Piece piece);

  std::string family_;
  std::vector<Piece> pieces_;
};

// The resource's place under the folder; makes the folders on the way.
std::filesystem::path file_for(const std::filesystem::path& folder, ResourceId id);
void write_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lanchuan::pack
