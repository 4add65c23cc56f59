/*
 * Ties the names of the interior backdrops to the functions that paint them and hands the table to
 * the catalogue. A painter goes through vignette, which runs it and then fades the edges, so the
 * painters themselves need no fading of their own.
 */
#include "backdrops/interiors/places.hpp"

#include "backdrops/backdrops.hpp"
#include "parts/light.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {
namespace {

// A room would fill the sheet to its corners, so each is let fade into the paper.
template <void (*paint)(Canvas&)>
void vignette(Canvas& c) {
  paint(c);
  // The fade works on what is already painted, so it has to come last.
  dissolve(c);
}

}  // namespace

void add_interiors(Catalogue& catalogue) {
  // The painter is a template argument, so each row gets a plain function of its own that fits in
  // a constexpr table. A new room needs a declaration in places.hpp and a row here.
  static constexpr Backdrop places[] = {
      {backdrop::医馆, vignette<paint_clinic>},
      {backdrop::主角家, vignette<paint_home>},
      {backdrop::厅堂, vignette<paint_hall>},
      {backdrop::破庙, vignette<paint_ruined_temple>},
      {backdrop::万劫谷牢, vignette<paint_stone_hut>},
      {backdrop::嵩山大殿, vignette<paint_songshan_hall>},
      {backdrop::青楼, vignette<paint_pleasure_house>},
      {backdrop::藏经阁, vignette<paint_scripture_hall>},
      {backdrop::少林大殿, vignette<paint_shaolin_hall>},
      {backdrop::少林厨房, vignette<paint_kitchen>},
      {backdrop::刘府, vignette<paint_liu_mansion>},
      {backdrop::昆仑大殿, vignette<paint_kunlun_hall>},
      {backdrop::黑木崖大殿, vignette<paint_black_cliff_hall>},
      {backdrop::黑木崖宝座, vignette<paint_black_cliff_throne>},
      {backdrop::明教大殿, vignette<paint_fire_hall>},
      {backdrop::客栈, vignette<paint_inn>},
      {backdrop::客栈二楼, vignette<paint_inn_upstairs>},
      {backdrop::大牢, vignette<paint_gaol>},
      {backdrop::衙门, vignette<paint_yamen>},
  };
  add_on_paper(catalogue, places);
}

}  // namespace lanchuan::pack
