#include "platform/render/renderer.hpp"

#include "platform/engine.hpp"
#include "platform/node/draw_order.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {
namespace {

// The pen of a node, from its parent's. False for a node that draws nothing, children and all.
bool take_up(const Node& node, Pen& pen) {
  if (!node.visible()) return false;
  pen.transform = pen.transform * node.to_parent();
  if (!pen.transform.inverse()) return false;
  pen.tint = pen.tint * Tint::of(node.color(), node.alpha());
  pen.shading = node.looks().shading;
  return true;
}

// An empty container has no height either, so that hides only what the node itself shows.
bool shows_own_content(const Node& node, const Pen& pen) {
  return !node.looks().mask && !pen.leaves_no_trace() && node.height() >= negligible_length;
}

}  // namespace

Renderer::Renderer(std::optional<std::size_t> texture_budget)
    : pictures_(texture_budget.value_or(Texture::takes_blocks() ? default_texture_budget
                                                                : 4 * default_texture_budget)) {}

void Renderer::draw(Engine& engine, PixelSize window) {
  if (stage_.lock() != engine.stage()) {
    stage_ = engine.stage();
    pictures_.clear();
    atlas_.clear();
    prefetched_.clear();
  }
  const Node& stage = *engine.stage();
  const Letterbox letterbox(stage.size(), window);
  stage_scale_ = letterbox.scale;
  const Clip whole_stage({0, 1.0 * letterbox.size.width, 0, 1.0 * letterbox.size.height});

  pictures_.begin_frame();
  const Pen pen{.transform = {.xx = stage_scale_.x, .yy = stage_scale_.y}, .clip = &whole_stage};
  prefetch_new_pictures(engine, pen);
  canvas_.begin(window, letterbox);
  draw_subtree(stage, pen);
  page_painter_.paint(engine, pen);
  canvas_.flush();
}

void Renderer::prefetch_new_pictures(Engine& engine, const Pen& pen) {
  std::vector<ResourceId> wanted, shown;
  const auto look = [&](const auto& self, const Node& node) -> void {
    if (!node.visible()) return;
    std::optional<ResourceId> id = node.img();
    if (node.frame_player()) {
      const Frame* frame = node.frame_player()->frame();
      id = frame ? std::optional(frame->picture) : std::nullopt;
    }
    if (id && pictures_.holds(*id)) {
      shown.push_back(*id);
    } else if (id && !node.effect() && prefetched_.insert(*id).second) {
      // Each at most once: a picture that is never drawn, such as one wholly transparent, must
      // not be decoded again every frame.
      wanted.push_back(*id);
    }
    for (const NodeRef& child : node.children()) self(self, *child);
  };
  look(look, *engine.stage());
  // One picture alone is decoded where it is drawn.
  if (wanted.size() < 2) return;
  // As most nodes are drawn: at the stage's own scale.
  const int halvings = halvings_for(picture_density / std::max(stage_scale_.x, stage_scale_.y));
  // A new place's pictures take the room of the last place's before they are decoded, so that
  // the two are never held at once beside the decoded pixels.
  std::array<std::size_t, 2> incoming{};
  for (const ResourceId id : wanted) {
    if (const auto extent = engine.images().extent_of(id)) {
      const bool small = pictures_.is_small(PictureCache::decoded_bytes(*extent, halvings));
      incoming[small] += pictures_.texture_bytes(*extent, halvings);
    }
  }
  for (const ResourceId id : shown) pictures_.keep(id);
  for (const bool small : {false, true}) pictures_.make_room(incoming[small], small);
  pictures_.load_side_by_side(engine.images(), wanted, halvings,
                              [&] { prepare_texts(*engine.stage(), pen); });
}

// As `draw_subtree` walks, for the texts alone.
void Renderer::prepare_texts(const Node& node, Pen pen) {
  if (!take_up(node, pen)) return;
  if (node.kind() == NodeKind::text && shows_own_content(node, pen)) {
    text_painter_.prepare(node, pen, stage_scale_);
  }
  for (const NodeRef& child : node.children()) prepare_texts(*child, pen);
}

void Renderer::draw_subtree(const Node& node, Pen pen) {
  if (!take_up(node, pen)) return;

  const bool blurred = pen.shading == Shading::blurred && !pen.leaves_no_trace();
  if (blurred) canvas_.begin_blur();
  draw_own_content(node, pen);
  draw_children(node, pen);
  if (blurred) canvas_.end_blur(*pen.clip);
}

void Renderer::draw_own_content(const Node& node, const Pen& pen) {
  if (!shows_own_content(node, pen)) return;
  picture_painter_.paint(node, pen);
  if (node.kind() == NodeKind::text) text_painter_.paint(node, pen, stage_scale_);
}

void Renderer::draw_children(const Node& node, Pen pen) {
  std::optional<Clip> masked;
  for (const NodeRef& child : DrawOrder(node)) {
    draw_subtree(*child, pen);
    if (!clips_later_siblings(*child)) continue;
    if (!masked) pen.clip = &masked.emplace(*pen.clip);
    masked->narrow({0, child->width(), 0, child->height()}, pen.transform * child->to_parent());
  }
}

}  // namespace lanchuan
