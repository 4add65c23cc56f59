#include "play/player.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <fmt/format.h>
#include <unistd.h>

#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/style.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/screens.hpp"

namespace lanchuan::play {
namespace {

// Longer than any scene plays by itself: a caption scrolls for ten seconds, a fight ends sooner.
constexpr double longest_stillness_ms = 5 * 60'000;

bool shown(const NodeRef& node) { return node && node->is_shown(); }

bool clickable(const NodeRef& node) {
  const auto forwarder = node ? node->component<c_handle_click>() : nullptr;
  return shown(node) && forwarder && forwarder->允许点击事件;
}

StyleId art_of(const NodeRef& control) {
  const Value& id = control->component<c_handle_click>()->事件参数二;
  return StyleId{id.is_number() ? static_cast<std::uint32_t>(id.as_number()) : 0};
}

// "…[br]耗内: 30    耗气: 4[br]威力: 480 - 485"
double average_power(std::string_view tooltip) {
  const auto at = tooltip.find("威力: ");
  if (at == std::string_view::npos) return 0;
  std::string_view rest = tooltip.substr(at + std::string_view("威力: ").size());
  std::int64_t low = 0, high = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), low);
  if (error != std::errc()) return 0;
  high = low;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  if (rest.starts_with(" - ")) std::from_chars(rest.data() + 3, rest.data() + rest.size(), high);
  return static_cast<double>(low + high) / 2;
}

}  // namespace

Player::Player(const Options& options)
    : game({.seed = options.seed, .draw = options.draw}), options_(options) {
  if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
}

std::string Player::place() const {
  const TableRef now = 游戏数据().当前剧本();
  return now ? now->get(1).as_text() : "";
}

Asks Player::asks() const {
  const auto on_stage = [this](std::string_view target) { return game.shows(std::string(target)); };
  if (on_stage("v_game_over/重新开始")) return Asks::game_over;
  if (on_stage("v_notification/输入框")) return Asks::typing;
  if (on_stage("v_notification/提示框")) return Asks::notice;
  if (on_stage("v_notification/全屏字幕")) return Asks::caption;
  if (on_stage("v_dialogue")) {
    for (int option = 1; option <= 9; ++option) {
      if (game.shows("v_dialogue/" + option_row_name(static_cast<std::size_t>(option))))
        return Asks::choice;
    }
    return Asks::line;
  }
  if (on_stage("v_grocery")) return Asks::shop;
  if (on_stage("v_combat")) {
    if (on_stage("v_combat/战斗对话")) return Asks::line;
    if (on_stage("v_combat/战斗结果")) return Asks::result;
    return Asks::battle;
  }
  if (on_stage("确定属性")) return Asks::heroine;
  if (on_stage("v_game_start/菜单")) return Asks::new_game;
  // A place asks for her only once its scenario waits for a click on it.
  const NodeRef scene = GF::getUI("v_scene");
  if (shown(scene) && !GF::get_case(event::场景_场景交互).empty()) return Asks::place;
  return Asks::nothing;
}

void Player::pause(double milliseconds) {
  game.run_for(milliseconds);
  check();
}

void Player::click(const Target& target) {
  game.click(target);
  pause();
}

void Player::type(std::string_view text) {
  game.type(text);
  pause();
}

void Player::rest() {
  game.press_key('\t');
  pause();
}

std::vector<std::string> Player::options() const {
  std::vector<std::string> texts;
  for (int option = 1; option <= 9; ++option) {
    const std::string row = "v_dialogue/" + option_row_name(static_cast<std::size_t>(option));
    texts.push_back(game.shows(row) ? game.text(row) : "");
  }
  while (!texts.empty() && texts.back().empty()) texts.pop_back();
  return texts;
}

void Player::pick(int option) {
  const std::string row = "v_dialogue/" + option_row_name(static_cast<std::size_t>(option));
  // A row below the box is scrolled to first.
  for (int turn = 0; turn < 10; ++turn) {
    try {
      Target(row).aim(game.engine());
      break;
    } catch (const PlayError&) {
      game.wheel("v_dialogue/选项组", -1);
      pause(100);
    }
  }
  click(row);
}

