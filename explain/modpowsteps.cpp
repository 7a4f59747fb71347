// SPDX-License-Identifier: MIT
#include "explain/modpowsteps.h"

std::string ModPowSteps(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
  const std::string m = std::to_string(modulus);
  std::string lines;
  bool first = true;
  const std::int64_t value = ModPowWith(
      base, exponent, modulus, [&](std::int64_t bit, std::int64_t b, std::int64_t result) {
        lines += '\n';
        if (first) {
          lines += "bit " + std::to_string(bit) + ": start with result = " + std::to_string(result);
          first = false;
          return;
        }
        lines +=
            "b = b\u00b2 mod " + m + " = " + std::to_string(b) + ", bit " + std::to_string(bit);
        lines += bit == 1 ? ": result = b \u00b7 result mod " + m + " = " + std::to_string(result)
                          : ": result stays";
      });
  std::string heading = std::to_string(base) + "^" + std::to_string(exponent) + " mod " + m +
                        " = " + std::to_string(value);
  if (exponent == 0) return heading + "\nexponent 0: the result is 1";
  return heading + ", square and multiply from the lowest bit:" + lines;
}
