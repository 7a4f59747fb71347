// SPDX-License-Identifier: MIT
// Fuzzes the class's codec and its host with any bytes. A frame that reads
// (as a member's or as the host's) is written back and reads as the same
// value; a frame that does not read is refused with EProtocol alone. The
// bytes cut at NUL are then a conversation of three connections with a host,
// which must answer each frame without failing and never deliver a message
// whose sender is not the member who sent it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "classroom/classstate.h"
#include "classroom/protocol.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

template <typename Frame, typename Decode>
void RoundTrip(std::string_view text, Decode decode) {
  Frame frame;
  try {
    frame = decode(text);
  } catch (const classroom::EProtocol&) {
    return;
  }
  const std::string written = classroom::Encode(frame);
  if (!(decode(written) == frame)) Fail("a frame does not read back as written: " + written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RoundTrip<classroom::MemberFrame>(bytes, classroom::DecodeMemberFrame);
  RoundTrip<classroom::HostFrame>(bytes, classroom::DecodeHostFrame);

  classroom::ClassState state("fuzz", "K7P2QX");
  const std::string names[3] = {"A", "B", "C"};
  for (classroom::ConnectionId id = 1; id <= 3; ++id) {
    state.Connect(id, "10.0.0." + std::to_string(id));
    state.Receive(id,
                  classroom::Encode(classroom::MemberFrame(classroom::Join{
                      1, names[id - 1], "K7P2QX", classroom::Role::Student, {}, ""})),
                  {0, "t"});
  }
  state.LetEveListen(true);
  std::size_t start = 0, turn = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\0') continue;
    const classroom::ConnectionId from = turn++ % 3 + 1;
    for (const classroom::Outgoing& out :
         state.Receive(from, bytes.substr(start, i - start), {static_cast<std::int64_t>(i), "t"})) {
      const classroom::HostFrame frame = classroom::DecodeHostFrame(out.frame);
      if (const auto* delivery = std::get_if<classroom::Delivery>(&frame)) {
        if (delivery->from != names[from - 1]) Fail("a message in another's name: " + out.frame);
      }
    }
    start = i + 1;
  }
  return 0;
}
