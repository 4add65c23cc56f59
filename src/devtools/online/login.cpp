// The login exchange. Each server message moves it one step on, counted by how many have come:
// the challenge, the server's key-exchange value, a reply whose content does not matter, and the
// result with the gate's address.
#include <array>
#include <vector>

#include <fmt/format.h>

#include "devtools/online/client_state.hpp"
#include "framework/runtime.hpp"
#include "platform/net/peer_text.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan {
namespace online {
namespace {

constexpr std::string_view refused_hint = "登录失败，请稍后再试";

// The state of one exchange. The size of `received` is the step reached, and `random_key` must
// last from the first message to the second, where the shared secret is derived from it.
struct Login {
  std::string proto;
  LoginArguments token;
  std::vector<std::string> received;
  std::string challenge;
  std::string random_key;
};

void send(std::string text) {
  // Does nothing once the login socket has been let go.
  if (client().client) client().client->send_text(std::move(text));
}

// The first four blank-separated fields, each of which may be empty; fewer than four give none.
std::optional<std::array<std::string_view, 4>> four_fields(std::string_view text) {
  // "a b c d e" gives a, b, c and d, and the rest is ignored. "a b c" gives none, while "a b c "
  // gives an empty fourth field. The fields are views into the caller's text and must not outlive
  // it.
  std::array<std::string_view, 4> fields;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    fields[i] = text.substr(0, blank);
    text.remove_prefix(blank + 1);
  }
  fields[3] = text.substr(0, text.find(' '));
  return fields;
}

void take_result(const Login& login, std::string_view message) {
  // The message is a three-character code, one separator and the data, so the data starts at
  // position 4. A message of four characters or fewer has empty data.
  const std::optional<std::int64_t> code = parse_number(message.substr(0, 3)).exact_integer();
  const std::string_view data = message.size() > 4 ? message.substr(4) : std::string_view();
  // A code that is not a number also lands here, and its raw characters are reported in place of
  // the number.
  if (code != 200) {
    const std::string reason =
        code == 406 ? "请输入正确的账号密码来登录游戏" : net::printable(data);
    return refuse_login(fmt::format(
        "{}\t{}", code ? std::to_string(*code) : net::printable(message.substr(0, 3)), reason));
  }
  const auto fields = four_fields(data);
  if (!fields) return refuse_login("200\tthe result lacks some of the gate's fields");
  // The address and the player's id come encoded; the two fields between them are used as they
  // stand.
  const auto address = crypto::base64_decode((*fields)[0]);
  const auto player_id = crypto::base64_decode((*fields)[3]);
  if (!address || !player_id) return refuse_login("200\tthe result is not well encoded");
  // It becomes the gate's request line and Host header.
  if (!net::fits_a_request_line(*address)) {
    return refuse_login("200\tthe gate's address holds a blank or a control character");
  }
  // The login server expects no close; the handle is simply let go.
  client().client.reset();
  client().gate_url = "ws://" + *address;
  conn_gate(std::string((*fields)[1]), std::string((*fields)[2]), *player_id, login.proto);
}

void step(Login& login, const std::optional<std::string>& message) {
  if (!message) {
    GF::host().print("server close fd");
    return;
  }
  // Checked before counting, so a timeout is recognised at any step and never taken for a
  // challenge or a result.
  if (*message == "408") {
    GF::host().print("server wait request timeout");
    return GF::net_close();
  }
  // Stored first, so the size is 1 for the first message and the cases match the messages' order.
  login.received.push_back(*message);
  switch (login.received.size()) {
    case 1: {
      const auto challenge = crypto::base64_decode(*message);
      if (!challenge) return refuse_login("the challenge is not well encoded");
      login.challenge = *challenge;
      login.random_key = crypto::random_key();
      return send(crypto::base64_encode(crypto::key_exchange_value(login.random_key)));
    }
    case 2: {
      const auto value = crypto::base64_decode(*message);
      // An undecodable value and a rejected one both end up as an empty secret, so one test covers
      // both.
      const auto secret = value ? crypto::shared_secret(*value, login.random_key) : std::nullopt;
      if (!secret) return refuse_login("the server's key-exchange value is not usable");
      // Kept in the client and not in the login, because the gate's handshake and traffic use the
      // same keys after this exchange is over.
      client().keys.emplace(*secret);
      return send(crypto::base64_encode(client().keys->hmac64(login.challenge)));
    }
    case 3: {
      const LoginArguments& token = login.token;
      // Each part is encoded by itself, so an "@" or ":" inside one cannot be taken for a
      // separator.
      const std::string text = crypto::base64_encode(token.login_type) + "@" +
                               crypto::base64_encode(token.open_id) + ":" +
                               crypto::base64_encode(token.access_token);
      return send(crypto::base64_encode(client().keys->encrypt(text)));
    }
    case 4: return take_result(login, *message);
    default: return;
  }
}

}  // namespace

void refuse_login(std::string_view why) {
  // The reason goes to the console only; the player sees the same fixed hint for every failure.
  GF::host().print(fmt::format("login faild!\t{}", why));
  if (client().hooks.添加提示) client().hooks.添加提示(refused_hint);
  GF::net_close();
}

void ws_callback_old(const net::WebSocket::Event& event) {
  using Kind = net::WebSocket::Event::Kind;
  switch (event.kind) {
    case Kind::opened: return;
    case Kind::failed: return refuse_login("the login server cannot be reached: " + event.data);
    case Kind::message:
      // Each message starts the wait afresh, so the 15 seconds apply to one answer and not to the
      // whole exchange.
      client().login_deadline = answer_deadline();
      if (client().receiver) client().receiver(event.data);
      return;
    case Kind::ended:
      if (client().receiver) client().receiver(std::nullopt);
      return;
  }
}

}  // namespace online

namespace GF {

void set_recevie(LoginReceiver receiver) { online::client().receiver = std::move(receiver); }

void net_open(std::string_view url, std::string_view proto, LoginArguments ac_info) {
  online::Client& client = online::client();
  client.client = std::make_unique<net::WebSocket>(url, proto);
  client.client->send_text("auth");
  client.login_deadline = online::answer_deadline();
  // A new login starts with no messages counted. The receiver shares ownership, so the state lives
  // on after this function returns, and copies of the receiver advance the same exchange.
  auto login = std::make_shared<online::Login>(
      online::Login{.proto = std::string(proto), .token = std::move(ac_info)});
  set_recevie(
      [login](const std::optional<std::string>& message) { online::step(*login, message); });
}

}  // namespace GF
}  // namespace lanchuan
