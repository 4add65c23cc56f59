/*
 * Serves as litehtml's container: the layout calls in to measure text, to ask for picture sizes
 * and to paint, and what it paints is appended to one list of marks in painting order. Painting
 * funnels through add, which applies the colour, the clip in force and the limit on marks.
 * Pictures are cached by their resolved address, and draw on one byte allowance together with the
 * enlarged tiles made from them. Creating a font, measuring, and drawing text or a background
 * first run go_on, which throws out of the layout once the page is given up.
 */
#include "platform/web/page_recorder.hpp"

#include <cmath>

#include "platform/text/markup.hpp"

namespace lanchuan {
namespace {

// A page is somebody else's work, and must not be able to use up the game's memory.
constexpr std::size_t most_marks = 200'000;
constexpr int largest_font = 200;

constexpr double line_height = 1.5;

// Chinese may break between any two characters, except before the first kind and after the second.
constexpr std::u32string_view closers = U"，。、；：！？）》」』】”’…";
constexpr std::u32string_view openers = U"（《「『【“‘";

bool is_space(char32_t code) { return code == ' ' || is_control(code); }

// The larger of the two codes decides, so one ideographic side is enough: a break is allowed
// between "a" and "中", but not between "a" and "b".
bool may_break_between(char32_t before, char32_t after) {
  constexpr char32_t first_ideographic = 0x2E80;
  return std::max(before, after) >= first_ideographic && closers.find(after) == closers.npos &&
         openers.find(before) == openers.npos;
}

// A no-break space has done its work once the words are split.
std::u32string shown_characters(const char* text) {
  std::u32string codes = decode_utf8(text);
  // Both text_width and draw_text come through here, so the characters measured are the characters
  // drawn.
  std::ranges::replace_if(
      codes, [](char32_t code) { return code == 0xA0 || is_control(code); }, U' ');
  return codes;
}

PageRect rect_of(const litehtml::position& box) {
  return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

}  // namespace

void replace_nul_characters(std::string& text) {
  constexpr std::string_view replacement = "\xEF\xBF\xBD";
  for (std::size_t at = text.find('\0'); at != text.npos; at = text.find('\0', at)) {
    text.replace(at, 1, replacement);
    // Skips the bytes just put in, so that the search goes on at the first character not yet
    // looked at.
    at += replacement.size();
  }
}

PageRecorder::Handle PageRecorder::create_font(const char*, int size, int weight,
                                               litehtml::font_style slant, unsigned decoration,
                                               litehtml::font_metrics* metrics) {
  go_on();
  // The page chooses the size, so it is held to between 1 and 200 before anything is derived from
  // it.
  size = std::clamp(size, 1, largest_font);
  if (metrics) {
    // A size of 20 gives a height of 30, a descent of 5 + 2 = 7, an ascent of 23 and an x-height
    // of 10.
    metrics->height = static_cast<int>(size * line_height);
    metrics->descent = (metrics->height - size) / 2 + size / 7;
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = size / 2;
    metrics->draw_spaces = true;
  }
  fonts_.push_back(
      {{.size = 1.0 * size, .bold = weight >= 600, .italic = slant == litehtml::fontStyleItalic},
       decoration});
  // The handle is the font's index. As delete_font does nothing, the list only grows and an index
  // stays good for as long as the recorder lives.
  return fonts_.size() - 1;
}

int PageRecorder::text_width(const char* text, Handle font) {
  go_on();
  // Rounded up, so that the layout does not reserve less than the measured width. A handle beyond
  // the list makes at() throw.
  return static_cast<int>(std::ceil(width_of(shown_characters(text), fonts_.at(font).style.size)));
}

// Hands over words and spaces in the order of the text, each space by itself. "ab 中文" gives the
// word "ab", a space, and then "中" and "文" as two words.
void PageRecorder::split_text(const char* text, const TakeText& on_word, const TakeText& on_space) {
  std::u32string word;
  const auto end_word = [&] {
    if (!word.empty()) on_word(encode_utf8(word).c_str());
    word.clear();
  };
  for (const char32_t code : decode_utf8(text)) {
    if (is_space(code)) {
      end_word();
      on_space(encode_utf8({&code, 1}).c_str());
      continue;
    }
    if (!word.empty() && may_break_between(word.back(), code)) end_word();
    word += code;
  }
  end_word();
}

void PageRecorder::transform_text(std::string& text, litehtml::text_transform transform) {
  if (transform == litehtml::text_transform_none) return;
  if (transform == litehtml::text_transform_lowercase) return litehtml::lcase(text);
  for (char& letter : text) {
    // The bytes of a multi-byte UTF-8 character lie outside a to z, so Chinese text passes through
    // unchanged.
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    // Capitalizing looks at the first byte alone, while uppercase goes on through the whole text.
    if (transform == litehtml::text_transform_capitalize) break;
  }
}

void PageRecorder::add(PageMark mark, litehtml::web_color color) {
  // Once the list is full, further marks are dropped without an error and the layout runs on.
  if (color.alpha == 0 || mark.box.empty() || marks_.size() == most_marks) return;
  // Red goes into the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
  mark.color = color.blue << 16 | color.green << 8 | color.red;
  mark.alpha = color.alpha;
  // A mark with a clip of its own, such as a background picture, is cut to the page's clip as
  // well; one without takes the page's clip as it is.
  if (!clips_.empty()) mark.clip = mark.clip.value_or(clips_.back()).within(clips_.back());
  marks_.push_back(std::move(mark));
}

void PageRecorder::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                             const Position& at) {
  go_on();
  // This is a copy of the font's entry, so the text set below does not end up in the stored style.
  auto [words, decoration] = fonts_.at(font);
  words.text = shown_characters(text);
  const PageRect box = rect_of(at);
  add({words, box}, color);

  // Offsets from the middle of the box in ems, downwards. For a font of 20 in a box at y 100 with
  // a height of 30, the middle is 115, the overline lies at 104 and the underline at 126.
  const std::pair<unsigned, double> rules[] = {{litehtml::font_decoration_overline, -0.55},
                                               {litehtml::font_decoration_linethrough, 0},
                                               {litehtml::font_decoration_underline, 0.55}};
  for (const auto& [kind, ems_below_middle] : rules) {
    const double y = std::round(box.y + box.height / 2 + ems_below_middle * words.size);
    // The decoration is a set of bits, so one text can get several rules, each a mark one pixel
    // high.
    if (decoration & kind) add({.box = {box.x, y, box.width, 1}}, color);
  }
}

// Numbers and letters come as text.
void PageRecorder::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  const PageRect box = rect_of(marker.pos);
  // A picture that cannot be had falls through to the plain marker shapes.
  if (const auto own = picture(marker.image.c_str(), marker.baseurl)) return add({own, box});
  if (marker.marker_type == litehtml::list_style_type_square) {
    return add({.box = box}, marker.color);
  }
  // The bullet is a character whose font size is the width of the marker's box, up to the largest
  // font. Types other than square and circle get the filled one.
  const bool hollow = marker.marker_type == litehtml::list_style_type_circle;
  const double size = std::min<double>(box.width, largest_font);
  add({PageMark::Words{hollow ? U"○" : U"●", size}, box}, marker.color);
}

