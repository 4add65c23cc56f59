// The loading of one page: it is fetched and laid out on a thread that shares nothing with the
// game.
#pragma once

#include <future>
#include <thread>

#include "platform/web/fetcher.hpp"
#include "platform/web/page.hpp"

namespace lanchuan {

// Dropping it breaks off the fetch and joins the thread.
class PageLoad {
 public:
  PageLoad(std::string address, Size view, const FetchLimits& limits = {});

  bool finished() const;
  // Once only, and it waits for the end. Nothing if the page could not be had.
  std::optional<Page> take() { return page_.get(); }

 private:
  std::future<std::optional<Page>> page_;
  std::jthread thread_;
};

}  // namespace lanchuan
