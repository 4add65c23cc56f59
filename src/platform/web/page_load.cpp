#include "platform/web/page_load.hpp"

#include <gumbo.h>

#include "platform/web/default_style.hpp"
#include "platform/web/page_recorder.hpp"

namespace lanchuan {
namespace {

// Parsing and layout cannot be broken off and recurse into every element, so these keep them short
// and within the stack.
constexpr std::size_t most_markup_bytes = std::size_t{256} << 10;
constexpr int deepest_nesting = 64;

bool nests_deeper(const GumboNode& node, int levels) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return false;
  const GumboVector& children = node.v.element.children;
  return levels == 0 ||
         std::any_of(children.data, children.data + children.length, [&](const void* child) {
           return nests_deeper(*static_cast<const GumboNode*>(child), levels - 1);
         });
}

bool can_be_laid_out(const std::string& markup) {
  if (markup.size() > most_markup_bytes) return false;
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* const parsed = gumbo_parse_with_options(&options, markup.data(), markup.size());
  const bool too_deep = nests_deeper(*parsed->root, deepest_nesting);
  gumbo_destroy_output(&options, parsed);
  return !too_deep;
}

std::optional<Page> load(const std::stop_token& stop, const std::string& address, Size view,
                         const FetchLimits& limits) {
  Fetcher fetcher(stop, limits, !address.starts_with("http://"));
  std::optional<Fetched> markup = fetcher.fetch(address);
  if (!markup || !can_be_laid_out(markup->body)) return std::nullopt;
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (markup->body.starts_with(byte_order_mark)) markup->body.erase(0, byte_order_mark.size());

  litehtml::context context;
  context.load_master_stylesheet(default_page_style);
  PageRecorder recorder(fetcher, markup->address, view);
  const auto document =
      litehtml::document::createFromUTF8(markup->body.c_str(), &recorder, &context);
  if (!document || stop.stop_requested()) return std::nullopt;

  const int width = static_cast<int>(view.width);
  document->render(width);
  const litehtml::position whole(0, 0, width,
                                 std::max(document->height(), static_cast<int>(view.height)));
  document->draw(0, 0, 0, &whole);
  return Page{1.0 * whole.height, recorder.take_marks()};
}

}  // namespace

PageLoad::PageLoad(std::string address, Size view, const FetchLimits& limits) {
  std::packaged_task<std::optional<Page>(std::stop_token)> task(
      [=](const std::stop_token& stop) -> std::optional<Page> {
        try {
          return load(stop, address, view, limits);
        } catch (const std::exception&) {
          // Whatever a page makes the libraries do, it is only a page that failed.
          return std::nullopt;
        }
      });
  page_ = task.get_future();
  thread_ = std::jthread(std::move(task));
}

bool PageLoad::finished() const {
  return page_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace lanchuan
