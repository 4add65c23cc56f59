/*
 * Checks how text is counted, cut and split by characters rather than bytes, and how [db=...]
 * markup is replaced by numbered texts and record fields.
 */
#include <gmock/gmock.h>

#include "framework/runtime.hpp"
#include "framework/store/transient_store.hpp"
#include "framework/text/db_eval.hpp"
#include "framework/text/split.hpp"
#include "framework/text/utf8.hpp"
#include "script/01_data/data_modules.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

TEST(Text, IsCountedAndCutByCharacters) {
  EXPECT_EQ(GF::getStrLen(""), 0);
  EXPECT_EQ(GF::getStrLen("aé侠😀"), 4);
  // A lead byte without its followers counts as one character, so broken text still has a length
  // and can be cut.
  EXPECT_EQ(GF::getStrLen("a\xe4"), 2);
  EXPECT_EQ(GF::utf8sub("澜川a侠影", 2, 3), "川a侠");
  EXPECT_EQ(GF::utf8sub("澜川a侠影", 4, 10), "侠影");
  EXPECT_EQ(GF::utf8sub("澜川", 4, 1), "");
  EXPECT_EQ(GF::utf8sub("a\xfc", 2, 1), "\xfc");
}

TEST(Text, OneSplitKeepsEmptyPiecesAndTheOtherDropsThem) {
  EXPECT_THAT(GF::string_split("|a||b|", "|"), ElementsAre("", "a", "", "b", ""));
  // The second argument is a set of separators here: the text is split at | and at the comma
  // alike.
  EXPECT_THAT(GF::split("|a||b,c|", "|,"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(GF::split("一、二", "、"), ElementsAre("一", "二"));
}

TEST(Text, MarkupQuotesRecordsAndNumberedTexts) {
  TestHost host;
  Runtime runtime{host};
  load_data_modules();
  host.texts.set(0x100f0001, "杂项");
  GF::misc().set("商店", 3);
  GF::misc().set("事件信息", make_list({"点击", 0x100f0001}));

  // The number is hexadecimal in either case. A number met on the path is followed as a record:
  // entry 2 of 事件信息 is 0x100f0001, whose 商店 is 3. Tables and dead ends give an empty text, while
  // incomplete markup stays as written.
  for (auto [text, expanded] : {std::pair{"[db=] [db=1", "[db=] [db=1"},
                                {"<[db=100f0001]|[db=100F0001.商店]>", "<杂项|3>"},
                                {"[db=100f0001.事件信息.1]", "点击"},
                                {"[db=100f0001.事件信息.2.商店]", "3"},
                                {"[db=100f0001.事件信息]", ""},
                                {"[db=100f0001.事件信息.1.x]", ""},
                                {"[db=100f0999.x.100f0001]", ""},
                                {"[db=zz][db=.]", ""}}) {
    EXPECT_EQ(DB_EVAL(text), expanded) << text;
  }
}

}  // namespace
}  // namespace lanchuan
