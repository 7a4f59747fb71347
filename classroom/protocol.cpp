// SPDX-License-Identifier: MIT
#include "classroom/protocol.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "classroom/reasons.h"

namespace classroom {

namespace {

using Json = nlohmann::json;

// The deepest nesting of arrays and objects a frame may have; ours have 3.
constexpr int kMaxDepth = 8;

// Every failed check in this codec ends here, so a caller has a single exception to catch.
// [[noreturn]] is what lets RoleOf and the two Decode functions end in a call to it without a
// return value.
[[noreturn]] void Refuse(const std::string& reason) { throw EProtocol(reason); }

// Depth(text): how deep arrays and objects nest, counted outside strings,
// so that a frame of nothing but brackets is refused before it is parsed.
int Depth(std::string_view text) {
  // One pass with a counter and no recursion, so deep input costs no stack: "[[1]]" gives 2, and
  // "{\"a\":\"[[\"}" gives 1. A stray closing bracket may take the count below zero; the parser
  // refuses such text at that bracket.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so the quote in "a\"[" does not
      // end the string and the bracket after it is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// The order matters: the size is tested before anything walks the text, and the depth before the
// parser builds a value. A frame of exactly kMaxFrameBytes still passes.
Json Parse(std::string_view text) {
  if (text.size() > kMaxFrameBytes) {
    Refuse("a frame of " + std::to_string(text.size()) + " bytes is larger than the " +
           std::to_string(kMaxFrameBytes) + " bytes a frame may have");
  }
  if (Depth(text) > kMaxDepth) Refuse("a frame nests deeper than " + std::to_string(kMaxDepth));
  Json json;
  try {
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& failure) {
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax
    // error while parsing value - unexpected end of input; last read: '…'": what
    // went wrong, without the bytes read (they need not be UTF-8).
    std::string what = failure.what();
    // Cuts through the first ": ", which drops the library's tag and its line and column; the byte
    // offset is put back in the message below.
    if (const std::size_t colon = what.find(": "); colon != std::string::npos)
      what.erase(0, colon + 2);
    if (const std::size_t last = what.find("; last read"); last != std::string::npos)
      what.erase(last);
    Refuse("not JSON at byte " + std::to_string(failure.byte) + ": " + what);
  }
  // Valid JSON such as [] or 5 gets this far; the readers below look fields up by name and count
  // on an object.
  if (!json.is_object()) Refuse("a frame must be a JSON object");
  return json;
}

std::string TypeOf(const Json& json) {
  const auto type = json.find("type");
  if (type == json.end() || !type->is_string()) Refuse("a frame needs a 'type' string");
  return type->get<std::string>();
}

// A null counts as missing. The reference points into json, so it may be used only while that
// value lives; type serves the message alone ("join needs 'name'").
const Json& Field(const Json& json, const std::string& type, const char* name) {
  const auto field = json.find(name);
  if (field == json.end() || field->is_null()) {
    Refuse(type + " needs '" + name + "'");
  }
  return *field;
}

std::string String(const Json& json, const std::string& type, const char* name) {
  const Json& field = Field(json, type, name);
  if (!field.is_string()) Refuse(std::string("'") + name + "' must be a string");
  return field.get<std::string>();
}

// Missing and null both read as "", so a caller cannot tell them from an empty string that was
// sent; any other kind is still refused.
std::string OptionalString(const Json& json, const char* name) {
  const auto field = json.find(name);
  if (field == json.end() || field->is_null()) return {};
  if (!field->is_string()) Refuse(std::string("'") + name + "' must be a string");
  return field->get<std::string>();
}

// Checks the form only and keeps the text as sent: "-5" and "007" pass, and no size is too large.
// Whoever needs a number must check its range, as KeyValue in roster.cpp does.
std::string Decimal(const Json& json, const std::string& type, const char* name) {
  const Json& field = Field(json, type, name);
  if (!field.is_string() || !IsDecimal(field.get_ref<const std::string&>())) {
    Refuse(std::string("'") + name + "' must be a decimal string");
  }
  return field.get<std::string>();
}

bool Boolean(const Json& json, const std::string& type, const char* name) {
  const Json& field = Field(json, type, name);
  if (!field.is_boolean()) Refuse(std::string("'") + name + "' must be true or false");
  return field.get<bool>();
}

int Version(const Json& json, const std::string& type) {
  const Json& field = Field(json, type, "version");
  // 1.0 is refused too, since the library holds it as a floating-point number.
  if (!field.is_number_integer()) Refuse("'version' must be a whole number");
  const auto version = field.get<std::int64_t>();
  // An unsigned value above INT64_MAX turns negative in the conversion above (2^64 - 1 becomes
  // -1), so the lower bound catches it, and the upper one makes the cast to int exact. Other
  // versions than kProtocolVersion decode here; the comparison is left to the caller.
  if (version < 0 || version > 1'000'000) Refuse("'version' must be a whole number");
  return static_cast<int>(version);
}

std::string Name(const Json& json, const std::string& type, const char* field) {
  std::string name = String(json, type, field);
  // Names are checked while decoding, so a decoded frame holds none that NameProblem refuses. The
  // field leads the message, as in "'to': a name must not be empty".
  if (const auto problem = NameProblem(name)) Refuse(std::string("'") + field + "': " + *problem);
  return name;
}

Role RoleOf(const Json& json, const std::string& type) {
  const std::string role = String(json, type, "role");
  if (role == "student") return Role::Student;
  if (role == "eve") return Role::Eve;
  Refuse("'role' must be \"student\" or \"eve\"");
}

// Reads n and e from whichever object it is given: the "key" frame itself, the nested object of a
// join, or a roster entry. The braces evaluate left to right, so a missing n is reported before a
// missing e.
WireKey KeyOf(const Json& json, const std::string& type) {
  return {Decimal(json, type, "n"), Decimal(json, type, "e")};
}

// Only an absent or null field means no key; an object with just one of the two numbers is refused
// by KeyOf.
std::optional<WireKey> OptionalKey(const Json& json, const std::string& type, const char* name) {
  const auto field = json.find(name);
  if (field == json.end() || field->is_null()) return std::nullopt;
  if (!field->is_object()) Refuse(std::string("'") + name + "' must be an object {n, e}");
  return KeyOf(*field, type);
}

// Only the fields of the given kind are read; those of the other keep their defaults, even if the
// frame carries them.
Payload PayloadOf(const Json& json, const std::string& type) {
  Payload payload;
  const std::string kind = String(json, type, "kind");
  if (kind == "cipher") {
    payload.kind = Kind::Cipher;
    const Json& numbers = Field(json, type, "cipher");
    if (!numbers.is_array()) Refuse("'cipher' must be an array of decimal strings");
    payload.cipher.reserve(numbers.size());
    // An empty array passes and gives a cipher without numbers.
    for (const Json& number : numbers) {
      if (!number.is_string() || !IsDecimal(number.get_ref<const std::string&>())) {
        Refuse("'cipher' must be an array of decimal strings");
      }
      payload.cipher.push_back(number.get<std::string>());
    }
    // Without a form the defaults of WireBlockForm stand: Bytes, length 1, base 256, textbook.
    // Once a form is given, its alphabet, block and base are all required, and only the padding
    // may be left out.
    const auto form = json.find("form");
    if (form != json.end() && !form->is_null()) {
      if (!form->is_object()) Refuse("'form' must be an object {alphabet, block, base, padding}");
      payload.form.alphabet = String(*form, "form", "alphabet");
      if (payload.form.alphabet.empty()) Refuse("'alphabet' must not be empty");
      // The wire says "block" where the struct says length; AddPayload makes the same switch the
      // other way.
      payload.form.length = Decimal(*form, "form", "block");
      payload.form.base = Decimal(*form, "form", "base");
      const std::string padding = OptionalString(*form, "padding");
      if (!padding.empty() && padding != "textbook" && padding != "exact") {
        Refuse("'padding' must be \"textbook\" or \"exact\"");
      }
      if (!padding.empty()) payload.form.padding = padding;
    }
  } else if (kind == "signed") {
    payload.kind = Kind::Signed;
    payload.message = String(json, type, "message");
    payload.signature = Decimal(json, type, "signature");
  } else {
    Refuse("'kind' must be \"cipher\" or \"signed\"");
  }
  return payload;
}

Json KeyJson(const WireKey& key) { return Json{{"n", key.n}, {"e", key.e}}; }

// Adds to the object it is given, beside "to" or the delivery's fields. It must write the names
// PayloadOf reads, and always writes the form, defaults included.
void AddPayload(Json& json, const Payload& payload) {
  json["kind"] = KindName(payload.kind);
  if (payload.kind == Kind::Cipher) {
    json["cipher"] = payload.cipher;
    json["form"] = Json{{"alphabet", payload.form.alphabet},
                        {"block", payload.form.length},
                        {"base", payload.form.base},
                        {"padding", payload.form.padding}};
  } else {
    json["message"] = payload.message;
    json["signature"] = payload.signature;
  }
}

Json MemberJson(const Member& member) {
  Json json{{"name", member.name}, {"role", RoleName(member.role)}};
  if (member.key) {
    json["n"] = member.key->n;
    json["e"] = member.key->e;
  } else {
    // A member without a key gets explicit nulls, which MembersOf reads back as no key.
    json["n"] = nullptr;
    json["e"] = nullptr;
  }
  json["connected"] = member.connected;
  return json;
}

std::vector<Member> MembersOf(const Json& json, const std::string& type, const char* name) {
  const Json& list = Field(json, type, name);
  if (!list.is_array()) Refuse(std::string("'") + name + "' must be an array of members");
  std::vector<Member> members;
  for (const Json& entry : list) {
    if (!entry.is_object()) Refuse(std::string("'") + name + "' must be an array of members");
    Member member;
    member.name = Name(entry, "a member", "name");
    member.role = RoleOf(entry, "a member");
    const auto n = entry.find("n");
    // n alone decides whether there is a key: with n present, a missing or null e refuses the
    // whole frame.
    if (n != entry.end() && !n->is_null()) member.key = KeyOf(entry, "a member");
    member.connected = Boolean(entry, "a member", "connected");
    members.push_back(std::move(member));
  }
  return members;
}

std::string Dump(const Json& json) {
  // No indent keeps the text on one line, and false leaves non-ASCII characters as UTF-8. With
  // replace, bytes that are not valid UTF-8 become U+FFFD; the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fields in the order written: nlohmann's object sorts its keys, which is a
// fixed order too; "type" is moved first for a reader of the log.
std::string Written(const std::string& type, Json json) {
  // json must be an object without a "type" of its own. For a key, rest is {"e":"17","n":"3233"};
  // its opening brace is dropped and the remainder joined to the head, giving
  // {"type":"key","e":"17","n":"3233"}.
  std::string rest = Dump(json);
  const std::string head = "{\"type\":" + Dump(Json(type));
  return rest == "{}" ? head + "}" : head + "," + rest.substr(1);
}

}  // namespace

bool IsDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // Tested after the sign is removed, so that "-" alone is refused as well as "".
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return std::string(reason::kNameEmpty);
  std::size_t characters = 0;
  // Steps by code point, not byte, so 40 times "é" (80 bytes) is within the limit.
  for (std::size_t i = 0; i < name.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. "é" is C3 A9: 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t c = lead < 0x80 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < name.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    }
    // Refuses the control ranges below 0x20 and from 0x7F to 0x9F, and the line and paragraph
    // separators U+2028 and U+2029. This comes before the length, so a long name with a tab is
    // reported for the tab.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) {
      return std::string(reason::kNameControls);
    }
    i += length;
  }
  if (characters > kMaxNameCharacters) {
    return i18n::Format(reason::kNameLong, kMaxNameCharacters, characters);
  }
  return std::nullopt;
}

