// The career in the Sun-Moon cult of 黑木崖: she joins as a plain member, hardens her iron palm on
// the roads until she is made hall master, is tried by the leader 任我行 and serves beside him,
// takes his seat on the day that he is unwell, sides with 明教 at the siege of Bright Peak and is
// made its leader too.
#include "framework/gf.hpp"
#include "play/career.hpp"
#include "script/01_data/styles/style_row.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::play {
namespace {

// The stages of the cult, as its flag counts them.
enum Stage { outsider, member, hall_master, left_guardian, vice_leader, ruler };

// The palm that makes her hall master, and the level at which the right envoy lets her up to the
// leader.
constexpr std::int64_t palm_for_promotion = 10, level_for_the_leader = 30;
// What the leader's trial takes to be won, which brings his treasured manual; his bouts; the
// mutiny, two fights in a row against him and his envoy; the cult's side of the siege, six.
constexpr std::int64_t life_for_the_trial = 11'000, life_for_the_bouts = 13'000,
                       life_for_the_mutiny = 17'000, life_for_bright_peak = 17'000;
// Bouts with the leader in one visit, and trips on the map between visits.
constexpr int bouts_a_visit = 3, trips_between_visits = 2;

constexpr ItemId her_scriptures[] = {item::葵花宝典, item::九阴真经, item::乾坤大挪移心法,
                                     item::吐纳心法, item::北冥神功, item::凌波微步};

int stage() { return value_of(flag::黑木崖); }

class CultCareer : public Career {
 public:
  using Career::Career;

 private:
  // Slow-witted at first, which the urchin of the flower valley cures.
  void make_heroine() override {
    p_.make_heroine("任", "晚晴", [] { return 主角().悟性() <= 50; });
  }

  std::span<const ItemId> scriptures() const override { return her_scriptures; }
  std::int64_t stage_in_her_sect() const override { return stage(); }
  bool sides_with_the_cult() const override { return true; }
  bool career_is_over() const override { return stage() == ruler && value_of(flag::明教) == 1; }

  // The palm that her promotion asks for, then the needles of the leader's manual, which are slow
  // to learn and what she has against the summit's masters; past them, the hardest blow.
  std::optional<StyleId> in_training() const override {
    if (Style(style::铁掌).等级() < palm_for_promotion) return style::铁掌;
    if (knows(style::葵花神针) && Style(style::葵花神针).等级() < mastery_level) {
      return style::葵花神针;
    }
    return std::nullopt;
  }

  bool answer_as_a_disciple() override {
    if (place_ != "剧情_黑木崖") return false;
    // On the day the leader is unwell she takes his seat, once she can beat him and his envoy.
    const std::vector<std::string> options = p_.options();
    const bool unwell = std::ranges::any_of(options, [](const std::string& option) {
      return option.find("趁他病") != std::string::npos;
    });
    p_.pick(unwell && ready_for_the_mutiny() ? 2 : 1);
    return true;
  }

  static bool ready_for_the_mutiny() { return 主角().生命上限() >= life_for_the_mutiny; }
  static bool ready_for_the_trial() {
    return 主角().等级() >= level_for_the_leader && 主角().生命上限() >= life_for_the_trial;
  }

  bool act_as_a_disciple() override {
    if (place_ != "剧情_黑木崖") return false;
    on_the_cliff();
    return true;
  }

  void on_the_cliff() {
    if (trips_ > 0) {
      trips_ = 0;
      bouts_ = 0;
    }
    const Heroine she = 主角();
    switch (stage()) {
      case outsider: return p_.click("风雷堂主");
      case member:
        return p_.click(Style(style::铁掌).等级() >= palm_for_promotion ? "风雷堂主" : "离开");
      case hall_master: return p_.click(ready_for_the_trial() ? "向问天" : "离开");
      case left_guardian:
      case vice_leader:
        if (bouts_ < bouts_a_visit && she.生命上限() >= life_for_the_bouts) {
          ++bouts_;
          return p_.click("任我行");
        }
        break;
      default: break;
    }
    p_.click("离开");
  }

  bool heeds_her_sect() override {
    const Heroine she = 主角();
    ++trips_;
    const bool due = [&] {
      switch (stage()) {
        case outsider: return true;
        case member: return Style(style::铁掌).等级() >= palm_for_promotion;
        case hall_master: return ready_for_the_trial();
        case left_guardian:
        case vice_leader:
          return she.生命上限() >= life_for_the_bouts && trips_ > trips_between_visits;
        default: return false;
      }
    }();
    if (due) return p_.click("黑木崖"), true;
    if (stage() == ruler && value_of(flag::明教) == 0 && she.生命上限() >= life_for_bright_peak) {
      return p_.click("明教总坛"), true;
    }
    return false;
  }

  int trips_ = 0, bouts_ = 0;
};

}  // namespace

Outcome play_cult(Player& player) { return CultCareer(player).run(); }

}  // namespace lanchuan::play
