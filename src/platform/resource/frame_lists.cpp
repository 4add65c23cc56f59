/*
 * Reads frame lists from their files on demand and looks up actions in them. Every lookup goes
 * through `find`, which fills the cache by way of `read`. Failures are cached as well, so a file
 * is tried only once.
 */
#include "platform/resource/frame_lists.hpp"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/resource/resource_files.hpp"
#include "platform/value/script_error.hpp"

namespace lanchuan {
namespace {

// Returns null so that the lookups can report and answer in one expression; `action` is a number
// or a name.
std::nullptr_t report_lack(Engine& engine, ResourceId list, const auto& action) {
  report_resource(engine, "frame list", list, fmt::format("has no action {}", action));
  return nullptr;
}

}  // namespace

const FrameList* FrameLists::find(ResourceId list) {
  const auto [entry, is_new] = lists_.try_emplace(list);
  // The new entry is empty until `read` fills it, and stays so if that fails. Entries are never
  // erased, so the pointers handed out last as long as this object.
  if (is_new) entry->second = read(list);
  return entry->second ? &*entry->second : nullptr;
}

const FrameAction* FrameLists::action(ResourceId list, int number) {
  const FrameList* actions = find(list);
  if (!actions) return nullptr;
  const auto found = actions->find(number);
  return found != actions->end() ? &found->second : report_lack(engine_, list, number);
}

const FrameAction* FrameLists::action(ResourceId list, std::string_view name) {
  const FrameList* actions = find(list);
  if (!actions) return nullptr;
  const FrameAction* found = find_named(*actions, name);
  return found ? found : report_lack(engine_, list, name);
}

std::optional<double> FrameLists::duration(ResourceId list, int number) {
  const FrameAction* found = action(list, number);
  return found ? std::optional(found->duration()) : std::nullopt;
}

std::optional<FrameList> FrameLists::read(ResourceId list) {
  std::ostringstream text;
  // Inserting a stream buffer fails when no character comes through, so an empty file is reported
  // just like one that cannot be opened.
  if (!(text << std::ifstream(resource_file(engine_, list)).rdbuf())) {
    report_resource(engine_, "frame list", list);
    return std::nullopt;
  }
  try {
    return parse_frame_list(text.view());
  } catch (const ScriptError& error) {
    report_resource(engine_, "frame list", list, fmt::format("is broken: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace lanchuan
