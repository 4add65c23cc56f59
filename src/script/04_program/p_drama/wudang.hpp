// What the places of 武当 share: the hall where its masters stand.
#pragma once

#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {

// 张三丰 at the top, his disciples two by two on either side, the younger nearer the middle and
// lower, above the words, and the commands at hand.
inline void open_the_hall_of_wudang(const TextList& commands) {
  open_place(backdrop::武当派, StatusBar::shown);
  add_person(cast::张三丰, {0, 120});
  add_person(cast::宋远桥, {-208, 55});
  add_person(cast::俞岱岩, {208, 55});
  add_person(cast::宋青书, {-112, -12});
  add_person(cast::张翠山, {112, -12});
  show_commands(commands);
  show_place();
}

}  // namespace lanchuan
