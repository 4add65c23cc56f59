// A change of a value as it is shown: "+5", "-2.5", "0".
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// Nothing gives the empty text.
inline std::string number2string(const Value& number) {
  if (number.is_nothing()) return "";
  if (number.as_number() > 0) return "+" + number.to_text();
  return number.as_number() < 0 ? number.to_text() : "0";
}

}  // namespace lanchuan::GF
