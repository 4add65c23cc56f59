// The career in 少林: a lay disciple of 玄苦, who climbs his ladder of fist, palm and finger arts
// between bouts with a brother monk, is given the finger knack above it, keeps her slate of killing
// clean with the abbot, and answers his call to the siege of Bright Peak with the orthodox sects.
#include "framework/gf.hpp"
#include "play/career.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::play {
namespace {

// Her master's ladder, and the level at which each rung opens the next; the last, his knack.
constexpr std::pair<StyleId, std::int64_t> ladder[] = {
    {style::罗汉拳, 6}, {style::混元掌, 6}, {style::参合指, 6}, {style::拈花指, 10}};
// Past this the knack is hers, and the finger art takes the place of her plain blow.
constexpr std::int64_t knack_taught = 2;
// Twenty killings send her to the kitchen, where beating the bully would cost her the temple: she
// comes home to the abbot well before.
constexpr std::int64_t killings_to_confess = 12;
// Bouts with her brother in one visit, while she climbs the ladder.
constexpr int bouts_a_visit = 4;
// The siege falls due from this level on; this is what its fights take.
constexpr std::int64_t level_of_the_siege = 30, life_for_bright_peak = 12'000;

constexpr ItemId her_scriptures[] = {item::九阴真经, item::乾坤大挪移心法, item::吐纳心法,
                                     item::北冥神功, item::凌波微步};

bool has_the_knack() { return 主角()[属性::大力金刚指] >= knack_taught; }

// The lowest rung of the ladder that she knows and has not yet trained to its mark.
std::optional<StyleId> rung_in_training() {
  for (const auto& [art, mark] : ladder) {
    if (knows(art) && Style(art).等级() < mark) return art;
  }
  return std::nullopt;
}

// Her master teaches the first rung that she lacks once the one below it is trained, and above
// the ladder the knack.
bool her_master_has_something() {
  std::optional<std::pair<StyleId, std::int64_t>> below;
  for (const auto& rung : ladder) {
    if (!knows(rung.first)) return !below || Style(below->first).等级() >= below->second;
    below = rung;
  }
  return Style(style::拈花指).等级() >= 10 && !has_the_knack();
}

class ShaolinCareer : public Career {
 public:
  using Career::Career;

 private:
  // Slow-witted at first, which the urchin of the flower valley cures.
  void make_heroine() override {
    p_.make_heroine("林", "若素", [] { return 主角().悟性() <= 50; });
  }

  std::span<const ItemId> scriptures() const override { return her_scriptures; }

  // The ladder first, then the knack until it is mastered; past that, the hardest blow.
  std::optional<StyleId> in_training() const override {
    if (const auto rung = rung_in_training()) return rung;
    if (has_the_knack() && Style(style::大力金刚指).等级() < 10) return style::大力金刚指;
    return std::nullopt;
  }

  std::int64_t stage_in_her_sect() const override {
    std::int64_t stage = has_the_knack() ? 1 : 0;
    for (const auto& [art, mark] : ladder) stage += knows(art) ? 1 : 0;
    return stage;
  }

  bool career_is_over() const override { return has_the_knack() && value_of(flag::明教) == 1; }

  bool answer_as_a_disciple() override {
    // She asks to join at the gate, and takes every bout that her brother offers.
    if (place_ == "剧情_少林寺" || place_ == "剧情_少林寺_日常") return p_.pick(1), true;
    // Should she ever be sent to the kitchen, she does as the bully says.
    if (place_ == "剧情_少林寺_思过") return p_.pick(1), true;
    return false;
  }

  bool act_as_a_disciple() override {
    if (place_ == "剧情_少林寺") return p_.click(is_a_disciple() ? "离开" : "僧人"), true;
    if (place_ == "剧情_少林寺_拜师") return p_.click("玄慈"), true;
    if (place_ == "剧情_少林寺_日常") return in_the_temple(), true;
    if (place_ == "剧情_少林寺_思过") return p_.click("缘根"), true;
    return false;
  }

  bool heeds_her_sect() override {
    const Heroine she = 主角();
    ++trips_;
    if (!is_a_disciple()) {
      joining_ = true;
      return p_.click("少林寺"), true;
    }
    const bool climbing = rung_in_training() || her_master_has_something();
    if (she[属性::杀孽] >= killings_to_confess || her_master_has_something() ||
        (climbing && trips_ > 2)) {
      return p_.click("少林寺"), true;
    }
    if (value_of(flag::明教) == 0 && she.等级() >= level_of_the_siege &&
        she.生命上限() >= life_for_bright_peak) {
      return p_.click("明教总坛"), true;
    }
    return false;
  }

  static bool is_a_disciple() { return 主角().门派() == "少林派"; }

  // The abbot first, who wipes out her killing; her master while he has a lesson for her; her
  // brother for a few bouts while she climbs the ladder.
  void in_the_temple() {
    if (trips_ > 0) {
      trips_ = 0;
      bouts_ = 0;
      return p_.click("玄慈");
    }
    if (her_master_has_something()) return p_.click("玄苦");
    if (rung_in_training() && bouts_ < bouts_a_visit) {
      ++bouts_;
      return p_.click("僧人");
    }
    p_.click("离开");
  }

  // Her trips onto the map since she was last at home.
  int trips_ = 0;
  int bouts_ = 0;
};

}  // namespace

Outcome play_shaolin(Player& player) { return ShaolinCareer(player).run(); }

}  // namespace lanchuan::play