// These words are the ones RoleOf and PayloadOf compare with; change both sides together.
const char* RoleName(Role role) { return role == Role::Eve ? "eve" : "student"; }
const char* KindName(Kind kind) { return kind == Kind::Signed ? "signed" : "cipher"; }

std::string Encode(const MemberFrame& frame) {
  // std::visit needs a call for each alternative, so a type added to MemberFrame does not compile
  // until it is written here.
  struct Writer {
    std::string operator()(const Join& join) const {
      Json json{{"version", join.version},
                {"name", join.name},
                {"code", join.code},
                {"role", RoleName(join.role)}};
      // An absent key and an empty token are left out; DecodeMemberFrame reads their absence back
      // as the same values.
      if (join.key) json["key"] = KeyJson(*join.key);
      if (!join.token.empty()) json["token"] = join.token;
      return Written("join", std::move(json));
    }
    std::string operator()(const SetKey& key) const { return Written("key", KeyJson(key.key)); }
    std::string operator()(const Send& send) const {
      Json json{{"to", send.to}};
      AddPayload(json, send.payload);
      return Written("send", std::move(json));
    }
    // Json::object() and not a plain Json, which would be null and dump as "null", a text Written
    // cannot splice.
    std::string operator()(const Leave&) const { return Written("leave", Json::object()); }
  };
  return std::visit(Writer{}, frame);
}

