/*
 * Finds texts by number and notes those set during recording in a second map.
 */
#include "platform/host/texts.hpp"

namespace lanchuan {

std::string Texts::get(std::int64_t number) const {
  const auto found = texts_.find(number);
  return found == texts_.end() ? "" : found->second;
}

std::string Texts::filled(std::int64_t number, std::string_view value) const {
  std::string text = get(number);
  // Only the first "%s" is filled; without one the value is dropped.
  if (const auto slot = text.find("%s"); slot != std::string::npos) text.replace(slot, 2, value);
  return text;
}

void Texts::set(std::int64_t number, std::string text) {
  // Copied first, because the next line moves the text away.
  if (recording_) recorded_[number] = text;
  texts_[number] = std::move(text);
}

}  // namespace lanchuan
