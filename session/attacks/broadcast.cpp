// SPDX-License-Identifier: MIT
// Broadcast (Håstad): one message, e = 3, three moduli; the Chinese remainder
// theorem gives m³, its cube root m.
#include "arith/attacks/broadcast.h"

#include "arith/seedstream.h"
#include "explain/attacks/broadcast.h"
#include "explain/format.h"
#include "session/attacks/common.h"
#include "text/translate.h"

namespace session::attacks {

namespace {

using u64 = std::uint64_t;
using i18n::Format;
using i18n::translate;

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
  Concluded(
      run, explain::Reason(result),
      Format(translate("session/attacks/broadcast", "m = %1: the cube root of the combined C."),
             Text(result.message)),
      explain::Broadcast(result));
}

// MakeKeys(seed): MakeBroadcastKeys on the seed's stream, into the three moduli and ciphers.
Outcome MakeKeys(const std::string& seed) {
  SeedStream stream(seed);
  const BroadcastKeys made = MakeBroadcastKeys(stream, kMadeDigits);
  Outcome outcome;
  for (std::size_t i = 0; i < 3; ++i) {
    outcome.Set(names::kBroadcastN[i], Text(made.keys[i].n));
    outcome.Set(names::kBroadcastC[i], Text(made.keys[i].c));
  }
  outcome.Set(names::kVerdict,
              translate("session/attacks/broadcast",
                        "Three keys with e = 3 and one message sent to all three: Run attack "
                        "reads it."));
  outcome.explanation = [made] { return explain::MadeBroadcastKeys(made); };
  return outcome;
}

}  // namespace

const AttackDescriptor kBroadcast{
    .kind = AttackKind::Broadcast,
    .title = QT_TRANSLATE_NOOP("session/attacks", "Broadcast"),
    .summary = QT_TRANSLATE_NOOP("session/attacks",
                                 "One message sent with e = 3 to three keys: the Chinese "
                                 "remainder theorem joins the three ciphers into m³, then the "
                                 "cube root."),
    .inputs = {names::kBroadcastN[0], names::kBroadcastC[0], names::kBroadcastN[1],
               names::kBroadcastC[1], names::kBroadcastN[2], names::kBroadcastC[2]},
    .results = {names::kFoundMessage},
    .run = Run,
    .fill = AttackDescriptor::Fill::Nothing,
    .makeKeys = {{QT_TRANSLATE_NOOP("session/attacks", "&Make keys for this attack"),
                  QT_TRANSLATE_NOOP("session/attacks",
                                    "Draw three keys with e = 3 from six distinct primes of four "
                                    "digits and send one message to all three: into n₁, c₁, n₂, "
                                    "c₂, n₃, c₃."),
                  MakeKeys}},
};

}  // namespace session::attacks