std::string Encode(const HostFrame& frame) {
  struct Writer {
    std::string operator()(const Welcome& welcome) const {
      // Starts as an array so that an empty roster is written as [], since MembersOf refuses a
      // null.
      Json roster = Json::array();
      for (const Member& member : welcome.roster) roster.push_back(MemberJson(member));
      return Written("welcome", Json{{"version", welcome.version},
                                     {"you", welcome.you},
                                     {"token", welcome.token},
                                     {"class", welcome.className},
                                     {"roster", std::move(roster)}});
    }
    std::string operator()(const Refused& refused) const {
      return Written("refused", Json{{"reason", refused.reason}});
    }
    std::string operator()(const Roster& roster) const {
      Json members = Json::array();
      for (const Member& member : roster.members) members.push_back(MemberJson(member));
      return Written("roster", Json{{"members", std::move(members)}});
    }
    std::string operator()(const Delivery& delivery) const {
      Json json{{"id", delivery.id},
                {"from", delivery.from},
                {"to", delivery.to},
                {"overheard", delivery.overheard},
                {"time", delivery.time}};
      AddPayload(json, delivery.payload);
      return Written("message", std::move(json));
    }
    std::string operator()(const Error& error) const {
      return Written("error", Json{{"reason", error.reason}});
    }
    std::string operator()(const Ended&) const { return Written("ended", Json::object()); }
  };
  return std::visit(Writer{}, frame);
}

