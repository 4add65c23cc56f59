#include "devtools/vesper/debugvm/sandbox.hpp"

#include <gtest/gtest.h>

namespace lanchuan::vesper {
namespace {

TEST(Sandbox, SpellsTheStorysNamesSoThatLuaCanReadThem) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"主角.银两 > 99", R"(_ENV["主角"]["银两"] > 99)"},
      {"主角 . 力道1", R"(_ENV["主角"]["力道1"])"},
      {"'主角' .. 名", R"('主角' .. _ENV["名"])"},
      {"x.y + t[\"银两\"] -- 主角", R"(x.y + t["银两"] -- 主角)"},
      {"[[主角]] .. --[==[ 主角 ]==] 3.5", "[[主角]] .. --[==[ 主角 ]==] 3.5"},
      {"return 游戏数据.主角.姓名", R"(return _ENV["游戏数据"]["主角"]["姓名"])"},
  };
  for (const auto& [code, spelled] : cases) EXPECT_EQ(spelled_for_lua(code), spelled) << code;
}

}  // namespace
}  // namespace lanchuan::vesper
