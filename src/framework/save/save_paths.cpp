#include "framework/save/save_paths.hpp"

#include <fmt/format.h>

#include "framework/runtime.hpp"
#include "framework/services/online_state.hpp"

namespace lanchuan::GF {
namespace {

struct CurrentScript {
  std::int64_t id = 0x103C0001;
};

// A server chooses the player's identifier, so it must not be able to name another folder.
std::string as_folder_name(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (c == '/' || c == '\\' || c == '%' || c == '\0' || (c == '.' && name.empty())) {
      name += fmt::format("%{:02X}", static_cast<int>(c));
    } else {
      name += c;
    }
  }
  return name;
}

}  // namespace

std::int64_t GetCurScript() { return state<CurrentScript>().id; }
void SetCurScript(std::int64_t id) { state<CurrentScript>().id = id; }

void MakeDirIfNotExist(const std::filesystem::path& folder) { host().files.make_folder(folder); }

std::filesystem::path GetSavePath(const Value& file) {
  std::string folder;
  const auto enter = [&](const std::string& level) {
    folder += level + '/';
    MakeDirIfNotExist(folder);
  };
  enter("save");
  if (get_isconnect() && player_id().is_true()) {
    enter("netplay");
    enter(as_folder_name(player_id().to_text()));
  } else {
    enter("single");
  }
  enter(std::to_string(GetCurScript()));
  // Joined as texts: a name may begin with "/../" to reach the folder above.
  return host().files.path(folder + file.to_text());
}

}  // namespace lanchuan::GF
