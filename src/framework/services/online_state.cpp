/*
 * Splits the client's state between two holders: the address and player go in the runtime's
 * Connection, the client state and login in the `misc()` table.
 */
#include "framework/services/online_state.hpp"

#include "framework/runtime.hpp"
#include "framework/store/transient_store.hpp"

namespace lanchuan::GF {
namespace {

struct Connection {
  std::optional<std::string> address;
  Value player_id;
};

}  // namespace

const std::optional<std::string>& 服务器地址() { return state<Connection>().address; }

void set_serverid(std::optional<std::string> address) {
  state<Connection>().address = std::move(address);
}

// Judged by the address alone, so calling set_serverid without one makes this false.
bool get_isconnect() { return 服务器地址().has_value(); }

// Gives a reference, so callers set the player by assigning to the result.
Value& player_id() { return state<Connection>().player_id; }

std::optional<ClientState> get_clientstate() {
  return misc()["clientstate"].as<std::optional<ClientState>>();
}

void set_clientstate(std::optional<ClientState> where) { misc().set("clientstate", where); }

Value get_autologin_info() { return misc()["autologin_info"]; }

void set_autologin_info(const Value& information) { misc().set("autologin_info", information); }

}  // namespace lanchuan::GF