bool Player::pick_saying(std::string_view words) {
  const std::vector<std::string> texts = options();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].find(words) != std::string::npos) {
      pick(static_cast<int>(i) + 1);
      return true;
    }
  }
  return false;
}

bool Player::buy(std::string_view ware) {
  click(ware);
  click("v_notification/确定");
  // An empty purse, or a ware that she may not have twice, is told in a notice.
  if (asks() != Asks::notice) return true;
  read_on();
  return false;
}

bool Player::step() {
  const Asks now = asks();
  // A place is pictured once its scene is up, at its first line, choice or click.
  if ((now == Asks::line || now == Asks::choice || now == Asks::place) &&
      place() != pictured_place_) {
    pictured_place_ = place();
    picture(pictured_place_);
  }
  switch (now) {
    case Asks::line:
      click(game.shows("v_combat/战斗对话") ? "v_combat" : "v_dialogue");
      return true;
    case Asks::notice:
      click(game.shows("v_notification/确定") ? Target("v_notification/确定")
                                              : Target("v_notification/提示框"));
      return true;
    case Asks::caption:
      // It takes a click only once it has scrolled.
      if (game.shows("v_notification/全屏字幕/等待")) {
        click("v_notification/全屏字幕");
      } else {
        pause(500);
      }
      return true;
    case Asks::result:
      in_battle_ = false;
      click("v_combat");
      return true;
    case Asks::battle: fight_a_little(); return true;
    case Asks::nothing: pause(100); return true;
    default: in_battle_ = false; return false;
  }
}

void Player::read_on() {
  while (step()) {
  }
}

namespace {

constexpr std::string_view fighting_tabs[] = {"拳", "掌", "指", "剑"};

bool knows_frost() { return Style(style::寒冰真气).等级() >= 1; }

bool is_remedy(StyleId art) {
  return art == style::金创药 || art == style::小还丹 || art == style::玉真散 ||
         art == style::九转熊蛇丸;
}

}  // namespace

// What each control of the panel would deal, from its tooltip; 0 for an empty one.
std::vector<std::pair<NodeRef, double>> Player::powers_on_the_panel() {
  const NodeRef panel = game.node("v_combat/操作面板");
  std::vector<NodeRef> controls{panel->find_child("按钮_攻击")};
  for (const NodeRef& slot : panel->child("选择武功")->children()) controls.push_back(slot);
  std::vector<std::pair<NodeRef, double>> powers;
  for (const NodeRef& control : controls) {
    if (!shown(control) || !control->mouseEnabled() || art_of(control) == StyleId{0}) continue;
    if (is_remedy(art_of(control))) continue;
    game.hover(control);
    const NodeRef tip = panel->find_child("武功属性");
    powers.emplace_back(control, shown(tip) ? average_power(tip->text()) : 0);
  }
  return powers;
}

namespace {

// The styles that she knows, as a key of what she has learnt.
std::string styles_known() {
  std::string known;
  for (int tab = 1; tab <= style_tabs; ++tab) {
    for (const Style& style : styles_of_tab(tab)) {
      if (style.等级() >= 1) known += std::to_string(static_cast<std::uint32_t>(style.id())) + ",";
    }
  }
  return known;
}

}  // namespace

// At the start of a battle she looks over the tabs and keeps to the one with the hardest blow, or
// to the one with the art that she is training. She looks again only once she has learnt a style
// or taken up another art since: until then she knows where it is.
void Player::choose_a_tab() {
  const std::string known =
      styles_known() + std::to_string(practising ? static_cast<std::uint32_t>(*practising) : 0);
  if (known == tabs_looked_over_with_) {
    if (游戏数据().当前选择武功类型() != tab_) click("v_combat/按钮_" + tab_);
    return;
  }
  tabs_looked_over_with_ = known;
  std::string best_tab = "拳";
  double best = -1;
  for (const std::string_view tab : fighting_tabs) {
    click("v_combat/按钮_" + std::string(tab));
    for (const auto& [control, power] : powers_on_the_panel()) {
      const double worth = practising && art_of(control) == *practising ? 1e12 : power;
      if (worth > best) best = worth, best_tab = std::string(tab);
    }
  }
  tab_ = best_tab;
  click("v_combat/按钮_" + tab_);
}

