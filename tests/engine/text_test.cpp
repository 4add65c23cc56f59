/*
 * Tests the typesetting of a text node: markup, styles, alignment, wrapping, typing out, editing
 * and the glyph bitmaps. The fixture sets text in a node of 100 by 60 at size 20, so five full
 * characters fit on a line and three lines in the node. Tests look at the placed glyphs, with
 * shown() turning them back into a string. Most compare positions worked out from whole cells, in
 * which Latin letters take half the width; the last one looks into real fonts.
 */
#include <gmock/gmock.h>

#include "platform/text/fonts.hpp"
#include "platform/text/node_text.hpp"
#include "support/stage_rig.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

constexpr Color white = 0xFFFFFF, black = 0, red = 0x99;
constexpr Font twenty = font_word(0, 20);

struct Text : testing::Test, StageRig {
  Text() {
    // Styles are numbered from 1 in the order they are added, so [01] is white, [02] black and
    // [03] red.
    for (const Color color : {white, black, red}) engine.fonts().add_style({.color = color});
    text.set_format({.font = twenty, .align = Align::top_left});
  }

  // What is drawn, with a bar between lines.
  std::string shown() const {
    std::u32string codes;
    std::optional<double> baseline;
    for (const PlacedGlyph& glyph : text.glyphs()) {
      // A new baseline is the sign of a new line, so an empty line leaves no bar of its own.
      if (baseline && glyph.pen.y != *baseline) codes += U'|';
      baseline = glyph.pen.y;
      codes += glyph.code;
    }
    return encode_utf8(codes);
  }

  template <class T>
  std::vector<T> each(T PlacedGlyph::*field) const {
    std::vector<T> values;
    for (const PlacedGlyph& glyph : text.glyphs()) values.push_back(glyph.*field);
    return values;
  }

  NodeRef node = add(NodeKind::text, {0, 100, 0, 60});
  NodeText& text = node->typesetting();
};

// A code is br or exactly two digits: [99] names no style but vanishes, while [3] and [003] stay
// as text. Bytes that are not valid UTF-8 become one replacement mark each.
TEST_F(Text, ShowsWhatIsNoCodeAsItStands) {
  const std::pair<const char*, const char*> cases[] = {
      {"甲[br]乙\r\n丙", "甲|乙|丙"},   {"[03]甲[99]乙", "甲乙"},
      {"[姓][3][003]", "[姓][3][003]"}, {"[[br]]甲[03", "[|]甲[03"},
      {"甲\xe4\xb9", "甲��"},           {"\xc0\x80\xed\xa0\x80𠮷", "�����𠮷"},
  };
  for (const auto& [markup, expected] : cases) {
    text.set_text(markup);
    EXPECT_EQ(shown(), expected);
  }
}

TEST_F(Text, KeepsAStyleAcrossLinesAndFallsBackToItsOwn) {
  // The text's own style is 2, black. Both the unknown [77] and [00] lead back to it.
  text.set_format({.style = 2});
  text.set_text("甲[03]乙[br]丙[01]丁[77]戊[00]己");
  EXPECT_THAT(each(&PlacedGlyph::color), ElementsAre(black, red, red, white, black, black));
}

TEST_F(Text, PlacesCellsByAlignmentAndSpacing) {
  text.set_text("…a·[br]—");
  text.set_format({twenty, 1, Align::bottom_right, false, 2, 4, -1});
  // The cells are 20, 10 and 20 wide with two gaps of 2. Each line is 24 high, with half of the
  // extra 4 above the cell and half below. The offset of -1 ends the lines at 99, so the last
  // cells start at 79.
  EXPECT_EQ(text.content_size(), (Size{54, 48}));
  const double upper = 46 - 20 * em_above_baseline, lower = 22 - 20 * em_above_baseline;
  EXPECT_THAT(each(&PlacedGlyph::pen),
              ElementsAre(Point{45, upper}, Point{67, upper}, Point{79, upper}, Point{79, lower}));
}

TEST_F(Text, WrapsWithoutStrandingPunctuationOrSplittingWords) {
  text.set_format({.font = twenty, .wrap = true});
  // A full stop may not begin a line and an opening bracket may not end one, so a character moves
  // down with it. A word moves whole, unless it is longer than a line.
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五六", "一二三四五|六"}, {"一二三四五[br]六", "一二三四五|六"},
      {"一二三四五。", "一二三四|五。"}, {"一二三四《五》", "一二三四|《五》"},
      {"一二三四1234", "一二三四|1234"}, {"abcdef ghijk", "abcdef|ghijk"},
      {"abcdefghijkl", "abcdefghij|kl"},
  };
  for (const auto& [markup, expected] : cases) {
    text.set_text(markup);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(text.content_size().height, 40) << markup;
  }
  text.set_text("一二三");
  // Even with no width each line takes one character, which gives three lines of 20.
  EXPECT_EQ(text.height_wrapped_at(0), 60);
  EXPECT_EQ(text.width_on_one_line(), 60);
}

TEST_F(Text, SizesItsNode) {
  text.set_format({.font = twenty, .wrap = true});
  node->set_autosize(Autosize::height);
  text.set_text("一二三四五六");
  EXPECT_EQ(node->size(), (Size{100, 40}));
  // Two characters fit into 40, so six need three lines. Fitting the width afterwards puts them on
  // one line of 120 and leaves the height at 60.
  node->set_width(40);
  EXPECT_EQ(node->size(), (Size{40, 60}));
  node->set_autosize(Autosize::width);
  EXPECT_EQ(node->size(), (Size{120, 60}));
  node->set_autosize(Autosize::both);
  text.set_format({.font = font_word(0, 10), .wrap = true});
  EXPECT_EQ(node->size(), (Size{60, 10}));
}

