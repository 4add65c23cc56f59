// The announcement's component. It owns a web view, keeps it over the node `网页`, and takes it
// away with the screen.
#pragma once

#include "platform/web/web_views.hpp"
#include "ui/component_class.hpp"
#include "ui/node_props.hpp"

namespace lanchuan {

class c_bulletin : public ComponentClass<c_bulletin> {
 public:
  static constexpr std::string_view name = "c_bulletin";

  struct Props {
    OptionalText 网址;
  };
  void write(const Props& props, Unset unset);

  void init() override;
  void update() override { updateWebViewPos(); }
  void close() override;

  // Shows the page in a new web view, in place of any former one.
  void setData(const OptionalText& address);
  void displayHTML(const OptionalText& address);
  void updateWebViewPos();

  // Nothing reads it: the page shown is the one given to `setData`.
  OptionalText 网址;
  NodeRef 网页;
  std::optional<WebHandle> webIndex;

 private:
  WebView* web_view() const;
};

inline constexpr std::string_view announcement_path = "/pvk/orsa/";

// The secure address of a path on the announcement host; empty if no host is set. Only a server on
// this very machine, "127.0.0.1:port", is spoken to in plain HTTP.
std::string bulletin_address(std::string_view path = announcement_path);

}  // namespace lanchuan
