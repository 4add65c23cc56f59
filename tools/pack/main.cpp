// Paints the game's pictures and renders its sounds. The build runs it; see `usage` for running it
// by hand while working on a picture.

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include "contact_sheet.hpp"
#include "families.hpp"

namespace lanchuan::pack {
namespace {

constexpr std::string_view usage =
    "usage: lanchuan_pack FOLDER [FAMILY [KEY]...] [--sheet FILE] [--zoom FACTOR] [--jobs COUNT]\n"
    "Writes every resource under FOLDER, or only one family's, or only those with the given keys:\n"
    "file numbers in hexadecimal, or the numbers of actions. --sheet puts them on one page too.\n";

// What the command line asked for. An empty family or an empty list of keys leaves nothing out.
struct Request {
  std::filesystem::path folder, sheet;
  std::string family;
  std::vector<std::string> keys;
  double zoom = 1;
  // hardware_concurrency may return 0 when it cannot tell, and `make_all` without a worker would
  // make nothing.
  unsigned long jobs = std::max(1U, std::thread::hardware_concurrency());

  bool wants(const Piece& piece) const {
    return (family.empty() || piece.family == family) &&
           (keys.empty() || std::ranges::count(keys, piece.key) > 0);
  }
};

// The first free word is the folder, the second the family, and the rest are keys; options may
// stand anywhere between. An option that comes last, without its value, falls through to the dash
// branch and throws the usage, as an unknown one does. A number that cannot be read throws from
// the standard library.
Request parse(const std::vector<std::string>& words) {
  Request request;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool has_value = i + 1 < words.size();
    if (word == "--sheet" && has_value) {
      request.sheet = words[++i];
    } else if (word == "--zoom" && has_value) {
      request.zoom = std::stod(words[++i]);
    } else if (word == "--jobs" && has_value) {
      request.jobs = std::max(1UL, std::stoul(words[++i]));
    } else if (word.starts_with('-')) {
      throw std::runtime_error(std::string(usage));
    } else if (request.folder.empty()) {
      request.folder = word;
    } else if (request.family.empty()) {
      request.family = word;
    } else {
      request.keys.push_back(word);
    }
  }
  if (request.folder.empty()) throw std::runtime_error(std::string(usage));
  return request;
}

Catalogue everything() {
  Catalogue catalogue;
  const auto add = [&](std::string_view family, void (*add_pieces)(Catalogue&)) {
    catalogue.begin_family(family);
    add_pieces(catalogue);
  };
  // The longest pieces come first, so that no core is left to finish one alone.
  add("sounds", add_sounds);
  add("backdrops", add_backdrops);
  add("effects", add_effects);
  add("scenes", add_scene_effects);
  add("fighters", add_fighters);
  add("beasts", add_beasts);
  add("icons", add_icons);
  add("portraits", add_portraits);
  add("interface", add_interface);
  return catalogue;
}

// The workers share one counter and take the next index until the pieces run out, so a slow piece
// holds up only its own worker. `made` needs no lock, as it has its full size from the start and
// an index goes to one worker alone. The results keep the order of the pieces.
std::vector<SheetEntry> make_all(const std::vector<Piece>& pieces, const Request& request) {
  std::vector<SheetEntry> made(pieces.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  while (workers.size() < request.jobs) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < pieces.size(); i = next++) {
        made[i] = {pieces[i].key, pieces[i].make(request.folder)};
      }
    }));
  }
  // get() rethrows what a worker threw. The futures then wait for their workers as they are
  // destroyed, which happens before `next` and `made` go, because `workers` is declared after
  // them.
  for (std::future<void>& worker : workers) worker.get();
  return made;
}

// Entry i of `made` must belong to piece i. Actions are gathered by list first, so that a list is
// written once; where two pieces name the same action of a list, the later one counts.
void write_frame_lists(const std::vector<Piece>& pieces, const std::vector<SheetEntry>& made,
                       const std::filesystem::path& folder) {
  std::map<ResourceId, FrameList> lists;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (const auto& animation = pieces[i].animation) {
      lists[animation->list][animation->action] = {
          .rate = animation->rate, .loop = animation->loop, .frames = made[i].made.frames};
    }
  }
  for (const auto& [id, list] : lists) write_file(file_for(folder, id), write_frame_list(list));
}

void run(const Request& request) {
  std::vector<Piece> pieces = everything().pieces();
  std::erase_if(pieces, [&](const Piece& piece) { return !request.wants(piece); });
  if (pieces.empty()) throw std::runtime_error("no such piece in the family " + request.family);

  const std::vector<SheetEntry> made = make_all(pieces, request);
  // A list takes its actions from several families, and must not be replaced by a part of itself.
  if (request.family.empty()) write_frame_lists(pieces, made, request.folder);
  if (!request.sheet.empty())
    write_contact_sheet(made, request.folder, request.zoom, request.sheet);
}

}  // namespace
}  // namespace lanchuan::pack

// The try covers the whole body, so a bad command line and a failed piece both print their message
// and return 1.
int main(int count, char** words) try {
  lanchuan::pack::run(lanchuan::pack::parse({words + 1, words + count}));
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
