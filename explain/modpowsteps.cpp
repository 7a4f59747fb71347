// SPDX-License-Identifier: MIT
#include "explain/modpowsteps.h"

#include "explain/document.h"
#include "explain/format.h"

namespace explain {

std::string ModPowSteps(const PowerTrace& trace) {
  const std::string m = Signed(trace.modulus);
  std::string text = Power(Operand(trace.base), Signed(trace.exponent)) + " mod " + m + " = " +
                     Signed(trace.value);
  if (trace.steps.empty()) return Superscripted(text + "\nexponent 0: the result is 1");
  text += ", square and multiply from the lowest bit:";
  for (std::size_t i = 0; i < trace.steps.size(); ++i) {
    const PowerStep& step = trace.steps[i];
    const std::string bit = "bit " + Signed(step.bit);
    if (i == 0) {
      text += "\n" + bit + ": start with result = " + Signed(step.result);
      continue;
    }
    // Every square and partial product with its numbers, as a calculator checks them.
    const PowerStep& before = trace.steps[i - 1];
    text += "\nb = " + Power(Operand(before.square), "2") + " mod " + m + " = " +
            Signed(step.square) + ", " + bit;
    text += step.bit == 1 ? ": result = " + Operand(step.square) + " · " + Operand(before.result) +
                                " mod " + m + " = " + Signed(step.result)
                          : ": result stays";
  }
  return Superscripted(text);
}

}  // namespace explain
