// The career in 武当: a quick-witted girl who keeps clear of a rogue's friendship is taken in by
// 张三丰, learns the sect's manuals and its soft palm from her teacher, spars with 宋青书, is sent
// to Bright Peak with the orthodox sects, defends the mountain against 赵敏's fighters and is made
// head of the sect.
#include "framework/gf.hpp"
#include "play/career.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::play {
namespace {

enum Stage { outsider, disciple, expedition_due, ordered_out, back_from_the_siege, head };

// The expedition falls due from this level on, and Bright Peak lets her up from it.
constexpr std::int64_t level_of_the_expedition = 30;
// 俞岱岩 teaches the sect's palm from this level on.
constexpr std::int64_t level_for_the_palm = 10;
// What the fights of the siege and of the mountain's defence take.
constexpr std::int64_t life_for_bright_peak = 12'000, life_for_the_defence = 15'000;

constexpr ItemId her_scriptures[] = {item::武当心法,       item::九阴真经, item::梯云纵,
                                     item::乾坤大挪移心法, item::吐纳心法, item::北冥神功,
                                     item::凌波微步};

class WudangCareer : public Career {
 public:
  using Career::Career;

 private:
  // Slow-witted at first: the urchin of the flower valley cures her of it, and then 张三丰 finds
  // her as quick as he asks.
  void make_heroine() override {
    p_.make_heroine("宋", "清漪", [] { return 主角().悟性() <= 50; });
  }

  // The old master's Tai Chi is what she has against the hardest blows, once she has made it
  // her own.
  bool ready_for_the_summit() const override {
    return std::max(Style(style::太极拳).等级(), Style(style::太极剑).等级()) >= 8;
  }

  std::span<const ItemId> scriptures() const override { return her_scriptures; }

  bool answer_as_a_disciple() override {
    // 宋远桥's offer to let her go is declined; 宋青书's bouts are welcome.
    if (place_ == "剧情_武当派_日常") {
      if (!p_.pick_saying("一时糊涂")) p_.pick(1);
      return true;
    }
    return false;
  }

  bool act_as_a_disciple() override {
    if (place_ == "剧情_武当派_拜师") return p_.click("张三丰"), true;
    if (place_ == "剧情_武当派_日常") return on_the_mountain(), true;
    if (place_ == "剧情_武当派_远征") {
      p_.click(value_of(flag::武当派) == expedition_due ? "张三丰" : "离开");
      return true;
    }
    if (place_ == "剧情_武当派_掌门") {
      for (const char* master : {"张三丰", "宋远桥", "俞岱岩", "宋青书", "张翠山"}) {
        if (greeted_.insert(master).second) return p_.click(master), true;
      }
      greeted_as_head_ = true;
      return p_.click("离开"), true;
    }
    return false;
  }

  bool heeds_her_sect() override {
    const Heroine she = 主角();
    switch (value_of(flag::武当派)) {
      case outsider: joining_ = true; return p_.click("武当派"), true;
      case disciple:
        if (she.等级() >= level_of_the_expedition && value_of(flag::明教) == 0) break;
        if (!has_been_taught_everything()) break;
        return false;
      case expedition_due: break;
      case ordered_out:
        if (she.生命上限() < life_for_bright_peak) return false;
        return p_.click("明教总坛"), true;
      case back_from_the_siege:
        if (she.生命上限() < life_for_the_defence) return false;
        break;
      case head:
        if (greeted_as_head_) return false;
        break;
    }
    return p_.click("武当派"), true;
  }

  bool career_is_over() const override { return greeted_as_head_; }
  std::int64_t stage_in_her_sect() const override { return value_of(flag::武当派); }

  bool has_been_taught_everything() const {
    return has(item::武当心法) && has(item::梯云纵) && knows(style::绵掌);
  }

  // What her teacher has for her now, in the order in which he gives it.
  bool her_teacher_has_something() const {
    if (!has(item::武当心法)) return true;
    if (Item(item::武当心法).修炼层数() >= 5 && !has(item::梯云纵)) return true;
    return 主角().等级() >= level_for_the_palm && !knows(style::绵掌);
  }

  void on_the_mountain() {
    // Each of the elders has a word for her once.
    for (const char* elder : {"张三丰", "张翠山", "宋远桥"}) {
      if (heard_.insert(elder).second) return p_.click(elder);
    }
    if (her_teacher_has_something()) return p_.click("俞岱岩");
    if (has_been_taught_everything()) return p_.click("离开");
    p_.click("宋青书");
  }

  std::set<std::string> heard_, greeted_;
  bool greeted_as_head_ = false;
};

}  // namespace

Outcome play_wudang(Player& player) { return WudangCareer(player).run(); }

}  // namespace lanchuan::play
