#include "devtools/vesper/common/wire.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/frontend_peer.hpp"
#include "devtools/vesper/common/message.hpp"
#include "devtools/vesper/common/modem.hpp"
#include "platform/value/msgpack.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

using namespace std::string_literals;

// A channel joined to a frontend, with a record of what it emitted.
struct Joined {
  FrontendPeer frontend;
  Modem modem;
  std::vector<std::string> events;
  std::vector<std::string> operations;
  std::vector<Value> arguments;

  explicit Joined(double write_timeout = 5)
      : modem(IOStream([&] {
          StreamAddress address = frontend.address();
          address.write_timeout = write_timeout;
          return address;
        }())) {
    modem.on("connect", [this](Args) { events.push_back("connect"); });
    modem.on("disconnect", [this](Args) { events.push_back("disconnect"); });
    modem.on("command", [this](Args values) {
      const TableRef& list = values[0].as_table();
      operations.push_back(list->raw_get(1).as_text());
      arguments.push_back(list->raw_get(2));
    });
    if (!modem.connect()) throw std::runtime_error("cannot connect");
    if (!frontend.accept()) throw std::runtime_error("nobody came");
  }
};

std::string frame(std::string_view operation, const Value& argument = {}) {
  return dump(encode_command(operation, argument));
}

// The length field of a frame that claims that many bytes.
std::string header(std::uint32_t length) {
  std::string bytes;
  for (int index = 0; index < 4; ++index) bytes += static_cast<char>(length >> (8 * index));
  return bytes;
}

// Our decoder reading our encoder back would hide a fault that both share, so the bytes are
// checked against MessagePack's own forms.
TEST(MessagePack, WritesEachKindInItsStandardForm) {
  const TableRef sparse = Table::make();
  sparse->raw_set(2, "b");
  const std::pair<Value, std::string> cases[] = {
      {0, "\x00"s},
      {127, "\x7f"},
      {-1, "\xff"},
      {-32, "\xe0"},
      {-33, "\xd0\xdf"},
      {200, "\xcc\xc8"},
      {-129, "\xd1\xff\x7f"},
      {70000, "\xce\x00\x01\x11\x70"s},
      {std::int64_t{1} << 40, "\xcf\x00\x00\x01\x00\x00\x00\x00\x00"s},
      {INT64_MIN, "\xd3\x80\x00\x00\x00\x00\x00\x00\x00"s},
      {2.5, "\xcb\x40\x04\x00\x00\x00\x00\x00\x00"s},
      {3.0, "\xcb\x40\x08\x00\x00\x00\x00\x00\x00"s},
      {true, "\xc3"},
      {false, "\xc2"},
      {Value(), "\xc0"},
      {"abc",
       "\xa3"
       "abc"},
      {std::string(40, 'x'), "\xd9\x28" + std::string(40, 'x')},
      {make_list({1, 2}), "\x92\x01\x02"},
      {make_record({{"a", 1}}),
       "\x81\xa1"
       "a\x01"},
      {sparse,
       "\x81\x02\xa1"
       "b"},
      {Table::make(), "\x90"},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(to_msgpack(value), bytes) << value.to_text();
    const std::optional<Value> back = from_msgpack(bytes);
    ASSERT_TRUE(back) << value.to_text();
    if (!value.is_table()) {
      EXPECT_EQ(*back, value);
      EXPECT_TRUE(back->kind() == value.kind()) << value.to_text();
    }
  }
}

TEST(MessagePack, RefusesBytesThatAreNoValueATableCanHold) {
  const std::string cases[] = {
      "",
      "\xa3"
      "ab",                               // text cut short
      "\x92\x01",                         // array cut short
      "\x01\x02",                         // a second value after the first
      "\xd4\x01\x02",                     // an extension type
      "\x81\xc0\x01",                     // a nil key
      "\x81\x91\x01\x01",                 // a table as key
      "\xdd\xff\xff\xff\xff\x01",         // a count far beyond the bytes
      "\xc1",                             // the mark that is never used
      std::string(100, '\x91') + "\x01",  // nested too deeply
  };
  for (const std::string& bytes : cases) {
    EXPECT_FALSE(from_msgpack(bytes)) << testing::PrintToString(bytes);
  }
  EXPECT_THROW(to_msgpack(make_function([](Args) { return Value(); })), ScriptError);
  const TableRef looped = Table::make();
  looped->raw_set("self", looped);
  EXPECT_THROW(to_msgpack(looped), ScriptError);
  looped->clear();
}

