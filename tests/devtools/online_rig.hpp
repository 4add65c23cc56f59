// A framework with the online client loaded and every hook of a host game standing in, noting
// what the client asked of it, and a way to run frames while the loopback servers answer.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "devtools/online/online_client.hpp"
#include "loopback_game_server.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan {

class OnlineTest : public testing::Test {
 protected:
  OnlineTest();

  // Runs frames of that much game time until the condition holds, letting the network move
  // between them; false if it has not held within some real seconds.
  bool until(const std::function<bool()>& condition, double milliseconds = 10);
  // Runs frames until that much more game time has passed.
  void wait_game_time(double milliseconds, double step = 250);

  // The console lines that begin with the text.
  std::vector<std::string> lines(std::string_view beginning) const;
  bool printed(std::string_view beginning) const { return !lines(beginning).empty(); }

  // A login that the gate accepts, with the usual arguments.
  void log_in(const LoopbackGameServer& server);
  void start_login(const LoopbackGameServer& server);

  std::int64_t second() const { return rig.host.clock.calendar_time(); }

  static inline const LoginArguments arguments{
      .login_type = "qq", .open_id = "侠客-01", .access_token = "s3cr3t-token"};

  FrameworkRig rig;
  std::vector<std::string> processed;
  std::vector<Value> requests;
  // What the packer answers; unset, "packed " and the request's session.
  std::function<std::optional<std::string>(const Value& request)> pack;
  std::vector<std::string> net_messages;
  std::vector<std::string> hints;
  int login_views = 0;
  std::vector<std::int64_t> warnings;
  std::optional<bool> loading;
};

}  // namespace lanchuan
