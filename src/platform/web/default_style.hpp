// How a page looks where its own style sheets say nothing.
#pragma once

namespace lanchuan {

// A style sheet in one string, giving HTML elements their usual block, list and table layout,
// spacing and type. Lengths in em follow the font size: for font-size the parent's, for margins
// and padding the element's own. In a parent of 16px, an h1 is thus 28.8px high with margins of
// 17.28px above and below. The left padding of lists leaves room for their markers and indents
// nested lists further. Cells get a visible border only in a table that has the border attribute.
inline constexpr const char* default_page_style = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, center, form,
address, article, aside, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, meta, link, base, style, script, template { display: none }
html { width: 100%; height: 100%; position: relative; color: #1c1a1b }
body { margin: 10px 14px }
p, ul, ol, dl, pre { margin: 0.7em 0 }
blockquote, figure { margin: 0.7em 2em }
dd { margin-left: 2em }
h1, h2, h3, h4, h5, h6 { margin: 0.6em 0; font-weight: bold }
h1 { font-size: 1.8em }
h2 { font-size: 1.4em }
h3 { font-size: 1.15em }
b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.85em }
sub { vertical-align: sub }
sup { vertical-align: super }
a { color: #365672 }
pre { white-space: pre-wrap }
center, th, caption { text-align: center }
br { display: block }
hr { margin: 0.5em 0; border-top: 1px solid #b0a48c }
img { display: inline-block; max-width: 100% }
ul, ol { padding-left: 2em }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px; vertical-align: middle }
table[border] td, table[border] th { border: 1px solid #b0a48c }
)css";

}  // namespace lanchuan