// How long into a battle its picture is taken.
constexpr double picture_after_ms = 2500;

void Player::fight_a_little() {
  // The panel's switch shows while the fight goes on; once it is decided there is nothing to do.
  if (!game.shows("v_combat/操作面板/按钮_切换")) return pause(100);
  if (!in_battle_) {
    in_battle_ = true;
    ++battles_fought;
    battle_began_ms_ = GF::host().clock.game_time();
    battle_pictured_ = false;
    // Looking over the tabs takes time, in which the fight may have been decided.
    return choose_a_tab();
  }
  // Once the opening has played and the first blows have been struck.
  if (!battle_pictured_ && GF::host().clock.game_time() - battle_began_ms_ >= picture_after_ms) {
    battle_pictured_ = true;
    picture(fmt::format("battle {} {}", battles_fought, place()));
  }
  const Heroine she = 主角();
  const bool low = she.生命() * 10 < she.生命上限() * 4;
  const bool on_items = 游戏数据().当前选择武功类型() == "物品";

  // Low on life, a remedy comes first.
  if (low && !on_items) return click("v_combat/按钮_切换");
  if (on_items) {
    const NodeRef panel = game.node("v_combat/操作面板");
    for (const NodeRef& slot : panel->child("选择武功")->children()) {
      const StyleId art = art_of(slot);
      if (low && clickable(slot) &&
          (art == style::九转熊蛇丸 || art == style::玉真散 || art == style::金创药))
        return click(slot);
    }
    if (!low || she.集气() >= 6) return click("v_combat/按钮_" + tab_);
    return pause(100);
  }

  // A quick opponent is chilled first: each use of the frost takes a deal of its speed.
  const std::string tab = 游戏数据().当前选择武功类型().value_or("拳");
  if (knows_frost() && 对手().身法() > 30) {
    if (tab != "内") return click("v_combat/按钮_内");
    const NodeRef panel = game.node("v_combat/操作面板");
    for (const NodeRef& slot : panel->child("选择武功")->children()) {
      if (art_of(slot) == style::寒冰真气 && clickable(slot)) return click(slot);
    }
    return pause(100);
  }
  if (tab != tab_) return click("v_combat/按钮_" + tab_);
  if (practising && use_the_art_in_training()) return;

  // The hardest blow, once it is ready; or the best that she can give once her gauge is full.
  NodeRef hardest, best_ready;
  double hardest_power = -1, ready_power = -1;
  for (const auto& [control, power] : powers_on_the_panel()) {
    if (power > hardest_power) hardest_power = power, hardest = control;
    if (clickable(control) && power > ready_power) ready_power = power, best_ready = control;
  }
  if (hardest && clickable(hardest)) return click(hardest);
  if (best_ready && she.集气() >= 6) return click(best_ready);
  pause(100);
}

// The art in training whenever it is ready, and a wait while her gauge fills for it; false when it
// is not on the panel or asks for more inner force than she has, and another art must do.
bool Player::use_the_art_in_training() {
  const NodeRef panel = game.node("v_combat/操作面板");
  std::vector<NodeRef> controls{panel->find_child("按钮_攻击")};
  for (const NodeRef& slot : panel->child("选择武功")->children()) controls.push_back(slot);
  for (const NodeRef& control : controls) {
    if (!shown(control) || art_of(control) != *practising) continue;
    if (clickable(control)) {
      click(control);
      return true;
    }
    if (主角().集气() < Style(*practising).需集气()) {
      pause(100);
      return true;
    }
  }
  return false;
}

void Player::train_every_scripture() {
  click("主界面/秘籍");
  for (int cell = 1; cell <= 16; ++cell) {
    const std::string target = "秘籍界面/物品" + std::to_string(cell);
    for (int layer = 0; layer < 5 && 主角().学点() > 0 && game.shows(target); ++layer)
      click(target);
  }
  if (game.shows("秘籍界面/关闭")) click("秘籍界面/关闭");
}

