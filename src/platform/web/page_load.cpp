#include "platform/web/page_load.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/web/default_style.hpp"
#include "platform/web/page_census.hpp"
#include "platform/web/page_recorder.hpp"

namespace lanchuan {
namespace {

// Parsing cannot be broken off and the layout recurses into every element, so these keep them
// short and within the stack.
constexpr std::size_t most_markup_bytes = std::size_t{256} << 10;
constexpr int deepest_nesting = 64;

// The page shown and two that were left behind laying out. While that many run, a further page is
// given up at once rather than laid out beside them.
constexpr int most_layouts_at_once = 3;
// Each table lays out what it holds some three times over, so that a few more levels of them would
// take hours.
constexpr int most_nested_tables = 6;

// Outlives the game, as the threads that count on it may.
constinit std::atomic<int> layouts_running_now{0};

// Held for as long as a page is laid out, when there is one to be had.
class LayoutTurn {
 public:
  LayoutTurn() : held_(++layouts_running_now <= most_layouts_at_once) {
    if (!held_) --layouts_running_now;
  }
  LayoutTurn(const LayoutTurn&) = delete;
  LayoutTurn& operator=(const LayoutTurn&) = delete;
  ~LayoutTurn() {
    if (held_) --layouts_running_now;
  }

  explicit operator bool() const { return held_; }

 private:
  const bool held_;
};

bool tables_nest_deeper(const litehtml::element& element, int levels) {
  const litehtml::style_display display = element.get_display();
  if (display == litehtml::display_table || display == litehtml::display_inline_table) {
    if (levels == 0) return true;
    --levels;
  }
  for (std::size_t child = 0; child < element.get_children_count(); ++child) {
    if (tables_nest_deeper(*element.get_child(static_cast<int>(child)), levels)) return true;
  }
  return false;
}

// `began` is told when the markup has come, and the page is given up at `began`'s answer.
std::optional<Page> load(const std::stop_token& stop, const std::string& address, Size view,
                         const PageLimits& limits,
                         const std::function<std::chrono::steady_clock::time_point()>& began) {
  std::optional<Fetcher> fetcher(std::in_place, stop, limits.fetch,
                                 !address.starts_with("http://"));
  std::optional<Fetched> markup = fetcher->fetch(address);
  if (!markup) return std::nullopt;
  const auto deadline = began();
  return lay_out_page(std::move(*markup), view, limits, fetcher, stop, deadline);
}

}  // namespace

std::optional<Page> lay_out_page(Fetched markup, Size view, const PageLimits& limits,
                                 std::optional<Fetcher>& fetcher, const std::stop_token& stop,
                                 std::chrono::steady_clock::time_point deadline) {
  if (markup.body.size() > most_markup_bytes) return std::nullopt;
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (markup.body.starts_with(byte_order_mark)) markup.body.erase(0, byte_order_mark.size());
  replace_nul_characters(markup.body);
  // From here on all is the layout's work, counted by the turn and stopped with the page.
  const LayoutTurn turn;
  if (!turn) return std::nullopt;

  PageRecorder recorder(fetcher ? &*fetcher : nullptr, markup.address, view, limits.picture_bytes);
  recorder.give_up_at(stop, deadline);
  std::optional<PageCensus> census = take_census(
      markup.body, default_page_style, deepest_nesting, limits.census,
      [&](const std::string& reference, const std::string& base) {
        return recorder.address_of(reference.c_str(), base.c_str());
      },
      [&](const std::string& sheet) { return fetcher ? fetcher->fetch(sheet) : std::nullopt; });
  if (!census || !census->within(limits.census) || recorder.given_up()) return std::nullopt;
  recorder.read_sheets(std::move(census->sheets));

  litehtml::context context;
  context.load_master_stylesheet(default_page_style);
  const auto document =
      litehtml::document::createFromUTF8(markup.body.c_str(), &recorder, &context);
  if (!document || recorder.given_up() ||
      tables_nest_deeper(*document->root(), most_nested_tables)) {
    return std::nullopt;
  }
  // Everything that the page refers to has been fetched with its styles. What may run on after
  // the game has gone holds nothing of the network's.
  recorder.stop_fetching();
  fetcher.reset();

  const int width = static_cast<int>(view.width);
  document->render(width);
  if (recorder.given_up()) return std::nullopt;
  const litehtml::position whole(0, 0, width,
                                 std::max(document->height(), static_cast<int>(view.height)));
  document->draw(0, 0, 0, &whole);
  return Page{1.0 * whole.height, recorder.take_marks()};
}

// What the thread leaves for the game, which may be gone by then.
struct PageLoad::Answer {
  using Clock = std::chrono::steady_clock;

  // These under the lock.
  bool given_up(Clock::time_point now) const { return !ended && deadline && now >= *deadline; }
  bool finished(Clock::time_point now) const { return ended || given_up(now); }

  std::mutex mutex;
  std::condition_variable told;
  std::optional<Clock::time_point> deadline;
  bool ended = false, in_time = false;
  std::optional<Page> page;
};

PageLoad::PageLoad(std::string address, Size view, const PageLimits& limits)
    : answer_(std::make_shared<Answer>()) {
  // The thread holds only copies and the answer, so it may outlive this and the engine alike.
  std::thread([answer = answer_, stop = stop_.get_token(), address = std::move(address), view,
               limits] {
    const auto began = [&] {
      const std::lock_guard lock(answer->mutex);
      return *(answer->deadline = Answer::Clock::now() + limits.layout);
    };
    std::optional<Page> page;
    try {
      page = load(stop, address, view, limits, began);
    } catch (const std::exception&) {
      // Whatever a page makes the libraries do, it is only a page that failed; one that was given
      // up ends so too, from within the layout.
    }
    {
      const std::lock_guard lock(answer->mutex);
      answer->in_time = !answer->given_up(Answer::Clock::now());
      answer->ended = true;
      answer->page = std::move(page);
    }
    answer->told.notify_all();
  }).detach();
}

PageLoad::~PageLoad() { stop_.request_stop(); }

bool PageLoad::finished() const {
  const std::lock_guard lock(answer_->mutex);
  return answer_->finished(Answer::Clock::now());
}

std::optional<Page> PageLoad::take() {
  std::unique_lock lock(answer_->mutex);
  while (!answer_->finished(Answer::Clock::now())) {
    if (answer_->deadline) {
      answer_->told.wait_until(lock, *answer_->deadline);
    } else {
      answer_->told.wait(lock);
    }
  }
  if (!answer_->ended || !answer_->in_time) return std::nullopt;
  return std::move(answer_->page);
}

int PageLoad::layouts_running() { return layouts_running_now; }

}  // namespace lanchuan
