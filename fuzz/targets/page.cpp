// A page from the announcement host, as the web view reads it: the markup with its inline and
// embedded style sheets through the census, the layout and one painting into marks, within the
// page's limits. Nothing is fetched: what the page refers to cannot be had, as when the host is
// down. What comes out must lie within the page's limits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/web/page_load.hpp"

// Laying out a page makes and frees a few megabytes of small pieces, which the address sanitizer's
// default quarantine of 256 MiB keeps so long that the process outgrows the fuzzer's memory limit
// after a few thousand pages, while what is live stays near 30 MiB. A smaller one still finds a
// piece used after it was freed, as such a use follows soon after.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lanchuan;
  const PageLimits limits{.layout = std::chrono::seconds(1)};
  // The network's own handles would be made and freed for every page.
  std::optional<Fetcher> fetcher;
  const std::stop_source going_on;
  std::optional<Page> page;
  try {
    page = lay_out_page(
        {"https://news.example/pvk/orsa/", std::string(reinterpret_cast<const char*>(data), size)},
        {393, 364}, limits, fetcher, going_on.get_token(),
        std::chrono::steady_clock::now() + limits.layout);
  } catch (const std::exception&) {
    return 0;
  }
  if (!page) return 0;
  std::size_t characters = 0;
  for (const PageMark& mark : page->marks) {
    if (const auto* words = std::get_if<PageMark::Words>(&mark.content)) {
      characters += words->text.size();
    }
  }
  if (characters > limits.census.text_bytes) {
    std::fprintf(stderr, "a page of %zu characters was shown\n", characters);
    std::abort();
  }
  return 0;
}
