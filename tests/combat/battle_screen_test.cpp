// What the battle screen shows of its fighters and its bars, measured on the pictures themselves.
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "combat/fight_rig.hpp"
#include "platform/engine.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "platform/text/node_text.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/03_ui_component/c_combat.hpp"

namespace lanchuan {
namespace {

struct Rgb {
  double r, g, b;
};

Rgb rgb_of(Color color) {
  return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
}

double luminance(const Rgb& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Rgb& a, const Rgb& b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A node's colour tints it and all below it.
Rgb tint_of(const Node& node) {
  Rgb tint{1, 1, 1};
  for (const Node* at = &node; at; at = at->parent()) {
    const Rgb own = rgb_of(at->color());
    tint = {tint.r * own.r, tint.g * own.g, tint.b * own.b};
  }
  return tint;
}

struct BattleScreen : testing::Test {
  BattleScreen() {
    game.run([] {
      战斗系统_初始化(battlefield::郊野, portrait::老虎, FightModel(model::老虎), false);
      战斗系统_显示();
    });
    // Until it has faded in.
    game.run_for(1500);
  }

  static Edges on_stage(const Node& node, const Edges& box) {
    const Transform t = node.to_stage();
    const Point a = t({box.left, box.bottom}), b = t({box.right, box.top});
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
  }
  static Edges on_stage(const Node& node) {
    return on_stage(node, {0, node.width(), 0, node.height()});
  }

  const Bitmap& bitmap(ResourceId id) {
    auto [at, added] = bitmaps.try_emplace(id);
    if (added) at->second = images.load(id).value();
    return at->second;
  }

  // The pixel of the node's picture that is drawn at that point of the stage, or none there.
  std::optional<std::array<std::uint8_t, 4>> pixel_at(const Node& node, Point stage) {
    const Point local = node.to_stage().inverse().value()(stage);
    if (local.x < 0 || local.y < 0 || local.x >= node.width() || local.y >= node.height())
      return std::nullopt;
    const Bitmap& picture = bitmap(*node.img());
    const int x =
        std::min(picture.width - 1, static_cast<int>(local.x / node.width() * picture.width));
    const int y = std::min(picture.height - 1,
                           static_cast<int>((1 - local.y / node.height()) * picture.height));
    const std::size_t at = 4 * (static_cast<std::size_t>(y) * picture.width + x);
    return std::array{picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2],
                      picture.rgba[at + 3]};
  }

  // The mean colour, tinted, of each row of the node's picture where it lies within `box` on the
  // stage; the figures stand on the whole height of their bar.
  std::vector<Rgb> rows_under(const Node& node, const Edges& box) {
    const Rgb tint = tint_of(node);
    std::vector<Rgb> rows;
    for (double y = box.bottom + 0.25; y < box.top; y += 0.5) {
      Rgb sum{0, 0, 0};
      int count = 0;
      for (double x = box.left + 0.25; x < box.right; x += 0.5) {
        const auto p = pixel_at(node, {x, y});
        if (!p || (*p)[3] < 128) continue;
        sum = {sum.r + (*p)[0] / 255.0, sum.g + (*p)[1] / 255.0, sum.b + (*p)[2] / 255.0};
        ++count;
      }
      if (count > 0)
        rows.push_back({sum.r / count * tint.r, sum.g / count * tint.g, sum.b / count * tint.b});
    }
    return rows;
  }

  FightRig game;
  Images& images = game.engine().images();
  std::map<ResourceId, Bitmap> bitmaps;
};

// The status panels and the opponent's gauge hang over the top of the field and the control panel
// lies over its lower left, all drawn over the fighters. Were any painted pixel of a fighter's
// frame behind one of them or off the field, a leap or a raised blade would show cut off along an
// edge. Both sprites show the one list: the heroine's actions below 100, the opponents' above.
TEST_F(BattleScreen, EveryFrameOfEveryFighterIsSeenWhole) {
  c_combat& screen = combat_screen();
  const Edges field = on_stage(*screen.战场);
  struct Cover {
    NodeRef node;
    Edges box;
  };
  std::vector<Cover> over;
  for (const NodeRef& node :
       {screen.对手状态, game.node("气槽底板"), screen.我方状态, screen.操作面板}) {
    over.push_back({node, on_stage(*node)});
  }
  const FrameList* list = game.engine().frame_lists().find(frame_list::fighters);
  ASSERT_TRUE(list);
  EXPECT_GT(list->size(), 150);
  for (const auto& [number, action] : *list) {
    const NodeRef sprite = number < 100 ? screen.我方 : screen.对手;
    for (std::size_t index = 0; index < action.frames.size(); ++index) {
      const Frame& frame = action.frames[index];
      const Edges box = on_stage(*sprite, frame_box(*sprite, frame).value());
      const Bitmap& sheet = bitmap(frame.picture);
      const PixelRect part = frame.source.value();
      std::map<std::string, std::pair<int, Edges>> hidden;
      const auto cut = [&](const std::string& by, Point p) {
        auto& [pixels, where] = hidden.try_emplace(by, 0, Edges{p.x, p.x, p.y, p.y}).first->second;
        ++pixels;
        where = {std::min(where.left, p.x), std::max(where.right, p.x), std::min(where.bottom, p.y),
                 std::max(where.top, p.y)};
      };
      for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
          const std::size_t at =
              4 * (static_cast<std::size_t>(part.y + y) * sheet.width + part.x + x);
          if (sheet.rgba[at + 3] < 16) continue;
          const Point p{box.left + (x + 0.5) / picture_density,
                        box.top - (y + 0.5) / picture_density};
          if (p.x < field.left || p.x > field.right || p.y < field.bottom || p.y > field.top)
            cut("the field's edge", p);
          for (const auto& [node, edges] : over) {
            if (p.x < edges.left || p.x > edges.right || p.y < edges.bottom || p.y > edges.top)
              continue;
            const auto under = pixel_at(*node, p);
            if (under && (*under)[3] >= 128) cut(node->name(), p);
          }
        }
      }
      for (const auto& [by, what] : hidden) {
        const auto& [pixels, where] = what;
        ADD_FAILURE() << fmt::format(
            "action {} frame {}: {} pixels cut by {}, from ({}, {}) to ({}, {})", number, index,
            pixels, by, where.left, where.bottom, where.right, where.top);
      }
    }
  }
}

