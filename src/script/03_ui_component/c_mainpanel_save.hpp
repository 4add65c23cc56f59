// The page of save slots. A save or a load happens within the click, while no program runs, and is
// answered with `存档_操作结束`: "存档", "读档" or "取消".
#pragma once

#include <array>

#include "ui/component_class.hpp"

namespace lanchuan {

class c_mainpanel_save : public ComponentClass<c_mainpanel_save> {
 public:
  static constexpr std::string_view name = "c_mainpanel_save";

  void init() override;
  void click(Node& tar) override;
  void rollOver(Node& tar) override { light(tar, true); }
  void rollOut(Node& tar) override { light(tar, false); }

  void 显示读档界面() { open(false); }
  void 显示存档界面() { open(true); }
  // Does nothing unless the page is shown.
  void cancel();

  // Writes the slots' texts from their files.
  void 获取存档信息();
  // The slots count from 1. Where either fails, the file and the game are as they were.
  [[nodiscard]] bool saveFile(int id);
  [[nodiscard]] bool loadFile(int id);

  NodeRef 标题, 取消;
  std::array<NodeRef, 3> 存档;
  bool isSave = false;

 private:
  void open(bool to_save);
  void close_with(std::string_view result);
  void save_into(int id);
  std::optional<int> slot_number(const Node& node) const;
  void light(Node& tar, bool lit) const;
};

}  // namespace lanchuan
