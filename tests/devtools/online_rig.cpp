/*
 * Implements the fixture that records what the online client asks of its host and that runs frames
 * while servers answer in real time. Tests start a login, advance it through until or
 * wait_game_time, and then read the recorded members.
 */
#include "online_rig.hpp"

#include <chrono>
#include <thread>

namespace lanchuan {

OnlineTest::OnlineTest() {
  GF::require("gfclient", load_gfclient);
  OnlineHooks& hooks = online_hooks();
  hooks.netprocess = [this](std::string_view message) { processed.emplace_back(message); };
  hooks.net_msg_pack = [this](const Value& request) -> std::optional<std::string> {
    // Recorded before pack is asked, so a request that pack answers with nothing is still on the
    // list.
    requests.push_back(request);
    if (pack) return pack(request);
    return "packed " + request["header"]["session"].to_text();
  };
  hooks.netMessage = [this](std::string_view name) { net_messages.emplace_back(name); };
  hooks.添加提示 = [this](std::string_view text) { hints.emplace_back(text); };
  hooks.show_login = [this] { ++login_views; };
  hooks.warn_connection_closed = [this] { warnings.push_back(second()); };
  hooks.显示加载中 = [this](bool shown) { loading = shown; };
}

bool OnlineTest::until(const std::function<bool()>& condition, double milliseconds) {
  // The limit is in real time, so the loop also ends with frames of 0 ms. One frame runs before
  // the first check, even if the condition already holds.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < give_up) {
    rig.frame(milliseconds);
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void OnlineTest::wait_game_time(double milliseconds, double step) {
  // Runs whole steps only: 600 ms at a step of 250 takes three frames, 750 ms in all.
  for (double waited = 0; waited < milliseconds; waited += step) {
    rig.frame(step);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::vector<std::string> OnlineTest::lines(std::string_view beginning) const {
  std::vector<std::string> found;
  for (const std::string& line : rig.host.console) {
    if (line.starts_with(beginning)) found.push_back(line);
  }
  return found;
}

void OnlineTest::start_login(const LoopbackGameServer& server) {
  GF::net_open(server.url(), "pvk-protocol", arguments);
}

void OnlineTest::log_in(const LoopbackGameServer& server) {
  start_login(server);
  // A failed ASSERT leaves this helper only; the calling test carries on.
  ASSERT_TRUE(until([&] { return !net_messages.empty(); }))
      << testing::PrintToString(rig.host.console);
}

}  // namespace lanchuan