namespace {

// Each page holds sixteen items in the order of their numbers.
std::string cell_of(std::string_view page, ItemId item) {
  const auto number = static_cast<std::uint32_t>(item) & 0xff;
  return std::string(page) + "/物品" + std::to_string((number - 1) % 16 + 1);
}

}  // namespace

void Player::train(ItemId scripture, int layers) {
  click("主界面/秘籍");
  const std::string target = cell_of("秘籍界面", scripture);
  while (Item(scripture).修炼层数() < layers && 主角().学点() > 0 && game.shows(target)) {
    click(target);
  }
  if (game.shows("秘籍界面/关闭")) click("秘籍界面/关闭");
}

void Player::take_medicine(ItemId item, int doses) {
  click("主界面/物品");
  click("物品界面/丹药");
  const std::string target = cell_of("物品界面", item);
  for (int dose = 0; dose < doses && game.shows(target); ++dose) click(target);
  if (game.shows("物品界面/关闭")) click("物品界面/关闭");
}

void Player::wear(ItemId item) {
  click("主界面/物品");
  click("物品界面/装备");
  if (const std::string target = cell_of("物品界面", item); game.shows(target)) click(target);
  if (game.shows("物品界面/关闭")) click("物品界面/关闭");
}

void Player::save(int slot) {
  click("主界面/存档");
  const char* const slots[] = {"存档一", "存档二", "存档三"};
  const std::string slot_button = std::string("存档界面/") + slots[slot - 1];
  click(slot_button);
  // What she has just saved must read as hers, or the next load would find nothing to take.
  if (const std::string summary = game.text(slot_button);
      summary.find("已损坏") != std::string::npos || summary.find("未使用") != std::string::npos)
    throw Failure("the save she made reads as " + summary);
  click("存档界面/取消");
}

void Player::make_heroine(std::string_view surname, std::string_view given_name,
                          const std::function<bool()>& keep) {
  constexpr int most_rolls = 100;
  game.run_until_shown("初入江湖", 30'000);
  pause(1500);
  click("初入江湖");
  click("姓名_姓");
  type(surname);
  click("姓名_名");
  type(given_name);
  for (int roll = 0; keep && !keep() && roll < most_rolls; ++roll) click("随机属性");
  click("确定属性");
}

void Player::load(int slot) {
  if (asks() == Asks::game_over) click("v_game_over/重新开始");
  game.run_until_shown("风起云涌", 30'000);
  pause(1500);
  click("风起云涌");
  const char* const slots[] = {"存档一", "存档二", "存档三"};
  click(std::string("存档界面/") + slots[slot - 1]);
  // The menu fades out as the saved place comes up; until then it still looks like the title.
  game.run_until_gone("v_game_start/菜单", 30'000);
  check();
}

void Player::picture(std::string_view what) {
  if (options_.shots.empty() || !pictured_.insert(std::string(what)).second) return;
  std::string file(what);
  std::ranges::replace(file, ' ', '_');
  game.screenshot(options_.shots / (file + ".png"));
}

void Player::check() {
  if (const std::vector<std::string> errors = game.take_errors(); !errors.empty()) {
    std::string all;
    for (const std::string& error : errors) all += error + "\n";
    throw Failure("the game reported:\n" + all);
  }
  if (game.has_quit()) throw Failure("the game quit");
  remember_progress();
  const double hours = GF::host().clock.game_time() / 3'600'000;
  if (hours >= static_cast<double>(resident_mib_by_hour.size() + 1)) {
    resident_mib_by_hour.push_back(resident_mib());
  }
  // Whatever the onlooker does passes here too, and is not looked on again.
  if (options_.onlooker && !looking_on_) {
    looking_on_ = true;
    options_.onlooker(*this);
    looking_on_ = false;
  }
}

double resident_mib() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Player::remember_progress() {
  const std::string look =
      fmt::format("{}|{}|{}", static_cast<int>(asks()), place(), fmt::join(game.texts(), "|"));
  const double now = GF::host().clock.game_time();
  if (look != last_look_) {
    last_look_ = look;
    last_change_ms_ = now;
  } else if (now - last_change_ms_ > longest_stillness_ms) {
    throw Failure("the game has stood still for five minutes: " + what_is_shown(game.engine()));
  }
}

}  // namespace lanchuan::play
