// What the rest of the framework knows of the online client. The address and the player belong to
// the run; the client state and the login belong to the game, and are saved with it.
#pragma once

#include <optional>
#include <string>

#include "platform/value/value.hpp"

namespace lanchuan::GF {

const std::optional<std::string>& 服务器地址();
// Without an address, clears it.
void set_serverid(std::optional<std::string> address = {});
bool get_isconnect();

// Nothing until the client has opened its gate connection.
Value& player_id();

enum class ClientState { in_town = 0, in_scenario = 1 };
std::optional<ClientState> get_clientstate();
void set_clientstate(std::optional<ClientState> where);

Value get_autologin_info();
void set_autologin_info(const Value& information);

}  // namespace lanchuan::GF
