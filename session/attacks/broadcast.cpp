// SPDX-License-Identifier: MIT
// Broadcast (Håstad): one message, e = 3, three moduli; the Chinese remainder
// theorem gives m³, its cube root m.
#include "arith/attacks/broadcast.h"

#include "explain/attacks/broadcast.h"
#include "explain/format.h"
#include "session/attacks/common.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;

void Run(const AttackTexts& texts, const AttackClassList&, const std::atomic<bool>*,
         AttackRun& run) {
  std::array<BroadcastCipher, 3> keys{};
  static const char* const kNs[] = {"n1", "n2", "n3"};
  static const char* const kCs[] = {"c1", "c2", "c3"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = {Number(kNs[i], texts.broadcastN[i]), Number(kCs[i], texts.broadcastC[i])};
  }
  const BroadcastResult result = BroadcastAttack(keys);
  if (result.failure == BroadcastFailure::None) {
    run.outcome.Set(names::kFoundMessage, Text(result.message));
  }
  Concluded(run, explain::Reason(result),
            "m = " + Text(result.message) + ": the cube root of the combined C.",
            explain::Broadcast(result));
}

}  // namespace

const AttackDescriptor kBroadcast{
    .kind = AttackKind::Broadcast,
    .title = "Broadcast",
    .summary =
        "One message sent with e = 3 to three keys: the Chinese remainder theorem joins "
        "the three ciphers into m³, then the cube root.",
    .inputs = {names::kBroadcastN[0], names::kBroadcastC[0], names::kBroadcastN[1],
               names::kBroadcastC[1], names::kBroadcastN[2], names::kBroadcastC[2]},
    .results = {names::kFoundMessage},
    .run = Run,
};

}  // namespace session::attacks