// The figures are read on the filled part of the bar and, as it runs down, on the trough
// that it leaves, so their ink must stand out from both, on either side and on either bar.
TEST_F(BattleScreen, TheFiguresOnEveryBarStandOutWhetherItIsFullOrEmpty) {
  for (const char* panel : {"对手状态", "我方状态"}) {
    const auto status = game.node(panel)->component<c_combat_role_status>();
    status->set_生命上限(52);
    status->set_内力上限(52);
    for (const char* bar : {"生命条", "内力条"}) {
      const NodeRef fill = game.node(fmt::format("{}/{}", panel, bar));
      const Node& trough = *fill->parent();
      const NodeRef figures = fill->child(0);
      const std::vector<PlacedGlyph> glyphs = figures->typesetting().glyphs();
      ASSERT_FALSE(glyphs.empty());
      const Rgb tint = tint_of(*figures), colour = rgb_of(glyphs.front().color);
      const Rgb ink{colour.r * tint.r, colour.g * tint.g, colour.b * tint.b};
      for (const double share : {1.0, 0.0}) {
        status->set_生命(52 * share);
        status->set_内力(52 * share);
        // The trough where the full bar lies, or the bar itself.
        const Edges place = on_stage(*fill, {0, 176, 0, fill->height()});
        const std::vector<Rgb> rows = rows_under(share > 0 ? *fill : trough, place);
        ASSERT_FALSE(rows.empty()) << panel << bar << share;
        double least = 21;
        for (const Rgb& row : rows) least = std::min(least, contrast(ink, row));
        EXPECT_GE(least, 4.5) << panel << " " << bar << (share > 0 ? " full" : " empty");
      }
    }
  }
}

}  // namespace
}  // namespace lanchuan
