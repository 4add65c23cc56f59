#include "framework/gf.hpp"
#include "play/routes.hpp"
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

// The remedies that she carries into battle, and how many.
constexpr int remedies = 12;

class ShortRoute {
 public:
  explicit ShortRoute(Player& player) : p_(player) {}

  Outcome run() {
    begin_a_game();
    for (;;) {
      if (GF::host().clock.game_time() > longest_game_ms) return {false, "out of time"};
      if (GF::host().files.file_exists(std::string(marker))) return {true, "the marker is written"};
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
          if (saved_at_ < 0) return {false, "she lost before she had saved"};
          ++p_.losses;
          p_.load(1);
          break;
        default: p_.pause(100); break;
      }
    }
  }

 private:
  void begin_a_game() { p_.make_heroine("林", "晚照"); }

  void answer() {
    ++choices_here_;
    if (place_ == "剧情_初出江湖") return p_.pick(2);
    if (place_ == "剧情_衡阳武馆") return p_.pick(knows(style::形意拳) ? 5 : 4);
    // 阿紫's offer, and any other on the map, is declined.
    if (place_ == "剧情_主地图") return p_.pick(2);
    // She fights the old master, and keeps her styles at his fifth defeat.
    if (place_ == "剧情_墨叟劫道") return p_.pick(choices_here_ == 1 ? 1 : 2);
    p_.pick(1);
  }

  void name_it() {
    p_.click("v_notification/输入框/输入");
    p_.type("流云剑");
    p_.click("v_notification/输入框/确定");
  }

  bool trained() const {
    return 主角().学点() == 0 ||
           std::ranges::all_of(items_of_page(物品页::秘籍), [](const Item& book) {
             return book.数量() == 0 || book.修炼层数() >= 5;
           });
  }

  // Pills of jade dew, each a lasting gain of life and force, and remedies for the fights.
  void shop() {
    while (p_.asks() == Asks::shop) {
      if (p_.game.shows("九转熊蛇丸") && Item(item::九转熊蛇丸).数量() < remedies &&
          主角().银两() >= 200) {
        p_.buy("九转熊蛇丸");
      } else if (p_.game.shows("九花玉露丸") && 主角().银两() >= 400) {
        p_.buy("九花玉露丸");
      } else {
        p_.click("v_grocery/离开");
      }
    }
  }

  void act() {
    if (place_ == "剧情_衡阳") return in_hengyang();
    if (place_ == "剧情_衡阳武馆") return p_.click(knows(style::形意拳) ? "离开" : "武馆馆主");
    if (place_ == "剧情_主地图") return on_the_map();
    p_.click("离开");
  }

  // Every few wins over the old master, and before the summit, she goes back to 衡阳 to save.
  void on_the_map() {
    const int wins = value_of(flag::打墨叟);
    const bool invited = has(item::华山论剑请帖);
    if (wins >= saved_at_ + 3 || (invited && wins != saved_at_)) return p_.click("衡阳城");
    p_.click(invited ? "华山之巅" : "战斗2");
  }

  void in_hengyang() {
    if (!knows(style::形意拳)) return p_.click("武馆");
    if (!trained()) return p_.train_every_scripture();
    if (主角().银两() >= 400) return p_.click("小宝货郎");
    if (const Item pills(item::九花玉露丸); pills.数量() > 0)
      return p_.take_medicine(item::九花玉露丸, static_cast<int>(pills.数量()));
    if (const int wins = value_of(flag::打墨叟); wins != saved_at_) {
      p_.save(1);
      saved_at_ = wins;
    }
    p_.click("离开");
  }

  Player& p_;
  std::string place_;
  int choices_here_ = 0;
  // The old master's defeats when she last saved; none yet.
  int saved_at_ = -1;
};

}  // namespace

Outcome play_short(Player& player) { return ShortRoute(player).run(); }

}  // namespace lanchuan::play
