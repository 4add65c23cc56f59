// What the layout library draws on: it measures the words, fetches the pictures and style sheets,
// and writes down what is drawn as a page's marks. Only the web view's own sources include this.
#pragma once

#include <chrono>
#include <map>
#include <stop_token>
#include <tuple>

#include <litehtml/litehtml.h>

#include "platform/web/fetcher.hpp"
#include "platform/web/page.hpp"
#include "platform/web/page_census.hpp"

namespace lanchuan {

// The layout reads its texts as C strings, in which a NUL would end them. A reader of the web puts
// this in place of one.
void replace_nul_characters(std::string& text);

class PageRecorder final : public litehtml::document_container {
 public:
  // Without a fetcher, nothing that the page refers to is to be had.
  PageRecorder(Fetcher* fetcher, std::string address, Size view, std::size_t picture_bytes)
      : fetcher_(fetcher),
        base_(std::move(address)),
        view_(view),
        picture_bytes_left_(picture_bytes) {}

  // Thrown from within the layout once the page has been given up, so that it stops at once
  // rather than run on to its end.
  struct GivenUp : std::exception {};

  std::vector<PageMark> take_marks() { return std::move(marks_); }
  // From now on, what has not been fetched is not to be had.
  void stop_fetching() { fetcher_ = nullptr; }
  // The style sheets that the layout may read, each as often as it was counted; any other is
  // not to be had.
  void read_sheets(std::map<std::string, PageCensus::Sheet> sheets) { sheets_ = std::move(sheets); }

  void give_up_at(std::stop_token stop, std::chrono::steady_clock::time_point deadline) {
    stop_ = std::move(stop);
    deadline_ = deadline;
  }
  bool given_up() const {
    return stop_.stop_requested() || std::chrono::steady_clock::now() >= deadline_;
  }

  // Empty if the reference is malformed. Against the page's base where `base` is empty.
  std::string address_of(const char* reference, const char* base) const;

 private:
  using Handle = litehtml::uint_ptr;
  using Position = litehtml::position;
  using TakeText = std::function<void(const char*)>;

  struct Font {
    PageMark::Words style;
    unsigned decoration = 0;
  };

  // --- Text

  Handle create_font(const char* face, int size, int weight, litehtml::font_style slant,
                     unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(Handle) override {}
  int text_width(const char* text, Handle font) override;
  void split_text(const char* text, const TakeText& on_word, const TakeText& on_space) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  int pt_to_px(int points) const override { return static_cast<int>(points * 4LL / 3); }
  int get_default_font_size() const override { return 14; }
  const char* get_default_font_name() const override { return "serif"; }

  // --- Drawing

  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const Position& at) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& paint) override;
  void draw_borders(Handle, const litehtml::borders& borders, const Position& at, bool) override;
  void set_clip(const Position& box, const litehtml::border_radiuses&, bool, bool) override;
  void del_clip() override;

  // --- What the page refers to

  void set_base_url(const char* address) override;
  void import_css(std::string& text, const std::string& reference, std::string& base) override;
  void load_image(const char* reference, const char* base, bool) override;
  void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

  // --- The view

  void get_client_rect(Position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(std::string& language, std::string& culture) const override;

  // --- A page is only read: it has no title bar, no links to follow and no elements of ours.

  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  // Throws once the page has been given up. Never while the markup's elements are made, as the
  // parser's own tree would be left behind: that work is bounded by the census instead.
  void go_on() const {
    if (given_up()) throw GivenUp();
  }
  // Fetched at its first use. Null if it cannot be had.
  PageMark::Picture picture(const char* reference, const char* base);
  void add(PageMark mark, litehtml::web_color color = {255, 255, 255});
  void add_tiles(const PageMark::Picture& tile, const litehtml::background_paint& paint);
  PageMark::Tiles larger_tiles(const PageMark::Picture& tile, double width, double height,
                               bool repeats_across, bool repeats_down);

  Fetcher* fetcher_;
  std::stop_token stop_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  std::map<std::string, PageCensus::Sheet> sheets_;
  std::string base_;
  Size view_;
  std::vector<Font> fonts_{1};  // a handle of 0 means none
  std::map<std::string, PageMark::Picture> pictures_;
  std::size_t picture_bytes_left_;
  // By the picture, the size of one copy and how many are set across and down.
  std::map<std::tuple<const Bitmap*, int, int, int, int>, PageMark::Picture> larger_tiles_;
  std::vector<PageRect> clips_;
  std::vector<PageMark> marks_;
};

}  // namespace lanchuan
