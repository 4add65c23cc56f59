// How long one pump of the websocket client holds the frame while a server on loopback floods it
// for two seconds: with pings, with pongs, with empty pieces of a message that never ends, and
// with whole messages as fast as it can. The time given is that of the longest pump; `ended`
// tells whether the connection ended before the flood was over, and the label why.

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/net/websocket.hpp"

namespace lanchuan {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto flood_time = std::chrono::seconds(2);

std::string frame(unsigned char first, std::string_view payload) {
  std::string bytes{static_cast<char>(first)};
  if (payload.size() < 126) {
    bytes += static_cast<char>(payload.size());
  } else {
    bytes +=
        {'\x7e', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xff)};
  }
  return bytes + std::string(payload);
}

std::string repeated(const std::string& bytes, std::size_t until_size) {
  std::string all;
  while (all.size() < until_size) all += bytes;
  return all;
}

// Takes one connection, agrees to the websocket, sends `opening` and then `flood` again and again
// until the time is up or the client has gone.
class FloodingServer {
 public:
  FloodingServer(std::string opening, std::string flood) {
    thread_ = std::thread([this, opening = std::move(opening), flood = std::move(flood)] {
      boost::system::error_code error;
      boost::beast::websocket::stream<tcp::socket> socket(acceptor_.accept(error));
      if (error) return;
      socket.accept(error);
      if (error) return;
      asio::write(socket.next_layer(), asio::buffer(opening), error);
      const auto end = Clock::now() + flood_time;
      while (!error && !stop_ && Clock::now() < end) {
        asio::write(socket.next_layer(), asio::buffer(flood), error);
      }
    });
  }
  ~FloodingServer() {
    stop_ = true;
    thread_.join();
  }

  std::string url() const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

 private:
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

void pump_under_flood(benchmark::State& state, const std::string& opening,
                      const std::string& flood) {
  for (auto _ : state) {
    std::optional<FloodingServer> server(std::in_place, opening, flood);
    {
      net::WebSocket socket(server->url(), "");
      using Kind = net::WebSocket::Event::Kind;
      bool over = false;
      std::size_t messages = 0;
      std::string why;
      const auto hear = [&](const net::WebSocket::Event& event) {
        if (event.kind == Kind::message) ++messages;
        if (event.kind == Kind::ended || event.kind == Kind::failed) {
          over = true;
          why = event.data;
        }
      };
      Clock::duration longest{}, all{};
      std::size_t pumps = 0;
      const auto end = Clock::now() + flood_time + std::chrono::milliseconds(500);
      while (!over && Clock::now() < end) {
        const auto start = Clock::now();
        socket.pump(hear);
        longest = std::max(longest, Clock::now() - start);
        all += Clock::now() - start;
        ++pumps;
      }
      state.SetIterationTime(std::chrono::duration<double>(longest).count());
      state.counters["ended"] = over ? 1 : 0;
      state.counters["messages"] = static_cast<double>(messages);
      state.counters["mean_pump_ms"] =
          std::chrono::duration<double, std::milli>(all).count() / static_cast<double>(pumps);
      state.SetLabel(why);
    }
    server.reset();
  }
}

void pings(benchmark::State& state) {
  pump_under_flood(state, "", repeated(frame(0x89, ""), 64 << 10));
}
void pongs(benchmark::State& state) {
  pump_under_flood(state, "", repeated(frame(0x8a, ""), 64 << 10));
}
void empty_pieces(benchmark::State& state) {
  pump_under_flood(state, frame(0x01, "a"), repeated(frame(0x00, ""), 64 << 10));
}
void whole_messages(benchmark::State& state) {
  pump_under_flood(state, "", repeated(frame(0x82, std::string(60000, 'm')), 64 << 10));
}

BENCHMARK(pings)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pongs)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(empty_pieces)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(whole_messages)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanchuan
