#include "play/career.hpp"

#include <fmt/format.h>

#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::play {
namespace {

// What the game leaves behind once the epilogue is won.
constexpr std::string_view marker = "log/lo.txt";
// How long she may take, in game time, before the route counts as lost.
constexpr double longest_game_ms = 8 * 3'600'000.0;

// The remedies that she carries into battle.
constexpr int remedies = 10;
// What the last bouts of the summit take out of her: the nameless monk's blows are the hardest
// that there are, and the remedies carry her through the rest.
constexpr std::int64_t life_for_the_summit = 22'000;

// The pedlar's manuals, for learning points that nothing else of hers asks for.
constexpr std::pair<std::string_view, ItemId> manuals_for_sale[] = {{"药王神篇", item::药王神篇},
                                                                    {"含沙射影", item::含沙射影}};

// Her weapons and armour, the best first.
constexpr ItemId weapons[] = {item::倚天剑, item::玄铁剑, item::真武剑, item::金蛇剑, item::铁剑};
constexpr ItemId armour[] = {item::乌蚕衣, item::铁甲, item::布衣};

// Three spots of the map bring tigers, thieves and bandits, and the old master now and then; the
// fourth, marked apart, a local tyrant or, more often, the old master.
constexpr std::string_view common_spot = "战斗1", rare_spot = "战斗4";

bool marker_written() { return GF::host().files.file_exists(std::string(marker)); }

// Life in one bout with the urchin of the flower valley teaches her something once: to strike
// with both hands, or his fist.
bool learnt_from_losing_to_the_urchin() {
  return value_of(flag::左右互搏) > 0 || knows(style::空明拳);
}

}  // namespace

Career::Career(Player& player) : p_(player), summit_life_(life_for_the_summit) {}

Outcome Career::run() {
  make_heroine();
  for (;;) {
    if (GF::host().clock.game_time() > longest_game_ms) {
      return {false, fmt::format("out of time, at stage {} of her sect, {} of Bright Peak, {} "
                                 "the invitation",
                                 stage_in_her_sect(), value_of(flag::明教),
                                 has(item::华山论剑请帖) ? "with" : "without")};
    }
    if (marker_written()) return {true, "the marker is written"};
    p_.practising = in_training();
    p_.read_on();
    if (p_.place() != place_) {
      place_ = p_.place();
      choices_here_ = 0;
    }
    switch (p_.asks()) {
      case Asks::choice: answer(); break;
      case Asks::typing: name_it(); break;
      case Asks::shop: shop(); break;
      case Asks::place: act(); break;
      case Asks::game_over:
      case Asks::new_game:
        // The epilogue ends at the start menu, and so does a lost first bout of the summit.
        if (marker_written()) break;
        if (!saved_) return {false, "she lost before she had saved"};
        ++p_.losses;
        // Beaten on the summit, she tries her luck again, and after a few defeats grows a while
        // longer first.
        if (went_up_with_ > 0 && ++summit_defeats_ % 3 == 0) summit_life_ = went_up_with_ + 1000;
        went_up_with_ = 0;
        p_.load(1);
        break;
      default: p_.pause(100); break;
    }
  }
}

// What a save would keep that the last one did not: a level, a stage of her sect, the siege.
std::int64_t Career::progress() const {
  return 主角().等级() * 10'000 + stage_in_her_sect() * 100 + value_of(flag::明教) * 10 +
         (has(item::华山论剑请帖) ? 1 : 0);
}

bool Career::low() const {
  const Heroine she = 主角();
  return she.生命() * 10 < she.生命上限() * 7 || she.内力() * 2 < she.内力上限();
}

// --- What she answers

void Career::answer() {
  ++choices_here_;
  if (answer_tian_boguang() || answer_as_a_disciple()) return;
  if (place_ == "剧情_衡阳客栈") {
    if (p_.pick_saying("忍了")) return;
    return p_.pick(1);
  }
  // A sect's gate asks her business: she has come to join only where she meant to.
  if (place_ == "剧情_主地图") return p_.pick(joining_ ? 1 : 2);
  if (place_ == "剧情_墨叟劫道") return meets_the_old_master();
  if (place_ == "剧情_明教_山道" || place_ == "剧情_明教_光明顶") return answer_at_bright_peak();
  // Everything else that the road asks, she takes up: the wedding of the score, the shepherd
  // girl's cause, a kneel before the jade statue, a bout with the urchin.
  p_.pick(1);
}

// Standing up to him for the nun, she swears brotherhood with him at the inn, where he makes an
// end of the priest who overheard them; otherwise she backs down before him and at the inn turns
// his friendship down.
bool Career::answer_tian_boguang() {
  const bool befriends = befriends_tian_boguang();
  if (place_ == "剧情_初出江湖") return p_.pick(befriends || choices_here_ == 1 ? 1 : 2), true;
  if (place_ != "剧情_衡阳客栈二楼") return false;
  const bool answered = befriends ? p_.pick_saying("愿与田兄") || p_.pick_saying("由他动手")
                                  : p_.pick_saying("谁要跟你");
  if (!answered) p_.pick(1);
  return true;
}

// On the path she stands by the nun or by the wounded cult members, and on the peak by the sects or
// by the cult. Taking the cult's part on the path, she goes into the dark cave and reads the dead
// leader's letter, never his scroll.
void Career::answer_at_bright_peak() {
  const bool cult = sides_with_the_cult();
  if (p_.pick_saying(cult ? "帮明教" : "帮灭绝") || p_.pick_saying(cult ? "帮明教" : "帮六大派")) {
    return;
  }
  if (p_.pick_saying("书信")) return;
  p_.pick(1);
}

// She fights him for renown once she can take his blows, and bows to him until then and once
// she is invited to the summit: each win makes her older in the ways of the world, which the
// masters of the summit measure themselves by. At the fifth bow she wishes for learning points
// while a scripture waits for them, and for silver otherwise; at the fifth win she keeps her own
// styles.
void Career::meets_the_old_master() {
  if (choices_here_ == 1) {
    return p_.pick(strong_enough_for_the_old_master() && !has(item::华山论剑请帖) ? 1 : 2);
  }
  if (p_.options().size() != 4) return p_.pick(2);
  p_.pick(layers_waiting() >= 5 ? 4 : 1);
}

bool Career::strong_enough_for_the_old_master() const {
  const Heroine she = 主角();
  const std::int64_t his_strength = she.等级() / 5 + 3;
  return knows(style::寒冰真气) && she.生命上限() >= 2000 * his_strength;
}

void Career::name_it() {
  p_.click("v_notification/输入框/输入");
  p_.type("流云剑");
  p_.click("v_notification/输入框/确定");
}

// Her sect's errand first, then the arms of a beginner, then remedies for the long bouts, and
// pills of jade dew with what is left.
void Career::shop() {
  while (p_.asks() == Asks::shop) {
    const std::int64_t silver = 主角().银两();
    bool bought = false;
    if (const auto ware = errand(); ware && p_.game.shows(*ware)) bought = p_.buy(*ware);
    for (const auto& [ware, item, price] :
         {std::tuple{"铁剑", item::铁剑, 28}, {"铁甲", item::铁甲, 85}}) {
      if (!bought && p_.game.shows(ware) && !has(item) && silver >= price + 25) {
        bought = p_.buy(ware);
      }
    }
    if (!bought && p_.game.shows("九转熊蛇丸") && Item(item::九转熊蛇丸).数量() < remedies &&
        silver >= 200) {
      bought = p_.buy("九转熊蛇丸");
    }
    for (const auto& [ware, manual] : manuals_for_sale) {
      if (!bought && p_.game.shows(ware) && !has(manual) && layers_waiting() < 0 && silver >= 300) {
        bought = p_.buy(ware);
      }
    }
    if (!bought && p_.game.shows("九花玉露丸") && silver >= 400) bought = p_.buy("九花玉露丸");
    if (!bought) p_.click("v_grocery/离开");
  }
}

bool Career::wants_pills() const {
  const std::int64_t silver = 主角().银两();
  return (Item(item::九转熊蛇丸).数量() < remedies && silver >= 200) || silver >= 400;
}

// --- What she does

// The layers of her scriptures that her learning points do not cover yet.
std::int64_t Career::layers_waiting() const {
  std::int64_t layers = 0;
  for (const ItemId book : all_scriptures()) {
    if (has(book)) layers += 5 - Item(book).修炼层数();
  }
  return layers - 主角().学点();
}

// Her sect's and the road's, then the pedlar's.
std::vector<ItemId> Career::all_scriptures() const {
  std::vector<ItemId> books(scriptures().begin(), scriptures().end());
  for (const auto& [ware, manual] : manuals_for_sale) books.push_back(manual);
  return books;
}

bool Career::can_train() const {
  if (主角().学点() == 0) return false;
  return std::ranges::any_of(all_scriptures(),
                             [](ItemId book) { return has(book) && Item(book).修炼层数() < 5; });
}

void Career::train() {
  for (const ItemId book : all_scriptures()) {
    if (has(book) && Item(book).修炼层数() < 5) return p_.train(book, 5);
  }
}

bool Career::wears_her_best() {
  const Heroine she = 主角();
  for (const auto& [kinds, worn] : {std::pair{std::span<const ItemId>(weapons), she.武器()},
                                    {std::span<const ItemId>(armour), she.防具()}}) {
    for (const ItemId best : kinds) {
      if (!has(best)) continue;
      if (worn && worn->id() == best) break;
      p_.wear(best);
      return true;
    }
  }
  return false;
}

