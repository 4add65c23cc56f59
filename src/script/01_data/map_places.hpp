// Where things lie on the world map: shared by its picture and by the buttons that stand on it.
// Positions are centres, measured from the middle of the map with y pointing up.
#pragma once

#include <string_view>

namespace lanchuan {

struct MapPlace {
  std::string_view name;
  double x, y;
  double width;
};

inline constexpr double map_place_height = 22;

// clang-format off
inline constexpr MapPlace map_places[] = {
    {"少林寺",     -3,   48, 56},
    {"嵩山派",     56,   50, 56},
    {"聚贤庄",    132,   67, 56},
    {"华山派",    -75,   70, 56},
    {"长白山",     99,  186, 56},
    {"昆仑派",   -197,  184, 56},
    {"青城派",   -217,   22, 56},
    {"武当派",    -51,  -25, 56},
    {"黑木崖",   -226,  -94, 56},
    {"万劫谷",   -211, -214, 56},
    {"天龙寺",   -112, -164, 56},
    {"襄阳城",     76,  -67, 56},
    {"百花谷",     91, -125, 56},
    {"铸剑谷",    170, -138, 56},
    {"主角家",     50, -164, 56},
    {"衡阳城",     93, -214, 56},
    {"渡口",      235, -118, 44},
    {"剑冢",       23,    8, 44},
    {"破庙",     -145,  -83, 44},
    {"明教总坛", -180,  143, 72},
    {"华山之巅",  -67,  108, 72},
    {"福威镖局",  173, -180, 72},
    {"无量山洞",  -40, -180, 72},
    {"主角门派",  -40,  -80, 72},
};

// The encounter spots, which are square.
inline constexpr MapPlace map_encounters[] = {
    {"战斗1", -208,   99, 34},
    {"战斗2",    2,  -35, 34},
    {"战斗3", -243, -175, 34},
    {"战斗4",  -99,   13, 34},
};
// clang-format on

}  // namespace lanchuan
