// SPDX-License-Identifier: MIT
#include "explain/modpowsteps.h"

#include "explain/document.h"
#include "explain/format.h"

namespace explain {

std::string ModPowSteps(const PowerTrace& trace) {
  using i18n::Format;
  using i18n::translate;
  const std::string m = Signed(trace.modulus);
  const std::string power = Power(Operand(trace.base), Signed(trace.exponent)) + " mod " + m +
                            " = " + Signed(trace.value);
  if (trace.steps.empty()) {
    return Superscripted(power + "\n" +
                         translate("explain/modpowsteps", "exponent 0: the result is 1"));
  }
  std::string text = Format(
      translate("explain/modpowsteps", "%1, square and multiply from the lowest bit:"), power);
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const PowerStep& step = trace.steps[i];
    const std::string bit = Format(translate("explain/modpowsteps", "bit %1"), Signed(step.bit));
    if (i == 0) {
      text += "\n" + Format(translate("explain/modpowsteps", "%1: start with result = %2"), bit,
                            Signed(step.result));
      continue;
    }
    // Every square and partial product with its numbers, as a calculator checks them.
    const PowerStep& before = trace.steps[i - 1];
    const std::string square = Power(Operand(before.square), "2");
    text += "\n" +
            (step.bit == 1
                 ? Format(translate("explain/modpowsteps",
                                    "b = %1 mod %2 = %3, %4: result = %5 · %6 mod %2 = %7"),
                          square, m, Signed(step.square), bit, Operand(step.square),
                          Operand(before.result), Signed(step.result))
                 : Format(translate("explain/modpowsteps", "b = %1 mod %2 = %3, %4: result stays"),
                          square, m, Signed(step.square), bit));
  }
  return Superscripted(text);
}

}  // namespace explain
