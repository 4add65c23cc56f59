// A player who plays the whole game without a window, from its title on, as a person would: by
// clicks, keys and typing, a few hundred milliseconds apart. It reads the screen to see what the
// game asks, and the records to decide what to do; a route says where she goes and what she
// answers.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "support/game_driver.hpp"

namespace lanchuan::play {

// What the game is waiting for.
enum class Asks {
  nothing,    // it is busy: an animation, a fade, a timed scene
  new_game,   // the start menu
  heroine,    // the making of the heroine
  line,       // a page of dialogue
  choice,     // options under a line
  notice,     // a tip, a question or a confirmation
  typing,     // the input box
  caption,    // a full-screen caption
  shop,       // the pedlar's list
  battle,     // a fight in progress
  result,     // the end of a fight, awaiting a click
  place,      // a scene that waits for her
  game_over,  // the game-over screen
};

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  struct Options {
    std::uint32_t seed = 1;
    std::filesystem::path shots;  // empty: no pictures
    bool draw = false;            // every frame, at 1280 × 960
    // Looks on after each of her actions, as someone beside her would; it may act itself.
    std::function<void(Player&)> onlooker;
  };

  explicit Player(const Options& options);

  Asks asks() const;
  // The scenario that runs, as the game record names it; empty between scenarios.
  std::string place() const;

  // --- Acting, each followed by a human pause.
  void click(const Target& target);
  void type(std::string_view text);
  // The Tab key, which rests her anywhere outside a battle.
  void rest();
  void pause(double milliseconds = 300);
  // Option n of the choice on the screen, from 1.
  void pick(int option);
  // The option whose text holds the words.
  bool pick_saying(std::string_view words);
  std::vector<std::string> options() const;
  // The pedlar's ware of that name, confirmed; false if it was refused.
  bool buy(std::string_view ware);

  // Clicks through lines, notices and captions, fights battles and waits while the game is busy,
  // until it asks for something else: one step, and false when it asks for something else.
  bool step();
  void read_on();
  // One decision in a battle: the best art that the panel offers, or a remedy when she is low.
  void fight_a_little();

  // From the start menu: a new game with her names typed in. Her attributes are rolled again
  // until `keep` likes them, or for as long as a patient player would go on rolling.
  void make_heroine(std::string_view surname, std::string_view given_name,
                    const std::function<bool()>& keep = {});

  // The status bar's pages, from a place that shows it.
  void train_every_scripture();
  // Layers of that scripture, as far as her learning points and the layers go.
  void train(ItemId scripture, int layers);
  void take_medicine(ItemId item, int doses);
  void wear(ItemId item);
  void save(int slot);
  // From the start menu or the game-over screen.
  void load(int slot);

  // A picture of what is shown now, once for each place and battle.
  void picture(std::string_view what);

  // Raises a Failure for errors of the game, and for a game that has stood still too long.
  void check();

  GameDriver game;
  int battles_fought = 0, losses = 0;
  // The art that she is training, which she uses whenever she can pay for it.
  std::optional<StyleId> practising;
  // The resident memory at the end of each hour of game time.
  std::vector<double> resident_mib_by_hour;

 private:
  void remember_progress();
  std::vector<std::pair<NodeRef, double>> powers_on_the_panel();
  bool use_the_art_in_training();
  void choose_a_tab();

  Options options_;
  std::set<std::string> pictured_;
  double last_change_ms_ = 0;
  std::string last_look_;
  bool in_battle_ = false;
  // When the battle in progress began, in game time, and whether its picture has been taken.
  double battle_began_ms_ = 0;
  bool battle_pictured_ = false;
  std::string pictured_place_;
  std::string tab_ = "拳";
  bool looking_on_ = false;
  std::string tabs_looked_over_with_;
};

// Of this process, now.
double resident_mib();

}  // namespace lanchuan::play