TEST(Frames, AreCutOnlyWhenWhole) {
  std::string buffer = dump("abc") + dump("") + "\x05";
  EXPECT_EQ(buffer.substr(0, 4), "\x03\x00\x00\x00"s);
  EXPECT_EQ(parse(buffer).payload, "abc");
  // The empty payload waits for a byte beyond its header.
  EXPECT_EQ(parse(buffer).payload, "");
  std::string header_alone = dump("");
  EXPECT_FALSE(parse(header_alone).payload);
  EXPECT_EQ(header_alone.size(), 4u);
  EXPECT_FALSE(parse(buffer).payload);
  EXPECT_EQ(buffer, "\x05");

  std::string negative = "\x00\x00\x00\x80xyz"s;
  EXPECT_TRUE(parse(negative).malformed);
}

TEST(Wire, CommandsFromTheFrontendComeInTheirOrderWhenWhole) {
  Joined joined;
  joined.frontend.send(frame("message", make_record({{"method", "a"}})) + frame("handshaked") +
                       frame("message", make_record({{"method", "c"}})));
  ASSERT_TRUE(joined.modem.recv(0.05));
  EXPECT_EQ(joined.operations, (std::vector<std::string>{"message", "handshaked", "message"}));
  EXPECT_EQ(joined.arguments[2].as_table()->raw_get("method"), "c");
  EXPECT_TRUE(joined.arguments[1].is_nothing());

  const std::string cut = frame("message", make_record({{"method", "late"}}));
  joined.frontend.send(cut.substr(0, 7));
  ASSERT_TRUE(joined.modem.recv(0.05));
  EXPECT_EQ(joined.operations.size(), 3u);
  joined.frontend.send(cut.substr(7));
  ASSERT_TRUE(joined.modem.recv(0.05));
  ASSERT_EQ(joined.operations.size(), 4u);
  EXPECT_EQ(joined.arguments[3].as_table()->raw_get("method"), "late");
  EXPECT_TRUE(joined.modem.chunk().empty());
  EXPECT_EQ(joined.events, (std::vector<std::string>{"connect"}));
}

TEST(Wire, AnOperationWithoutArgumentIsAListOfItsNameAlone) {
  Joined joined;
  ASSERT_TRUE(joined.modem.send("heartbeat"));
  EXPECT_EQ(joined.frontend.receive(15), "\x0b\x00\x00\x00\x91\xa9heartbeat"s);
  ASSERT_TRUE(joined.modem.send("handshake", "/session/a?k=v"));
  EXPECT_EQ(joined.frontend.receive_frame(), "\x92\xa9handshake\xae/session/a?k=v");
}

// What the frontend sends during a send is applied at its end, since each send ends with a read.
TEST(Wire, ASendTakesInWhatHasArrived) {
  Joined joined;
  joined.frontend.send(frame("handshaked"));
  ASSERT_TRUE(joined.modem.send("heartbeat"));
  EXPECT_EQ(joined.operations, (std::vector<std::string>{"handshaked"}));
}

// A listener may read again while its command is applied, as the handshake's wait does; the
// frames already received still come first.
TEST(Wire, AListenerThatReadsKeepsTheFramesInOrder) {
  Joined joined;
  std::vector<std::string> methods;
  joined.modem.on("command", [&](Args values) {
    const Value argument = values[0][2];
    methods.push_back(argument.is_nothing() ? "-" : argument["method"].as_text());
    if (methods.size() == 1) {
      joined.frontend.send(frame("message", make_record({{"method", "d"}})));
      ASSERT_TRUE(joined.modem.recv(0.05));
    }
  });
  joined.frontend.send(frame("handshaked") + frame("message", make_record({{"method", "b"}})) +
                       frame("message", make_record({{"method", "c"}})));
  ASSERT_TRUE(joined.modem.recv(0.05));
  EXPECT_EQ(methods, (std::vector<std::string>{"-", "b", "c", "d"}));
}

