// The announcement with its web view, and the frame-rate overlay.
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/web/page_load.hpp"
#include "platform/web/web_views.hpp"
#include "script/03_ui_component/c_bulletin.hpp"
#include "support/game_driver.hpp"
#include "support/loopback_server.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Ends in a slash, so a relative `red.png` in the page resolves to `news + "red.png"`, while
// `/a.css` is taken from the host's root.
const std::string news(announcement_path);

// A file that cannot be opened gives an empty string, not an error.
std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Each table is laid out again for every table around it, so this takes a second or more.
std::string slow_page(int lines = 1000) {
  std::string page;
  // The tags stay open, so each table lands in the cell of the one before. Six levels is one fewer
  // than `SaysSoWhenThePageCannotBeHad` expects to be refused, so the page is slow but not turned
  // away for its nesting.
  for (int level = 0; level < 6; ++level) page += "<table><tr><td>";
  for (int line = 0; line < lines; ++line) page += "<p>江湖夜雨十年灯 abc def</p>";
  return page;
}

// Three times as long as `slow_page`.
std::string slower_page() { return slow_page(3000); }

// A layout that a test leaves behind would take a turn of the next test's.
void wait_for_layouts_to_end() {
  // Real time, so that a layout that never ends cannot hang the tests. Past the limit the function
  // returns without reporting a failure.
  const auto limit = std::chrono::steady_clock::now() + 5min;
  while (PageLoad::layouts_running() > 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(10ms);
  }
}

// Opens the bulletin in a driven game, with its page served from the loopback. `open` only starts
// a load, `read` also waits for its end, and the `laying_out` helpers stop at the moment a layout
// is under way, for tests about cutting one short.
struct Announcement : testing::Test {
  // The body runs after the members are built, so the folder is there to take the picture.
  // `red_at` looks for this same 200 and 0.
  Announcement() { save_png({1, 1, {200, 0, 0, 255}}, red_picture); }
  // The body runs before the members are destroyed, so the game and its views still exist during
  // the wait.
  ~Announcement() override { wait_for_layouts_to_end(); }

  void open(const std::string& host) {
    // Must come before `bulletin_address()`, which builds the address from it. After the one frame
    // below, `view()` can be used, though its page may still be loading.
    game.host().bulletin_host = host;
    GF::screen<c_bulletin>("v_bulletin").setData(bulletin_address());
    game.frame();
  }
  // The fetch takes real time, which the game's clock knows nothing of.
  void wait_until(const std::function<bool()>& done) {
    // The comma operator sleeps first and then yields `done()`, so the loading gets 2 ms of real
    // time before each check.
    game.run_until([&] { return std::this_thread::sleep_for(2ms), done(); });
  }
  std::string read(const std::string& host) {
    open(host);
    // Loading also ends when it fails. The text is then the notice shown in the page's stead,
    // which is how the tests see a failure.
    wait_until([&] { return !view().is_loading(); });
    return view().page().text();
  }

  const std::map<WebHandle, WebView>& views() { return game.engine().web_views().all(); }
  // Needs the bulletin on screen with its `webIndex` set; `at` throws if that view is gone.
  const WebView& view() { return views().at(*GF::screen<c_bulletin>("v_bulletin").webIndex); }
  // Once the markup has come.
  void open_until_laying_out(const std::string& host, int layouts_before) {
    open(host);
    // The count covers every view, so the caller says how many layouts ran before, and one more
    // means that this page's has begun.
    wait_until([&] { return PageLoad::layouts_running() > layouts_before; });
  }

  // In a view of its own that nothing closes.
  void start_laying_out(const std::string& host, int layouts_before) {
    WebViews& views = game.engine().web_views();
    WebView& view = *views.find(views.create({}));
    // The same 393 by 364 that `LiesExactlyOverItsPlaceholder` expects of the bulletin's own view.
    view.place({0, 0, 393, 364});
    view.load("http://" + host + news);
    wait_until([&] { return PageLoad::layouts_running() > layouts_before; });
  }
  std::chrono::duration<double> time_until_layouts_end() {
    const auto began = std::chrono::steady_clock::now();
    wait_for_layouts_to_end();
    return std::chrono::steady_clock::now() - began;
  }