// Fields are read one after another and the first bad one throws, so the sender hears of one
// problem at a time and no half-filled frame gets out.
MemberFrame DecodeMemberFrame(std::string_view text) {
  const Json json = Parse(text);
  const std::string type = TypeOf(json);
  if (type == "join") {
    Join join;
    join.version = Version(json, type);
    join.name = Name(json, type, "name");
    join.code = String(json, type, "code");
    join.role = RoleOf(json, type);
    join.key = OptionalKey(json, type, "key");
    join.token = OptionalString(json, "token");
    return join;
  }
  if (type == "key") return SetKey{KeyOf(json, type)};
  if (type == "send") return Send{Name(json, type, "to"), PayloadOf(json, type)};
  if (type == "leave") return Leave{};
  // Cuts the echoed type to 40 bytes, so a huge one does not come back whole in the reason. The
  // cut may split a UTF-8 character, which Dump replaces if the reason is encoded.
  Refuse("unknown type '" + type.substr(0, 40) + "'");
}

HostFrame DecodeHostFrame(std::string_view text) {
  const Json json = Parse(text);
  const std::string type = TypeOf(json);
  if (type == "welcome") {
    Welcome welcome;
    welcome.version = Version(json, type);
    welcome.you = Name(json, type, "you");
    welcome.token = String(json, type, "token");
    welcome.className = String(json, type, "class");
    welcome.roster = MembersOf(json, type, "roster");
    return welcome;
  }
  if (type == "refused") return Refused{String(json, type, "reason")};
  if (type == "roster") return Roster{MembersOf(json, type, "members")};
  if (type == "message") {
    Delivery delivery;
    delivery.id = String(json, type, "id");
    delivery.from = Name(json, type, "from");
    delivery.to = Name(json, type, "to");
    delivery.payload = PayloadOf(json, type);
    const auto overheard = json.find("overheard");
    // More lenient than Boolean: missing, null or another kind reads as false and refuses nothing.
    delivery.overheard =
        overheard != json.end() && overheard->is_boolean() && overheard->get<bool>();
    delivery.time = OptionalString(json, "time");
    return delivery;
  }
  if (type == "error") return Error{String(json, type, "reason")};
  if (type == "ended") return Ended{};
  Refuse("unknown type '" + type.substr(0, 40) + "'");
}

}  // namespace classroom