void PageRecorder::draw_background(Handle, const litehtml::background_paint& paint) {
  go_on();
  // The colour is recorded before the picture, so that it lies beneath. A fully transparent one is
  // dropped by add.
  add({.box = rect_of(paint.clip_box)}, paint.color);
  if (const auto tile = picture(paint.image.c_str(), paint.baseurl.c_str())) add_tiles(tile, paint);
}

// Finds where the grid of copies begins and how far it reaches, then records one mark for the
// whole grid, clipped to the painted area.
void PageRecorder::add_tiles(const PageMark::Picture& tile,
                             const litehtml::background_paint& paint) {
  const PageRect area = rect_of(paint.clip_box);
  const PageRect first = rect_of(
      {paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
  // The sides of the first copy are divisors below, so an empty one must not get past here.
  if (first.empty() || area.empty()) return;
  const bool both = paint.repeat == litehtml::background_repeat_repeat;
  const bool across = both || paint.repeat == litehtml::background_repeat_repeat_x;
  const bool down = both || paint.repeat == litehtml::background_repeat_repeat_y;
  PageRect tiled = first;
  if (across) {
    // Moves the start by whole copies to the last one at or before the area's left edge. With the
    // first copy at 25, a width of 10 and the area at 0, ceil(2.5) is 3 and the start becomes -5.
    // A first copy at -25 moves right to -5 in the same way.
    tiled.x -= std::ceil((first.x - area.x) / first.width) * first.width;
    tiled.width = area.right() - tiled.x;
  }
  if (down) {
    tiled.y -= std::ceil((first.y - area.y) / first.height) * first.height;
    tiled.height = area.bottom() - tiled.y;
  }
  // Either nothing repeats or a single copy reaches the far edges, so a plain picture will do.
  if (tiled.width <= first.width && tiled.height <= first.height) {
    return add({tile, first, area});
  }
  PageMark::Tiles tiles = larger_tiles(tile, first.width, first.height, across, down);
  // The enlarged tile can be wider or higher than the stretch to cover. The stretch then grows to
  // hold one whole tile, and the clip to the area cuts off the excess.
  tiled.width = std::max(tiled.width, tiles.width);
  tiled.height = std::max(tiled.height, tiles.height);
  add({std::move(tiles), tiled, area});
}

// A tile is drawn once for each of its copies that can be seen, so tiny ones are first set side by
// side into one of at least this many pixels each way that they repeat in. The copies are sampled
// at the size they are shown at, or a large picture shown tiny would make a huge one.
PageMark::Tiles PageRecorder::larger_tiles(const PageMark::Picture& tile, double width,
                                           double height, bool repeats_across, bool repeats_down) {
  constexpr double least_side = 32;
  // A copy 5 wide is set ceil(32 / 5) = 7 times across, making 35. One of 32 or more stays single,
  // as does a direction that does not repeat.
  const int across = repeats_across ? static_cast<int>(std::ceil(least_side / width)) : 1;
  const int down = repeats_down ? static_cast<int>(std::ceil(least_side / height)) : 1;
  if (across <= 1 && down <= 1) return {tile, width, height};
  // A copy gets no more pixels than the picture has, so one that is shown stretched is not sampled
  // up.
  const int copy_width = std::min(tile->width, static_cast<int>(std::ceil(width)));
  const int copy_height = std::min(tile->height, static_cast<int>(std::ceil(height)));
  // The bare pointer can stand for the picture because pictures_ keeps its bitmaps for the
  // recorder's life. The shown size is not part of the key, so a found entry is returned with the
  // sizes of this call.
  const auto key = std::tuple(tile.get(), copy_width, copy_height, across, down);
  if (const auto made = larger_tiles_.find(key); made != larger_tiles_.end()) {
    return {made->second, width * across, height * down};
  }
  // The product is formed in size_t, as it could exceed an int before it is compared with the
  // allowance.
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(copy_width) *
                            static_cast<std::size_t>(copy_height) * across * down;
  // Without room for a larger one, the small tile is repeated as it is, at the cost of more copies
  // to draw.
  if (bytes > picture_bytes_left_) return {tile, width, height};
  picture_bytes_left_ -= bytes;
  Bitmap larger{copy_width * across, copy_height * down, std::vector<std::uint8_t>(bytes)};
  for (int y = 0; y < larger.height; ++y) {
    // The remainder picks the row within one copy, and multiplying before dividing keeps the
    // fraction. With copies 3 high of a picture 6 high, rows 0 to 3 read rows 0, 2, 4 and again 0.
    const int from_y = y % copy_height * tile->height / copy_height;
    for (int x = 0; x < larger.width; ++x) {
      const int from_x = x % copy_width * tile->width / copy_width;
      std::copy_n(tile->rgba.begin() + 4 * (std::ptrdiff_t{from_y} * tile->width + from_x), 4,
                  larger.rgba.begin() + 4 * (std::ptrdiff_t{y} * larger.width + x));
    }
  }
  const auto& made = larger_tiles_[key] = std::make_shared<const Bitmap>(std::move(larger));
  return {made, width * across, height * down};
}

void PageRecorder::draw_borders(Handle, const litehtml::borders& borders, const Position& at,
                                bool) {
  const PageRect box = rect_of(at);
  const auto side = [&](const litehtml::border& border, const PageRect& strip) {
    // The styles none and hidden come first in the enumeration and draw nothing; the others all
    // become a solid strip.
    if (border.style > litehtml::border_style_hidden) add({.box = strip}, border.color);
  };
  const double left = borders.left.width, right = borders.right.width;
  const double top = borders.top.width, bottom = borders.bottom.width;
  // The strips overlap at the corners, where the top and bottom ones are recorded last. A side of
  // no width is an empty box, which add drops.
  side(borders.left, {box.x, box.y, left, box.height});
  side(borders.right, {box.right() - right, box.y, right, box.height});
  side(borders.top, {box.x, box.y, box.width, top});
  side(borders.bottom, {box.x, box.bottom() - bottom, box.width, bottom});
}

void PageRecorder::set_clip(const Position& box, const litehtml::border_radiuses&, bool, bool) {
  // Each entry is already cut to the one beneath it, so the last alone is the whole clip in force.
  // Rounded corners are not kept.
  clips_.push_back(clips_.empty() ? rect_of(box) : rect_of(box).within(clips_.back()));
}

void PageRecorder::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

std::string PageRecorder::address_of(const char* reference, const char* base) const {
  if (!reference || !*reference) return "";
  return resolve_address(base && *base ? base : base_, reference);
}

void PageRecorder::set_base_url(const char* address) {
  // A relative address is resolved against the former base, which stays in force if the new one is
  // empty or malformed.
  if (std::string base = address_of(address, nullptr); !base.empty()) base_ = std::move(base);
}

void PageRecorder::import_css(std::string& text, const std::string& reference, std::string& base) {
  const auto sheet = sheets_.find(address_of(reference.c_str(), base.c_str()));
  // Leaves the text and base untouched. The count of readings also ends a ring of sheets that
  // import one another.
  if (sheet == sheets_.end() || sheet->second.readings == 0) return;
  --sheet->second.readings;
  text = sheet->second.fetched.body;
  replace_nul_characters(text);
  // The sheet's own references are relative to the address recorded with its fetch, not to the
  // page.
  base = sheet->second.fetched.address;
}

PageMark::Picture PageRecorder::picture(const char* reference, const char* base) {
  const std::string address = address_of(reference, base);
  if (address.empty()) return nullptr;
  // The entry is made before the fetch and stays null if that fails, so an address is tried once
  // at most. One first asked for after stop_fetching stays null too.
  const auto [entry, is_new] = pictures_.try_emplace(address);
  if (!is_new || !fetcher_ || picture_bytes_left_ == 0) return entry->second;
  const std::optional<Fetched> file = fetcher_->fetch(address);
  // Measured before it is decoded, so that the page's pictures never take more than their room.
  if (std::optional<Bitmap> bitmap =
          file ? decode_picture(file->body, picture_bytes_left_) : std::nullopt) {
    picture_bytes_left_ -= bitmap->rgba.size();
    entry->second = std::make_shared<const Bitmap>(std::move(*bitmap));
  }
  return entry->second;
}

void PageRecorder::load_image(const char* reference, const char* base, bool) {
  picture(reference, base);
}

void PageRecorder::get_image_size(const char* reference, const char* base, litehtml::size& size) {
  const PageMark::Picture bitmap = picture(reference, base);
  size.width = bitmap ? bitmap->width : 0;
  size.height = bitmap ? bitmap->height : 0;
}

void PageRecorder::get_client_rect(Position& client) const {
  client = Position(0, 0, static_cast<int>(view_.width), static_cast<int>(view_.height));
}

void PageRecorder::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = static_cast<int>(view_.width);
  media.height = media.device_height = static_cast<int>(view_.height);
  media.color = 8;
  media.resolution = 96;
}

void PageRecorder::get_language(std::string& language, std::string& culture) const {
  language = "zh";
  culture = "CN";
}

}  // namespace lanchuan