  bool red_at(int x, int y) {
    const Bitmap frame = Offscreen(640, 480).render(game.engine());
    // Four bytes a pixel, in rows from the top: in a frame 640 wide, (200, 100) begins at byte 4 *
    // (100 * 640 + 200) = 256,800. Blue and alpha are not compared.
    const auto pixel = frame.rgba.begin() + 4 * (y * frame.width + x);
    return pixel[0] == 200 && pixel[1] == 0;
  }

  // The order of these members matters: `red_picture` takes its path from `folder`, and the game,
  // built last, is destroyed before the folder goes.
  TemporaryFolder folder;
  std::filesystem::path red_picture = folder.path() / "red.png";
  GameDriver game;
};

TEST_F(Announcement, ShowsThePageWithItsPicturesAndScrollsIt) {
  const LoopbackServer server({
      {news,
       {"<link rel=stylesheet href=/a.css><script>document.write('脚本')</script>"
        "<img src=red.png width=100 height=100><p>华山论剑<p class=old>旧闻"}},
      {"/a.css", {"p { height: 900px } .old { display: none }"}},
      {news + "red.png", {file_bytes(red_picture)}},
  });
  // Neither the script's text nor `旧闻`, which the linked sheet hides, may appear.
  EXPECT_EQ(read(server.host()), "华山论剑");
  EXPECT_THAT(server.requests(), ElementsAre(news, "/a.css", news + "red.png"));
  // The view's corner is at (155.5, 38) and the body starts 14 across and 10 down, so the picture
  // covers about 170 to 269 across and 48 to 147 down.
  EXPECT_TRUE(red_at(200, 100));

  // 60 across is left of the view's edge at 155.5, so the wheel must not scroll it; 300 is inside.
  // The turns of 100 overshoot on purpose, to show that scrolling stops at both ends.
  game.wheel(from_top_left(60, 200), -3);
  EXPECT_EQ(view().scroll(), 0);
  game.wheel(from_top_left(300, 200), -100);
  EXPECT_EQ(view().scroll(), view().page().height - 364);
  EXPECT_FALSE(red_at(200, 100));
  game.wheel(from_top_left(300, 200), 100);
  EXPECT_EQ(view().scroll(), 0);

  GF::removeUI("v_bulletin");
  EXPECT_FALSE(red_at(200, 100));
  EXPECT_EQ(read(server.host()), "华山论剑");
  // Three requests for each reading: the second opening fetches the page, the sheet and the
  // picture anew.
  EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(Announcement, LiesExactlyOverItsPlaceholder) {
  for (const auto& [platform, placement] :
       {std::pair{1, PageRect{311, -44, 786, 728}}, {2, PageRect{155.5, 38, 393, 364}}}) {
    game.host().platform_number = platform;
    open("");
    // The placement follows the platform while `rect()` does not. On platform 1 the left edge and
    // the sizes are doubled: 311 = 2 * 155.5, 786 = 2 * 393 and 728 = 2 * 364.
    EXPECT_EQ(view().placement(), placement);
    EXPECT_EQ(view().rect(), (Edges{155.5, 548.5, 78, 442}));
  }
  game.host().platform_number = 1;
  game.engine().set_screen_size({1000, 480});
  game.frame();
  EXPECT_NEAR(view().placement().x, 393.25, 1e-9);
  // The left edge keeps its distance from the middle of the screen: 320 - 164.5 = 155.5 at a width
  // of 640, and 500 - 164.5 = 335.5 at 1000.
  EXPECT_NEAR(view().rect().left, 500 - 164.5, 1e-9);
}

TEST_F(Announcement, OpensFromTheTitleAndCoversItUntilSheLeaves) {
  const LoopbackServer server({{news, {"<p>华山论剑"}}});
  game.host().bulletin_host = server.host();
  game.run_until_shown("群英荟萃").click_at(345, 360);
  wait_until([&] { return !view().is_loading(); });
  EXPECT_EQ(view().page().text(), "华山论剑");

  // The same spot is clicked twice. While the bulletin is up the click must not reach the title
  // beneath; once she has left, it quits the game.
  game.click_at(395, 415);
  EXPECT_FALSE(game.has_quit());
  game.click("离开");
  EXPECT_TRUE(views().empty());
  game.click_at(395, 415);
  EXPECT_TRUE(game.has_quit());
}

TEST_F(Announcement, SaysSoWhenNoHostIsSet) {
  EXPECT_THAT(read(""), HasSubstr("尚未设置"));
  game.host().bulletin_host = "news.example";
  EXPECT_EQ(bulletin_address(), "https://news.example/pvk/orsa/");
}

TEST_F(Announcement, SaysSoWhenThePageCannotBeHad) {
  // Laying out tables takes three times as long for each level, so only so many may nest.
  const auto tables = [](const std::string& open) {
    std::string page;
    for (int level = 0; level < 7; ++level) page += open;
    return page + "字";
  };
  // Each `<span>` is 6 bytes, so the loop stops at 3,334 of them, all open and nested in one
  // another.
  std::string nested;
  while (nested.size() < 20'000) nested += "<span>";
  // In turn: an error status, a redirect to itself without end, a redirect to a local file that
  // does exist, a body one byte over the limit, and nesting too deep. The last three reach table
  // layout through styles instead of table tags. A `Location` header travels inside the status
  // text.
  const LoopbackServer::Answer answers[] = {
      {"出错了", "500 Internal Server Error"},
      {"", "302 Found\r\nLocation: " + news},
      {"", "302 Found\r\nLocation: file://" + red_picture.string()},
      {std::string(FetchLimits().bytes + 1, 'x')},
      {nested},
      {tables("<table><tr><td>")},
      {tables("<div style='display: table'>")},
      {tables("<div style='display: table-cell'>")},
      {"<style>.box { display: inline-table }</style>" + tables("<div class=box>")},
  };
  for (const auto& answer : answers) {
    const LoopbackServer server({{news, answer}});
    EXPECT_THAT(read(server.host()), HasSubstr("没能取到")) << answer.status;
  }
  // The temporary server is destroyed at the end of this statement, so nothing answers at `gone`
  // any more.
  const std::string gone = LoopbackServer({}).host();
  EXPECT_THAT(read(gone), HasSubstr("没能取到"));
}

TEST_F(Announcement, PaintsOnlyWhatLiesInView) {
  const auto shapes_for = [&](const std::string& word) {
    const LoopbackServer server({{news, {"<p>" + word}}});
    read(server.host());
    Offscreen screen(640, 480);
    screen.draw(game.engine());
    return screen.renderer().shapes_asked();
  };
  // The baseline holds whatever else the screen draws, so the comparison below measures only the
  // extra letters.
  const std::size_t one_letter = shapes_for("a");
  // Far wider than the view, which holds some fifty of its letters.
  EXPECT_LT(shapes_for(std::string(250'000, 'a')), one_letter + 100);
}

TEST_F(Announcement, ReadsOnPastANulCharacter) {
  using namespace std::string_literals;
  // The `s` suffix keeps the bytes after `\0`, where a plain literal would end. `旧闻` stays hidden
  // only if the sheet is read on past its own NUL.
  const LoopbackServer server({
      {news, {"<link rel=stylesheet href=/a.css><p>前\0后<p class=old>旧闻"s}},
      {"/a.css", {"/* \0 */ .old { display: none }"s}},
  });
  EXPECT_EQ(read(server.host()), "前\uFFFD后");
}

TEST_F(Announcement, APageCannotReachLocalFiles) {
  const std::string sheet = folder.path() / "hide.css", picture = red_picture;
  std::ofstream(sheet) << "p { display: none }";
  // Both files exist, so a missing file cannot explain the result. Had the sheet been applied,
  // `告示` would be hidden.
  const LoopbackServer server(
      {{news,
        {"<link rel=stylesheet href='file://" + sheet + "'><p>告示</p>" + "<img src='file://" +
         picture + "'><img src='" + picture + "'>"}}});
  EXPECT_EQ(read(server.host()), "告示");
  for (const PageMark& mark : view().page().marks) {
    EXPECT_FALSE(std::holds_alternative<PageMark::Picture>(mark.content));
  }
}

TEST_F(Announcement, ASecondPageReplacesTheFirstWithoutWaitingForIt) {
  const LoopbackServer silent({{news, {.never = true}}}), server({{news, {"第二页"}}});
  open(silent.host());
  // Ensures that the first fetch is truly under way when the second page is asked for.
  wait_until([&] { return !silent.requests().empty(); });
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(read(server.host()), "第二页");
  // Waiting for the silent server to time out would take the whole of `FetchLimits().time`.
  EXPECT_LT(std::chrono::steady_clock::now() - began, FetchLimits().time / 2);
  EXPECT_EQ(views().size(), 1);
  GF::removeUI("v_bulletin");
  EXPECT_TRUE(views().empty());
}

TEST_F(Announcement, GivesUpALayoutThatRunsPastItsBudget) {
  const LoopbackServer server({{news, {slow_page()}}});
  // A page that takes a second or more cannot finish in 1 ms. The limits not named here keep their
  // defaults.
  game.engine().web_views().set_limits({.layout = 1ms});
  EXPECT_TRUE(read(server.host()).starts_with("公告没能取到"));
}

TEST_F(Announcement, StopsALayoutSoonAfterItIsLeftOrGivenUp) {
  const LoopbackServer server({{news, {slower_page()}}});
  // Timed on the machine at hand, so the bound below scales with its speed. The 10 minutes let the
  // layout run to its end.
  const auto whole_layout = [&] {
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(PageLoad("http://" + server.host() + news, {393, 364}, {.layout = 10min}).take());
    return std::chrono::steady_clock::now() - began;
  }();
  // The last way moves `game` out and destroys it, so it must stay last: every round uses `game`.
  const std::pair<const char*, std::function<void()>> ways_out[] = {
      {"leaving", [&] { game.click("离开"); }},
      {"another page", [&] { open(""); }},
      {"its time running out", [&] { wait_until([&] { return !view().is_loading(); }); }},
      {"the end of the game", [&] { const GameDriver ended(std::move(game)); }},
  };
  for (const auto& [way, take_it] : ways_out) {
    // Compares pointers, which match only for the third entry. The others get 10 minutes, so that
    // running out of time cannot be what stopped them.
    game.engine().web_views().set_limits({.layout = way == ways_out[2].first ? 50ms : 10min});
    open_until_laying_out(server.host(), 0);
    take_it();
    EXPECT_LT(time_until_layouts_end(), whole_layout / 3) << way;
  }
}

TEST_F(Announcement, LetsOnlyAFewLayoutsRunAtOnce) {
  const LoopbackServer server({{news, {slow_page()}}});
  // Each call waits until its own layout has begun, so three are running when the bulletin asks
  // for a fourth.
  for (int running = 0; running < 3; ++running) start_laying_out(server.host(), running);
  EXPECT_TRUE(read(server.host()).starts_with("公告没能取到"));
  EXPECT_EQ(PageLoad::layouts_running(), 3);
}

TEST_F(Announcement, EndsTheProcessWhileALayoutRuns) {
  // This style starts the test program afresh for the child. A plain fork would carry over only
  // the calling thread, without those of the server and the layout.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const LoopbackServer server({{news, {slow_page()}}});
  // The child waits until no fetch is open, so that only the layout is still at work when the game
  // is destroyed. `std::exit` then runs the static destructors, and the process must still end
  // with 0.
  EXPECT_EXIT(
      {
        open_until_laying_out(server.host(), 0);
        wait_until([] { return Fetcher::open_now() == 0; });
        { const GameDriver ended(std::move(game)); }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(Announcement, KeepsThePicturesOfAPageWithinTheirRoom) {
  // At four bytes a pixel these take 36, 16 and 4 bytes, and the limit below is 51. The first
  // fits, the second would make 52 and is left out, and the third brings the total to 40.
  const std::array<int, 3> sides{3, 2, 1};
  for (const int side : sides) {
    save_png(solid_bitmap(side, side), folder.path() / fmt::format("{}.png", side));
  }
  const LoopbackServer server({
      {news, {"<img src=3.png><img src=2.png><img src=1.png>"}},
      {news + "3.png", {file_bytes(folder.path() / "3.png")}},
      {news + "2.png", {file_bytes(folder.path() / "2.png")}},
      {news + "1.png", {file_bytes(folder.path() / "1.png")}},
  });
  // Room for the first and the last, but not for the first and the second.
  game.engine().web_views().set_limits({.picture_bytes = (3 * 3 + 2 * 2) * 4 - 1});
  read(server.host());
  std::vector<int> shown;
  for (const PageMark& mark : view().page().marks) {
    if (const auto* picture = std::get_if<PageMark::Picture>(&mark.content)) {
      shown.push_back((*picture)->width);
    }
  }
  EXPECT_THAT(shown, ElementsAre(3, 1));
}

TEST_F(Announcement, DrawsEachPictureAndTileWithoutPreparingItAgain) {
  const LoopbackServer server({
      {news,
       {"<div style='height: 150px; background: url(red.png) repeat-x'></div>"
        "<div style='height: 5000px; background: url(red.png)'></div>"}},
      {news + "red.png", {file_bytes(red_picture)}},
  });
  read(server.host());
  // One mark for each background, however many copies of its tile it shows.
  EXPECT_LT(view().page().marks.size(), 10);
  Offscreen screen(640, 480);
  for (int frame = 0; frame < 3; ++frame) screen.draw(game.engine());
  // Three frames were drawn, so a count of 2 shows that nothing was prepared anew for each frame.
  EXPECT_EQ(screen.renderer().page_pictures_prepared(), 2);
  // The picture is a single pixel, so a shape for each copy would take tens of thousands in the
  // second box alone.
  EXPECT_LT(screen.renderer().shapes_asked(), 2000);
  const Bitmap frame = screen.render(game.engine());
  const auto red = [&](int x, int y) {
    const auto pixel = frame.rgba.begin() + 4 * (y * frame.width + x);
    return pixel[0] == 200 && pixel[1] == 0;
  };
  // The page's body begins 10 pixels down and 14 across, and the second box 150 further down.
  EXPECT_TRUE(red(200, 48));
  // `repeat-x` fills a single row of the first box, at 38 + 10 = 48. The second box begins at 198
  // and is tiled both ways, so the three points below are all red.
  EXPECT_FALSE(red(200, 100));
  EXPECT_TRUE(red(180, 200) && red(300, 300) && red(520, 395));
}

TEST_F(Announcement, GivesUpAPageThatWouldCostTheLayoutTooMuch) {
  const auto repeated = [](std::string_view piece, int times) {
    std::string all;
    for (int each = 0; each < times; ++each) all += piece;
    return all;
  };
  // The quotes make it a CSS string. Two thousand elements repeating it come to 200 million
  // characters, from a page of some 114,000 bytes.
  const std::string long_text = "\"" + std::string(100'000, 'x') + "\"";
  struct Case {
    const char* what;
    std::string markup, sheet;
  };
  // Most of these are small to fetch and grow only when styled: 200 * 100,000 characters from the
  // linked sheet, 30 * 200,000 from the attribute, 2,000 * 20,000 of font names, and 2,000 links *
  // 50 rules.
  const Case cases[] = {
      {"generated content",
       "<style>i::before { content: " + long_text + " }</style>" + repeated("<i></i>", 2000)},
      {"generated content from a linked sheet",
       "<link rel=stylesheet href=/a.css>" + repeated("<b class=x>", 200),
       ".x:after { content: " + long_text + " }"},
      {"generated content of attributes",
       "<style>i::before { content:" + repeated(" attr(title)", 30) +
           " }</style><i title=" + std::string(200'000, 'x') + ">"},
      {"declarations copied into each element",
       "<style>* { font-family: " + std::string(20'000, 'x') + " }</style>" +
           repeated("<p>", 2000)},
      {"many rules", "<style>" + repeated("p { color: red } ", 5000) + "</style><p>字"},
      {"a long selector list", "<style>" + repeated("p,", 5000) + "p {}</style><p>字"},
      {"a large sheet", "<link rel=stylesheet href=/a.css><p>字",
       "/*" + std::string(300'000, ' ') + "*/"},
      {"a sheet linked again and again", repeated("<link rel=stylesheet href=/a.css>", 2000),
       repeated("p { color: red } ", 50)},
      {"many elements", repeated("<p>a", 60'000)},
      {"many words", "<p>" + repeated("a ", 100'000)},
      {"brackets nested deep", "<style>p" + repeated(":not(", 5000) + "a {}</style><p>字"},
      {"brackets nested deep in a style attribute",
       "<p style='color: " + repeated("rgb(", 5000) + "'>字"},
      {"a selector that searches every ancestor",
       "<style>a b c d e f p {}</style>" + repeated("<div>", 60) + repeated("<p>", 200)},
  };
  for (const auto& [what, markup, sheet] : cases) {
    // A case without a sheet serves an empty one, which its page never asks for.
    const LoopbackServer server({{news, {markup}}, {"/a.css", {sheet}}});
    EXPECT_TRUE(read(server.host()).starts_with("公告没能取到")) << what;
  }
}

TEST_F(Announcement, ShowsGeneratedContentAndSheetsWithinTheBudget) {
  // Each sheet leaves its trace in the text: the page's own gives `【`, `/a.css` gives `】`, and the
  // imported `/b.css` hides `旧闻`.
  const LoopbackServer server({
      {news,
       {"<link rel=stylesheet href=/a.css><style>i::before { content: \"【\" }</style>"
        "<i>江湖</i><p class=old>旧闻"}},
      {"/a.css", {"@import url(/b.css); @import url(/a.css); i::after { content: \"】\" }"}},
      {"/b.css", {".old { display: none }"}},
  });
  EXPECT_EQ(read(server.host()), "【江湖】");
  // An import of itself is read no more often than it is counted.
  EXPECT_THAT(server.requests(), ElementsAre(news, "/a.css", "/b.css"));
}

TEST(PageLoad, GivesUpAtItsTimeLimit) {
  const LoopbackServer silent({{"/", {.never = true}}});
  // The server never answers, so only the 50 ms limit can end the wait in `take()`.
  EXPECT_FALSE(PageLoad("http://" + silent.host(), {100, 100}, {.fetch = {.time = 50ms}}).take());
}

TEST(FrameRateOverlay, KeepsItsLabelThroughAFrameThatTookNoTime) {
  GameDriver game;
  GF::addUI("v_info");
  EXPECT_FALSE(game.press_key('D').shows("FPS"));
  EXPECT_EQ(game.press_key('C').text("FPS"), "FPS: ");
  EXPECT_EQ(game.frame().text("FPS"), "FPS: 60.0");
  // Runs the engine directly, without the driver's step of the clock. No time has passed to work
  // out a rate from, so the former figure must stay.
  game.engine().run_frame();
  EXPECT_EQ(game.text("FPS"), "FPS: 60.0");
  EXPECT_FALSE(game.press_key('C').shows("FPS"));
}

TEST(FrameRateOverlay, FollowsADragUntilTheButtonGoesUpAnywhere) {
  GameDriver game;
  const NodeRef root = GF::addUI("v_info");
  game.press_key('C').player().button_down("信息").move_by({30, 20}).move_by({250, 0}).button_up();
  game.hover("信息");
  // Only the first move counts: the jump of 250 is not followed, and after the button went up away
  // from the label, hovering over it does not take up the drag again.
  EXPECT_EQ((Point{root->x(), root->y()}), (Point{30, 20}));
}

}  // namespace
}  // namespace lanchuan
