// SPDX-License-Identifier: MIT
// The class in German: the host's log of a whole lesson, the roster's
// warnings and the reasons of the wire as a reader sees them, with no
// English word and no place left; the wire itself stays English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/classstate.h"
#include "classroom/reasons.h"
#include "classroom/roster.h"
#include "tests/germantext.h"
#include "text/translate.h"

using namespace classroom;

namespace {

const Moment kNow{1000, "2026-12-31T15:04:05Z"};

class ClassTextsGermanTest : public testing::Test {
 protected:
  void SetUp() override { i18n::SetLanguage(i18n::Language::German); }
  void TearDown() override { i18n::SetLanguage(i18n::Language::English); }

  // ExpectGerman(text): no English word, no place unfilled.
  static void ExpectGerman(const std::string& text) {
    EXPECT_EQ(germantext::EnglishWordsIn(text), std::vector<std::string>{}) << text;
    EXPECT_EQ(germantext::UnfilledPlaces(text), std::vector<std::string>{}) << text;
  }
};

std::string JoinFrame(const std::string& name, const std::string& code, Role role = Role::Student,
                      int version = kProtocolVersion) {
  return Encode(MemberFrame(Join{version, name, code, role, WireKey{"3233", "17"}, ""}));
}

std::string ReasonOf(const std::vector<Outgoing>& out) {
  const HostFrame frame = DecodeHostFrame(out.at(0).frame);
  if (const auto* refused = std::get_if<Refused>(&frame)) return refused->reason;
  return std::get<Error>(frame).reason;
}

// Every line of the host's log, through a lesson that reaches each of them.
TEST_F(ClassTextsGermanTest, TheHostsLog) {
  ClassState state("7b", "K7P2QX");
  for (ConnectionId id = 1; id <= 7; ++id) state.Connect(id, "10.0.0." + std::to_string(id));
  state.Receive(1, JoinFrame("Alice", "k7p2qx"), kNow);
  state.Receive(2, JoinFrame("Bob", "K7P2QX"), kNow);
  state.Receive(3, JoinFrame("Eve", "K7P2QX", Role::Eve), kNow);
  state.LetEveListen(true);
  state.Receive(2, Encode(MemberFrame(SetKey{{"4189", "5"}})), kNow);
  state.Receive(2, Encode(MemberFrame(Send{"Alice", Payload{Kind::Cipher, {"2790"}, {}, {}, {}}})),
                kNow);
  state.Receive(1, Encode(MemberFrame(Send{"Bob", Payload{Kind::Signed, {}, {}, "Ja", "12"}})),
                kNow);
  // Refused on the wire in English, in the log in German.
  const auto wrong = state.Receive(4, JoinFrame("Mallory", "XXXXXX"), kNow);
  EXPECT_EQ(ReasonOf(wrong), "wrong class code");
  const auto taken = state.Receive(5, JoinFrame("Alice", "K7P2QX"), kNow);
  EXPECT_EQ(ReasonOf(taken), "the name 'Alice' is taken");
  const auto version = state.Receive(6, JoinFrame("Zoë", "K7P2QX", Role::Student, 2), kNow);
  EXPECT_EQ(ReasonOf(version), "this class speaks protocol version 1, not 2");
  for (int i = 0; i < kBadFramesAllowed; ++i) state.Receive(7, "{}", kNow);
  state.Disconnect(1);
  state.Receive(2, Encode(MemberFrame(Leave{})), kNow);
  state.Remove("Eve");
  state.LetEveListen(false);
  state.End();

  const std::vector<std::string> expected{
      "Alice ist beigetreten",
      "Bob ist beigetreten",
      "Eve ist als Eve beigetreten",
      "Eve darf mithören",
      "Schlüssel von Bob: n = 4189, e = 5",
      "Nachricht 1 (Geheimtext) von Bob an Alice",
      "Nachricht 2 (signiert) von Alice an Bob",
      "10.0.0.4 (Mallory) abgelehnt: falscher Klassencode",
      "10.0.0.5 (Alice) abgelehnt: der Name „Alice“ ist schon vergeben",
      "10.0.0.6 (Zoë) abgelehnt: diese Klasse spricht Protokollversion 1, nicht 2",
      "10.0.0.7 getrennt nach 100 fehlerhaften Frames",
      "Alice hat die Verbindung verloren",
      "Bob ist gegangen",
      "Eve wurde entfernt",
      "Eve darf nicht mithören",
      "die Klasse ist beendet",
  };
  const std::vector<std::string> log = state.TakeEvents();
  EXPECT_EQ(log, expected);
  for (const std::string& line : log) ExpectGerman(line);
}

// Every reason a host gives, as the wire has it and as a German reader sees it.
TEST_F(ClassTextsGermanTest, ReasonsAsShown) {
  const std::pair<std::string, std::string> cases[] = {
      {"this class speaks protocol version 1, not 2",
       "diese Klasse spricht Protokollversion 1, nicht 2"},
      {"too many wrong codes from this address: try again in a minute",
       "zu viele falsche Codes von dieser Adresse: versuche es in einer Minute wieder"},
      {"wrong class code", "falscher Klassencode"},
      // A name that holds the pattern's own words is taken whole.
      {"the name 'Bob' is taken", "der Name „Bob“ ist schon vergeben"},
      {"the class is full (200 members)", "die Klasse ist voll (200 Mitglieder)"},
      {"removed from the class by the teacher", "von der Lehrkraft aus der Klasse entfernt"},
      {"the seat was taken back", "der Platz wurde zurückgenommen"},
      {"disconnected after 100 frames that could not be taken",
       "getrennt nach 100 Frames, die nicht angenommen werden konnten"},
      {"this connection has joined already", "diese Verbindung ist schon beigetreten"},
      {"the first frame must be join", "der erste Frame muss der Beitritt sein"},
      {"no member is named 'Nobody'", "kein Mitglied heißt „Nobody“"},
      {"a name must not be empty", "ein Name darf nicht leer sein"},
      {"a name must not hold control characters", "ein Name darf keine Steuerzeichen enthalten"},
      {"a name has at most 40 characters, this one 41",
       "ein Name hat höchstens 40 Zeichen, dieser 41"},
  };
  for (const auto& [wire, shown] : cases) {
    EXPECT_EQ(Shown(wire), shown);
    ExpectGerman(Shown(wire));
  }
  // A name that holds the pattern's own words is taken whole.
  EXPECT_EQ(Shown("the name 'Bob' is taken' is taken"),
            "der Name „Bob' is taken“ ist schon vergeben");
  // NameProblem's reasons are the wire's, whatever the language.
  EXPECT_EQ(NameProblem(std::string(41, 'x')), "a name has at most 40 characters, this one 41");
  // A reason of another host, or nearly one of ours, stays as it came.
  for (const char* other : {"the class is closed", "wrong class code!", "the name 'Bob' is"}) {
    EXPECT_EQ(Shown(other), other);
  }
  i18n::SetLanguage(i18n::Language::English);
  for (const auto& [wire, shown] : cases) EXPECT_EQ(Shown(wire), wire);
}

Member Keyed(const std::string& name, const std::string& n, const std::string& e) {
  return Member{name, Role::Student, WireKey{n, e}, true};
}

// Each kind of warning; the lists of names in both of their places.
TEST_F(ClassTextsGermanTest, RosterWarnings) {
  std::vector<Member> members{
      Keyed("Alice", "3233", "17"), Keyed("Bob", "3599", "5"),   Keyed("Carol", "221", "5"),
      Keyed("Dave", "253", "21"),   Keyed("Frank", "3233", "7"),
  };
  // Five more keys with the prime 59 of Bob's 3599 = 59 · 61, and four more of 3233.
  for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
    members.push_back(Keyed(name, "3953", "7"));
  for (const char* name : {"T1", "T2", "T3", "T4"}) members.push_back(Keyed(name, "3233", "7"));
  const std::vector<RosterWarning> warnings = RosterWarnings(members);
  const auto of = [&](std::size_t member) {
    std::vector<std::string> texts;
    for (const RosterWarning& warning : warnings) {
      if (warning.member == member) texts.push_back(warning.text);
    }
    return texts;
  };
  // 3953 = 59 · 67 and 3233 = 53 · 61: Bob shares 59 with S1 … S5, and 61 with Alice, Frank, T1 …
  // T4.
  EXPECT_EQ(of(0).at(0),
            "Hat denselben Modul wie Frank, T1, T2 und 2 weitere: Alle kennen dessen Primzahlen, "
            "daher kann jeder die privaten Schlüssel der anderen ausrechnen.");
  EXPECT_EQ(of(1),
            (std::vector<std::string>{
                "Hat die Primzahl 59 mit den Moduln von S1, S2, S3 und 2 weiteren gemeinsam: Ein "
                "ggT knackt jedes Paar (der Angriff „Gemeinsamer Faktor“ findet sie).",
                "Hat die Primzahl 61 mit den Moduln von Alice, Frank, T1 und 3 weiteren gemeinsam: "
                "Ein ggT knackt jedes Paar (der Angriff „Gemeinsamer Faktor“ findet sie)."}));
  EXPECT_EQ(of(2), (std::vector<std::string>{"n = 221 ist kleiner als 256: Die Bytes 221 bis 255 "
                                             "kommen nach der Verschlüsselung nicht zurück."}));
  EXPECT_EQ(
      of(3).at(1),
      "e = d = 21: Der private Exponent ist der öffentliche, daher kann jeder entschlüsseln.");
  EXPECT_EQ(of(5).at(1),
            "Hat die Primzahl 59 mit dem Modul von Bob gemeinsam: Ein ggT knackt beide Schlüssel "
            "(der Angriff „Gemeinsamer Faktor“ findet ihn).");
  // Two with one modulus, and two names in a list.
  const auto pair = RosterWarnings({Keyed("Alice", "3233", "17"), Keyed("Bob", "3233", "7"),
                                    Keyed("Carol", "3599", "5"), Keyed("Dave", "3599", "7")});
  EXPECT_EQ(pair.at(0).text,
            "Hat denselben Modul wie Bob: Beide kennen dessen Primzahlen, daher kann jeder den "
            "privaten Schlüssel des anderen ausrechnen.");
  EXPECT_EQ(pair.at(1).text,
            "Hat die Primzahl 61 mit den Moduln von Carol und Dave gemeinsam: Ein ggT knackt jedes "
            "Paar (der Angriff „Gemeinsamer Faktor“ findet sie).");
  for (const auto* list : {&warnings, &pair}) {
    for (const RosterWarning& warning : *list) ExpectGerman(warning.text);
  }
}

}  // namespace
