// The career in 华山: she comes to the sect with a doubtful name cleared by a sworn brother who
// is a rogue, takes the master's lessons, brings her senior his wine, sits out her retreat on the
// cliff, finds the halls empty, passes the master's test and fights for the headship of the five
// sword sects.
#include "framework/gf.hpp"
#include "play/career.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::play {
namespace {

// The wine and the cups that 令狐冲 asks for, one a step from the second on, with their prices.
struct Wish {
  std::string_view ware;
  ItemId item;
  std::int64_t price;
};
constexpr Wish wine_chain[] = {{"关外白酒", item::关外白酒, 25},
                               {"犀角杯", item::犀角杯, 53},
                               {"葡萄酒", item::葡萄酒, 85},
                               {"夜光杯", item::夜光杯, 255}};
constexpr int wine_chain_done = 6;

// 岳不群 sends her to the cliff once her first manual is done and she has grown this far.
constexpr std::int64_t level_for_the_cliff = 10, level_of_the_return = 15;
// Strong enough for the thieves of the roads, who bring silver.
constexpr std::int64_t life_for_the_roads = 2500;
// Over this, his favour wins her the secret manual on the cliff.
constexpr int favour_that_counts = 10;

constexpr ItemId her_scriptures[] = {item::华山心法, item::紫霞秘籍, item::九阴真经,
                                     item::吐纳心法, item::北冥神功, item::凌波微步};

class HuashanCareer : public Career {
 public:
  using Career::Career;

 private:
  // Slow-witted, which the urchin of the flower valley cures, and lucky, which the old hermit of
  // the cliff looks for.
  void make_heroine() override {
    p_.make_heroine("岳", "青萍", [] { return 主角().悟性() <= 50 && 主角().福缘() >= 80; });
  }

  std::span<const ItemId> scriptures() const override { return her_scriptures; }
  bool befriends_tian_boguang() const override { return true; }

  bool answer_as_a_disciple() override {
    if (place_ == "剧情_华山派_日常") {
      if (!p_.pick_saying("指点武功")) p_.pick(1);
      return true;
    }
    return false;
  }

  bool act_as_a_disciple() override {
    if (place_ == "剧情_华山派_拜师") return p_.click("岳不群"), true;
    if (place_ == "剧情_华山派_日常") return at_home(), true;
    // Only her rests move the days of the retreat on.
    if (place_ == "剧情_华山派_思过") {
      p_.click(p_.game.shows("离开") ? "离开" : "休息");
      return true;
    }
    if (place_ == "剧情_华山派_无人") {
      seen_the_empty_hall_ = true;
      return p_.click("离开"), true;
    }
    // The test is announced at the first word and fought at the second, until she wins it.
    if (place_ == "剧情_华山派_考验") return p_.click("岳不群"), true;
    if (place_ == "剧情_华山派_终") {
      p_.click(heard_the_master_out_ ? "离开" : "岳不群");
      heard_the_master_out_ = true;
      return true;
    }
    return false;
  }

  bool heeds_her_sect() override {
    const Heroine she = 主角();
    const int stage = value_of(flag::华山派);
    if (stage == 0 && she.门派() != "华山派") {
      joining_ = true;
      return p_.click("华山派"), true;
    }
    // Her senior's wine is bought with silver that only the roads bring.
    if (stage == 0 && errand()) return p_.click("衡阳城"), true;
    if (stage == 0) return earns_on_the_roads() ? false : (p_.click("华山派"), true);
    if (stage == 1 && (she.等级() >= level_of_the_return || !seen_the_empty_hall_)) {
      return p_.click("华山派"), true;
    }
    if (stage == 2 && !heard_the_master_out_) return p_.click("华山派"), true;
    return false;
  }

  bool career_is_over() const override { return heard_the_master_out_; }
  std::int64_t stage_in_her_sect() const override { return value_of(flag::华山派); }

  // What 令狐冲 wishes for next, if she has not got it yet.
  const Wish* next_wish() const {
    const int step = value_of(flag::令狐冲);
    if (step < 2 || step >= wine_chain_done || has(wine_chain[step - 2].item)) return nullptr;
    return &wine_chain[step - 2];
  }

  std::optional<std::string_view> errand() const override {
    const Wish* wish = next_wish();
    if (!wish || 主角().银两() < wish->price) return std::nullopt;
    return wish->ware;
  }

  // Her senior's bouts pay in experience alone, and the thieves of the roads that pay in silver
  // are too much for a beginner.
  bool earns_on_the_roads() const {
    return next_wish() && !errand() && 主角().生命上限() >= life_for_the_roads;
  }

  void at_home() {
    const Heroine she = 主角();
    const bool ready = Item(item::华山心法).修炼层数() >= 5 && she.等级() >= level_for_the_cliff;
    // His favour is earned before she is ready: once she is, a word to him sends her away.
    if (!ready && value_of(flag::岳不群) <= favour_that_counts) return p_.click("岳不群");
    const int step = value_of(flag::令狐冲);
    if (step < 2 || (step < wine_chain_done && !next_wish())) return p_.click("令狐冲");
    if (errand() || earns_on_the_roads()) return p_.click("离开");
    // The cliff waits until her senior has had his wine.
    if (ready && step >= wine_chain_done) return p_.click("岳不群");
    p_.click("梁发");
  }

  bool seen_the_empty_hall_ = false;
  bool heard_the_master_out_ = false;
};

}  // namespace

Outcome play_huashan(Player& player) { return HuashanCareer(player).run(); }

}  // namespace lanchuan::play
