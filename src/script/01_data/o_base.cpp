// The game record: what every game starts from.
#include "framework/calls/calls.hpp"
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/model_ids.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/views/game_record.hpp"

namespace lanchuan {
namespace {

// Builds the single row of the game record, with the heroine, the caps on her attributes, the
// experience table and a first opponent. One table of attributes feeds both heroine() and
// limits(): the first reads the starting value, the second the cap, so an attribute added to the
// table reaches both records. build_o_base() then puts the parts together under the id that
// GameRecord uses.
struct Attribute {
  属性 name;
  int at_first;
  // Left empty for an attribute without a cap, such as 杀孽 or 翻页. That differs from a cap of 0.
  std::optional<int> limit = {};
};

// clang-format off
constexpr Attribute attributes[] = {
    {属性::等级, 1, 100},
    {属性::经验, 0, 420'000},
    {属性::经验上限, 10, 420'000},
    {属性::学点, 0, 99},
    {属性::生命, 30, 999'999},
    {属性::生命上限, 30, 999'999},
    {属性::内力, 10, 999'999},
    {属性::内力上限, 10, 999'999},
    {属性::力道, 5, 1000},
    {属性::护体, 5, 1000},
    {属性::身法, 15, 400},
    {属性::拳掌, 5, 500},
    {属性::御剑, 5, 500},
    {属性::暗器, 5, 300},
    {属性::医疗, 5, 300},
    {属性::用毒, 5, 300},
    {属性::解毒, 5, 300},
    {属性::悟性, 10, 100},
    {属性::福缘, 10, 100},
    {属性::声望, 0, 999},
    {属性::侠义, 50, 200},
    {属性::银两, 0, 90'000},
    {属性::集气, 0, 6},
    {属性::杀孽, 0},
    // Where the page of styles stands: 1 as listed or 2 reversed, and its tab.
    {属性::翻页, 1},
    {属性::页码, 1},
    // The hidden arts: 2 once mastered, 0 where she has passed the chance up.
    {属性::野球拳, 1},
    {属性::洗髓经, 1},
    {属性::越女剑, 1},
    {属性::大力金刚指, 1},
    {属性::冰蚕毒掌, 1},
    // The next bout with the nameless monk.
    {属性::扫地僧, 1},
};

// What it takes to leave each level, ten levels to a line.
constexpr int experience_needed[] = {
        10,     25,     48,     80,    123,    179,    250,    339,    448,    579,
       734,    917,   1130,   1375,   1656,   1976,   2337,   2743,   3196,   3700,
      4259,   4875,   5552,   6294,   7104,   7985,   8942,   9978,  11097,  12302,
     13598,  14989,  16478,  18070,  19769,  21579,  23504,  25549,  27717,  30014,
     32444,  35011,  37720,  40575,  43581,  46743,  50065,  53553,  60000,  60000,
     63826,  67801,  71899,  76123,  80495,  85003,  89636,  94403,  99293, 104305,
    109441, 114703, 120108, 125648, 131322, 137146, 143117, 149222, 155448, 161806,
    168319, 174982, 181765, 188677, 195728, 202935, 210264, 217740, 225365, 233118,
    240995, 248993, 257147, 265452, 273911, 282493, 291231, 300099, 309119, 318287,
    327601, 337056, 346637, 356365, 366217, 376193, 386291, 396512, 406869, 420000,
};
// clang-format on

TableRef heroine() {
  TableRef record = make_record({{"姓名", "张三李四"},
                                 {"头像", portrait::主角},
                                 {"姓", ""},
                                 {"名", ""},
                                 {"门派", "无门派"},
                                 {"称号", "江湖小混混"}});
  // Current values and their maxima are separate attributes, so their starting values have to
  // agree in the table: 生命 and 生命上限 both start at 30, 内力 and 内力上限 both at 10.
  for (const Attribute& attribute : attributes) record->raw_set(attribute.name, attribute.at_first);
  return record;
}

// The caps have the same shape as the heroine's record, because the schema declares both fields as
// `o_role`. A cap is therefore found under the same key as the value it bounds.
TableRef limits() {
  TableRef record = make_record({{"头像", portrait::主角}});
  // An attribute without a cap hands over an empty optional here, not a number.
  for (const Attribute& attribute : attributes) record->raw_set(attribute.name, attribute.limit);
  return record;
}

// Every battle writes its own opponent over this one.
TableRef opponent() {
  // The model is given by its id alone, which names a row of `o_fight_model`. Damage is a pair of
  // bounds, here 30 and 35, and the lower must not exceed the upper.
  return make_record({{"头像", portrait::老虎},
                      {GF::escaped("战斗模型"), model::老虎},
                      {"生命", 80},
                      {"生命上限", 80},
                      {"内力", 5},
                      {"内力上限", 5},
                      {"身法", 15},
                      {"攻击伤害下限", 30},
                      {"攻击伤害上限", 35},
                      {"绝招伤害下限", 0},
                      {"绝招伤害上限", 0},
                      {"绝招耗内", 10},
                      {"奖励声望", 0},
                      {"奖励银两", 0},
                      {"奖励经验", 10},
                      {"允许逃跑", false}});
}

}  // namespace

// The experience list starts with level 1, so level n stands at index n - 1 of the array. Its
// first entry, 10, equals the 经验上限 that the heroine starts with, and its last, 420'000, equals the
// cap on 经验 and 经验上限. A change to either end must be made in the attribute table too.
TableRef build_o_base() {
  return make_list({make_record({{"name", GameRecord::id},
                                 {"主角", heroine()},
                                 {"属性上限", limits()},
                                 {"升级需经验", make_rows(experience_needed, std::identity())},
                                 {"对手", opponent()},
                                 {"当前剧本", make_fargo("剧情_序", {})}})});
}

}  // namespace lanchuan
