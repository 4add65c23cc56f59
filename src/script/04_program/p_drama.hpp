// The story: one scenario for each place or episode, run one at a time by the scenario manager.
// A scenario never calls the next: it names it and returns.
//
//   go_to(剧情_衡阳);
//   return;
//
// p_drama/form.hpp holds what every place is made of; each place has a file of its own.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

// The prologue and the road out of the village.
DECLARE_PROGRAM(剧情_序, void());
DECLARE_PROGRAM(剧情_初出江湖, void());
// The map that joins every place, and the old master who waylays her on it.
DECLARE_PROGRAM(剧情_主地图, void());
DECLARE_PROGRAM(剧情_墨叟劫道, void());
DECLARE_PROGRAM(剧情_主角门派, void());
// The endings.
DECLARE_PROGRAM(剧情_华山论剑, void());
DECLARE_PROGRAM(剧情_华山论剑_幻想, void());
// The form of a place, which nothing calls.
DECLARE_PROGRAM(剧情_模板, void());

// 衡阳.
DECLARE_PROGRAM(剧情_衡阳, void());
DECLARE_PROGRAM(剧情_衡阳刘府, void());
DECLARE_PROGRAM(剧情_金盆洗手, void());
DECLARE_PROGRAM(剧情_曲终人散, void());
DECLARE_PROGRAM(剧情_衡阳武馆, void());
DECLARE_PROGRAM(剧情_衡阳医馆, void());
DECLARE_PROGRAM(剧情_衡阳客栈, void());
DECLARE_PROGRAM(剧情_衡阳客栈二楼, void());

// 襄阳.
DECLARE_PROGRAM(剧情_襄阳, void());
DECLARE_PROGRAM(剧情_越女剑阿青, void());
DECLARE_PROGRAM(剧情_襄阳绿竹巷, void());
DECLARE_PROGRAM(剧情_襄阳衙门, void());
DECLARE_PROGRAM(剧情_蒙冤, void());
DECLARE_PROGRAM(剧情_襄阳妓院, void());

// The sects.
DECLARE_PROGRAM(剧情_少林寺, void());
DECLARE_PROGRAM(剧情_少林寺_拜师, void());
DECLARE_PROGRAM(剧情_少林寺_日常, void());
DECLARE_PROGRAM(剧情_少林寺_思过, void());
DECLARE_PROGRAM(剧情_武当派, void());
DECLARE_PROGRAM(剧情_武当派_拜师, void());
DECLARE_PROGRAM(剧情_武当派_日常, void());
DECLARE_PROGRAM(剧情_武当派_远征, void());
DECLARE_PROGRAM(剧情_武当派_救难, void());
DECLARE_PROGRAM(剧情_武当派_掌门, void());
DECLARE_PROGRAM(剧情_华山派, void());
DECLARE_PROGRAM(剧情_华山派_拜师, void());
DECLARE_PROGRAM(剧情_华山派_日常, void());
DECLARE_PROGRAM(剧情_华山派_思过, void());
DECLARE_PROGRAM(剧情_华山派_无人, void());
DECLARE_PROGRAM(剧情_华山派_考验, void());
DECLARE_PROGRAM(剧情_华山派_终, void());
DECLARE_PROGRAM(剧情_五岳并派, void());
DECLARE_PROGRAM(剧情_黑木崖, void());
DECLARE_PROGRAM(剧情_明教_山道, void());
DECLARE_PROGRAM(剧情_明教_密道, void());
DECLARE_PROGRAM(剧情_明教_光明顶, void());
DECLARE_PROGRAM(剧情_明教, void());
DECLARE_PROGRAM(剧情_嵩山派, void());

// The side places.
DECLARE_PROGRAM(剧情_福威镖局, void());
DECLARE_PROGRAM(剧情_无量山洞, void());
DECLARE_PROGRAM(剧情_万劫谷_谷口, void());
DECLARE_PROGRAM(剧情_万劫谷_牢房, void());
DECLARE_PROGRAM(剧情_天龙寺, void());
DECLARE_PROGRAM(剧情_剑冢_救雕, void());
DECLARE_PROGRAM(剧情_剑冢, void());
DECLARE_PROGRAM(剧情_百花谷, void());
DECLARE_PROGRAM(剧情_渡口, void());
DECLARE_PROGRAM(剧情_侠客岛, void());
DECLARE_PROGRAM(剧情_铸剑谷, void());
DECLARE_PROGRAM(剧情_破庙, void());
DECLARE_PROGRAM(剧情_破庙_炼毒, void());
DECLARE_PROGRAM(剧情_聚贤庄, void());
DECLARE_PROGRAM(剧情_聚贤庄_乔峰, void());
DECLARE_PROGRAM(剧情_长白山, void());
DECLARE_PROGRAM(剧情_昆仑派, void());
DECLARE_PROGRAM(剧情_昆仑仙境_救猿, void());
DECLARE_PROGRAM(剧情_昆仑仙境, void());
DECLARE_PROGRAM(剧情_青城派, void());
DECLARE_PROGRAM(剧情_家, void());

// The marks that this game and its sequel leave for each other when one of them is finished.
DECLARE_PROGRAM(澜二_存档, void());
DECLARE_PROGRAM(澜三_读档, bool());

// Each place's file registers its scenarios.
void load_prologue();
void load_departure();
void load_template();
void load_world_map();
void load_roadside_master();
void load_sword_tomb();
void load_flower_valley();
void load_ferry();
void load_xiake_island();
void load_own_sect();
void load_summit();
void load_markers();
void load_hengyang();
void load_hengyang_martial_hall();
void load_hengyang_clinic();
void load_shaolin_gate();
void load_shaolin_apprenticeship();
void load_shaolin_daily_life();
void load_shaolin_penance();
void load_wudang_router();
void load_wudang_apprenticeship();
void load_wudang_daily_life();
void load_wudang_expedition();
void load_wudang_rescue();
void load_wudang_head();
void load_xiangyang();
void load_yue_maiden();
void load_bamboo_lane();
void load_xiangyang_yamen();
void load_xiangyang_brothel();
void load_hengyang_liu_mansion();
void load_duet_in_the_woods();
void load_hengyang_inn();
void load_five_mountains_merger();
void load_songshan();
void load_huashan_router();
void load_huashan_daily_life();
void load_huashan_cliff();
void load_huashan_test_and_end();
void load_black_cliff();
void load_ming_mountain_path();
void load_ming_secret_passage();
void load_bright_peak();
void load_ming_headquarters();
void load_ruined_temple();
void load_poison_training();
void load_qingcheng();
void load_home();
void load_kunlun();
void load_kunlun_valley();
void load_wanjie_valley();
void load_tianlong_temple();
void load_juxian_manor();
void load_changbai();
void load_escort_agency();
void load_jade_cave();
void load_sword_casting_valley();

}  // namespace lanchuan