void Career::act() {
  // The Tab key rests her wherever she is; once is enough for one stop.
  if (low() && rested_at_ != GF::host().clock.game_time()) {
    p_.rest();
    rested_at_ = GF::host().clock.game_time();
    return;
  }
  // The status bar's pages: her learning points, her arms, and a save at each new level.
  if (p_.game.shows("主界面/秘籍")) {
    if (can_train()) return train();
    if (wears_her_best()) return;
    if (progress() != saved_at_) {
      p_.save(1);
      saved_ = true;
      saved_at_ = progress();
      return;
    }
  }
  if (at_the_inn() || act_as_a_disciple()) return;

  if (place_ == "剧情_主地图") return on_the_map();
  if (place_ == "剧情_衡阳") return in_hengyang();
  if (place_ == "剧情_衡阳刘府") {
    return p_.click(has(item::金盆洗手帖) && value_of(flag::衡山) == 0 ? "衡山弟子" : "离开");
  }
  // The piece ends by itself after a while; she listens until the score is hers.
  if (place_ == "剧情_曲终人散") {
    if (has(item::笑傲江湖谱)) return p_.click("离开");
    return p_.pause(1000);
  }
  if (place_ == "剧情_百花谷") {
    const bool has_a_lesson_to_take = !learnt_from_losing_to_the_urchin() || !has(item::九阴真经);
    if (has_a_lesson_to_take && !sparred_with_the_urchin_) {
      sparred_with_the_urchin_ = true;
      return p_.click("周伯通");
    }
    return p_.click("离开");
  }
  if (place_ == "剧情_襄阳") return p_.click(主角()[属性::越女剑] == 1 ? "绿竹巷" : "离开");
  p_.click("离开");
}

// Up to the inn's upper floor whenever 田伯光 waits there, and down again.
bool Career::at_the_inn() {
  const bool he_waits = value_of(flag::田伯光) == 1;
  if (place_ == "剧情_衡阳" && he_waits) return p_.click("客栈"), true;
  if (place_ == "剧情_衡阳客栈") return p_.click(he_waits ? "上楼" : "离开"), true;
  if (place_ == "剧情_衡阳客栈二楼") return p_.click("下楼"), true;
  return false;
}

void Career::in_hengyang() {
  if (has(item::金盆洗手帖) && value_of(flag::衡山) == 0) return p_.click("刘府");
  for (const ItemId pill : {item::九花玉露丸, item::莽牯朱蛤, item::黑玉断续膏}) {
    if (const Item held(pill); held.数量() > 0) {
      return p_.take_medicine(pill, static_cast<int>(held.数量()));
    }
  }
  // Each talk with the pedlar brings out another tray.
  if ((errand() || wants_pills()) && pedlar_visits_ < 6) {
    ++pedlar_visits_;
    return p_.click("小宝货郎");
  }
  pedlar_visits_ = 0;
  p_.click("离开");
}

void Career::on_the_map() {
  joining_ = false;
  sparred_with_the_urchin_ = false;
  if (!learnt_from_losing_to_the_urchin()) return p_.click("百花谷");
  if (heeds_her_sect()) return;
  const Heroine she = 主角();
  if (career_is_over() && has(item::华山论剑请帖) && she.生命上限() >= summit_life_ &&
      ready_for_the_summit()) {
    // A save just before, to come back to if the summit goes wrong.
    if (saved_at_ != progress()) return p_.click("衡阳城");
    went_up_with_ = she.生命上限();
    return p_.click("华山之巅");
  }
  grow_stronger();
}

void Career::grow_stronger() {
  const Heroine she = 主角();
  if (has(item::金盆洗手帖) && value_of(flag::衡山) == 0) return p_.click("衡阳城");
  // One bout with the urchin for each level that she has grown since the last, until he gives
  // his book away.
  if (!has(item::九阴真经) && she.生命上限() >= 3000 && she.等级() > urchin_tried_at_) {
    urchin_tried_at_ = she.等级();
    return p_.click("百花谷");
  }
  if (value_of(flag::无量山洞) == 0 && she.生命上限() >= 5000) return p_.click("无量山洞");
  if (errand() || wants_pills() || Item(item::九花玉露丸).数量() > 0) return p_.click("衡阳城");
  // The shepherd girl of 襄阳 needs a champion against the 嵩山 leader himself.
  if (she[属性::越女剑] == 1 && she.生命上限() >= 12'000) return p_.click("襄阳城");
  // The rare spot brings the old master more often, and is only worth it while she wants him.
  const bool wants_the_old_master = strong_enough_for_the_old_master() && !has(item::华山论剑请帖);
  p_.click(wants_the_old_master ? rare_spot : common_spot);
}

}  // namespace lanchuan::play