TEST_F(Text, IsTypedOutWhereItWillStand) {
  text.set_format({.font = twenty});
  text.set_dlgspeed(50);
  text.set_text("甲[03][br]乙丙丁");
  EXPECT_EQ(shown(), "");
  // The 20 ms left over from 70 must be kept: with the next 40 they make the second character due.
  // Codes take no typing time.
  frame(70);
  frame(40);
  EXPECT_EQ(shown(), "甲|乙");
  const Point second = text.glyphs()[1].pen;
  EXPECT_NE(text.dlgword(), 0);
  // 0 stands for nothing left to type, so setting it shows the whole text. The characters already
  // shown may not move.
  text.set_dlgword(0);
  EXPECT_EQ(shown(), "甲|乙丙丁");
  EXPECT_EQ(text.glyphs()[1].pen, second);

  text.set_text(text.text());
  EXPECT_NE(text.dlgword(), 0) << "the same line, said again, is typed again";
  frame(1000);
  EXPECT_EQ(text.dlgword(), 0);
  const auto at_rest = engine.revision();
  frame(1000);
  // A finished text must not ask for redrawing.
  EXPECT_EQ(engine.revision(), at_rest);
}

struct Field : Text {
  Field() {
    text.set_format({.font = twenty, .align = Align::left, .alignOffset = 4, .readOnly = false});
    text.set_focused(true);
  }
};

TEST_F(Field, EditsWholeCharactersAndShowsMarkupLiterally) {
  // The line break and the tab are dropped, as a field has one line. The second cell runs from 24
  // to 44, so a click at 36 is past its middle and puts the caret behind it.
  text.insert("令\n狐\t冲");
  text.place_caret({36, 30});
  text.edit(Edit::backspace);
  text.insert("[br]");
  EXPECT_EQ(text.text(), "令[br]冲");
  EXPECT_EQ(shown(), "令[br]冲");
  // Steps past either end do nothing. Just two of these change the text: the first erase takes 令,
  // the last backspace the closing bracket.
  for (const Edit edit : {Edit::home, Edit::left, Edit::backspace, Edit::erase, Edit::end,
                          Edit::right, Edit::erase, Edit::left, Edit::backspace}) {
    text.edit(edit);
  }
  EXPECT_EQ(text.text(), "[br冲");
}

TEST_F(Field, ComposesWhileAScriptHoldsItToALimit) {
  text.insert("甲乙丙");
  text.set_text("甲乙");
  text.edit(Edit::left);
  text.set_composition("ni");
  // Setting the same text again must not disturb the caret or the composition. The backspace
  // belongs to the composition too and leaves the text alone.
  text.set_text("甲乙");
  text.edit(Edit::backspace);
  EXPECT_EQ(shown(), "甲ni乙");
  EXPECT_EQ(text.text(), "甲乙");
  // The offset of 4, one cell of 20 and two letters of 10 put the caret at 44. The last mark spans
  // the composed letters.
  EXPECT_EQ(text.caret_box().left, 44);
  EXPECT_EQ(text.marks().back().box.width(), 20);
  text.insert("你");
  EXPECT_EQ(shown(), "甲你乙");

  text.set_composition("hao");
  text.set_text("");
  text.set_focused(false);
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(text.marks().empty());
}

TEST_F(Field, ScrollsAfterItsBlinkingCaret) {
  // Seven cells need 140, so the first two scroll out and the offset of 4 gives way. The caret
  // must still fit before 100.
  text.insert("一二三四五六七");
  EXPECT_EQ(shown(), "三四五六七");
  EXPECT_EQ(text.glyphs().front().pen.x, 0);
  EXPECT_LE(text.caret_box().right, 100);
  text.edit(Edit::home);
  EXPECT_EQ(shown(), "一二三四五");

  EXPECT_EQ(text.marks().size(), 1);
  const auto lit = engine.revision();
  frame(600);
  EXPECT_TRUE(text.marks().empty());
  // The caret going dark has to count as a change, or the old frame would stay on the screen.
  EXPECT_NE(engine.revision(), lit);
}

TEST_F(Text, HasGlyphsThatStandInTheirCellsInEveryFace) {
  // The checks below need real fonts, so the test stops here with the advice if some are missing.
  ASSERT_EQ(Fonts::missing_font_advice(), std::nullopt);
  Fonts& fonts = engine.fonts();
  for (const char* name : {"楷体", "宋体", "隶书", "行书", "no such face"}) {
    SCOPED_TRACE(name);
    fonts.set_face(0, name, true);
    const GlyphBitmap square = fonts.bitmap(glyph_key(0, U'国', 40));
    EXPECT_GT(square.height, 30);
    // The character should stand in the middle of its cell of 40, and on the next line in the
    // middle of its height as measured from the baseline.
    EXPECT_NEAR(square.left + square.width / 2.0, 20, 2);
    EXPECT_NEAR(square.top - square.height / 2.0, 40 * (em_above_baseline - 0.5), 1.5);
    EXPECT_NEAR(fonts.bitmap(glyph_key(0, U'国', 40, 2)).width, square.width + 5, 1)
        << "two pixels on either side, and a little more at sharp corners";
    const GlyphBitmap letter = fonts.bitmap(glyph_key(0, 'W', 40));
    // W gets half a cell, so its right edge should end near 20 whatever the face.
    EXPECT_NEAR(letter.left + letter.width, 20, 2);
    EXPECT_GT(fonts.bitmap(glyph_key(0, 0x10fffd, 40)).width, 0) << "a character of no font";
    EXPECT_EQ(fonts.bitmap(glyph_key(0, U'国', 0)).width, 0);
  }
}

}  // namespace
}  // namespace lanchuan