TEST(Wire, AMessageKeepsEveryValueAndKind) {
  Joined joined;
  const Value sent =
      Message{.method = "stackWatch",
              .params = make_record({
                  {"code", "x.y"},
                  {"error", false},
                  {"parrot", make_record({{"id", 7}, {"ok", true}})},
                  {"value", make_list({1, -2.5, 3.0, "三", INT64_MAX, INT64_MIN,
                                       make_record({{"deep", make_list({make_list({0.1})})}})})},
              })}
          .to_value();
  ASSERT_TRUE(joined.modem.send("message", sent));
  // The frontend echoes the frame as it came.
  joined.frontend.send(dump(joined.frontend.receive_frame()));
  ASSERT_TRUE(joined.modem.recv(0.05));
  ASSERT_EQ(joined.operations, (std::vector<std::string>{"message"}));

  const std::optional<Message> got = Message::from_value(joined.arguments[0]);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->method, "stackWatch");
  const Table& params = *got->params.as_table();
  EXPECT_EQ(params.raw_get("code"), "x.y");
  EXPECT_TRUE(params.raw_get("error").is_boolean());
  EXPECT_FALSE(params.raw_get("error").is_true());
  EXPECT_EQ(params.raw_get("parrot").as_table()->raw_get("id"), 7);
  EXPECT_EQ(params.raw_get("parrot").as_table()->raw_get("ok"), true);
  const ValueList values = params.raw_get("value").as_table()->elements();
  const ValueList expected = sent.as_table()->raw_get("params")["value"].as_table()->elements();
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t index = 0; index + 1 < values.size(); ++index) {
    EXPECT_EQ(values[index], expected[index]) << index;
    EXPECT_TRUE(values[index].kind() == expected[index].kind()) << index;
  }
  const Value deep = values.back()["deep"][1][1];
  EXPECT_TRUE(deep.is_real());
  EXPECT_EQ(deep, 0.1);
}

TEST(Wire, MessagesOfAnotherShapeAreNone) {
  const Value cases[] = {
      Value("sessionPrepare"),
      make_record({{"params", make_record({})}}),
      make_record({{"method", 3}}),
      make_record({{"method", "m"}, {"params", "text"}}),
  };
  for (const Value& record : cases) EXPECT_FALSE(Message::from_value(record)) << record;
  EXPECT_TRUE(Message::from_value(make_record({{"method", "behavior.executeResume"}})));
}

TEST(Wire, TheFrontendsBuilderSendsThroughItsListener) {
  vesper::Frontend builder;
  std::vector<Value> sent;
  builder.on("message", [&](Args values) { sent.push_back(values[0]); });
  builder.executeResumed();
  builder.repl("1+1", "2", false, 9);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["method"], "executeResumed");
  EXPECT_TRUE(sent[0]["params"].is_nothing());
  EXPECT_EQ(sent[1]["method"], "repl");
  EXPECT_EQ(sent[1]["params"]["parrot"], 9);
  EXPECT_EQ(sent[1]["params"]["error"], false);
}

TEST(Wire, AFrontendThatClosesDisconnectsTheChannelOnce) {
  Joined joined;
  joined.frontend.hang_up();
  const Outcome read = joined.modem.recv(0.05);
  EXPECT_FALSE(read);
  EXPECT_EQ(read.error, "remote closed");
  EXPECT_FALSE(joined.modem.connected());
  EXPECT_TRUE(joined.modem.stream().is_closed());

  const Outcome again = joined.modem.send("heartbeat");
  EXPECT_FALSE(again);
  EXPECT_EQ(again.error, "not connected");
  EXPECT_EQ(joined.events, (std::vector<std::string>{"connect", "disconnect"}));
}

