// The loading of one page: it is fetched and laid out on a thread that shares nothing with the
// game but the answer, and that the game never waits for.
#pragma once

#include <memory>
#include <stop_token>

#include "platform/web/fetcher.hpp"
#include "platform/web/page.hpp"
#include "platform/web/page_census.hpp"

namespace lanchuan {

struct PageLimits {
  FetchLimits fetch;
  // For all that follows the markup's arrival: its style sheets and pictures, and laying it out.
  // A page that takes longer is given up.
  std::chrono::milliseconds layout{10'000};
  // Of all its pictures together, once decoded.
  std::size_t picture_bytes = std::size_t{96} << 20;
  // Of its text, its style sheets and its elements, before the layout is given them.
  PageCensusLimits census;
};

// What follows the markup's arrival, on the thread that fetched it: everything it refers to is
// fetched by `fetcher`, which is then let go; without one, none of it is to be had. Nothing if the
// page is too heavy, or is given up by `stop` or at `deadline` (in which case the layout stops
// within moments). Throws whatever the layout library may throw.
std::optional<Page> lay_out_page(Fetched markup, Size view, const PageLimits& limits,
                                 std::optional<Fetcher>& fetcher, const std::stop_token& stop,
                                 std::chrono::steady_clock::time_point deadline);

class PageLoad {
 public:
  PageLoad(std::string address, Size view, const PageLimits& limits = {});
  // Breaks off any fetch at once, and the layout soon after: it is left to end on its own,
  // holding nothing but its own page.
  ~PageLoad();
  PageLoad(const PageLoad&) = delete;
  PageLoad& operator=(const PageLoad&) = delete;

  // Whether `take` answers at once.
  bool finished() const;
  // Once only, and it waits for the end, or for the layout's time to run out. Nothing if the page
  // could not be had in time.
  std::optional<Page> take();

  // In the whole process, counting those that were left behind. When there are so many that
  // another page could not be laid out, it is given up.
  static int layouts_running();

 private:
  struct Answer;

  std::shared_ptr<Answer> answer_;
  std::stop_source stop_;
};

}  // namespace lanchuan
