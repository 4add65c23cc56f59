// The street of 衡阳, the first city she comes to: the ways into its four houses, and a pedlar who
// brings out a different tray of goods each time she speaks to him.
#include <span>

#include "framework/text/split.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

// What stops a second purchase of a ware.
enum class Once { not_at_all, while_held, while_known };

struct Ware {
  std::string_view entry;  // name|description|price, as the list shows it
  ItemId item;
  std::int64_t price;
  Once once = Once::while_held;
  std::optional<StyleId> teaches{};
};

// clang-format off
constexpr Ware wines_and_cups[] = {
    {"关外白酒|一种极辛辣的烈酒|25", item::关外白酒, 25},
    {"犀角杯|犀牛角制成的酒杯|53", item::犀角杯, 53},
    {"葡萄酒|用葡萄酿制的酒|85", item::葡萄酒, 85},
    {"夜光杯|能够发光的名贵酒杯|255", item::夜光杯, 255},
};
constexpr Ware arms[] = {
    {"铁剑|极普通的一柄剑|28", item::铁剑, 28},
    {"布衣|普通百姓所穿的服饰|25", item::布衣, 25},
    {"铁甲|有良好防御性的甲衣|85", item::铁甲, 85},
    {"飞镖|极普通的暗器|15", item::飞镖, 15, Once::not_at_all},
};
constexpr Ware medicines[] = {
    {"玉真散|疗伤灵药|100", item::玉真散, 100, Once::not_at_all},
    {"九转熊蛇丸|恒山妙药|200", item::九转熊蛇丸, 200, Once::not_at_all},
    {"九花玉露丸|桃花岛秘传神药|400", item::九花玉露丸, 400, Once::not_at_all},
};
constexpr Ware manuals[] = {
    {"药王神篇|医疗秘籍|200", item::药王神篇, 200},
    {"含沙射影|暗器秘籍|300", item::含沙射影, 300},
    {"金蛇套餐|金蛇郎君的遗产|1000", item::金蛇剑, 1000, Once::while_known, style::金蛇剑法},
};
// clang-format on

// The pedlar's stock group, 1 to 10, picks a tray: two in ten bring wine, two arms, four
// medicines and two manuals.
std::span<const Ware> tray(int stock) {
  if (stock <= 2) return wines_and_cups;
  if (stock <= 4) return arms;
  if (stock <= 8) return medicines;
  return manuals;
}

bool already_has(const Ware& ware) {
  switch (ware.once) {
    case Once::while_held: return has(ware.item);
    case Once::while_known: return knows(*ware.teaches);
    case Once::not_at_all: break;
  }
  return false;
}

// Silver is looked at before a duplicate, so an empty purse is what she hears of first.
void buy(const Ware& ware) {
  const std::string name = GF::split(ware.entry, "|").front();
  if (!confirm("你决定购买[04]" + name + "[02]吗？")) return;
  if (!within(属性::银两, ware.price)) {
    return 通知系统_显示系统提示并等待确定("银子不够，买点便宜货吧。");
  }
  if (already_has(ware)) return 通知系统_显示系统提示并等待确定("此物品不能重复购买。");
  add(属性::银两, -static_cast<double>(ware.price));
  give(ware.item);
  if (ware.teaches) learn(*ware.teaches);
}

// The tray stays the same until she walks away from it, which sets the stock group to 0.
void visit_the_pedlar() {
  say(cast::小宝货郎, "走过路过别错过！小宝的货，件件都是好东西，今天这一担保准合您心意！");
  misc().set_商店(roll(1, 10));
  while (misc().商店() >= 1) {
    const std::span<const Ware> wares = tray(misc().商店());
    std::vector<std::string> entries;
    for (const Ware& ware : wares) entries.emplace_back(ware.entry);
    const int chosen = 通用_显示商店(entries);
    if (chosen >= 1 && chosen <= static_cast<int>(wares.size())) buy(wares[chosen - 1]);
  }
}

void on_the_street() {
  open_place(backdrop::衡阳街市, StatusBar::shown);
  add_jump("刘府", sign::宅院);
  add_jump("武馆", sign::武馆);
  add_jump("医馆", sign::医馆);
  add_jump("客栈", sign::酒楼);
  add_jump("离开");
  add_person(cast::小宝货郎, {245, 120});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::小宝货郎.name) visit_the_pedlar();
    if (clicked == "刘府") return go_to(剧情_衡阳刘府);
    if (clicked == "武馆") return go_to(剧情_衡阳武馆);
    if (clicked == "医馆") return go_to(剧情_衡阳医馆);
    if (clicked == "客栈") return go_to(剧情_衡阳客栈);
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_hengyang() { GF::define(剧情_衡阳, on_the_street); }

}  // namespace lanchuan