// What the frontend sent just before it hung up is applied before the channel notices the end.
TEST(Wire, TheLastFramesBeforeAHangUpAreStillApplied) {
  Joined joined;
  joined.frontend.send(frame("message", make_record({{"method", "behavior.executeResume"}})));
  joined.frontend.hang_up();
  EXPECT_TRUE(joined.modem.recv(0.05));
  EXPECT_EQ(joined.operations, std::vector<std::string>{"message"});
  const Outcome next = joined.modem.recv(0.05);
  EXPECT_FALSE(next);
  EXPECT_EQ(next.error, "remote closed");
  EXPECT_EQ(joined.events, (std::vector<std::string>{"connect", "disconnect"}));
}

TEST(Wire, AChannelThatNeverConnectedFailsQuietly) {
  // A port that nobody listens on any more.
  const StreamAddress address = [] { return FrontendPeer().address(); }();
  Modem modem{IOStream(address)};
  std::vector<std::string> events;
  modem.on("connect", [&](Args) { events.push_back("connect"); });
  modem.on("disconnect", [&](Args) { events.push_back("disconnect"); });
  EXPECT_FALSE(modem.write(frame("heartbeat")));
  EXPECT_FALSE(modem.recv(0));
  const Outcome refused = modem.connect();
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_FALSE(modem.write(frame("heartbeat")));
  EXPECT_TRUE(events.empty());
}

TEST(Wire, BytesThatCannotBeReadDisconnect) {
  const std::string cases[] = {
      "\xff\xff\xff\xff\x01"s,                       // a negative length
      dump("\xc1"),                                  // not MessagePack
      dump(to_msgpack(make_record({{"op", "x"}}))),  // not a list
      dump(to_msgpack(make_list({1, "x"}))),         // no operation's name
      header(0x7fff'ffff) + "x",                     // a claim of 2 GiB, never buffered
      header(max_payload + 1) + "x",                 // just past what a frame may hold
  };
  for (const std::string& bytes : cases) {
    Joined joined;
    // A good frame before the bad one is still applied.
    joined.frontend.send(frame("handshaked") + bytes + frame("message"));
    EXPECT_FALSE(joined.modem.recv(0.05)) << testing::PrintToString(bytes);
    EXPECT_EQ(joined.operations, (std::vector<std::string>{"handshaked"}));
    EXPECT_EQ(joined.events, (std::vector<std::string>{"connect", "disconnect"}));
    EXPECT_TRUE(joined.modem.chunk().empty());
  }
}

// However much the frontend has sent, one read takes a bounded amount; the rest follows, in
// order, with the next reads.
TEST(Wire, AReadTakesABoundedAmount) {
  Joined joined;
  const std::string one = frame("message", make_record({{"method", std::string(64 << 10, 'm')}}));
  const std::size_t count = 3 * read_limit / one.size();
  std::string all;
  for (std::size_t index = 0; index < count; ++index) all += one;
  std::thread sender([&] { joined.frontend.send(all); });
  ASSERT_TRUE(joined.modem.recv(1));
  EXPECT_LE(joined.operations.size() * one.size() + joined.modem.chunk().size(), read_limit);
  for (int read = 0; read < 100 && joined.operations.size() < count; ++read) {
    ASSERT_TRUE(joined.modem.recv(1));
  }
  sender.join();
  EXPECT_EQ(joined.operations.size(), count);
}

// A frontend that has stopped reading gets a bounded time to take a write; then it is left.
TEST(Wire, AWriteThatTheFrontendDoesNotTakeGivesUp) {
  Joined joined(0.2);
  const Outcome written = joined.modem.write(dump(std::string(64 << 20, 'q')));
  EXPECT_FALSE(written);
  EXPECT_EQ(written.error, "timeout");
  EXPECT_EQ(joined.events, (std::vector<std::string>{"connect", "disconnect"}));
}

// Far more than the socket's buffers hold, so the write has to wait for the frontend to drain.
TEST(Wire, AWriteWaitsForAFullBufferToDrain) {
  Joined joined;
  const std::string big(16 << 20, 'q');
  std::string received;
  std::thread reader([&] { received = joined.frontend.receive(4 + big.size()); });
  const Outcome written = joined.modem.write(dump(big));
  reader.join();
  ASSERT_TRUE(written) << written.error;
  EXPECT_EQ(received.size(), 4 + big.size());
  EXPECT_EQ(received.substr(4), big);
}

}  // namespace
}  // namespace lanchuan::vesper
