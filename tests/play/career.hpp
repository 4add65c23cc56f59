// A career in one of the sects, and the road around it, as the routes through 武当 and 华山 play
// it: a new game without the martial hall's package, the sect's own places, and between them the
// episodes of 衡阳 and 襄阳, the old urchin of the flower valley, the jade cave, the pedlar's
// pills, the siege of Bright Peak on the side that her sect takes, and the road, until she is
// famous and hardy enough for the summit.
#pragma once

#include <span>

#include "play/routes.hpp"

namespace lanchuan::play {

class Career {
 public:
  explicit Career(Player& player);
  virtual ~Career() = default;

  Outcome run();

 protected:
  // --- What the sect's route says. Each returns true if it has done something.

  virtual void make_heroine() = 0;
  // To a choice of the sect's places, and of the places where the two careers part ways.
  virtual bool answer_as_a_disciple() = 0;
  // In one of the sect's places.
  virtual bool act_as_a_disciple() = 0;
  // On the map: whether her sect calls her now, and she goes.
  virtual bool heeds_her_sect() = 0;
  // Her story in the sect is told, and the summit may come.
  virtual bool career_is_over() const = 0;
  // In the order in which she spends her learning points on them.
  virtual std::span<const ItemId> scriptures() const = 0;
  // What she needs besides her life before she goes up to the summit.
  virtual bool ready_for_the_summit() const { return true; }
  // A ware of the pedlar's that her sect has sent her for, if she can pay for it now.
  virtual std::optional<std::string_view> errand() const { return std::nullopt; }
  // Where she has got to in her sect, as a number that grows with each step; a save keeps it.
  virtual std::int64_t stage_in_her_sect() const = 0;
  // The art that her sect's next step waits on, which she uses in every fight until it is ready.
  virtual std::optional<StyleId> in_training() const { return std::nullopt; }
  // At the siege of Bright Peak, and on the path below it: the cult's side, or the sects'.
  virtual bool sides_with_the_cult() const { return false; }
  // On her first road, and at the inn of 衡阳 after it: a sworn brother in the rogue, or none.
  virtual bool befriends_tian_boguang() const { return false; }

  // --- The road, which the routes also call from their own places.

  // Out for silver, experience and the old master, with whatever else is due on the way.
  void grow_stronger();
  // Life or inner force well below its maximum.
  bool low() const;

  Player& p_;
  // The place as the game names it, and the choices that she has answered in it so far.
  std::string place_;
  int choices_here_ = 0;
  // Set on the way to a sect's gate that she means to join, whose disciple will ask her business.
  bool joining_ = false;

 private:
  void answer();
  bool answer_tian_boguang();
  bool at_the_inn();
  void answer_at_bright_peak();
  void act();
  void on_the_map();
  void shop();
  void name_it();
  void in_hengyang();
  void meets_the_old_master();
  bool strong_enough_for_the_old_master() const;
  bool wants_pills() const;
  std::vector<ItemId> all_scriptures() const;
  std::int64_t layers_waiting() const;
  bool can_train() const;
  void train();
  bool wears_her_best();

  std::int64_t progress() const;

  bool saved_ = false;
  std::int64_t saved_at_ = 0;
  // The life with which she goes up to the summit, and went up the last time.
  std::int64_t summit_life_;
  std::int64_t went_up_with_ = 0;
  int summit_defeats_ = 0;
  double rested_at_ = -1;
  int pedlar_visits_ = 0;
  bool sparred_with_the_urchin_ = false;
  std::int64_t urchin_tried_at_ = 0;
};

}  // namespace lanchuan::play
