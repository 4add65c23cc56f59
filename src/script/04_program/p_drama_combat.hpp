// The story's battles, one program for each fight of the story. Each hides the scene, sets one
// opponent up on the battle screen, lets the player fight it out, has the heroine say a line if
// she won, hides the screen again and answers the result. The scene stays hidden: the caller shows
// it again or moves on. Only the prologue's tour of the battle screen fights nothing.
//
//   if (战斗_主地图_老虎() == 战斗结果::失败) return game_over();
//   战斗_衡阳武馆_馆主(0.5);                      the master at half his strength
//
// Called by name, a battle ignores the arguments that it does not declare.
#pragma once

#include <optional>

#include "framework/calls/program.hpp"
#include "script/01_data/enumerations.hpp"

namespace lanchuan {

// --- The prologue, the world map, her own sect, 衡阳, 襄阳, 少林, 武当, 华山 and the first bout
// at 嵩山.

// Points at the parts of the battle screen one after another; no fight, no result.
DECLARE_PROGRAM(战斗_序_战斗教学, void());
DECLARE_PROGRAM(战斗_序_老虎, 战斗结果());
DECLARE_PROGRAM(战斗_序_庸医, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_莽牯朱蛤, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_封不平, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_老虎, 战斗结果());
DECLARE_PROGRAM(战斗_练功, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_毛贼, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_恶贼, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_恶霸, 战斗结果());
DECLARE_PROGRAM(战斗_主地图_墨叟, 战斗结果());
// At that fraction of the master's strength; none is all of it.
DECLARE_PROGRAM(战斗_衡阳武馆_馆主, 战斗结果(std::optional<double>), "percent_功力");
DECLARE_PROGRAM(战斗_衡阳_费斌, 战斗结果());
DECLARE_PROGRAM(战斗_衡阳_打手, 战斗结果());
DECLARE_PROGRAM(战斗_襄阳_官兵, 战斗结果());
DECLARE_PROGRAM(战斗_襄阳_丁典, 战斗结果());
DECLARE_PROGRAM(战斗_少林_无名僧, 战斗结果());
DECLARE_PROGRAM(战斗_少林_僧人, 战斗结果());
DECLARE_PROGRAM(战斗_少林_僧人2, 战斗结果());
DECLARE_PROGRAM(战斗_武当_宋青书, 战斗结果());
DECLARE_PROGRAM(战斗_武当_阿三, 战斗结果());
DECLARE_PROGRAM(战斗_武当_阿大, 战斗结果());
DECLARE_PROGRAM(战斗_华山_梁发, 战斗结果());
DECLARE_PROGRAM(战斗_华山_岳灵珊, 战斗结果());
DECLARE_PROGRAM(战斗_华山_田伯光, 战斗结果());
DECLARE_PROGRAM(战斗_华山_岳不群, 战斗结果());
DECLARE_PROGRAM(战斗_嵩山_弟子, 战斗结果());

// --- 嵩山, 黑木崖, 明教, the two desertions, 万劫谷, 天龙寺, 剑冢, 百花谷 and the ferry.

DECLARE_PROGRAM(战斗_嵩山_岳灵珊, 战斗结果());
DECLARE_PROGRAM(战斗_嵩山_玉机子, 战斗结果());
DECLARE_PROGRAM(战斗_嵩山_左冷禅, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_杨莲亭, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_东方不败, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_向问天, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_任我行1, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_任我行2, 战斗结果());
DECLARE_PROGRAM(战斗_黑木崖_任我行3, 战斗结果());
DECLARE_PROGRAM(战斗_明教_教众, 战斗结果());
DECLARE_PROGRAM(战斗_明教_成昆, 战斗结果());
DECLARE_PROGRAM(战斗_明教_唐文亮, 战斗结果());
DECLARE_PROGRAM(战斗_明教_岳不群, 战斗结果());
DECLARE_PROGRAM(战斗_叛教_岳不群, 战斗结果());
DECLARE_PROGRAM(战斗_叛教_宋远桥, 战斗结果());
DECLARE_PROGRAM(战斗_明教_宋远桥, 战斗结果());
DECLARE_PROGRAM(战斗_明教_玄慈, 战斗结果());
DECLARE_PROGRAM(战斗_明教_灭绝1, 战斗结果());
DECLARE_PROGRAM(战斗_明教_灭绝2, 战斗结果());
DECLARE_PROGRAM(战斗_明教_张无忌, 战斗结果());
DECLARE_PROGRAM(战斗_万劫谷_南海鳄神, 战斗结果());
DECLARE_PROGRAM(战斗_万劫谷_段延庆, 战斗结果());
DECLARE_PROGRAM(战斗_天龙寺_鸠摩智, 战斗结果());
DECLARE_PROGRAM(战斗_剑冢_怪蟒, 战斗结果());
DECLARE_PROGRAM(战斗_剑冢_巨雕1, 战斗结果());
DECLARE_PROGRAM(战斗_剑冢_巨雕2, 战斗结果());
DECLARE_PROGRAM(战斗_百花谷_周伯通, 战斗结果());
DECLARE_PROGRAM(战斗_渡口_杨过, 战斗结果());

// --- 侠客岛, 铸剑谷, the ruined temple, 聚贤庄, 长白山, 昆仑, 青城 and the summit contest.

DECLARE_PROGRAM(战斗_侠客岛_岛主1, 战斗结果());
// At that fraction of the master's strength, which leaves his agility alone; none is all of it.
DECLARE_PROGRAM(战斗_侠客岛_岛主2, 战斗结果(std::optional<double>), "percent_功力");
DECLARE_PROGRAM(战斗_铸剑谷_定逸, 战斗结果());
DECLARE_PROGRAM(战斗_铸剑谷_杀手, 战斗结果());
DECLARE_PROGRAM(战斗_破庙_木高峰, 战斗结果());
DECLARE_PROGRAM(战斗_破庙_李莫愁1, 战斗结果());
DECLARE_PROGRAM(战斗_破庙_李莫愁2, 战斗结果());
DECLARE_PROGRAM(战斗_破庙_毒蛇, 战斗结果());
DECLARE_PROGRAM(战斗_破庙_阿紫, 战斗结果());
DECLARE_PROGRAM(战斗_聚贤庄_乔峰, 战斗结果());
DECLARE_PROGRAM(战斗_聚贤庄_杀手, 战斗结果());
DECLARE_PROGRAM(战斗_聚贤庄_何太冲, 战斗结果());
DECLARE_PROGRAM(战斗_聚贤庄_岳不群, 战斗结果());
DECLARE_PROGRAM(战斗_聚贤庄_灭绝, 战斗结果());
DECLARE_PROGRAM(战斗_长白山_李秋水, 战斗结果());
DECLARE_PROGRAM(战斗_长白山_童姥, 战斗结果());
DECLARE_PROGRAM(战斗_昆仑_何太冲, 战斗结果());
DECLARE_PROGRAM(战斗_昆仑_白猿, 战斗结果());
DECLARE_PROGRAM(战斗_青城_弟子, 战斗结果());
DECLARE_PROGRAM(战斗_青城_余沧海, 战斗结果());
DECLARE_PROGRAM(战斗_论剑_匪兵, 战斗结果());
DECLARE_PROGRAM(战斗_论剑_乔峰, 战斗结果());
DECLARE_PROGRAM(战斗_论剑_东方不败, 战斗结果());
DECLARE_PROGRAM(战斗_论剑_无名僧, 战斗结果());
DECLARE_PROGRAM(战斗_论剑_墨叟, 战斗结果());

// The 79 fights, and the tour.
void load_story_battles();
void load_battle_tour();

}  // namespace lanchuan
