// Texts looked up by number: the platform's own, and those that a game sets while it runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lanchuan {

class Texts {
 public:
  static constexpr std::int64_t hours = 18, minutes = 19, seconds = 20;
  using Map = std::map<std::int64_t, std::string>;

  // The empty text for a number that has none.
  std::string get(std::int64_t number) const;
  // The text with the value in place of its "%s".
  std::string filled(std::int64_t number, std::string_view value) const;
  void set(std::int64_t number, std::string text);

  // While recording is on, every text that is set is also kept in `recorded`, for a save to carry.
  void set_recording(bool on) { recording_ = on; }
  const Map& recorded() const { return recorded_; }

 private:
  Map texts_{{hours, "%s小时"}, {minutes, "%s分"}, {seconds, "%s秒"}};
  Map recorded_;
  bool recording_ = false;
};

}  // namespace lanchuan
